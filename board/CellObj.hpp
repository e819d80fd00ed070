#pragma once

#include "board/Cell.hpp"
#include "engine/Behaviour.hpp"

#include <cstdint>

namespace eng {
class Animation;
class SceneObject;
class SpriteRenderer;
}

namespace glimmerix {

// The behaviour of one cell object: its decoded record, its layers and its
// effect overlay. The cell template wires the picture, the overlay child and
// the animation player that plays "CellChangeSprite".
class CellObj : public eng::Behaviour {
public:
    static constexpr const char* CLIP_CHANGE_SPRITE = "CellChangeSprite";

    int32_t CellCode = 0;
    Cell cell;

    eng::SpriteRenderer* render = nullptr;
    eng::SceneObject* overlay = nullptr;
    eng::Animation* animation = nullptr;

    void SetSprite(int type);
    void setChilEffectSprite(int celleffect);
    // One layer fewer, when the jewel on this cell is destroyed.
    void CelltypeProcess();
    void runAnim();
    // Called by "CellChangeSprite" at the moment the picture changes.
    void SetSpriteEvent();
    void RemoveEffect();
};

} // namespace glimmerix
