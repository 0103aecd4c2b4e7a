// What one change to the settings store costs the frame that makes it: with the file free, with
// another process holding its write lock (the change then waits in memory), and a flush.

#include "engine/platform/log.h"
#include "engine/store/settings_store.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Only names the file: the directory is wiped and not made again, so each run opens a path with
// nothing left from an earlier one. The process id keeps two bench processes apart, and the name
// keeps the three benchmarks apart.
fs::path benchFile(const char* name) {
  fs::path dir = fs::temp_directory_path() / ("hexpop-store-bench-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(dir);
  return dir / "settings.db";
}

void BM_SetIntFileFree(benchmark::State& state) {
  const fs::path file = benchFile("free");
  engine::SettingsStore store;
  store.open(file);
  int n = 0;
  // The growing number makes each change differ from the value stored before it.
  for (auto _ : state) store.setInt("Gems", ++n);
  store.close();
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_SetIntFileFree)->Unit(benchmark::kMicrosecond);

void BM_SetIntWhileAnotherProcessHoldsTheLock(benchmark::State& state) {
  engine::log::silence();
  const fs::path file = benchFile("locked");
  engine::SettingsStore store;
  store.open(file);
  store.setInt("Gems", 0);
  sqlite3* other = nullptr;
  sqlite3_open(file.c_str(), &other);
  // IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first write,
  // and the loop would then measure a free file.
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int n = 0;
  for (auto _ : state) store.setInt("Gems", ++n);
  // The lock is given up before the store closes, so the close does not meet it.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.close();
  engine::log::setSink({});
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_SetIntWhileAnotherProcessHoldsTheLock)->Unit(benchmark::kMicrosecond);

void BM_SetIntThenFlush(benchmark::State& state) {
  const fs::path file = benchFile("flush");
  engine::SettingsStore store;
  store.open(file);
  int n = 0;
  for (auto _ : state) {
    store.setInt("Gems", ++n);
    store.flush();
  }
  store.close();
  fs::remove_all(file.parent_path());
}
BENCHMARK(BM_SetIntThenFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
