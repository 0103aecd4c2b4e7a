#include "engine/resources.h"

#include "engine/platform/asset_dir.h"
#include "engine/platform/log.h"
#include "engine/platform/regular_file.h"

namespace engine {

namespace {
// Assets are level files, pictures and the like; a larger one is a mistake in the asset folder.
constexpr std::size_t kMaxAssetBytes = 16 * 1024 * 1024;
}  // namespace

Resources::Resources() {
  setAssetDir(findAssetDir().string());
}

void Resources::setAssetDir(std::string dir) {
  assetDir_ = std::move(dir);
  reader_ = [this](const std::string& rel) -> std::optional<std::string> {
    const std::string path = assetDir_ + "/" + rel;
    std::string problem;
    bool missing = false;
    std::optional<std::string> text = readRegularFile(path, kMaxAssetBytes, problem, &missing);
    // A missing file is the caller's line to write; anything else about it is said here.
    if (!text && !missing) log::warn("resources", "cannot read '{}': {}", path, problem);
    return text;
  };
}

namespace {

// Resource paths never climb out of the asset folder.
bool safePath(const std::string& path) {
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/') {
    log::warn("resources", "refused resource path '{}'", path);
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Resources::loadText(const std::string& path) const {
  if (!safePath(path)) return std::nullopt;
  auto text = reader_(path + ".txt");
  if (!text) log::warn("resources", "missing text resource '{}'", path);
  return text;
}

std::optional<std::string> Resources::loadFile(const std::string& relativePath) const {
  if (!safePath(relativePath)) return std::nullopt;
  return reader_(relativePath);
}

void Resources::registerTemplate(std::string path, TemplateBuilder builder) {
  templates_[std::move(path)] = std::move(builder);
}

const TemplateBuilder* Resources::findTemplate(const std::string& path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
