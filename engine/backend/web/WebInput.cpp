/*
 * Routes the page's pointer and key events into one DeviceInput, from which NextFrame takes the
 * input frames. Pointer events split by number, MOUSE going to the mouse calls and other numbers
 * to the finger calls, while key names are first looked up in a fixed table.
 */
#include "engine/backend/web/WebInput.hpp"

#include <array>
#include <utility>

namespace eng {

namespace {

// The browser's names of the keys the game answers.
constexpr std::array<std::pair<std::string_view, Key>, 10> KEY_NAMES{{
    {"Escape", Key::Escape},
    {"GoBack", Key::Back},
    {"Enter", Key::Enter},
    {" ", Key::Space},
    {"Tab", Key::Tab},
    {"ArrowUp", Key::Up},
    {"ArrowDown", Key::Down},
    {"ArrowLeft", Key::Left},
    {"ArrowRight", Key::Right},
    {"F11", Key::F11},
}};

Key KeyNamed(std::string_view name)
{
    // Matching is exact and case-sensitive, so "enter" ends as Key::Other.
    for (const auto& [known, key] : KEY_NAMES) {
        if (known == name) {
            return key;
        }
    }
    return Key::Other;
}

} // namespace

void WebInput::Press(int64_t pointer, Vec2 at)
{
    if (pointer == MOUSE) {
        devices.MousePress(at);
    } else {
        devices.FingerDown(pointer, at);
    }
}

void WebInput::Release(int64_t pointer, Vec2 at)
{
    if (pointer == MOUSE) {
        devices.MouseRelease(at);
    } else {
        devices.FingerUp(pointer, at);
    }
}

void WebInput::Move(int64_t pointer, Vec2 at)
{
    if (pointer == MOUSE) {
        devices.MouseMove(at);
    } else {
        devices.FingerMove(pointer, at);
    }
}

bool WebInput::KeyDown(std::string_view name, bool shift, bool alt, bool repeat)
{
    const Key key = KeyNamed(name);
    // An unlisted key stops here and never reaches the devices; page_key hands the false on as 0.
    if (key == Key::Other) {
        return false;
    }
    devices.KeyDown(key, shift, alt, repeat);
    return true;
}

} // namespace eng
