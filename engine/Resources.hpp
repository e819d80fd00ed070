#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Read-only application data (texts of any kind) looked up by a relative name
// such as "Maps/12". Folders are searched in this order, first hit wins:
//   1. the override folder, when one is set (command-line option, tests);
//   2. resources/ beside the executable (a build or unpacked archive), then
//      the product's data as seen from the executable (a moved install);
//   3. the product's installed share folder, which holds the resources
//      directly (share/<product>/Maps/12.txt);
//   4. resources/ in the current working directory (running from the tree).
// The product's folders are those Application::Product() names.
// In each folder the name is tried as given, then with ".txt" added.
// A name may not leave its folder: absolute names and ".." parts are refused.
class Resources {
public:
    // A text resource is small (a level is a few hundred bytes); a larger
    // file is refused rather than read whole into memory.
    static constexpr std::uintmax_t MAX_TEXT_BYTES = 1024 * 1024;

    // `whyNot`, when given, says why nothing was loaded, after the name.
    static std::optional<std::string> LoadText(std::string_view name, std::string* whyNot = nullptr);

    // An empty path removes the override.
    static void SetOverrideDir(const std::filesystem::path& dir);

    // The folders LoadText searches, in order; useful when a resource is
    // reported missing.
    static std::vector<std::filesystem::path> SearchDirs();
};

} // namespace eng
