#pragma once

#include <filesystem>

namespace glimmerix {

// One running game per data folder: two would overwrite each other's
// progress and log. The lock is the kernel's, on a file in the folder, so it
// goes away with the process however that ends.
//
// A folder the game cannot write in (a restored backup, a read-only disk or
// share, a kiosk) never keeps the player from their progress: the game then
// runs read-only, sharing the lock with other read-only games where the lock
// file exists, so a game that writes is still alone with the folder.
class InstanceLock {
public:
    static constexpr const char* FILE_NAME = "glimmerix.lock";

    enum class Access { Writable, ReadOnly, Refused };

    explicit InstanceLock(const std::filesystem::path& dataDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Access Granted() const { return access; }

private:
    void OpenReadOnly(const std::filesystem::path& dataDir, int writeError);
    // Says why the lock was not had and lets the file go.
    void Refuse(const std::filesystem::path& dataDir, int lockError);

    int fd = -1;
    Access access = Access::Refused;
};

} // namespace glimmerix
