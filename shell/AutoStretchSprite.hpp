#pragma once

#include "engine/Behaviour.hpp"

namespace glimmerix {

// Makes its sprite fill the camera's view (backgrounds), again whenever the
// view changes (a window resized, a phone turned on its side).
//
// Keeping the aspect, both axes take the larger of the two fill factors, so
// the picture covers the whole view without distortion and the overflow on
// the other axis is cut off by the screen's edge. Scaling the second axis by
// the sprite's side ratio instead would squeeze any picture that is not
// square (a 6 x 10 background would come out 3.6 units wide and leave bars).
class AutoStretchSprite : public eng::Behaviour {
public:
    bool KeepAspectRatio = true;
    bool ExecuteOnUpdate = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Resize(bool keepAspect);

private:
    // The view the sprite was last fitted to.
    int screenWidth = 0;
    int screenHeight = 0;
    float viewHeight = 0;
};

} // namespace glimmerix
