#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

// A small file system of its own over a test's folder (a tmpfs), for what
// only a real file system shows: a disk that fills up, a mount that is
// read-only even for root. Mounting needs root's rights to mount; where it is
// refused (an unprivileged run, a container), Mounted() is false and Why()
// says why, for the test's skip message.
class ScratchMount {
public:
    ScratchMount(const std::filesystem::path& folder, std::size_t bytes);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool Mounted() const { return mounted; }
    const std::string& Why() const { return why; }
    bool RemountReadOnly();
    // Writes a file that takes every byte still free; removing it frees them.
    void Fill(const std::filesystem::path& file) const;

private:
    std::filesystem::path folder;
    bool mounted = false;
    std::string why;
};

} // namespace eng
