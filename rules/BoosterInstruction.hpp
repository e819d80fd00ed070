#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Messages.hpp"
#include "engine/Tweens.hpp"

#include <string_view>

namespace eng {
class Image;
class SceneObject;
class Text;
}

namespace glimmerix {

// The hint panel of the boosters: while a booster is armed, a pulsing hand
// over the board shows where to touch. It also owns the hint arrows over the
// booster buttons, and hands out the level-1 gifts. It lives on the panel, so
// hiding the panel stops the pulse.
class BoosterInstruction : public eng::Behaviour {
public:
    // Tuning
    static constexpr eng::Vec2 DEFAULT_SCALE{0.3f, 0.3f};
    // A booster button's children: its face, then its hint arrow.
    static constexpr int ARROW_CHILD = 1;
    static constexpr const char* MULTICOLOR_HINT = eng::Marked("Touch a jewel to turn it into a colour bomb");
    static constexpr const char* ROW_HINT = eng::Marked("Touch a jewel to clear its whole row");

    // One pulse of the hand, in seconds.
    float time = 1;
    // The hand's scale at the end of a pulse.
    eng::Vec2 scale = DEFAULT_SCALE;

    // Wired by the layout
    eng::Image* handImage = nullptr;
    eng::SceneObject* MultiColorBooster = nullptr;
    eng::SceneObject* RawBooster = nullptr;
    // Says what the armed booster does.
    eng::Text* hintText = nullptr;

    // Operations
    void OnDisable() override;

    // A booster was armed: the panel comes up and that booster's tutorial is
    // counted as seen.
    void ShowInstrucion();
    void HideInstruction();
    void ShowMultiBoosterArrow();
    void ShowRawBoosterArrow();
    // The level-1 gifts, each given until its booster has been armed once.
    void UseMultiColorBooster();
    void UseRawBooster();

private:
    void StartPulse();
    void StopPulse();
    // The arrow of the armed booster's button, if one is armed.
    eng::SceneObject* ArmedArrow() const;
    void Gift(eng::SceneObject* button, bool& available, std::string_view flag);

    // State
    eng::Tweens::Id pulse = 0;
};

} // namespace glimmerix
