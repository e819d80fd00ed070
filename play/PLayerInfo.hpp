#pragma once

#include "engine/Behaviour.hpp"
#include "progress/PlayChoice.hpp"

#include <cstdint>

namespace eng {
class Text;
}

namespace glimmerix {

// The play context. Its static fields (from PlayChoice) carry the choice made
// before the play screen opens and outlive screens; the instance holds the
// running score.
class PLayerInfo : public eng::Behaviour, public PlayChoice {
public:
    static constexpr const char* KEY_CLASSIC_HISCORE = "classichightscore";

    static inline PLayerInfo* Info = nullptr;

    int32_t Score = 0;
    eng::Text* textlv = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace glimmerix
