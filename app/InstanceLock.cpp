/*
 * Takes an exclusive lock on a file in the data folder and holds it while the object lives. The
 * descriptor is the whole state: it ends up as -1 when opening or locking fails, so callers must
 * ask Held, as nothing is thrown.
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

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& dataDir)
{
    const std::filesystem::path file = dataDir / FILE_NAME;
    // A flock lasts while any copy of the descriptor is open, so without O_CLOEXEC a program
    // started by the game could keep the folder locked after the game ends.
    fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, LOCK_FILE_MODE);
    if (fd < 0) {
        eng::Log::Write("Cannot open the lock file " + file.string() + ": " + std::strerror(errno));
        return;
    }
    // LOCK_NB makes a second game fail at once instead of waiting for the first to end.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        eng::Log::Write(taken ? "Glimmerix is already running with the data folder " + dataDir.string() +
                                    "; only one game at a time can use it"
                              : "Cannot lock " + file.string() + ": " + std::strerror(errno));
        close(fd);
        fd = -1;
    }
}

InstanceLock::~InstanceLock()
{
    if (fd >= 0) {
        close(fd);
    }
}

} // namespace glimmerix
