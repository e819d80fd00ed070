/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it again when
 * the object goes.
 */
#include "TempDir.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <system_error>

namespace eng {

namespace {

constexpr const char* NAME_PATTERN = "glimmerix-test-XXXXXX";

} // namespace

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / NAME_PATTERN).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot create a temporary folder from " << pattern;
        return;
    }
    path = pattern;
}

TempDir::~TempDir()
{
    // An empty path means creation failed; the error code keeps a failed removal from throwing
    // here.
    std::error_code ec;
    if (!path.empty()) {
        std::filesystem::remove_all(path, ec);
    }
}

} // namespace eng
