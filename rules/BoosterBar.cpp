/*
 * Update reads the armed booster and the two availability flags from the current GameController
 * and refreshes the marks on both booster buttons, leaving them as they are while there is no
 * controller.
 */
#include "rules/BoosterBar.hpp"

#include "play/GameController.hpp"
#include "shell/Shown.hpp"

namespace glimmerix {

namespace {

// Exactly one of the three conditions holds; armed wins over availability.
void ShowMarks(const BoosterBar::Marks& marks, bool available, bool armed)
{
    SetShown(marks.ready, available && !armed);
    SetShown(marks.video, !available && !armed);
    SetShown(marks.armed, armed);
}

} // namespace

void BoosterBar::Update()
{
    const GameController* controller = GameController::action;
    if (!controller) {
        return;
    }
    const GameController::BoosterType armed = controller->currentBooster;
    ShowMarks(multiColor, controller->isMultiColorAvailable, armed == GameController::BoosterType::MultiColor);
    ShowMarks(raw, controller->isRawAvailable, armed == GameController::BoosterType::Raw);
}

} // namespace glimmerix
