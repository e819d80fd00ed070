#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Read-only game data (levels, texts) looked up by a relative name such as
// "Maps/12". Folders are searched in this order, first hit wins:
//   1. the override folder, when one is set (command-line option, tests);
//   2. resources/ beside the executable (a build or unpacked archive);
//   3. the installed share folder, GLIMMERIX_SHARE_DIR, which holds the
//      resources directly (share/glimmerix/Maps/12.txt);
//   4. resources/ in the current working directory (running from the tree).
// In each folder the name is tried as given, then with ".txt" added.
// A name may not leave its folder: absolute names and ".." parts are refused.
class Resources {
public:
    static std::optional<std::string> LoadText(std::string_view name);

    // An empty path removes the override.
    static void SetOverrideDir(const std::filesystem::path& dir);

    // The folders LoadText searches, in order; useful when a resource is
    // reported missing.
    static std::vector<std::filesystem::path> SearchDirs();
};

} // namespace eng
