#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

#include <cstdint>

namespace glimmerix {

// One friendly character of a normal level: which way its picture faces,
// and where and how large it stood when the screen started.
class NormalPlayerProperties : public eng::Behaviour {
public:
    enum class FaceDirection : int32_t {
        Forward = 0,
        Left = -1,
        Right = 1,
    };
    static constexpr const char* FORWARD_LOG = "direction is forward nothing to do";

    FaceDirection direction = FaceDirection::Right;
    eng::Vec3 originalPosition{};
    eng::Vec3 originalScale{1, 1, 1};

    // Records where the character stands as the screen is built.
    void Awake() override;

    // Turns the picture towards dir (-1 left, 1 right), then shows the character.
    void ShowPlayer(int32_t dir);
    void changeDirection(int32_t flip);
    void GetOriginalScale();
    // Back to the recorded place and size, hidden.
    void ResetPlayer();
};

} // namespace glimmerix
