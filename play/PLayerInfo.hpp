#pragma once

#include "engine/Behaviour.hpp"
#include "progress/Player.hpp"

#include <cstdint>
#include <memory>

namespace eng {
class Text;
}

// The play context. Its static fields carry the choice made before the play
// screen opens and outlive screens; the instance holds the running score.
class PLayerInfo : public eng::Behaviour {
public:
    static constexpr uint8_t CLASSIC_MODE = 0;
    static constexpr uint8_t MAP_MODE = 1;
    static constexpr const char* KEY_CLASSIC_HISCORE = "classichightscore";
    // Displays this tall or taller (height over width) get the narrower view.
    static constexpr float TALL_SCREEN_RATIO = 2.0f;
    static constexpr float TALL_SCREEN_ASPECT = 18.0f / 37.0f;

    static inline PLayerInfo* Info = nullptr;
    static inline std::shared_ptr<Player> MapPlayer = std::make_shared<Player>();
    static inline uint8_t MODE = MAP_MODE;
    static inline int32_t BACKGROUND = 0;

    int32_t Score = 0;
    eng::Text* textlv = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Height over width at two decimals, halves to the even neighbour.
    static float RoundedScreenRatio(int width, int height);
};
