/*
 * Drives the settings panel, the sound and mute corners and the backup buttons with simulated
 * taps, then checks what was stored, what the live objects do and what the screen shows. Tests
 * that share or back up fill in platform.services first, then load a scene, open the panel and
 * tap. Loading a scene again, or calling start() for a new run, shows that a switch comes back
 * from the store. Screenshot requests and file picks are answered by the tests themselves, at a
 * moment they choose. The settings button toggles, so an extra openPanel call folds the panel
 * instead of leaving it open.
 */
#include "ads/LevelEditorBase.h"
#include "ball/ColorBallScript.h"
#include "ball/DrawLine.h"
#include "ball/Grid.h"
#include "ball/PlayField.h"
#include "game/mainscript.h"
#include "profile/progress_transfer.h"
#include "scenes/game_art.h"
#include "sound/SoundBase.h"
#include "support/menus_scene.h"
#include "ui/SounDMusic.h"
#include "ui/notice_texts.h"
#include "widgets/ui_lookup.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/backup_files.h"
#include "engine/render/camera.h"
#include "engine/render/screen_capture.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Helpers that act on the scene loaded at the moment of the call. A path from sw() is good only
// for that scene, so it has to be asked for again after load(). panelScale() reads the strip of
// the start screen and the map, not the panel of a level.
class Settings : public Menus {
 protected:
  /// Opens the settings panel (a level's pause panel) and waits for it to grow to full size.
  void openPanel() {
    tap("Settings/settingBtn");
    // The panel changes size over several frames, so a test that taps a switch must wait here
    // first. The same wait covers the folding when the panel was already open.
    frames(70);
  }
  /// A switch of the settings panel of this scene.
  std::string sw(const std::string& name) const {
    // A level keeps its switches in the pause panel: "SoundOff" becomes
    // "MenuSettings/Panel/SoundOff" there and "Settings/Setting/SoundOff" in the other scenes.
    return (scene() == "game" ? "MenuSettings/Panel/" : "Settings/Setting/") + name;
  }
  std::string noticeText() const {
    auto* text = ui("Notice")->getComponentInChildren<engine::UIText>(true);
    return text ? text->text : "";
  }
  float panelScale() const { return ui("Settings/Setting")->transform().localScale().x; }
  /// What the backend does after a drawn frame: the waiting screenshot is written.
  void serveScreenCapture() {
    // Does nothing while no capture is waiting, so it can be called after each frame. The four
    // bytes written are only the start of a PNG signature, enough for a test that checks the path
    // and not the picture. The stream is a temporary that closes at the end of its statement, so
    // the file is complete before done(true) reports it.
    if (auto request = e->service<engine::ScreenCapture>().take()) {
      std::ofstream(request->png, std::ios::binary) << "\x89PNG";
      request->done(true);
    }
  }
};

TEST_F(Settings, TheButtonGrowsThePanelAndShrinksItAgain) {
  load("menu");
  EXPECT_EQ(panelScale(), 0);
  openPanel();
  EXPECT_NEAR(panelScale(), 1, 1e-3);
  // Here openPanel closes: the second tap on the same button takes the scale from 1 back to 0.
  openPanel();
  EXPECT_NEAR(panelScale(), 0, 1e-3);
}

TEST_F(Settings, TheSoundSwitchStoresOffMutesEveryClipAndLeavesTheMusic) {
  load("menu");
  openPanel();
  EXPECT_FALSE(shown("Settings/Setting/SoundOff/Off")) << "a fresh install has both switches on";
  EXPECT_FALSE(shown("Settings/Setting/MusicOff/Off"));
  touch("Settings/Setting/SoundOff");
  EXPECT_EQ(store.getInt("Sound"), 0);
  EXPECT_TRUE(shown("Settings/Setting/SoundOff/Off"));
  // Drops the plays recorded while the sound was still on; their volume would fail the loop below,
  // which accepts only 0.
  audio->clearPlays();
  SoundBase::Instance->PlayOneShot(SoundBase::Instance->click);
  SoundBase::Instance->PlayOneShot(SoundBase::Instance->coins);
  for (auto& p : audio->plays()) EXPECT_EQ(p.volume, 0) << p.clip;
  EXPECT_GT(audio->musicVolume(), 0) << "the music plays on";

  // The next screen opens with the switch off and its marker shown.
  load("game");
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 0);
  // The pause panel has not been opened in this level, so the marker's own flag is read instead of
  // asking whether it is on screen.
  EXPECT_TRUE(ui(sw("SoundOff/Off"))->activeSelf());
  start();
  load("map");
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 0) << "kept across runs";
}

TEST_F(Settings, TheMusicSwitchTurnsTheMusicOffAndOnAgain) {
  load("menu");
  openPanel();
  tap("Settings/Setting/MusicOff");
  EXPECT_EQ(store.getInt("Music"), 0);
  EXPECT_EQ(audio->musicVolume(), 0);
  // The same switch toggles: the first tap took "Music" from 1 to 0, this one takes it back to 1
  // and the volume has to follow.
  tap("Settings/Setting/MusicOff");
  EXPECT_EQ(store.getInt("Music"), 1);
  EXPECT_GT(audio->musicVolume(), 0);
}

TEST_F(Settings, BothSharesSendTheGamesNameALineAboutItAndItsStorePage) {
  // The screenshot is expected as a file in this folder, and the application id becomes the end of
  // the store link checked in each message.
  platform.services.dataDir = dir;
  platform.services.applicationId = "org.example.hexpop";
  // Makes two text shares, one from the start screen and one from a level. With the screenshot
  // share that follows, the list holds text at 0 and 1 and the picture at 2, the order the checks
  // below rely on.
  for (const char* scene : {"menu", "game"}) {
    load(scene);
    if (std::string(scene) == "game") untilPlaying();
    openPanel();
    tap(sw("ShareText"));
  }
  tap(sw("ShareScreenshot"));
  // The request is answered after each frame, so the test need not know in which frame the game
  // asks for the picture or how long it waits before sharing.
  for (int i = 0; i < 80; ++i) {
    frames(1);
    serveScreenCapture();
  }
  // Stops the test on a wrong count, because the checks below index the list up to 2.
  ASSERT_EQ(platform.share.shares.size(), 3u);
  const std::string page = LevelEditorBase::ensureLoaded(*e).storeDetailsUrl + "org.example.hexpop";
  for (const auto& shared : platform.share.shares) {
    EXPECT_NE(shared.text.find("hexpop"), std::string::npos) << shared.text;
    EXPECT_EQ(shared.text.find("...."), std::string::npos) << "no placeholder: " << shared.text;
    EXPECT_TRUE(shared.text.ends_with("Get it here: " + page)) << shared.text;
    // Comparing with the first entry holds all three messages to the same wording, so the
    // screenshot share carries the full text as well as its image.
    EXPECT_EQ(shared.text, platform.share.shares[0].text) << "one message for every share";
  }
  EXPECT_NE(platform.share.shares[0].subject.find("hexpop"), std::string::npos);
  EXPECT_EQ(platform.share.shares[1].subject, platform.share.shares[0].subject);
  EXPECT_EQ(platform.share.shares[2].image, dir / "screenshot.png");
}

TEST_F(Settings, TwoPressesOfTheScreenshotShareWithinASecondShareOnce) {
  platform.services.dataDir = dir;
  load("map");
  openPanel();
  tap("Settings/Setting/ShareScreenshot");
  // Comes before the first request has been served. It must neither queue a second share nor
  // cancel the first, so one entry is expected after the 80 frames.
  tap("Settings/Setting/ShareScreenshot");
  for (int i = 0; i < 80; ++i) {
    frames(1);
    serveScreenCapture();
  }
  ASSERT_EQ(platform.share.shares.size(), 1u);
  EXPECT_EQ(platform.share.shares[0].image, dir / "screenshot.png");
  // The first share has finished by now, so whatever held back the second press must have been
  // lifted.
  tap("Settings/Setting/ShareScreenshot");
  for (int i = 0; i < 80; ++i) {
    frames(1);
    serveScreenCapture();
  }
  EXPECT_EQ(platform.share.shares.size(), 2u) << "once done, the next press shares again";
}

}  // namespace

namespace {

TEST_F(Settings, TheMapsSoundCornerShowsItsSwitchesWhoseMarkersTellTheStoredSwitches) {
  load("map");
  EXPECT_FALSE(shown("SoundCorner/Switches/SoundOff")) << "closed at first";
  touch("SoundCorner/SettingMap");
  ASSERT_TRUE(shown("SoundCorner/Switches/SoundOff"));
  ASSERT_TRUE(shown("SoundCorner/Switches/MusicOff"));
  EXPECT_FALSE(shown("SoundCorner/Switches/SoundOff/Off"));
  EXPECT_FALSE(shown("SoundCorner/Switches/MusicOff/Off"));
  // The taps from here leave "Music" at 0 and "Sound" at 1 (off, then on again). The two values
  // differ on purpose for the reload below: swapped or shared markers would show up there.
  tap("SoundCorner/Switches/MusicOff");
  EXPECT_EQ(store.getInt("Music"), 0);
  EXPECT_EQ(audio->musicVolume(), 0);
  tap("SoundCorner/Switches/SoundOff");
  EXPECT_EQ(store.getInt("Sound"), 0);
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 0);
  EXPECT_TRUE(shown("SoundCorner/Switches/SoundOff/Off"));
  EXPECT_TRUE(shown("SoundCorner/Switches/MusicOff/Off")) << "each switch keeps its own marker";
  tap("SoundCorner/Switches/SoundOff");
  EXPECT_EQ(store.getInt("Sound"), 1);
  EXPECT_FALSE(shown("SoundCorner/Switches/SoundOff/Off"));
  EXPECT_TRUE(shown("SoundCorner/Switches/MusicOff/Off"));
  tap("SoundCorner/SettingMap");
  EXPECT_FALSE(shown("SoundCorner/Switches/MusicOff")) << "the second press hides them";

  // The next visit opens with the stored switches; the gear's strip agrees.
  load("map");
  // The corner is closed again after a load, so it has to be opened before its markers can be
  // seen.
  tap("SoundCorner/SettingMap");
  EXPECT_TRUE(shown("SoundCorner/Switches/MusicOff/Off"));
  EXPECT_FALSE(shown("SoundCorner/Switches/SoundOff/Off"));
  openPanel();
  EXPECT_TRUE(shown("Settings/Setting/MusicOff/Off"));
}

TEST_F(Settings, TheStartScreensMuteSilencesItsEffectsAndIsKept) {
  load("menu");
  EXPECT_TRUE(shown("MuteCorner/Mute/Icon"));
  EXPECT_FALSE(shown("MuteCorner/Mute/Muted"));
  // The mute has its own key, "Muted", next to "Sound". The effects are heard only when "Muted" is
  // 0 and "Sound" is 1, so either one alone brings the volume to 0.
  tap("MuteCorner/Mute");
  EXPECT_EQ(store.getInt("Muted"), 1);
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 0);
  EXPECT_TRUE(shown("MuteCorner/Mute/Muted"));
  EXPECT_EQ(store.getInt("Sound"), 1) << "the sound switch is its own";
  start();
  load("menu");
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 0) << "kept for the next run";
  EXPECT_TRUE(shown("MuteCorner/Mute/Muted"));
  // Switched off meanwhile, lifting the mute leaves the effects silent.
  store.setInt("Sound", 0);
  // "Muted" goes from 1 to 0 while "Sound" is 0. The volume must be worked out from both keys;
  // simply setting it to 1 when the mute is lifted would fail here.
  tap("MuteCorner/Mute");
  EXPECT_EQ(store.getInt("Muted"), 0);
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 0);
  EXPECT_TRUE(shown("MuteCorner/Mute/Icon"));
}

// Both methods flip "Muted", but they pick the volume from different sides of the flip. Starting
// from 0, ToggleSound ends with 1 stored and volume 0, while ToggleMusic ends with 1 stored and
// volume 1. The stored number alone therefore does not tell the volume after a call.
TEST_F(Settings, TheOneButtonMuteFlipsMutedAndTheEffectsVolume) {
  load("map");
  engine::GameObject& holder = e->createObject("Mute");
  engine::GameObject& on = e->createObject("On", &holder);
  engine::GameObject& off = e->createObject("Off", &holder);
  auto& mute = holder.addComponent<SounDMusic>();
  // The two icons are plain objects made for this test; the component switches them through these
  // references, so they are set before the first toggle.
  mute.audioOnIcon = &on;
  mute.audioOffIcon = &off;
  mute.ToggleSound();  // "Muted" was 0: silent, and stored as 1
  EXPECT_EQ(store.getInt("Muted"), 1);
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 0);
  EXPECT_TRUE(on.activeSelf());
  EXPECT_FALSE(off.activeSelf());
  mute.ToggleSound();
  EXPECT_EQ(store.getInt("Muted"), 0);
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 1);
  mute.ToggleMusic();  // stores the flip first, then applies it
  EXPECT_EQ(store.getInt("Muted"), 1);
  EXPECT_EQ(SoundBase::Instance->source()->volume(), 1);
  EXPECT_TRUE(off.activeSelf());
  EXPECT_EQ(store.getInt("Sound"), 1) << "independent of the sound switch";
}

}  // namespace

namespace {

TEST_F(Settings, ExportAndImportCarryTheProgressThroughAFileInTheDataFolder) {
  platform.services.dataDir = dir;
  load("map");
  openPanel();
  tap("Settings/Setting/Export");
  const std::filesystem::path file = dir / "progress.json";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_TRUE(shown("Notice")) << "the player is told where it went";
  EXPECT_EQ(noticeText(), "Progress saved to progress.json in your hexpop folder")
      << "no path of the machine";

  // The progress of another machine: more gems, fewer lives, a won level.
  std::ofstream(file, std::ios::trunc)
      << progress::documentText(R"({"Gems":777,"Lifes":2,"Level.001.StarsCount":2})");
  // A restore that succeeds loads the map again, so the checks wait a few frames and then look at
  // both the live counters and the store. If the scene being left saved its old counters last,
  // "Gems" would fall back from 777.
  tap("Settings/Setting/Import");
  frames(3);
  EXPECT_EQ(scene(), "map");
  EXPECT_EQ(InitScript::Gems, 777);
  EXPECT_EQ(InitScript::Lifes, 2);
  EXPECT_EQ(store.getInt("Gems"), 777) << "the old scene's save on its way out keeps the new values";
  EXPECT_EQ(store.getInt("Level.001.StarsCount"), 2);
  EXPECT_TRUE(shown("Notice")) << "the map starts again and says why";
  EXPECT_EQ(noticeText(), notice::progressRestored());

  // A damaged file changes nothing and says so, at every tap while it stays in the folder.
  for (const char* bad : {R"({"format":"hexpop-progress","version":2,"values":{"Gems":-5}})",
                          R"({"format": 1, "version": 1, "values": {}})"}) {
    // Names the document in failure messages. The first has a version of 2 and a negative count,
    // the second a number where the format's name belongs; both must be refused as a whole,
    // leaving 777 in place.
    SCOPED_TRACE(bad);
    std::ofstream(file, std::ios::trunc) << bad;
    for (int time = 0; time < 2; ++time) {
      // After the good restore the map started afresh with its strip folded, but a refused one
      // leaves the strip open. Tapping the button regardless would fold it in that case and the
      // Import tap would miss.
      if (panelScale() < 1) openPanel();
      tap("Settings/Setting/Import");
      frames(3);
      EXPECT_EQ(store.getInt("Gems"), 777);
      EXPECT_EQ(InitScript::Gems, 777);
      EXPECT_TRUE(shown("Notice"));
      EXPECT_EQ(noticeText(), notice::progressRefused()) << "the reason goes to the log, not to the player";
      // Without this wait the notice of one pass could still be up in the next, and the check that
      // it is shown would not prove a new one.
      frames(400);  // the notice fades
    }
  }
}

TEST_F(Settings, RestoreWithNothingBackedUpSaysSoAndChangesNothing) {
  platform.services.dataDir = dir;
  std::vector<std::string> errors;
  // Keeps only lines at Warn or above. A missing backup is an ordinary answer for the player, so
  // the log must stay free of such lines.
  engine::log::setSink([&](engine::log::Level level, std::string_view, std::string_view line) {
    if (level >= engine::log::Level::Warn) errors.emplace_back(line);
  });
  load("map");
  const int gems = InitScript::Gems;
  openPanel();
  tap("Settings/Setting/Import");
  frames(3);
  EXPECT_TRUE(shown("Notice"));
  EXPECT_EQ(noticeText(), "Nothing to restore yet: no progress.json in your hexpop folder");
  // The message after << is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(errors.empty()) << "nothing went wrong: " << errors.front();
  EXPECT_EQ(InitScript::Gems, gems);
  EXPECT_TRUE(shown("Settings/Setting/Import")) << "the same map, the strip still open";
}

// A link planted in the data folder does not make Back up overwrite the file it points to.
TEST_F(Settings, BackUpOverALinkInTheDataFolderLeavesTheLinkedFileAloneAndSaysSo) {
  platform.services.dataDir = dir;
  const std::filesystem::path elsewhere = dir / "elsewhere.txt";
  std::ofstream(elsewhere) << "someone else's file";
  // The link bears the very name Export writes to, so opening it for writing in the plain way
  // would follow it and empty the other file.
  std::filesystem::create_symlink(elsewhere, dir / "progress.json");
  load("map");
  openPanel();
  tap("Settings/Setting/Export");
  std::ifstream in(elsewhere);
  std::string kept;
  std::getline(in, kept);
  EXPECT_EQ(kept, "someone else's file");
  // The link itself must survive too: replacing it with a new file would spare the target but
  // still fail here.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "progress.json"));
  EXPECT_EQ(noticeText(), notice::progressNotSaved());
}

/// A browser's backups as the game meets them, answered by the test: Back up goes to the downloads,
/// Restore waits for the file picker (tests/web plays the real one).
class PickedBackups final : public engine::BackupFiles {
 public:
  explicit PickedBackups(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // Leaves the folder passed in aside and drafts in the test's own folder, so the test knows where
  // the exported document lies.
  std::filesystem::path draft(const std::filesystem::path&, std::string_view name) const override {
    return dir_ / name;
  }
  // Copies nothing and only reports a download: "progress.json" is named "hexpop-progress.json",
  // the name the notice then shows.
  std::optional<engine::SharedPlace> keep(const std::filesystem::path&, std::string_view name) override {
    return engine::SharedPlace{engine::SharedPlace::Kind::Download, "hexpop-" + std::string(name)};
  }
  // Returns without an answer, as a picker does while the player is still choosing. A second look
  // replaces the callback of the first.
  void find(const std::filesystem::path&, std::string_view, OnFound found) override {
    pending = std::move(found);
  }
  /// Answers the look still open.
  void answer(const Found& found) { std::exchange(pending, nullptr)(found); }

  // Empty while no look is open. answer() clears it before making the call, so a look started from
  // inside the callback would not be wiped. A test may also take the callback out and call it
  // later.
  OnFound pending;

 private:
  std::filesystem::path dir_;
};

TEST_F(Settings, WhereBackupsGoThroughThePickerRestoreTakesOnlyAFileChosenForTheSameScreen) {
  using Found = engine::BackupFiles::Found;
  auto owned = std::make_unique<PickedBackups>(dir);
  // The services own the object after the move below; this reference stays good as long as
  // platform.services.backups keeps it.
  PickedBackups& backups = *owned;
  platform.services.backups = std::move(owned);
  load("map");
  const int gems = InitScript::Gems;
  openPanel();
  tap("Settings/Setting/Export");
  EXPECT_EQ(noticeText(), "Progress saved to your downloads as hexpop-progress.json");
  const std::filesystem::path file = dir / "progress.json";
  // Overwrites the exported document with a different count, so a restore can be told apart from
  // the values already in play.
  std::ofstream(file, std::ios::trunc) << progress::documentText(R"({"Gems":777})");
  frames(400);  // the notice fades

  // The picker closed with nothing chosen: nothing changes, and there is nothing to say.
  tap("Settings/Setting/Import");
  ASSERT_TRUE(backups.pending) << "the picker is open";
  backups.answer({Found::Kind::NoneChosen, {}});
  frames(3);
  EXPECT_FALSE(shown("Notice"));
  EXPECT_EQ(InitScript::Gems, gems);
  EXPECT_TRUE(shown("Settings/Setting/Import")) << "the same map, the strip still open";

  // An answer that comes once the game is in a level is not taken there: its values are in play.
  tap("Settings/Setting/Import");
  // Takes the callback away from the map that asked for it, so that it can be called when that
  // scene is gone.
  auto late = std::exchange(backups.pending, nullptr);
  load("game");
  late({Found::Kind::File, file});
  frames(3);
  EXPECT_EQ(scene(), "game");
  EXPECT_EQ(store.getInt("Gems"), gems);

  // Chosen on the map: restored as from the data folder.
  load("map");
  openPanel();
  tap("Settings/Setting/Import");
  backups.answer({Found::Kind::File, file});
  frames(3);
  EXPECT_EQ(scene(), "map");
  EXPECT_EQ(InitScript::Gems, 777);
  EXPECT_EQ(store.getInt("Gems"), 777);
  EXPECT_EQ(noticeText(), notice::progressRestored());
}

}  // namespace

namespace {

// The pictures the field's balls (and the launcher's) show now.
std::vector<engine::SpritePtr> fieldBallSprites(engine::Engine& e) {
  std::vector<engine::SpritePtr> out;
  for (const auto& o : e.objects()) {
    auto* sr = o->getComponent<engine::SpriteRenderer>();
    // Asks for both the ball script and a sprite, which leaves out other drawn objects and balls
    // without a picture.
    if (sr && sr->sprite && o->getComponent<ColorBallScript>()) out.push_back(sr->sprite);
  }
  return out;
}

const char* const kColourBalls[] = {"ball_blue", "ball_green", "ball_red", "ball_violet", "ball_yellow"};

// The start screen's settings strip opens over the promotion card, so the switches under the card
// take the taps; and the back key folds the strip (the top thing) before it asks to quit. The
// map's strip and its sound corner fold the same way.
TEST_F(Settings, TheOpenStripIsOnTopOfThePromotionCardAndTheBackKeyFoldsItFirst) {
  load("menu");
  for (const char* card : {"Promotion/PanelQuarry", "Promotion/PanelTessel", "Promotion/PanelPebble"})
    ui(card)->setActive(true);  // whichever card the start screen shows, all of them here
  openPanel();
  // The taps below flip the switch, so the test stops unless it starts from on; the second tap
  // then puts it back.
  ASSERT_EQ(store.getInt("Sound"), 1);
  tap(sw("SoundOff"));
  EXPECT_EQ(store.getInt("Sound"), 0) << "the switch under the card took the tap";
  tap(sw("SoundOff"));
  back();
  EXPECT_FALSE(shown("ExitGame")) << "the open strip is on top: the back key folds it";
  // The back key only starts the folding; the scale reaches 0 some frames later, and only then is
  // the next press meant for the quit question.
  frames(70);
  EXPECT_NEAR(panelScale(), 0, 1e-3f);
  back();
  EXPECT_TRUE(shown("ExitGame")) << "with nothing open the back key asks to quit";
  back();
  EXPECT_FALSE(shown("ExitGame"));

  load("map");
  openPanel();
  back();
  EXPECT_FALSE(shown("ExitGame"));
  frames(70);
  EXPECT_NEAR(panelScale(), 0, 1e-3f);
  tap("SoundCorner/SettingMap");
  ASSERT_TRUE(shown("SoundCorner/Switches/SoundOff"));
  back();
  EXPECT_FALSE(shown("SoundCorner/Switches/SoundOff")) << "the sound corner folds too";
  EXPECT_FALSE(shown("ExitGame"));
  back();
  EXPECT_TRUE(shown("ExitGame"));
}

}  // namespace

TEST_F(Settings, TheColourBlindSwitchPutsSymbolsOnEveryBallAtOnceAndIsKept) {
  auto& library = e->service<engine::SpriteLibrary>();
  load("game");
  untilPlaying();
  // Asking with a default of -1 tells a key that was never stored (-1) from one stored as off (0).
  EXPECT_EQ(store.getInt("ColourBlind", -1), -1) << "off by default, nothing stored";
  std::map<std::string, engine::SpritePtr> plain;
  // Kept from before the switch. A ball's picture with a symbol bears the same name as its plain
  // one, say "ball_red", so only comparing the pointers can tell them apart.
  for (const char* name : kColourBalls) plain[name] = library.get(name);
  // Every colour ball on screen shows what the library holds and, once switched, something else.
  auto expectFieldShows = [&](bool symbols) {
    size_t colourBalls = 0;
    for (const engine::SpritePtr& s : fieldBallSprites(*e)) {
      // Passes over balls whose picture is not one of the five colours, as they have no plain
      // picture here to compare with.
      if (!plain.count(s->name)) continue;
      ++colourBalls;
      EXPECT_EQ(s, library.get(s->name)) << s->name;
      EXPECT_EQ(s == plain[s->name], !symbols) << s->name;
    }
    // Without this the loop would pass on a field where it found no colour ball at all.
    EXPECT_GT(colourBalls, 0u);
  };
  expectFieldShows(false);
  openPanel();
  EXPECT_TRUE(shown(sw("ColourBlind/Off")));
  tap(sw("ColourBlind"));
  EXPECT_EQ(store.getInt("ColourBlind"), 1);
  EXPECT_FALSE(shown(sw("ColourBlind/Off")));
  expectFieldShows(true);  // without a restart

  // The map opens with the switch on; the next level shows the symbols from its first frame.
  load("map");
  EXPECT_FALSE(ui("Settings/Setting/ColourBlind/Off")->activeSelf());
  load("game");
  untilPlaying();
  expectFieldShows(true);
  openPanel();
  tap(sw("ColourBlind"));
  EXPECT_EQ(store.getInt("ColourBlind"), 0);
  expectFieldShows(false);
}

TEST_F(Settings, TheLeftHandedSwitchMovesTheSwapButtonAcrossAndItStillSwaps) {
  load("game");
  untilPlaying();
  auto* ms = mainscript::Instance;
  // Waits until the launcher is at rest. Positions read while balls are still moving would make
  // the exact comparisons below fail.
  auto settledLauncher = [&] { return runUntil([&] { return ms->launcherSettled(); }, 300); };
  ASSERT_TRUE(settledLauncher());
  const engine::Vec2 catapult = ms->boxCatapult->transform().position();
  const float changeX = e->find("Change")->transform().position().x;
  // These are screen positions from 0 to 540, while the world's x has 0 in the middle. Mirroring
  // therefore turns a screen x of 60 into 480, but a world x of -2 into 2.
  const float boostX = centreOf("Boosts/FireBallBoost").x, settingsX = centreOf("Settings/settingBtn").x;
  EXPECT_LT(changeX, 0) << "right-handed, the waiting ball is on the left";
  EXPECT_EQ(store.getInt("LeftHanded", -1), -1) << "off by default, nothing stored";

  openPanel();
  EXPECT_TRUE(shown(sw("LeftHanded/Off")));
  tap(sw("LeftHanded"));
  EXPECT_EQ(store.getInt("LeftHanded"), 1);
  tap(sw("Resume"));  // closed again, out of the way
  ASSERT_TRUE(runUntil([&] { return state() == GameState::Playing; }, 120));
  ASSERT_TRUE(settledLauncher());
  frames(2);
  EXPECT_NEAR(e->find("Change")->transform().position().x, -changeX, 1e-4f);
  EXPECT_NEAR(ms->boxSecond->transform().position().x, -changeX, 1e-4f);
  EXPECT_NEAR(e->find("WaitingBase")->transform().position().x, -changeX, 1e-4f) << "the slot's picture too";
  EXPECT_NEAR(centreOf("Boosts/FireBallBoost").x, 540 - boostX, 0.5f);
  EXPECT_NEAR(centreOf("Settings/settingBtn").x, 540 - settingsX, 0.5f);
  EXPECT_EQ(ms->boxCatapult->transform().position(), catapult) << "the aim stays in the middle";
  engine::GameObject* back = ms->boxSecond->getComponent<Grid>()->Busy();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->transform().position(), ms->boxSecond->transform().position())
      << "the waiting ball came along";

  // A click on the swap button where it now is swaps the two balls.
  engine::GameObject* front = mainscript::catapult()->Busy();
  // Reads the button's position after the move, so the click lands on its new side; the old place
  // would not test the swap there.
  engine::Vec2 at = engine::Camera::main(*e)->worldToScreen(e->find("Change")->transform().position());
  testPointer::pressAndRelease(*e, at, 3);
  ASSERT_TRUE(settledLauncher());
  EXPECT_EQ(mainscript::catapult()->Busy(), back);
  EXPECT_EQ(ms->boxSecond->getComponent<Grid>()->Busy(), front);
  EXPECT_EQ(front->transform().position(), ms->boxSecond->transform().position());

  // The next screen is built on the stored side.
  // The next screens are built on the stored side, their sound corners on the other.
  const std::pair<const char*, const char*> corners[] = {{"map", "SoundCorner/SettingMap"},
                                                         {"menu", "MuteCorner/Mute"}};
  // 270 is the middle of the 540 wide screen: the settings button must be left of it and the sound
  // button right of it, or the two would share a corner.
  for (auto [scene, corner] : corners) {
    load(scene);
    EXPECT_FALSE(ui("Settings/Setting/LeftHanded/Off")->activeSelf()) << scene;
    EXPECT_LT(centreOf("Settings/settingBtn").x, 270) << scene;
    EXPECT_GT(centreOf(corner).x, 270) << scene << ": the sound button makes way";
  }
}

TEST_F(Settings, ThePreciseAimSwitchTurnsTheLineAtOnceInEveryPanelAndIsKept) {
  load("game");
  untilPlaying();
  EXPECT_EQ(store.getInt("PreciseAim", -1), -1) << "off by default, nothing stored";
  // Belongs to the level loaded now. It serves to show the change without a reload; after the next
  // load() the line has to be looked up again.
  auto* line = e->find("DrawLine")->getComponent<DrawLine>();
  EXPECT_FALSE(line->precise);
  openPanel();
  EXPECT_TRUE(shown(sw("PreciseAim/Off")));
  tap(sw("PreciseAim"));
  EXPECT_EQ(store.getInt("PreciseAim"), 1);
  EXPECT_FALSE(shown(sw("PreciseAim/Off")));
  EXPECT_TRUE(line->precise) << "without a restart";

  // The map's panel shows it on; a new level starts with it.
  load("map");
  EXPECT_FALSE(ui("Settings/Setting/PreciseAim/Off")->activeSelf());
  load("game");
  untilPlaying();
  EXPECT_TRUE(e->find("DrawLine")->getComponent<DrawLine>()->precise);
  openPanel();
  tap(sw("PreciseAim"));
  EXPECT_EQ(store.getInt("PreciseAim"), 0);
  EXPECT_FALSE(e->find("DrawLine")->getComponent<DrawLine>()->precise);
}

TEST_F(Settings, WithSymbolsOnTheAimingDotsAndTheHelpPicturesCarryThemToo) {
  load("game");
  untilPlaying();
  auto* line = e->find("DrawLine")->getComponent<DrawLine>();
  ASSERT_TRUE(runUntil([] { return mainscript::launcherReady(); }));
  engine::GameObject* shot = PlayField::catapult()->Busy();
  ASSERT_NE(shot, nullptr);
  // Reads the dots afresh at each call and skips empty entries and switched-off renderers, as only
  // dots in use have a picture that counts.
  auto dotLooks = [&] {
    std::vector<engine::SpritePtr> looks;
    for (auto& dot : line->pointers)
      if (auto* sr = dot ? dot->getComponent<engine::SpriteRenderer>() : nullptr; sr && sr->enabled())
        looks.push_back(sr->sprite);
    return looks;
  };
  // Presses and holds at world height 0, then runs one frame so the line can lay its dots. The
  // button stays down until letGo(), which must come before the next aim.
  auto aim = [&](float x) {
    engine::Vec2 at = engine::Camera::main(*e)->worldToScreen({x, 0});
    e->input().pointerMoved(at);
    e->input().buttonPressed(0, at);
    frames(1);
  };
  auto letGo = [&] {
    // Released over the shooting line's far side, so the ball stays in the launcher.
    e->input().pointerMoved(engine::Camera::main(*e)->worldToScreen({1.2f, -4}));
    e->input().buttonReleased(0, engine::Camera::main(*e)->worldToScreen({1.2f, -4}));
    frames(2);
  };
  aim(1.2f);
  ASSERT_FALSE(dotLooks().empty());
  for (const auto& look : dotLooks()) EXPECT_EQ(look->name, "aim_dot") << "plain dots by default";
  letGo();

  // Sets the symbols directly instead of through the switch. The ball was not fired, so shot is
  // still the one in the launcher and its new picture is what the dots must carry.
  setBallSymbols(*e, true);
  aim(-0.8f);
  ASSERT_FALSE(dotLooks().empty());
  for (const auto& look : dotLooks())
    EXPECT_EQ(look, shot->getComponent<engine::SpriteRenderer>()->sprite)
        << "each dot is the ball, symbol and all";
  letGo();

  // The help pages: drawn with the symbols, and swapped at once while shown.
  load("menu");
  tap("Help/Info");
  frames(30);
  engine::GameObject* page = e->find("Tutorial");
  ASSERT_NE(page, nullptr);
  // Looks the picture up at each call, since the image is given another sprite when the symbols
  // change.
  auto shownPicture = [&] {
    return widgets::descendant(*page, "Picture")->getComponent<engine::UIImage>()->sprite;
  };
  ASSERT_TRUE(shownPicture());
  EXPECT_TRUE(shownPicture()->name.ends_with("_symbol")) << shownPicture()->name;
  // A copy of the pixels, needed for comparison once the picture is swapped. No frame runs between
  // the change below and its checks, so the open page must be updated within the call itself.
  std::vector<uint8_t> withSymbols = shownPicture()->pixels().bytes();
  setBallSymbols(*e, false);
  EXPECT_FALSE(shownPicture()->name.ends_with("_symbol")) << shownPicture()->name;
  EXPECT_NE(shownPicture()->pixels().bytes(), withSymbols);
}

TEST_F(Settings, TheOpenStripStaysOnTheScreenAboveTheBannerAndOnTheMap) {
  for (const char* name : {"menu", "map"}) {
    load(name);
    openPanel();
    for (engine::GameObject* item : ui("Settings/Setting")->children()) {
      // Measures the item's real rectangle on the 540 by 960 screen after the strip has grown;
      // while it was still small an item could pass the edge checks without fitting at full size.
      engine::Rect r = ui(std::string("Settings/Setting/") + item->name())
                           ->getComponent<engine::UIElement>()
                           ->screenRect();
      EXPECT_GE(r.min.y, 0) << name << ": " << item->name();
      EXPECT_LE(r.max.y, 960) << name << ": " << item->name();
      // "Back" is exempt from the height rule only; it must still lie within the screen like the
      // other items.
      if (item->name() != "Back") {
        EXPECT_GE(r.height(), 64) << name << ": " << item->name() << " thumb-sized";
      }
    }
  }
}
