// Draws every picture of the art module once, natively, into PNG files the
// browser build packs: <index>.png in catalogue order (pictures.json says how many), at a fixed pixel
// scale that stays sharp on high-density phone screens.
//
//   artpack OUTPUT_DIR [SCALE]

#include "art/AppIcon.hpp"
#include "art/Painter.hpp"
#include "art/catalog/SpriteCatalog.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace glimmerix;

namespace {

constexpr double DEFAULT_SCALE = 2;

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: artpack OUTPUT_DIR [SCALE]\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const double scale = argc > 2 ? std::atof(argv[2]) : DEFAULT_SCALE;
    if (scale <= 0) {
        std::fputs("artpack: the scale must be a positive number\n", stderr);
        return 2;
    }
    std::filesystem::create_directories(out);
    const std::vector<art::Picture> pictures = art::DrawAll(scale);
    int failed = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::filesystem::path file = out / (std::to_string(i) + ".png");
        if (pictures[i].Empty() || !art::SavePng(pictures[i], file)) {
            std::fprintf(stderr, "artpack: cannot write %s (%s)\n", file.c_str(), art::Sprites()[i].name.c_str());
            ++failed;
        }
    }
    // The site packs this many numbered files (web/publish.mjs).
    if (std::FILE* index = std::fopen((out / "pictures.json").c_str(), "w")) {
        std::fprintf(index, "{\"count\": %zu, \"scale\": %.3f}\n", pictures.size(), scale);
        std::fclose(index);
    } else {
        ++failed;
    }
    std::printf("artpack: %zu pictures at scale %.2f in %s\n", pictures.size() - static_cast<size_t>(failed), scale,
                out.c_str());
    return failed == 0 ? 0 : 1;
}
