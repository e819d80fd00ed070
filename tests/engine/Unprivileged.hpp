#pragma once

#include <filesystem>

namespace eng {

// Permission checks do not apply to root, and tests may run as root (CI
// containers do). While this lives, a test that started as root runs as the
// unprivileged user "nobody", owning the given folder; files the test made
// as root before are then another user's files. As any other user it
// changes nothing.
class Unprivileged {
public:
    static constexpr unsigned NOBODY = 65534;

    explicit Unprivileged(const std::filesystem::path& folder);
    ~Unprivileged();
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // Whether the test is running as root underneath, so it can make files
    // of another user.
    bool StartedAsRoot() const { return startedAsRoot; }
    // Runs `make` with root's rights again (only when StartedAsRoot).
    template <typename F>
    void AsRoot(F make)
    {
        Raise();
        make();
        Drop();
    }

private:
    void Raise();
    void Drop();

    bool startedAsRoot = false;
};

} // namespace eng
