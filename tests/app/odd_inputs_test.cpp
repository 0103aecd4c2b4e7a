// The whole program given odd files and command-line values: each is refused or handled with one
// line and the right exit code, in bounded time and memory.
#include "app/app.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hexpop {
namespace {

namespace fs = std::filesystem;

// One row of the table below. The name serves both as the test's name and as part of its folder's
// name, so it must be unique and made of letters and digits.
struct OddInput {
  const char* name;
  std::vector<std::string> args;  ///< "{dir}" stands for the case's own folder
  // Expected exit code: 2 for a refused command-line value, 1 for a file that cannot be read,
  // accepted or written, 0 when bad replay lines are merely skipped and counted.
  int code;
  // Matched as a part of a line, so a row can leave out the temporary folder's path in front of
  // the file name.
  const char* told;  ///< the one line that says what happened
  /// Bytes a file may grow to (RLIMIT_FSIZE, as `ulimit -f`): a full disk without a mount. 0: none.
  rlim_t fileSizeLimit = 0;
  /// Run as a user the folder permissions hold for ("nobody" when the test runs as root).
  bool unprivileged = false;
};

// The process id and the case name keep apart cases that run at the same time in several test
// processes.
fs::path caseDir(const std::string& name) {
  return fs::temp_directory_path() / ("hexpop-odd-" + std::to_string(getpid()) + "-" + name);
}

// Each copy ends with a newline, so the results can be joined with further rows directly.
std::string repeatLine(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line + "\n";
  return out;
}

// Small copies of the files that used to hang, flood or crash the program.
void writeFiles(const fs::path& dir) {
  const std::string header = "SIZE 11/70\nLIMIT 0/30\nCOLOR LIMIT 3\nSTARS 1000/2000/3000\n";
  // 16777217 is 2^24 + 1, the first whole number a float cannot hold.
  std::ofstream(dir / "moves_2p24.txt") << "LIMIT 0/16777217\n1 1 1\n";
  std::ofstream(dir / "mode99.txt") << "MODE 99\n" << header << "0 1 5 5 3 0 3 5 5 1 0\n";
  std::ofstream(dir / "rounded_19.txt")
      << "MODE 2\n"
      << header << repeatLine("1 2 3 1 2 3 1 2 3 1 2", 9) << "1 2 3 1 2 7 1 2 3 1 2\n"
      << repeatLine("1 2 3 1 2 3 1 2 3 1 2", 9);
  std::ofstream(dir / "size71.txt") << "MODE 2\nSIZE 71/70\n"
                                    << repeatLine("0", 10) << "0 0 0 0 0 0 0 0 0 0 1\n";
  // The bad token is x plus 900000 y, 900001 characters. The file stays below 1 MiB, so it is the
  // cell reader that refuses it and not the size limit.
  std::ofstream(dir / "long_token.txt") << "MODE 0\n"
                                        << header << "1 1 x" << std::string(900'000, 'y') << "\n";
  // Each row takes 22 bytes with its newline, so 50000 rows make 1100000 bytes, just over the
  // 1048576 of 1 MiB.
  std::ofstream(dir / "big.txt") << "MODE 0\n" << header << repeatLine("1 2 3 1 2 3 1 2 3 1 2", 50'000);
  // Opening a FIFO for reading blocks until a writer appears, and none ever does here, so the
  // program must look at the file type before it opens the file.
  mkfifo((dir / "fifo").c_str(), 0600);
  // The first letter matters: the test later looks for 'n' to see that writing to link.png did not
  // reach this file.
  std::ofstream(dir / "elsewhere.txt") << "not the program's to overwrite";
  fs::create_symlink(dir / "elsewhere.txt", dir / "link.png");
  // Nobody gets write permission here, not even the owner. The folder stays empty, so it can still
  // be removed with its parent afterwards.
  fs::create_directories(dir / "locked");
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
  // Sparse, so it costs no disk: only its size matters.
  std::ofstream(dir / "huge.jsonl").close();
  // One MiB above the 64 MiB limit for replays.
  fs::resize_file(dir / "huge.jsonl", 65ull * 1024 * 1024);
  // The first four lines each break one rule: a frame too large, a button too large, a position
  // too large, a negative frame. The fifth is good, so the expected count is 4.
  std::ofstream(dir / "out_of_range.jsonl")
      << "{\"frame\":1e300,\"type\":\"press\",\"button\":0,\"x\":1,\"y\":1}\n"
      << "{\"frame\":2,\"type\":\"move\",\"button\":1e300,\"x\":1,\"y\":1}\n"
      << "{\"frame\":3,\"type\":\"move\",\"button\":0,\"x\":-1e300,\"y\":1}\n"
      << "{\"frame\":-4,\"type\":\"move\"}\n"
      << "{\"frame\":5,\"type\":\"move\",\"x\":10,\"y\":20}\n";
  // All 20000 lines are bad, yet the program may report them only once, as a total.
  std::ofstream(dir / "bad_lines.jsonl") << repeatLine("{\"frame\":1e300,\"type\":\"move\"}", 20'000);
}

class OddInputs : public ::testing::TestWithParam<OddInput> {};

// Builds the case's folder, runs the program's real entry point in a child process, removes the
// folder, and then judges the exit code, peak memory and output. Clean-up comes before the
// assertions because a failed ASSERT leaves the function at once.
TEST_P(OddInputs, AreRefusedOrHandledWithOneLine) {
  const OddInput& odd = GetParam();
  const fs::path dir = caseDir(odd.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  writeFiles(dir);
  std::vector<std::string> args = {"hexpop", "--headless"};
  // Keeps the run away from the player's own data folder. A case that passes --data-dir itself,
  // such as the empty one, must not get a second value.
  if (std::find(odd.args.begin(), odd.args.end(), "--data-dir") == odd.args.end())
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
  // Taken by copy because the parameter is const. Only the first "{dir}" in an argument is
  // replaced; 5 is its length.
  for (std::string arg : odd.args) {
    if (size_t at = arg.find("{dir}"); at != std::string::npos) arg.replace(at, 5, dir.string());
    args.push_back(arg);
  }
  // These pointers reach into the strings of args, so args must not change from here until the
  // child has run.
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());

  // The data folder must stay writable for the user the case runs as.
  if (odd.unprivileged) fs::permissions(dir, fs::perms::all);

  // The size limit and the change of user apply to the whole process and could not simply be taken
  // back, so they are set inside the child. Its 99 is none of the table's codes, so a failed
  // setuid shows up as a wrong exit code.
  const ChildResult run = runInChild(
      [&] {
        if (odd.fileSizeLimit > 0) {
          // Writing past this limit raises SIGXFSZ, which by default ends the process. Only if the
          // signal is ignored or handled does the write fail with EFBIG, whose text "File too
          // large" the cases look for. So these cases also show that the program outlives the
          // signal.
          const rlimit small{odd.fileSizeLimit, RLIM_INFINITY};
          setrlimit(RLIMIT_FSIZE, &small);
        }
        // Root writes into any folder; the player whose folder it is not is "nobody".
        if (odd.unprivileged && geteuid() == 0 && setuid(65534) != 0) return 99;
        return runMain(static_cast<int>(argv.size()), argv.data());
      },
      std::chrono::seconds(60));
  // Has to be read before the folder is removed. If the file was emptied, peek returns end of
  // file, which fails the comparison as well.
  const bool linkedFileKept = std::ifstream(dir / "elsewhere.txt").peek() == 'n';
  fs::remove_all(dir);
  EXPECT_TRUE(linkedFileKept) << "a file reached through a link was overwritten";
  // `--opt=` never takes the next argument as its value.
  for (const auto& arg : odd.args) EXPECT_FALSE(arg.starts_with("--") && fs::exists(arg)) << arg;

  // A run that hung or was killed has no exit code of its own, so both are ruled out before the
  // code is compared.
  ASSERT_FALSE(run.timedOut) << "still running after 60 s";
  ASSERT_TRUE(run.exited) << "killed by signal " << run.signal << "\n" << run.output.substr(0, 2000);
  EXPECT_EQ(run.code, odd.code) << run.output.substr(0, 2000);
  // Enough for the sanitizer build; reading /dev/zero whole used to take gigabytes.
  EXPECT_LT(run.peakRssMb, 800) << "peak memory";
  // Walks the output line by line without copying it. A last line without a newline is counted
  // too, since its end is then taken as the end of the output.
  int tellingLines = 0;
  size_t longest = 0;
  size_t start = 0;
  while (start < run.output.size()) {
    size_t end = run.output.find('\n', start);
    if (end == std::string::npos) end = run.output.size();
    const std::string_view line(run.output.data() + start, end - start);
    // Counts lines, not occurrences: a line holding the text twice still counts once.
    if (line.find(odd.told) != std::string_view::npos) ++tellingLines;
    longest = std::max(longest, line.size());
    start = end + 1;
  }
  // Zero would mean the program kept silent about the problem, and two or more that it repeated
  // itself.
  EXPECT_EQ(tellingLines, 1) << "looking for '" << odd.told << "' in:\n" << run.output.substr(0, 2000);
  EXPECT_LT(longest, 2000u) << "no line repeats a huge input";
}

// The two optional values at the end of a row are the file size limit and the switch to an
// unprivileged user; a row that needs only the second passes 0 for the first. Some numbers sit
// right at an edge: 18446744073709551616 is 2^64, one more than a 64-bit unsigned seed can hold. A
// 16384x16384 window has 268435456 pixels, 1 GiB at four bytes each, so it must be refused before
// any picture is made.
INSTANTIATE_TEST_SUITE_P(
    Program, OddInputs,
    ::testing::Values(
        OddInput{"LevelFileDevZero",
                 {"--level-file", "/dev/zero"},
                 1,
                 "'/dev/zero': cannot read the level file: not a regular file"},
        OddInput{"LevelFileFifo",
                 {"--level-file", "{dir}/fifo"},
                 1,
                 "fifo': cannot read the level file: not a regular file"},
        OddInput{"LevelFileAboveOneMiB",
                 {"--level-file", "{dir}/big.txt"},
                 1,
                 "big.txt': cannot read the level file: larger than 1 MiB"},
        OddInput{"ReplayDevZero",
                 {"--replay", "/dev/zero"},
                 1,
                 "cannot read the replay file '/dev/zero': not a regular file"},
        OddInput{"ReplayFifo", {"--replay", "{dir}/fifo"}, 1, "fifo': not a regular file"},
        OddInput{"ReplayAbove64MiB", {"--replay", "{dir}/huge.jsonl"}, 1, "huge.jsonl': larger than 64 MiB"},
        OddInput{"MovesPastAFloatsReach",
                 {"--level-file", "{dir}/moves_2p24.txt"},
                 1,
                 "moves_2p24.txt', line 1: LIMIT gives 16777217 moves"},
        OddInput{
            "UnknownMode", {"--level-file", "{dir}/mode99.txt"}, 1, "mode99.txt', line 1: MODE 99 is not"},
        OddInput{"RoundedOverTheLauncher",
                 {"--level-file", "{dir}/rounded_19.txt"},
                 1,
                 "rounded_19.txt', line 21: row 15 holds balls"},
        OddInput{"SizeOtherThanEleven",
                 {"--level-file", "{dir}/size71.txt"},
                 1,
                 "size71.txt', line 2: SIZE gives 71 columns"},
        OddInput{"HugeBadToken",
                 {"--level-file", "{dir}/long_token.txt"},
                 1,
                 "(900001 characters)' is not a cell code"},
        OddInput{"ReplayNumbersOutOfRange",
                 {"--replay", "{dir}/out_of_range.jsonl", "--frames", "10"},
                 0,
                 "4 line(s) are not pointer events"},
        OddInput{"ReplayOfManyBadLines",
                 {"--replay", "{dir}/bad_lines.jsonl", "--frames", "10"},
                 0,
                 "20000 line(s) are not pointer events"},
        OddInput{"RecordOntoAFullDisk",
                 {"--record", "/dev/full", "--level", "1", "--autoplay", "--frames", "200"},
                 1,
                 "cannot write the replay file '/dev/full'"},
        OddInput{"ReportOntoAFullDisk",
                 {"--report", "/dev/full", "--frames", "5"},
                 1,
                 "cannot write the report to '/dev/full'"},
        OddInput{"FramesOverflowing", {"--frames", "100000000000000000000"}, 2, "--frames"},
        OddInput{"FramesWithExponent", {"--frames", "1e20"}, 2, "--frames"},
        OddInput{"FramesPastTheLimit", {"--frames", "1000000001"}, 2, "--frames"},
        OddInput{"SeedOverflowing", {"--seed", "18446744073709551616"}, 2, "--seed"},
        OddInput{"SeedNegative", {"--seed", "-3"}, 2, "--seed"},
        OddInput{"RecordIntoAFifo", {"--record", "{dir}/fifo", "--frames", "5"}, 2, "is a FIFO"},
        OddInput{"ReportIntoAFifo", {"--report", "{dir}/fifo", "--frames", "5"}, 2, "is a FIFO"},
        OddInput{"EmptyDataDir", {"--data-dir", ""}, 2, "--data-dir: an empty value"},
        OddInput{"EmptyReport", {"--report", ""}, 2, "--report: an empty value"},
        OddInput{"EmptyExport", {"--export-progress", ""}, 2, "--export-progress: an empty value"},
        OddInput{"EmptyImport", {"--import-progress", ""}, 2, "--import-progress: an empty value"},
        OddInput{"EmptyScene", {"--scene", ""}, 2, "--scene: an empty value"},
        OddInput{"EmptyCheckLevels", {"--check-levels", ""}, 2, "--check-levels: an empty value"},
        OddInput{"ExportEqualsNothing",
                 {"--export-progress=", "--frames", "5"},
                 2,
                 "--export-progress: an empty value"},
        OddInput{
            "ScreenshotEqualsNothing", {"--screenshot=", "--frames", "5"}, 2, "--screenshot: an empty value"},
        OddInput{"CheckLevelsEqualsNothing", {"--check-levels="}, 2, "--check-levels: an empty value"},
        OddInput{"FlagEqualsNothing", {"--autoplay=", "--frames", "5"}, 2, "--autoplay takes no value"},
        OddInput{"ExportIntoAFifo", {"--export-progress", "{dir}/fifo"}, 2, "fifo' is a FIFO, not a file"},
        OddInput{"ScreenshotIntoAFifo",
                 {"--screenshot", "{dir}/fifo", "--frames", "5"},
                 2,
                 "fifo' is a FIFO, not a file"},
        OddInput{"ArtSheetIntoAFifo", {"--art-sheet", "{dir}/fifo"}, 2, "fifo' is a FIFO, not a file"},
        OddInput{"ScreenshotThroughALink",
                 {"--screenshot", "{dir}/link.png", "--frames", "5"},
                 1,
                 "link.png': it is a symbolic link; nothing was written"},
        OddInput{"ExportThroughALink",
                 {"--export-progress", "{dir}/link.png"},
                 1,
                 "link.png' cannot be written: it is a symbolic link"},
        OddInput{"ScreenshotOntoAFullDisk",
                 {"--screenshot", "{dir}/shot.png", "--frames", "5"},
                 1,
                 "shot.png': File too large; nothing was written",
                 64 * 1024},
        OddInput{"ArtSheetOntoAFullDisk",
                 {"--art-sheet", "{dir}/sheet.png"},
                 1,
                 "sheet.png': File too large; nothing was written",
                 64 * 1024},
        OddInput{"ScreenshotIntoAnUnwritableFolder",
                 {"--screenshot", "{dir}/locked/shot.png", "--frames", "5"},
                 1,
                 "shot.png': Permission denied; nothing was written",
                 0,
                 true},
        OddInput{"ExportIntoAnUnwritableFolder",
                 {"--export-progress", "{dir}/locked/progress.json"},
                 1,
                 "progress.json' cannot be written: Permission denied",
                 0,
                 true},
        OddInput{"ScreenshotNeedingGigabytes",
                 {"--window", "16384x16384", "--screenshot", "{dir}/a.png"},
                 2,
                 "--window"},
        OddInput{"WindowOfTooManyPixels", {"--window", "8192x8192"}, 2, "--window"}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace hexpop
