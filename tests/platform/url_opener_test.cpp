/*
 * Tests which addresses the desktop opener accepts and how it hands them to another program. A
 * recording launcher stands in for the real one, so nothing is opened and the exact argument list
 * can be compared. The last test starts real processes through spawnProcess.
 */
#include "log_capture.h"

#include "engine/platform/desktop_url_opener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct RecordingLauncher {
  std::vector<std::vector<std::string>> calls;
  ProcessLauncher launcher() {
    // Reports success without starting anything. The lambda points at this recorder, which must
    // outlive the opener that uses it.
    return [this](const std::vector<std::string>& argv) {
      calls.push_back(argv);
      return true;
    };
  }
};

TEST(DesktopUrlOpener, RefusesAnythingButHttpsWithOneLine) {
  // The scheme must be lower-case https at the very start with something after it, and a line
  // break anywhere refuses the address.
  const char* refused[] = {
      "http://example.com",       "file:///etc/passwd",   "javascript:alert(1)", "https://",
      "HTTPS://example.com",      " https://example.com", "ftp://example.com",   "",
      "https://example.com/\nrm", "--help https://x",
  };
  for (const char* url : refused) {
    RecordingLauncher recorder;
    LogCapture log;
    DesktopUrlOpener opener(recorder.launcher());
    EXPECT_FALSE(opener.open(url)) << url;
    EXPECT_TRUE(recorder.calls.empty()) << url;
    ASSERT_EQ(log.lines.size(), 1u) << url;
    EXPECT_EQ(log.lines[0].find('\n'), std::string::npos);
  }
}

TEST(DesktopUrlOpener, PassesTheUrlAsOneArgumentOfXdgOpen) {
  const char* accepted[] = {
      "https://play.google.com/store/apps/details?id=com.hexpop.game",
      "https://example.com/a b",
      "https://example.com/\"quoted\" 'single' $(rm -rf ~); `id` | cat &",
  };
  for (const char* url : accepted) {
    RecordingLauncher recorder;
    LogCapture log;
    DesktopUrlOpener opener(recorder.launcher());
    EXPECT_TRUE(opener.open(url)) << url;
    ASSERT_EQ(recorder.calls.size(), 1u) << url;
    // Blanks, quotes and shell characters arrive unchanged in one argument, so no shell gets to
    // split or run them.
    EXPECT_EQ(recorder.calls[0], (std::vector<std::string>{"xdg-open", url}));
    EXPECT_TRUE(log.lines.empty()) << url;
  }
}

TEST(SpawnProcess, StartsAProgramAndReportsAMissingOneWithOneLine) {
  LogCapture log;
  EXPECT_TRUE(spawnProcess({"true", "one argument; with spaces"}));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(spawnProcess({"hexpop-no-such-program"}));
  EXPECT_FALSE(spawnProcess({}));
  // One line for the missing program and one for the empty argument list.
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace engine
