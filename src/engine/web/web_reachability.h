#pragma once

#include "engine/platform/reachability.h"

namespace engine::web {

/// The network as a page sees it: the browser's online state. A page cannot ping, so a ping is done
/// at its first poll and answers whether the browser is online. Mobile data is told apart only
/// where the browser says what the connection is (Chrome on Android); elsewhere being online counts.
class WebReachability final : public Reachability {
 public:
  bool isLocalNetworkReachable() const override;
  std::unique_ptr<Ping> createPing() override;
};

}  // namespace engine::web
