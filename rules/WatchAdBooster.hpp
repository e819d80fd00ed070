#pragma once

#include "engine/Behaviour.hpp"

#include "engine/Messages.hpp"

#include <cstdint>
#include <string>

namespace eng {
class Image;
class Text;
}

namespace glimmerix {

class AdController;

// The watch-ad popup: offers a rewarded video for one booster (or for more
// time) and starts the video when the player accepts.
class WatchAdBooster : public eng::Behaviour {
public:
    // Tuning
    // No booster on offer; the others are the rewarded video's numbers.
    static constexpr int32_t NONE = 4;

    static constexpr const char* BOOSTER_HEADLINE = eng::Marked("watch ad for Booster?");
    static constexpr const char* TIME_HEADLINE = eng::Marked("Current time left");
    static constexpr const char* TIME_DESCRIPTION = eng::Marked("watch ad for more time?");
    static constexpr const char* RAW_LOG = "raw destroy Booster Selected";
    static constexpr const char* MULTICOLOR_LOG = "multicolor Booster Selected";
    static constexpr const char* EXTRA_TIME_LOG = "Extra Time booster ";
    static constexpr const char* NO_VIDEO = eng::Marked("No video available right now");
    // What each booster is called and does, under its picture.
    static constexpr const char* MULTICOLOR_NAME = eng::Marked("Colour bomb");
    static constexpr const char* MULTICOLOR_LINE = eng::Marked("Touch a jewel to make it a colour bomb");
    static constexpr const char* RAW_NAME = eng::Marked("Row clear");
    static constexpr const char* RAW_LINE = eng::Marked("Touch a jewel to clear its whole row");
    static constexpr const char* NO_VIDEO_LOG = "Watch-ad popup: no rewarded video is loaded";

    // Wired by the layout
    eng::Image* boosterLogo = nullptr;
    eng::Text* MainText = nullptr;
    eng::Text* TimeText = nullptr;
    eng::Text* DescriptionText = nullptr;
    // The booster's name; the extra-time offer shows the time left there instead.
    eng::Text* NameText = nullptr;
    std::string timeBooster;
    std::string rawBooster;
    std::string multicolorBooster;
    // Says so when no video could be had.
    eng::Text* NoVideoText = nullptr;

    // State
    int32_t whichBoosterType = NONE;

    // Operations
    // Fills the popup for booster number `type`; other numbers leave it as it is.
    void SetBoosterRewardType(int32_t type);
    // The watch button: a rewarded video for the booster on offer.
    void StartPlayingAd();
    // A rewarded video for booster number n; when none can be had, the popup says so.
    void PlayVideoFor(int32_t n);

private:
    static bool VideoLoaded(const AdController& ads);
    void SetNote(const char* note);
    struct Offer {
        const std::string& picture;
        const char* headline;
        const char* name;
        const char* description;
    };
    // An offer without a name shows the time left.
    void Fill(const Offer& offer);
};

} // namespace glimmerix
