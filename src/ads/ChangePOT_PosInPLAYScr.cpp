#include "ads/ChangePOT_PosInPLAYScr.h"

#include "ads/LevelEditorBase.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/platform/log.h"
#include "engine/platform/platform_services.h"

void ChangePOT_PosInPLAYScr::start() {
  if (LevelEditorBase* b = LevelEditorBase::THIS) {
    if (pingAddress.empty()) pingAddress = b->pingAddress;
    waitingTime = b->pingWaitingTime;
  }
  engine::PlatformServices* p = engine().platform();
  if (!p || !p->reachability || !p->reachability->isLocalNetworkReachable() || pingAddress.empty())
    return offline();
  ping = p->reachability->createPing();
  if (!ping || !ping->start(pingAddress)) return offline();
  pingStartTime = engine().time().time;
  check_ = Check::Pinging;
}

void ChangePOT_PosInPLAYScr::update() {
  if (check_ != Check::Pinging) return;
  const engine::PingResult result = ping->poll();
  // Only an answer from the address counts: a ping that failed at once (no route, no network) or
  // timed out by itself is also "done", and is no sign of being online.
  if (result.isDone()) {
    ping.reset();
    if (!result.ok) return offline();
    check_ = Check::Online;
    engine::log::debug("ads", "Internet is available! ;)");
    if (PotGroup) {
      engine::Vec2 at = PotGroup->transform().position();
      PotGroup->transform().setPosition({at.x, at.y + kLift});
    }
    return;
  }
  if (engine().time().time - pingStartTime < waitingTime) return;
  ping.reset();
  offline();
}

void ChangePOT_PosInPLAYScr::offline() {
  check_ = Check::Offline;
  engine::log::debug("ads", "No Internet :(");
}
