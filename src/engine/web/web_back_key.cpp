/*
 * Turns the page's back callback into an SDL key press and release, queued for the game's normal
 * event polling, and passes the request to leave on to the page.
 */
#include "engine/web/web_back_key.h"

#include <SDL.h>

#include <emscripten.h>

namespace engine::web {
namespace {

// Once the program has ended (ABORT) nothing of it may be called.
EM_JS(void, js_install_back, (), {
  Module.hexpopWeb.installBack(function() {
    if (!ABORT) _hexpop_web_back();
  });
});
EM_JS(void, js_leave_page, (), { Module.hexpopWeb.leavePage(); });

void pushKey(Uint32 type) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
  event.key.keysym.sym = SDLK_AC_BACK;
  SDL_PushEvent(&event);
}

}  // namespace

void installBackKey() {
  js_install_back();
}

void leavePage() {
  js_leave_page();
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void hexpop_web_back() {
  // Both halves are pushed, down first, so the key does not stay held between two back presses.
  engine::web::pushKey(SDL_KEYDOWN);
  engine::web::pushKey(SDL_KEYUP);
}
