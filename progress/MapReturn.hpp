#pragma once

namespace glimmerix {

// Where the map's marker glides when the map next opens. The won level's next
// action sets it and navigation clears it on every other way into the map;
// both reach it here without knowing the map screen, whose camera
// (CameraMovement) reads it under its own name.
class MapReturn {
public:
    // The value that means "no glide".
    static constexpr int NO_MOVE = -1;

    // The 0-based index of the button the marker glides to.
    static inline int StarPointMoveIndex = NO_MOVE;
};

} // namespace glimmerix
