/*
 * Holds the three functions the program plugs into the level library and falls back to a built-in
 * behaviour while one is empty. Each sits in a function-local static, created on first use, so a
 * setter may run even before main. A new function replaces the old one from the next call on.
 */
#include "level/level_services.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

namespace {

LevelLog& logSink() {
  static LevelLog sink;
  return sink;
}

LevelTextLoader& textLoader() {
  static LevelTextLoader loader;
  return loader;
}

LevelRandom& randomSource() {
  static LevelRandom source;
  return source;
}

}  // namespace

void LevelServices::SetLog(LevelLog log) {
  logSink() = std::move(log);
}

void LevelServices::SetTextLoader(LevelTextLoader loader) {
  textLoader() = std::move(loader);
}

void LevelServices::SetRandom(LevelRandom random) {
  randomSource() = std::move(random);
}

void LevelServices::Log(std::string_view line) {
  if (logSink()) {
    logSink()(line);
  } else {
    std::cerr << "[level] " << line << '\n';
  }
}

std::optional<std::string> LevelServices::LoadText(std::string_view resourceName) {
  if (!textLoader()) return std::nullopt;
  return textLoader()(resourceName);
}

int LevelServices::Random(int minInclusive, int maxExclusive) {
  // An empty or reversed range, such as 5 to 5, gives the lower bound without a draw; the
  // distribution below needs maxExclusive - 1 to be at least minInclusive.
  if (maxExclusive <= minInclusive) return minInclusive;
  if (randomSource()) return randomSource()(minInclusive, maxExclusive);
  // The fixed seed makes the draws repeat from run to run.
  static std::mt19937 generator(12345);
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator);
}

LevelTextLoader LevelServices::FileLoader(std::string folder) {
  return [folder = std::move(folder)](std::string_view resourceName) -> std::optional<std::string> {
    // Binary mode keeps "\r\n" as stored, so lines may reach the readers with a "\r" at the end.
    std::ifstream file(folder + "/" + std::string(resourceName) + ".txt", std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  };
}
