/*
 * Shares a text through a share sheet built on two callbacks, one that writes the clipboard and
 * one that tells the player. The cases vary the chooser title and whether the clipboard can be
 * reached, and each must give exactly one message.
 */
#include "engine/Log.hpp"
#include "platform/ClipboardShareSheet.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace glimmerix;

namespace {

struct Told {
    std::string title;
    std::string message;
};

TEST(ClipboardShareSheet, CopiesTheTextAndSaysSoTitledWithTheChooser)
{
    eng::Log::SetStderr(false);
    struct Case {
        std::string chooser;
        bool reachable;
        std::string title;
        std::string message;
    };
    // The chooser title heads the message, and an empty one falls back to the plain title and the
    // link wording. A failed copy keeps the title but changes the message.
    const std::vector<Case> cases = {
        {"Share Via", true, "Share Via", platform::ClipboardShareSheet::INVITATION_COPIED},
        {"", true, platform::ClipboardShareSheet::PLAIN_TITLE, platform::ClipboardShareSheet::LINK_COPIED},
        {"Share Via", false, "Share Via", platform::ClipboardShareSheet::NOT_COPIED},
    };
    for (const Case& c : cases) {
        std::string clipboard;
        std::vector<Told> told;
        platform::ClipboardShareSheet sheet(
            [&](const std::string& text) {
                clipboard = c.reachable ? text : "";
                return c.reachable;
            },
            [&](const std::string& title, const std::string& message) { told.push_back({title, message}); });
        // The subject "s" must not end up on the clipboard; only the text after it is copied.
        sheet.StartActivity({platform::ShareSheet::ACTION_SEND, platform::ShareSheet::TEXT_PLAIN, "s", "the text",
            c.chooser});
        EXPECT_EQ(clipboard, c.reachable ? "the text" : "");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].title, c.title);
        EXPECT_EQ(told[0].message, c.message);
    }
}

} // namespace
