/*
 * Checks that a file is either replaced whole or left as it was, using real files in a scratch
 * folder. Each test sets up a target, calls the writer, then compares the content, the reported
 * problem and the list of names in the folder, where a leftover temporary file would show. Cases
 * that could hang, or that change limits of the process, run in a child with a time limit, which
 * hands back its exit code and the problem text.
 */
#include "engine/platform/safe_file_writer.h"

#include "support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SafeFileWriter : public ::testing::Test {
 protected:
  // The process id keeps test processes running at once out of each other's folders. Clearing
  // first removes what a crashed run with the same id may have left.
  SafeFileWriter() : dir(fs::temp_directory_path() / ("hexpop_writer_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~SafeFileWriter() override { fs::remove_all(dir); }

  static std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// Every name in the folder: a temporary file left behind shows here.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to make lists comparable.
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path dir;
};

TEST_F(SafeFileWriter, ReplacesTheFileWholeKeepingItsPermissionsAndLeavesNothingBeside) {
  const fs::path file = dir / "progress.json";
  // Longer than the new content, so writing over it without truncating would leave a visible tail.
  std::ofstream(file) << "an older and much longer content than the new one";
  // Mode 0640 differs from the usual 0644 or 0600 of a newly created file, so a replacement that
  // forgot to copy the mode would be noticed.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  std::string problem;
  ASSERT_TRUE(writeFileSafely(file, "new", problem)) << problem;
  EXPECT_EQ(read(file), "new");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(names(), std::vector<std::string>{"progress.json"});

  ASSERT_TRUE(writeFileSafely(dir / "fresh.png", std::string(100'000, 'x'), problem)) << problem;
  EXPECT_EQ(fs::file_size(dir / "fresh.png"), 100'000u);
}

TEST_F(SafeFileWriter, RefusesALinkOrAnythingButARegularFileAndChangesNothing) {
  const fs::path outside = dir / "outside.txt";
  std::ofstream(outside) << "keep me";
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "plain") << "a file, not a folder";
  struct Case {
    const char* what;
    // Called just before its own case runs, so each listing of the folder holds only the targets
    // made so far.
    std::function<fs::path()> make;
    const char* problem;
  } cases[] = {
      {"a link to a file elsewhere",
       [&] {
         fs::create_symlink(outside, dir / "screenshot.png");
         return dir / "screenshot.png";
       },
       "it is a symbolic link"},
      {"a dangling link",
       [&] {
         fs::create_symlink(dir / "nowhere", dir / "dangling.png");
         return dir / "dangling.png";
       },
       "it is a symbolic link"},
      {"a FIFO, which would block an open for ever",
       [&] {
         ::mkfifo((dir / "fifo").c_str(), 0600);
         return dir / "fifo";
       },
       "it is not a regular file"},
      {"a folder", [&] { return dir / "folder"; }, "it is a folder"},
      {"a folder that is a file", [&] { return dir / "plain" / "x.png"; }, "Not a directory"},
      {"a missing folder", [&] { return dir / "missing" / "x.png"; }, "No such file or directory"},
  };
  for (const Case& c : cases) {
    const fs::path target = c.make();
    // Listed after the target is made, so the link, FIFO or folder itself does not count as a
    // change.
    const auto before = names();
    // In a child, so a writer that opened the FIFO would fail the test instead of hanging it.
    std::string problem;
    const ChildResult run = runInChild(
        [&] {
          bool ok = writeFileSafely(target, "new", problem);
          // The child sets its own copy of the string, so the text travels back through its
          // output.
          fputs(problem.c_str(), stdout);
          return ok ? 0 : 1;
        },
        std::chrono::seconds(10));
    ASSERT_TRUE(run.exited) << c.what;
    EXPECT_EQ(run.code, 1) << c.what;
    EXPECT_EQ(run.output, c.problem) << c.what;
    EXPECT_EQ(names(), before) << c.what << ": nothing is created beside it";
  }
  // Writing through the link would change this file, and renaming over the link would turn it into
  // a regular file; this check and the next rule out both.
  EXPECT_EQ(read(outside), "keep me");
  EXPECT_TRUE(fs::is_symlink(dir / "screenshot.png"));
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
}

TEST_F(SafeFileWriter, AFullDiskLeavesThePreviousFileAsItWas) {
  const fs::path file = dir / "progress.json";
  std::ofstream(file) << "the previous export";
  // A file size limit fails the write as a full disk does, with no mount needed.
  const ChildResult run = runInChild(
      [&] {
        // By default this signal kills the process when the limit is passed. Ignored, it lets the
        // write fail with an error that the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered, and only in the child. The 64 KiB written below are 16
        // times the 4096 bytes allowed, so the write cannot complete.
        const rlimit small{4096, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &small);
        std::string problem;
        bool ok = writeFileSafely(file, std::string(64 * 1024, 'x'), problem);
        fputs(problem.c_str(), stdout);
        return ok ? 0 : 1;
      },
      std::chrono::seconds(10));
  ASSERT_TRUE(run.exited);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.output, "File too large");
  EXPECT_EQ(read(file), "the previous export");
  // The partly written data must be cleaned up too, not just kept away from the old file.
  EXPECT_EQ(names(), std::vector<std::string>{"progress.json"});
}

}  // namespace
}  // namespace engine
