/*
 * Connects the level code to its surroundings through three replaceable functions, each kept in a
 * function-local static that is built on first use. While one is unset, log lines go to the
 * standard error stream, no resource is found, or a draw gives the lowest value.
 */
#include "level/LevelServices.h"

#include <fstream>
#include <iostream>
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
  if (maxExclusive <= minInclusive) return minInclusive;
  return randomSource() ? randomSource()(minInclusive, maxExclusive) : minInclusive;
}

LevelTextLoader LevelServices::FileLoader(std::string folder) {
  // The closure owns the folder because it is used after this call has returned. With folder
  // "data", the resource "Levels/3" opens "data/Levels/3.txt".
  return [folder = std::move(folder)](std::string_view resourceName) -> std::optional<std::string> {
    std::ifstream file(folder + "/" + std::string(resourceName) + ".txt", std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file gives an empty text, not none.
    return text.str();
  };
}
