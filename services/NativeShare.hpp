#pragma once

#include "engine/Behaviour.hpp"

#include "engine/Messages.hpp"

#include <string>

namespace glimmerix {

// The game's two ways to recommend it: the invitation (a message with the
// game's name and its store page, through a chooser) and the store link alone.
class NativeShare : public eng::Behaviour {
public:
    static constexpr const char* SHARE_TEXT = eng::Marked("Play with me with new free game {0}! ");
    // Two spaces before the link, as the invitation has always read.
    static constexpr const char* GAME_LINK = eng::Marked("Download the game on play store at  ");
    static constexpr const char* CHOOSER_TITLE = eng::Marked("Share Via");

    std::string subject;
    std::string shareText;
    std::string Sharelink;
    std::string gameLink;

    void Start() override;

    void onShareTouched();
    void ShareScreenshotWithText();
    void Generalshare(const std::string& subject);

    // The texts as a screen sets them when it starts, from the product name
    // and the application identifier the platform reports.
    static void FillTexts(std::string& subject, std::string& shareText, std::string& Sharelink, std::string& gameLink);
    // The invitation through the chooser; the advertising controller learns
    // first that the player is leaving for it.
    static void Invite(const std::string& subject, const std::string& text);
};

} // namespace glimmerix
