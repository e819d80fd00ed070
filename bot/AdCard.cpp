#include "bot/AdCard.hpp"

#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "layouts/HouseAdCards.hpp"

namespace glimmerix {

eng::Button* AdCard::CloseButton(bool forfeit)
{
    // A card covers the game while it is up: without one, no search of the
    // whole scene by name (a third of a bot run's time in the browser).
    if (!eng::Engine::Current().Covered()) {
        return nullptr;
    }
    eng::Button* close = ScreenButtons::Find(HouseAdCards::CARD, HouseAdCards::CLOSE_BUTTON);
    if (!close || forfeit) {
        return close;
    }
    const eng::Text* label = close->Object().GetComponentInChildren<eng::Text>();
    return label && label->text == HouseAdCards::FORFEIT_TEXT ? nullptr : close;
}

} // namespace glimmerix
