/*
 * Shares the game through NativeShare; PrepareShareTexts has to fill the strings before
 * onShareTouched sends them.
 */
#include "play/GameController.hpp"

#include "services/NativeShare.hpp"

namespace glimmerix {

void GameController::PrepareShareTexts()
{
    NativeShare::FillTexts(subject, shareText, Sharelink, gameLink);
}

void GameController::onShareTouched()
{
    NativeShare::Invite(subject, shareText + gameLink);
}

} // namespace glimmerix
