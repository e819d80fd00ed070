#pragma once

#include "engine/Behaviour.hpp"

namespace glimmerix {

// Shows one full-window advertisement as soon as the network has one, over
// whatever screen is up: a way to look at the cards without playing to them.
// The video pays out as extra time, so on the play screen the clock shows it.
class AdPreview : public eng::Behaviour {
public:
    enum class Kind { Interstitial, Video };
    static constexpr const char* OBJECT = "AdPreview";

    static void Begin(Kind kind);

    Kind kind = Kind::Interstitial;
    void Update() override;
};

} // namespace glimmerix
