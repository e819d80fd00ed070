/*
 * Finds a base folder and makes the game's own folder under it. Data and State differ only in the
 * variable and the path below home; UnderXdgOrHome takes the variable's absolute value or asks
 * Home, then MakeOwnFolder creates the folder and checks it. A failed step comes back as text in
 * `error` with an empty path.
 */
#include "app/UserFolders.hpp"

#include "app/Product.hpp"

#include <cstdlib>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glimmerix {

namespace {

// Must stay relative, like the one below: joining an absolute path with `/` would drop the home
// folder.
constexpr std::string_view DATA_UNDER_HOME = ".local/share";
constexpr std::string_view STATE_UNDER_HOME = ".local/state";
constexpr size_t PASSWD_BUFFER = 16384;

std::filesystem::path AccountHome(uid_t user)
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(PASSWD_BUFFER);
    // A missing entry is not an error code: the call returns 0 and leaves `found` null. An entry
    // too long for the buffer fails with ERANGE and also counts as no home.
    if (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr) {
        return {};
    }
    // Copied into the returned path here, because `pw_dir` points into `buffer`, which ends with
    // this call.
    return found->pw_dir;
}

std::string OwnershipProblem(const struct stat& info, uid_t user)
{
    if (info.st_uid != user) {
        return "it belongs to another account";
    }
    // Mode 0777 has this bit and is refused; 0755 passes.
    if ((info.st_mode & S_IWOTH) != 0) {
        return "every account may write in it";
    }
    return {};
}

} // namespace

UserFolders::Found UserFolders::Home(const char* homeVariable, const std::filesystem::path& accountHome, uid_t user)
{
    const std::string advice = "; set HOME or use --data-dir DIR";
    // A relative HOME would put the progress wherever the game happens to be started.
    if (homeVariable != nullptr && *homeVariable != '\0') {
        if (!std::filesystem::path(homeVariable).is_absolute()) {
            return {{}, "HOME (" + std::string(homeVariable) + ") is not an absolute path" + advice};
        }
        return {homeVariable, {}};
    }
    if (accountHome.empty() || !accountHome.is_absolute()) {
        return {{}, "HOME is not set and the account has no home folder" + advice};
    }
    struct stat info{};
    // stat follows links, so a home that is itself a link is judged by the folder it leads to.
    if (stat(accountHome.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return {{}, "HOME is not set and the account's home " + accountHome.string() + " is not a folder" + advice};
    }
    if (const std::string problem = OwnershipProblem(info, user); !problem.empty()) {
        return {{}, "HOME is not set and the account's home " + accountHome.string() + " is not safe to write in (" +
                        problem + ")" + advice};
    }
    return {accountHome, {}};
}

std::string UserFolders::MakeOwnFolder(const std::filesystem::path& dir, uid_t user)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        return "Cannot make the folder " + dir.string() + ": " + error.message();
    }
    struct stat info{};
    // lstat looks at the name itself: create_directories accepts a link to an existing folder, and
    // such a link is refused here.
    if (lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return "Will not write in " + dir.string() + ": it is not a folder of its own (a link?)";
    }
    if (const std::string problem = OwnershipProblem(info, user); !problem.empty()) {
        return "Will not write in " + dir.string() + ": " + problem;
    }
    return {};
}

UserFolders::Found UserFolders::UnderXdgOrHome(const char* xdgVariable, std::string_view homeRelative)
{
    // The effective user, since folders the game creates belong to that account.
    const uid_t user = geteuid();
    std::filesystem::path base;
    const char* xdg = std::getenv(xdgVariable);
    // Relative values are invalid by the XDG rules and would depend on the working folder.
    if (xdg != nullptr && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const Found home = Home(std::getenv("HOME"), AccountHome(user), user);
        if (!home.error.empty()) {
            return home;
        }
        base = home.path / homeRelative;
    }
    const std::filesystem::path dir = base / Product::DATA_FOLDER;
    std::string error = MakeOwnFolder(dir, user);
    // Braces evaluate left to right, so `error` is tested before it is moved from.
    return {error.empty() ? dir : std::filesystem::path(), std::move(error)};
}

UserFolders::Found UserFolders::Data()
{
    return UnderXdgOrHome("XDG_DATA_HOME", DATA_UNDER_HOME);
}

UserFolders::Found UserFolders::State()
{
    return UnderXdgOrHome("XDG_STATE_HOME", STATE_UNDER_HOME);
}

} // namespace glimmerix
