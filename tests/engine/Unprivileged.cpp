/*
 * Switches only the effective user and group between root and nobody, which leaves Raise a way
 * back to root.
 */
#include "Unprivileged.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

namespace eng {

Unprivileged::Unprivileged(const std::filesystem::path& folder) : startedAsRoot(geteuid() == 0)
{
    if (!startedAsRoot) {
        return;
    }
    if (chown(folder.c_str(), NOBODY, NOBODY) != 0) {
        ADD_FAILURE() << "cannot hand " << folder << " to nobody";
    }
    Drop();
}

Unprivileged::~Unprivileged()
{
    if (startedAsRoot) {
        Raise();
    }
}

void Unprivileged::Raise()
{
    if (startedAsRoot && (seteuid(0) != 0 || setegid(0) != 0)) {
        ADD_FAILURE() << "cannot become root again";
    }
}

void Unprivileged::Drop()
{
    // The group goes first, since changing it to nobody's needs the root rights that seteuid gives
    // up.
    if (startedAsRoot && (setegid(NOBODY) != 0 || seteuid(NOBODY) != 0)) {
        ADD_FAILURE() << "cannot run as nobody";
    }
}

} // namespace eng
