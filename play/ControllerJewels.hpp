#pragma once

#include "board/JewelObj.hpp"
#include "engine/Input.hpp"
#include "engine/Math.hpp"
#include "engine/SceneObject.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace glimmerix::controller {

// How the play controller's files see the objects a touch or a rule hands
// them.

// Touches pick jewels by their object's name.
inline constexpr std::string_view JEWEL_NAME = "Jewel";

inline bool IsJewel(const eng::SceneObject& object)
{
    return object.Name().find(JEWEL_NAME) != std::string::npos;
}

inline JewelObj* JewelOf(const eng::SceneObject& object)
{
    return object.GetComponent<JewelObj>();
}

inline bool IsKind(const JewelObj& jewel, int32_t kind)
{
    return jewel.jewel.JewelType == kind;
}

inline eng::Vec3 PointerScreenPosition()
{
    const eng::Vec2 screen = eng::Input::PointerPosition();
    return {screen.x, screen.y, 0};
}

} // namespace glimmerix::controller
