#pragma once

#include "engine/AudioClip.hpp"

#include <memory>
#include <vector>

namespace glimmerix {

// The game's eleven sound effects, synthesised at start-up, in the order the
// sound player indexes them.
class EffectBank {
public:
    static constexpr int CLICK = 0;
    static constexpr int JEWEL_CRASH = 1;
    static constexpr int LOCK_CRASH = 2;
    static constexpr int ICE_CRASH = 3;
    static constexpr int WIN = 4;
    static constexpr int LOSE = 5;
    static constexpr int STAR_IN = 6;
    static constexpr int FIRE = 7;
    static constexpr int GUN = 8;
    static constexpr int BOOM = 9;
    static constexpr int GLASS_BREAK = 10;
    static constexpr int COUNT = 11;

    // All eleven, indexed as above.
    static std::vector<std::shared_ptr<const eng::AudioClip>> Build();
    // One effect; empty for an unknown index.
    static std::shared_ptr<const eng::AudioClip> BuildEffect(int index);
    // One effect, synthesised when first needed; empty for an unknown index.
    static std::shared_ptr<const eng::AudioClip> DeferEffect(int index);
};

} // namespace glimmerix
