// Build-time tool: draws the application icon at the usual desktop sizes into
// <out>/hicolor/<n>x<n>/apps/hexpop.png, the layout of an icon theme; with --web, the icons a web
// app manifest and a phone's home screen ask for, as <out>/icon-<n>.png.
#include "art/app_icon.h"

#include "engine/sdl/save_png.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

bool write(int size, const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error || !engine::sdl::savePng(art::appIcon(size), file.string())) {
    std::cerr << "hexpop_icons: cannot write '" << file.string() << "'\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool web = argc == 3 && std::string_view(argv[1]) == "--web";
  if (argc != 2 && !web) {
    std::cerr << "usage: hexpop_icons OUTDIR\n       hexpop_icons --web OUTDIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[argc - 1];
  if (web) {
    // 192 and 512 for the manifest, 180 for iOS's home screen.
    for (int size : {180, 192, 512})
      if (!write(size, out / ("icon-" + std::to_string(size) + ".png"))) return 1;
    return 0;
  }
  constexpr std::array kSizes{16, 24, 32, 48, 64, 128, 256, 512};
  for (int size : kSizes) {
    std::string side = std::to_string(size);
    if (!write(size, out / "hicolor" / (side + "x" + side) / "apps" / "hexpop.png")) return 1;
  }
  return 0;
}
