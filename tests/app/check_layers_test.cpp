// scripts/check-layers on small trees of its own: each forbidden form of an include must be
// refused, written any way the compiler still reads it; the allowed forms beside them pass.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct LayerCase {
  const char* file;  // below src/
  const char* line;
  const char* refusal;  // part of the reason given; empty: the tree passes
};

const LayerCase kCases[] = {
    // A game folder reaching up, however the include is spelled.
    {"ball/shot.cpp", "#include \"board/creatorBall.h\"", "ball may not include board"},
    {"ball/shot.cpp", "  #include \"board/creatorBall.h\"", "ball may not include board"},
    {"ball/shot.cpp", "\t#  include   \"board/creatorBall.h\"", "ball may not include board"},
    {"ball/shot.cpp", "#include\"board/creatorBall.h\"", "ball may not include board"},
    {"ball/shot.cpp", "#include <board/creatorBall.h>", "ball may not include board"},
    {"ball/shot.cpp", "/* the builder */ #include \"board/creatorBall.h\"", "ball may not include board"},
    {"ball/shot.cpp", "#include \"../board/creatorBall.h\"", "a path with '..'"},
    {"ball/shot.cpp", "#include \"ball/../board/creatorBall.h\"", "a path with '..'"},
    {"ball/shot.cpp", "#include BUILDER_HEADER", "cannot read"},
    // Third-party headers outside their folders, in both quote forms.
    {"game/shot.cpp", "#include <SDL.h>", "SDL outside"},
    {"game/shot.cpp", "#include \"SDL.h\"", "SDL outside"},
    {"game/shot.cpp", "# include <SDL2/SDL_mixer.h>", "SDL outside"},
    {"game/shot.cpp", "#include <box2d/box2d.h>", "Box2D outside"},
    {"engine/engine.cpp", "#include \"box2d/box2d.h\"", "Box2D outside"},
    {"game/shot.cpp", "#include <sqlite3.h>", "SQLite outside"},
    {"engine/engine.cpp", "#include \"sqlite3.h\"", "SQLite outside"},
    // The browser only in its own folders.
    {"game/shot.cpp", "#ifdef __EMSCRIPTEN__", "the browser outside"},
    {"engine/sdl/window.cpp", "#include <emscripten.h>", "emscripten outside"},
    {"app/main.cpp", "#include <emscripten/html5.h>", "emscripten outside"},
    // The engine's own rules.
    {"engine/engine.cpp", "#include \"ball/ball.h\"", "the engine includes game code"},
    {"widgets/panel.cpp", "#include \"engine/sdl/scene_renderer.h\"", "a backend outside the app"},
    {"engine/art/image.cpp", "#include \"engine/engine.h\"", "building block reaches above itself"},
    // Allowed: downward, beside the file, in comments and strings, third party at home.
    {"game/shot.cpp", "#include \"board/creatorBall.h\"", ""},
    {"ball/shot.cpp", "#include \"Grid.h\"", ""},
    {"ball/shot.cpp", "// #include \"board/creatorBall.h\"", ""},
    {"ball/shot.cpp", "const char* k = \"#include <SDL.h>\";", ""},
    {"engine/physics/world.cpp", "#include <box2d/box2d.h>", ""},
    {"engine/store/store.cpp", "#include <sqlite3.h>", ""},
    {"engine/web/loop.cpp", "#ifdef __EMSCRIPTEN__", ""},
    {"app/web/loop.cpp", "#include <emscripten.h>", ""},
    {"app/app.cpp", "#include <SDL.h>", ""},
    {"app/app.cpp", "#include \"engine/sdl/scene_renderer.h\"", ""},
};

class CheckLayers : public ::testing::TestWithParam<LayerCase> {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("hexpop-layers-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // A tree with the folders the cases name, each holding a header.
    for (const char* dir : {"ball", "board", "game", "widgets", "app", "app/web", "engine", "engine/art",
                            "engine/sdl", "engine/physics", "engine/store", "engine/web"}) {
      fs::create_directories(root / "src" / dir);
      std::ofstream(root / "src" / dir / "here.h") << "#pragma once\n";
    }
    std::ofstream(root / "src/ball/Grid.h") << "#pragma once\n";
  }
  void TearDown() override { fs::remove_all(root); }

  /// Runs the check on the tree; its exit code and what it printed.
  int check(std::string& out) const {
    std::string cmd =
        std::string(HEXPOP_TEST_DIR) + "/../../scripts/check-layers --root '" + root.string() + "' 2>&1";
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path root;
};

TEST_P(CheckLayers, RefusesEachForbiddenFormAndPassesTheAllowedOnes) {
  const LayerCase& c = GetParam();
  std::ofstream(root / "src" / c.file) << c.line << "\nint x;\n";
  std::string out;
  int code = check(out);
  if (*c.refusal) {
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find(c.refusal), std::string::npos) << out;
    EXPECT_NE(out.find(std::string("src/") + c.file), std::string::npos) << "names the file: " << out;
  } else {
    EXPECT_EQ(code, 0) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, CheckLayers, ::testing::ValuesIn(kCases));

}  // namespace
