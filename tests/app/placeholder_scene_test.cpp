/*
 * Loads the placeholder scene into an engine, clicks the centre of its button, and checks that one
 * more ball exists and that the audio device recorded one "pop".
 */
#include "app/scenes_registry.h"
#include "support/pointer.h"

#include "engine/audio/null_audio_device.h"
#include "engine/engine.h"
#include "engine/ui/ui_element.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

int ballCount(const engine::Engine& e) {
  int n = 0;
  for (const auto& o : e.objects())
    if (o->name().rfind("ball", 0) == 0) ++n;
  return n;
}

TEST(PlaceholderScene, ClickingTheButtonDropsABallWithAPop) {
  engine::Engine e;
  auto device = std::make_unique<engine::NullAudioDevice>();
  // The engine takes over the device, so this raw pointer is kept to read the recorded plays; it
  // is valid while the engine holds the device.
  auto* audio = device.get();
  e.setAudio(std::move(device));
  registerScenes(e);
  ASSERT_TRUE(e.loadSceneNow("placeholder"));
  e.frame(1.0f / 60);
  int before = ballCount(e);

  engine::GameObject* button = e.find("Canvas/DropButton");
  ASSERT_NE(button, nullptr);
  engine::Vec2 at = button->getComponent<engine::UIElement>()->screenRect().center();
  testPointer::pressAndRelease(e, at, 1);

  EXPECT_EQ(ballCount(e), before + 1);
  ASSERT_EQ(audio->plays().size(), 1u);
  EXPECT_EQ(audio->plays()[0].clip, "pop");
}

}  // namespace
}  // namespace hexpop
