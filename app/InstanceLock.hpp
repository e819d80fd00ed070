#pragma once

#include <filesystem>

namespace glimmerix {

// One running game per data folder: two would overwrite each other's
// progress and log. The lock is the kernel's, on a file in the folder, so it
// goes away with the process however that ends.
class InstanceLock {
public:
    static constexpr const char* FILE_NAME = "glimmerix.lock";

    explicit InstanceLock(const std::filesystem::path& dataDir);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool Held() const { return fd >= 0; }

private:
    int fd = -1;
};

} // namespace glimmerix
