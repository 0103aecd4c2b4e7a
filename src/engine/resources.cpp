#include "engine/resources.h"

#include "engine/platform/asset_dir.h"
#include "engine/platform/log.h"

#include <fstream>
#include <sstream>

namespace engine {

Resources::Resources() {
  setAssetDir(findAssetDir().string());
}

void Resources::setAssetDir(std::string dir) {
  assetDir_ = std::move(dir);
  reader_ = [this](const std::string& rel) -> std::optional<std::string> {
    std::ifstream in(assetDir_ + "/" + rel, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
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
