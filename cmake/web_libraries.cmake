# The libraries of the browser build, from the prefix that scripts/web-deps built with emscripten
# out of Debian's source packages (SDL2 and its image, mixer and ttf libraries, FreeType, Box2D,
# SQLite, pugixml) and the header-only ones from Debian's packages (fmt, CLI11, nlohmann-json).
# Emscripten's own ports would download from the internet: none is used.
set(HEXPOP_WEB_DEPS "" CACHE PATH "The prefix printed by scripts/web-deps")
if(NOT EXISTS "${HEXPOP_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "HEXPOP_WEB_DEPS='${HEXPOP_WEB_DEPS}' holds no libraries: run scripts/web-deps (./web does)")
endif()

function(hexpop_web_library target file)
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${HEXPOP_WEB_DEPS}/lib/${file}
    INTERFACE_INCLUDE_DIRECTORIES "${HEXPOP_WEB_DEPS}/include;${HEXPOP_WEB_DEPS}/include/SDL2")
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
  endif()
endfunction()
hexpop_web_library(SDL2::SDL2 libSDL2.a)
hexpop_web_library(SDL2_image::SDL2_image libSDL2_image.a)
hexpop_web_library(freetype libfreetype.a)
hexpop_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a freetype)
hexpop_web_library(box2d::box2d libbox2d.a)
hexpop_web_library(SQLite::SQLite3 libsqlite3.a)
hexpop_web_library(pugixml::pugixml libpugixml.a)

function(hexpop_web_headers target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${HEXPOP_WEB_DEPS}/include)
  if(ARGN)
    set_target_properties(${target} PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${ARGN}")
  endif()
endfunction()
hexpop_web_headers(fmt::fmt FMT_HEADER_ONLY)
hexpop_web_headers(CLI11::CLI11)
hexpop_web_headers(nlohmann_json::nlohmann_json)

# CLI11, nlohmann-json and std::filesystem report trouble by exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The browser's own folders: engine/web beside the SDL backend, app/web in the application.
set(HEXPOP_WEB_BACKEND engine/web)
set(HEXPOP_WEB_APP app/web)
# Desktop-only pieces, left out here; engine/web and app/web hold what replaces those that are
# called: no threads (the WAL checkpointer, the mixer's preparation), no process signals, launcher
# or TCP ping, and the desktop's services and frame loop; a page counts its uptime from its navigation.
set(HEXPOP_DESKTOP_ONLY
  engine/store/wal_checkpointer.cpp
  engine/sdl/mixer_preparation.cpp
  engine/platform/process_signals.cpp
  engine/platform/process_uptime.cpp
  engine/platform/process_launcher.cpp
  engine/platform/tcp_ping.cpp
  engine/platform/desktop_reachability.cpp
  engine/platform/desktop_url_opener.cpp
  engine/platform/desktop_services.cpp
  app/app_platform.cpp
  app/window_loop.cpp)

# Standard headers this emscripten's libc++ lacks (<coroutine>); its compiler then takes the
# coroutine traits from std::experimental, which it only warns about.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/src/engine/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
