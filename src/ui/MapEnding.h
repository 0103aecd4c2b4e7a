#pragma once
// The end of the map. Once every level on it is won, the finish beyond the last node says so (its
// flag lit, a banner over it), and the first time the "Ending" popup does too; the map stays as it
// was, so any level can be played again. "EndingSeen" keeps how many levels the map held when the
// popup was shown: a game that ships more levels later ends again after its new last level.

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

class MapEnding final : public engine::Component {
 public:
  static constexpr const char* kSeenKey = "EndingSeen";

  /// The finish's flag while levels are left, the lit one once all are won, and the banner over it.
  engine::Ref<engine::GameObject> Waiting;
  engine::Ref<engine::GameObject> Done;
  engine::Ref<engine::GameObject> Banner;

  /// True when the map has levels and every one of them is won.
  static bool everyLevelDone();
  /// Shows the finish as the stored progress says.
  void refresh();

  void start() override;
};
