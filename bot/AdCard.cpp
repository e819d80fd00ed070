#include "bot/AdCard.hpp"

#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "layouts/HouseAdCards.hpp"
#include "services/AdController.hpp"

namespace glimmerix {

// The card hangs right under the advertising controller's object. The bot
// asks for it every frame, so it looks there rather than through the scene.
const eng::SceneObject* AdCard::Card()
{
    const AdController* ads = AdController::controller;
    if (!ads) {
        return nullptr;
    }
    for (const eng::SceneObject* child : ads->Object().Children()) {
        if (child->Name() == HouseAdCards::CARD) {
            return child->ActiveInHierarchy() ? child : nullptr;
        }
    }
    return nullptr;
}

bool AdCard::Shown()
{
    return Card() != nullptr;
}

eng::Button* AdCard::CloseButton(bool forfeit)
{
    // A card covers the game while it is up: without one, nothing to look for.
    if (!eng::Engine::Current().Covered()) {
        return nullptr;
    }
    const eng::SceneObject* card = Card();
    eng::Button* close = card ? ScreenButtons::FindUnder(*card, HouseAdCards::CLOSE_BUTTON) : nullptr;
    if (!close || forfeit) {
        return close;
    }
    const eng::Text* label = close->Object().GetComponentInChildren<eng::Text>();
    return label && label->text == HouseAdCards::FORFEIT_TEXT ? nullptr : close;
}

} // namespace glimmerix
