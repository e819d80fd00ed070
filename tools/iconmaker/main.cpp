// Draws the application's icon at the sizes the desktop's icon theme wants:
// iconmaker FOLDER NAME SIZE... writes FOLDER/<S>x<S>/apps/NAME.png.

#include "art/AppIcon.hpp"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

using namespace glimmerix;

namespace {

constexpr int MIN_SIZE = 8;
constexpr int MAX_SIZE = 1024;
constexpr int FIRST_SIZE_ARGUMENT = 3;

// The whole text must be a number within the limits: "64px" stops at the p and is refused, as are
// "7" and "1025". A number too large for an int comes back as an error. size may be changed even
// when the result is false.
bool ParseSize(std::string_view text, int& size)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    return error == std::errc() && end == text.data() + text.size() && size >= MIN_SIZE && size <= MAX_SIZE;
}

} // namespace

int main(int argc, char** argv)
{
    // argc counts the program's name too, so one size makes it 4.
    if (argc <= FIRST_SIZE_ARGUMENT) {
        std::fputs("Usage: iconmaker FOLDER NAME SIZE...\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    for (int i = FIRST_SIZE_ARGUMENT; i < argc; ++i) {
        int size = 0;
        // Sizes are read and drawn in turn, so icons before a bad size stay written. Bad arguments
        // exit with 2, failed writes with 1.
        if (!ParseSize(argv[i], size)) {
            std::fprintf(stderr, "Not an icon size: %s\n", argv[i]);
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path dir = folder / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error || !art::SavePng(art::DrawAppIcon(size), dir / (name + ".png"))) {
            std::fprintf(stderr, "Cannot write the icon in %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
