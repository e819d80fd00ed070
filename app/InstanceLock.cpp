/*
 * Settles whether this process may write in the data folder, only read it, or not use it, by a
 * kernel lock on one file there. The constructor tries for an exclusive lock, falls back to a
 * shared one where writing is not permitted, and refuses otherwise. The descriptor stays open for
 * the object's life, because closing it gives up the lock.
 */
#include "app/InstanceLock.hpp"

#include "engine/Log.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace glimmerix {

namespace {

constexpr mode_t LOCK_FILE_MODE = 0600;

// The errors of a folder or file system the game may read but not write.
bool IsReadOnlyError(int error)
{
    return error == EROFS || error == EACCES || error == EPERM;
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / FILE_NAME;
    // Without O_CLOEXEC a program started from the game would inherit the descriptor and could
    // hold the lock after the game ends. O_NOFOLLOW makes a symbolic link under this name an
    // error.
    fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, LOCK_FILE_MODE);
    if (fd < 0 && IsReadOnlyError(errno)) {
        OpenReadOnly(dataDir, errno);
    } else if (fd < 0) {
        eng::Log::Warn("Cannot open the lock file " + file.string() + ": " + std::strerror(errno));
    } else if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        access = Access::Writable;
    } else {
        Refuse(dataDir, errno);
    }
}

// `writeError` is passed in because the second open may overwrite errno.
void InstanceLock::OpenReadOnly(const std::filesystem::path& dataDir, int writeError)
{
    fd = open((dataDir / FILE_NAME).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // Without a lock file no game writes here; a file system without locks
    // cannot tell, and reading alone harms nothing.
    if (fd >= 0 && flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Refuse(dataDir, errno);
        return;
    }
    access = Access::ReadOnly;
    eng::Log::Warn("The data folder " + dataDir.string() + " cannot be written (" + std::strerror(writeError)
                   + "); the game reads the progress there but cannot save it this run");
}

void InstanceLock::Refuse(const std::filesystem::path& dataDir, int lockError)
{
    eng::Log::Warn(lockError == EWOULDBLOCK
                       ? "Glimmerix is already running with the data folder " + dataDir.string()
                             + "; only one game at a time can use it"
                       : "Cannot lock " + (dataDir / FILE_NAME).string() + ": " + std::strerror(lockError));
    close(fd);
    // Keeps the destructor from closing the same number twice.
    fd = -1;
}

InstanceLock::~InstanceLock()
{
    if (fd >= 0) {
        close(fd);
    }
}

} // namespace glimmerix
