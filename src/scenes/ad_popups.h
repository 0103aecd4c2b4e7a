#pragma once
// What the adverts and the promotion of our other apps put into the menus: the map's "Reward"
// popup, the start screen's promotion card, the "more puzzles" buttons of the quit confirmation
// and the failed level's promotion strip.

#include "engine/math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace menu {

/// "Reward" (hidden): what a rewarded video just gave; RewardIcon on it picks the picture and line.
engine::GameObject& buildRewardPopup(engine::Engine& e, engine::GameObject& canvas);

/// "Promotion" at the foot of the start screen: NewAdsCustom reveals one of its three cards two
/// seconds after the screen opens; a card opens its app's store page or is closed.
void buildPromotionCard(engine::Engine& e, engine::GameObject& canvas);

/// "MoreGames" on a panel: ButtonAds' two buttons (promoted apps A and B) under a caption.
void buildMoreGames(engine::Engine& e, engine::GameObject& panel, engine::Vec2 pos);

/// "RandomAds" on a panel: randomAds' strip for promoted app C, shown from the frame after it starts.
void buildPromotionStrip(engine::Engine& e, engine::GameObject& panel, engine::Vec2 pos);

}  // namespace menu
