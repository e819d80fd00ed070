#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace glimmerix {

// The folders the game writes for the player: data (settings, progress) and
// state (the log). Nothing is written through a folder another account can
// change, since a link planted there would make the game overwrite that
// account's files.
class UserFolders {
public:
    struct Found {
        std::filesystem::path path;
        // Why no folder could be used; empty when `path` is good.
        std::string error;
    };

    // $XDG_DATA_HOME/glimmerix, else ~/.local/share/glimmerix, made if missing.
    static Found Data();
    // $XDG_STATE_HOME/glimmerix, else ~/.local/state/glimmerix, made if missing.
    static Found State();

    // The home folder: $HOME when set, else the account's entry in the
    // password database (`accountHome`, empty when there is none), refused
    // unless `user` owns it and no other account may write in it.
    static Found Home(const char* homeVariable, const std::filesystem::path& accountHome, uid_t user);

    // Makes `dir` (and its parents) if missing; an error unless it is a real
    // folder (not a link) owned by `user` that others cannot write in.
    static std::string MakeOwnFolder(const std::filesystem::path& dir, uid_t user);

private:
    static Found UnderXdgOrHome(const char* xdgVariable, std::string_view homeRelative);
};

} // namespace glimmerix
