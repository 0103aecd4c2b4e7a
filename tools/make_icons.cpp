// Build-time tool: draws the application icon at the usual desktop sizes into
// <out>/hicolor/<n>x<n>/apps/hexpop.png, the layout of an icon theme.
#include "art/app_icon.h"

#include "engine/sdl/save_png.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: hexpop_icons OUTDIR\n";
    return 2;
  }
  constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256, 512};
  for (int size : kSizes) {
    std::string side = std::to_string(size);
    std::filesystem::path dir = std::filesystem::path(argv[1]) / "hicolor" / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !engine::sdl::savePng(art::appIcon(size), (dir / "hexpop.png").string())) {
      std::cerr << "hexpop_icons: cannot write the icons into '" << dir.string() << "'\n";
      return 1;
    }
  }
  return 0;
}
