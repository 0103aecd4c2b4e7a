/*
 * Builds the sentences the player reads about shares, backups, rewards and browser storage. The
 * functions only return text, in the language in use at the moment of the call; showing it is the
 * caller's job. Sentences about the data folder are built in two steps: inYourFolder translates
 * the place, and savedTo, progressSaved and nothingToRestore put that finished phrase into their
 * own placeholder, so a translation of either part must still read well with the other.
 */
#include "ui/notice_texts.h"

#include "engine/language/translation.h"

namespace notice {

// With a data folder /g/hexpop and a file /g/hexpop/shots/1.png the player reads "shots/1.png in
// your hexpop folder".
std::string inYourFolder(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
  std::error_code error;
  // This overload reports a failure through `error` instead of throwing, and returns an empty path
  // then.
  std::filesystem::path shown = std::filesystem::relative(file, dataDir, error);
  // Somewhere else (never, as the game writes them): its name is still what the player looks for.
  if (error || shown.empty() || *shown.begin() == "..") shown = file.filename();
  // generic_string writes forward slashes on every platform.
  return trf("{} in your hexpop folder", shown.generic_string());
}

std::string shared(const std::filesystem::path& dataDir, const engine::SharedPlace& place) {
  switch (place.kind) {
    case engine::SharedPlace::Kind::Clipboard:
      return copied();
    case engine::SharedPlace::Kind::File:
      return savedTo(dataDir, place.file);
    case engine::SharedPlace::Kind::Download:
      return downloaded(place.file);
    case engine::SharedPlace::Kind::Sheet:
      break;
  }
  // Reached for the share sheet; callers must take an empty string as nothing to say.
  return {};
}

std::string copied() {
  return tr("Copied. Paste it anywhere to share it");
}

std::string savedTo(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
  return trf("Saved to {}", inYourFolder(dataDir, file));
}

// Only the last part of the path is shown, so a full path may be passed.
std::string downloaded(const std::filesystem::path& name) {
  return trf("Saved to your downloads as {}", name.filename().string());
}

std::string shareFailed() {
  return tr("Sharing did not work. Please try again");
}

std::string pictureFailed() {
  return tr("The picture could not be taken. Please try again");
}

std::string noVideo() {
  return tr("No video right now. Please try again later");
}

std::string progressSaved(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
  return trf("Progress saved to {}", inYourFolder(dataDir, file));
}

std::string progressDownloaded(const std::filesystem::path& name) {
  return trf("Progress saved to your downloads as {}", name.filename().string());
}

std::string progressNotSaved() {
  return tr("Your progress could not be saved to a file");
}

std::string nothingToRestore(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
  return trf("Nothing to restore yet: no {}", inYourFolder(dataDir, file));
}

std::string progressRestored() {
  return tr("Progress restored from your backup");
}

// The 100 is part of the sentence, not read from the gift, so the two must be changed together.
std::string levelGift(int level) {
  return trf("+{} gems: a gift for level {}!", engine::number(100), engine::number(level));
}

// `levels` goes in twice: the plain int picks the singular or plural sentence, the formatted
// number fills the placeholder.
std::string everyLevelDone(int levels) {
  return trnf("You have won level {}. Play it again for more stars.",
              "You have won all {} levels. Play any of them again for more stars.", levels,
              engine::number(levels));
}

std::string progressRefused() {
  return tr("That backup cannot be used, so nothing was changed");
}

std::string progressNotKept() {
  return tr("This browser keeps no saved games here, so progress lasts until the page is closed");
}

std::string progressWriteRefused() {
  return tr("Progress cannot be saved in this browser now; it is kept until the page is closed");
}

std::string anotherTab() {
  return tr("hexpop is open in another tab too; stars and best scores keep the best of both");
}

}  // namespace notice
