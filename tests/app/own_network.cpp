// The program's tests run it as a player would, online check included. They run in a network
// namespace of their own (only a loopback, and that down), so nothing they do reaches another
// machine. Where that is not allowed (not root) they run on the machine's network as before.

#include <gtest/gtest.h>

#include <sched.h>

namespace {

class OwnNetwork final : public ::testing::Environment {
 public:
  void SetUp() override { ::unshare(CLONE_NEWNET); }
};

[[maybe_unused]] const ::testing::Environment* const kOwnNetwork =
    ::testing::AddGlobalTestEnvironment(new OwnNetwork);

}  // namespace
