/*
 * Answers network questions from the page's `Module.hexpopWeb` object. Starting a ping only arms
 * it; the first poll asks the browser, and later polls return that stored answer until the next
 * start.
 */
#include "engine/web/web_reachability.h"

#include <emscripten.h>

namespace engine::web {
namespace {

EM_JS(int, js_online, (), { return Module.hexpopWeb.online() ? 1 : 0; });
EM_JS(int, js_on_local_network, (), { return Module.hexpopWeb.onLocalNetwork() ? 1 : 0; });

// Answers at its first poll whether the browser is online, and keeps that answer.
class OnlinePing final : public Ping {
 public:
  bool start(std::string_view address) override {
    result_ = {PingResult::State::Pending, false, 0};
    // With an empty address poll still finishes, with false and without asking the browser,
    // because `&&` stops at `usable_`.
    usable_ = !address.empty();
    return usable_;
  }
  PingResult poll() override {
    if (result_.state == PingResult::State::Pending)
      result_ = {PingResult::State::Done, usable_ && js_online() == 1, 0};
    return result_;
  }

 private:
  PingResult result_;
  bool usable_ = false;
};

}  // namespace

bool WebReachability::isLocalNetworkReachable() const {
  return js_on_local_network() == 1;
}

std::unique_ptr<Ping> WebReachability::createPing() {
  return std::make_unique<OnlinePing>();
}

}  // namespace engine::web
