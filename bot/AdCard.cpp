/*
 * Withholds the card's close button while its label still reads as the forfeit text, unless the
 * caller accepts the loss, so null means either no button or too early.
 */
#include "bot/AdCard.hpp"

#include "bot/ScreenButtons.hpp"
#include "engine/Button.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "layouts/HouseAdCards.hpp"

namespace glimmerix {

eng::Button* AdCard::CloseButton(bool forfeit)
{
    eng::Button* close = ScreenButtons::Find(HouseAdCards::CARD, HouseAdCards::CLOSE_BUTTON);
    if (!close || forfeit) {
        return close;
    }
    const eng::Text* label = close->Object().GetComponentInChildren<eng::Text>();
    return label && label->text == HouseAdCards::FORFEIT_TEXT ? nullptr : close;
}

} // namespace glimmerix
