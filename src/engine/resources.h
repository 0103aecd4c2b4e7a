#pragma once
// Text resources by path ("Levels/12" -> <assets>/Levels/12.txt) and object
// templates registered by path ("Prefabs/TargetStar").

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;
class GameObject;

/// Builds a fresh object from a template; returns its root.
using TemplateBuilder = std::function<GameObject&(Engine&)>;
/// Reads a whole asset file by its path below the asset folder; nullopt if missing.
using AssetReader = std::function<std::optional<std::string>(const std::string& relativePath)>;

class Resources {
 public:
  Resources();
  void setAssetDir(std::string dir);
  const std::string& assetDir() const { return assetDir_; }
  /// Replaces the file reader (an Android package reads through SDL_RWops).
  void setReader(AssetReader r) { reader_ = std::move(r); }

  /// Text of "<path>.txt", or nullopt (with one log line) when it is missing.
  std::optional<std::string> loadText(const std::string& path) const;
  /// Bytes of the file at `relativePath` ("art/launcher.svg"), or nullopt when it is missing
  /// (the caller logs what it needed it for).
  std::optional<std::string> loadFile(const std::string& relativePath) const;

  void registerTemplate(std::string path, TemplateBuilder builder);
  bool hasTemplate(const std::string& path) const { return templates_.count(path) > 0; }
  const TemplateBuilder* findTemplate(const std::string& path) const;

 private:
  std::string assetDir_;
  AssetReader reader_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
