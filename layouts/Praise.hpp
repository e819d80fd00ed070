#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Messages.hpp"

#include <array>
#include <cstdint>

namespace eng {
class Text;
}

namespace glimmerix {

// A word of praise over the board when a cascade runs long: "Great!" at the
// third match in one combo, "Superb!" at the fifth, "Amazing!" at the
// seventh. It pops in, holds and fades; a new combo earns them again.
class Praise : public eng::Behaviour {
public:
    // Tuning
    struct Step {
        int32_t matches;
        const char* word;
    };
    static constexpr std::array<Step, 3> STEPS{
        {{3, eng::Marked("Great!")}, {5, eng::Marked("Superb!")}, {7, eng::Marked("Amazing!")}}};
    static constexpr float SHOW_SECONDS = 1.1f;
    static constexpr float POP_SECONDS = 0.18f;
    static constexpr float FADE_SECONDS = 0.35f;
    static constexpr float POP_FROM = 0.4f;
    static constexpr float POP_OVERSHOOT = 1.15f;

    // Wired by the layout
    eng::Text* word = nullptr;
    // A dark copy just behind the word, so it reads over any jewel.
    eng::Text* shadow = nullptr;

    // Operations
    void Update() override;
    bool Showing() const { return shownFor < SHOW_SECONDS; }

private:
    void Show(const char* text);
    void Animate();
    void Paint(float scale, float fade);

    // State
    size_t earned = 0;
    float shownFor = SHOW_SECONDS;
    eng::Color colour;
    eng::Color shadowColour;
};

} // namespace glimmerix
