#pragma once
// A folder of the running test's own under the system's temporary folder, made empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/// temp/hexpop-KIND-PID-TEST, emptied and made; the process id and the test's name keep tests run
/// at once (ctest -j) apart.
inline std::filesystem::path freshTestDir(const std::string& kind) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("hexpop-" + kind + "-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
