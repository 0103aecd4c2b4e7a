#pragma once
// A short line for the player at the bottom of the screen ("Saved to screenshot.png in your hexpop
// folder", ui/notice_texts.h), on the object "Notice" under "Canvas", drawn over every popup; it
// hides itself after a few seconds.

#include "engine/component.h"
#include "engine/platform/share_service.h"

#include <filesystem>
#include <string>

class Notice : public engine::Component {
 public:
  static constexpr float kSeconds = 3.5f;

  /// Shows `text` on the scene's notice (logged when the scene has none).
  static void Show(const std::string& text);
  /// Shows `text` on the notice of the scene loaded next (a restore starts the scene again).
  static void ShowInNextScene(std::string text) { pending_ = std::move(text); }
  /// Shows what was left for this scene; called once its notice is built.
  static void ShowPending();
  /// Says where a share went (a file by its place in the data folder; its full path to the log).
  static void ShowShared(const std::filesystem::path& dataDir, const engine::SharedPlace& place);
  /// The text on screen now; empty while no notice shows.
  static std::string Shown();

  void onEnable() override;

 private:
  static inline std::string pending_;
};
