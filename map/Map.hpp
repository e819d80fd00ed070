#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "progress/Player.hpp"

#include <memory>

namespace glimmerix {

// One level button of the map: shows its level's lock and stars, and opens
// the level's popup when touched without scrolling the map.
class Map : public eng::Behaviour {
public:
    // The button's children, by order.
    static constexpr int FACE_CHILD = 0;
    static constexpr int NUMBER_CHILD = 1;
    static constexpr int FIRST_STAR_CHILD = 2;
    static constexpr int STAR_COUNT = 3;

    static constexpr float FACE_SCALE = 0.8f;
    static constexpr float PRESSED_FACE_HEIGHT = 0.75f;
    static constexpr float MARKER_DEPTH = -0.2f;

    // The level's record, shared with the progress list.
    std::shared_ptr<Player> map;

    void SetMapInfo();
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    void SetFaceHeight(float height);
    void Choose();
};

} // namespace glimmerix
