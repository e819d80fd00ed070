#pragma once

#include "platform/ShareSheet.hpp"

#include <vector>

namespace glimmerix::platform {

// Keeps every intent it is given, for tests to read.
class RecordingShareSheet : public ShareSheet {
public:
    std::vector<ShareIntent> intents;
    void StartActivity(const ShareIntent& intent) override { intents.push_back(intent); }
};

} // namespace glimmerix::platform
