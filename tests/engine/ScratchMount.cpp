/*
 * Mounts a size-limited tmpfs over a folder for the lifetime of one object, keeps the reason if
 * that fails, and can remount it read-only or fill it up.
 */
#include "ScratchMount.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include <sys/mount.h>

namespace eng {

namespace {

constexpr std::size_t FILL_CHUNK = 4096;

} // namespace

ScratchMount::ScratchMount(const std::filesystem::path& at, std::size_t bytes) : folder(at)
{
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted = mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    if (!mounted) {
        why = std::string("cannot mount a small file system here: ") + std::strerror(errno);
    }
}

ScratchMount::~ScratchMount()
{
    // MNT_DETACH lets the mount go even while a file in it is open.
    if (mounted) {
        umount2(folder.c_str(), MNT_DETACH);
    }
}

bool ScratchMount::RemountReadOnly()
{
    // A remount sets the flags anew, so the first mount's flags are repeated.
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

void ScratchMount::Fill(const std::filesystem::path& file) const
{
    std::ofstream out(file, std::ios::binary);
    const std::vector<char> chunk(FILL_CHUNK, 'x');
    // Byte by byte at the end, so not a byte is left over.
    while (out.write(chunk.data(), static_cast<std::streamsize>(chunk.size())) && out.flush()) {
    }
    // The failed write left the stream in an error state, in which put would do nothing.
    out.clear();
    while (out.put('x') && out.flush()) {
    }
}

} // namespace eng
