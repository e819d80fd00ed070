/*
 * Shows and hides the booster hint panel, its pulsing hand and the arrows on the booster buttons.
 * What is shown depends on the controller's current booster, read afresh on each call, so a
 * booster must be armed before the panel is opened. Opening it also sets that booster's stored
 * flag, and the gift methods test the same flag, which is what ends the gifts.
 */
#include "rules/BoosterInstruction.hpp"

#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "play/GameController.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/Shown.hpp"

namespace glimmerix {

namespace {

constexpr float REST_SCALE = 1;

eng::SceneObject* ArrowOf(eng::SceneObject* button)
{
    return button ? button->Child(BoosterInstruction::ARROW_CHILD) : nullptr;
}

GameController::BoosterType Armed()
{
    return GameController::action ? GameController::action->currentBooster : GameController::BoosterType::None;
}

eng::Tweens& TheTweens()
{
    return eng::Engine::Current().GetTweens();
}

} // namespace

void BoosterInstruction::OnDisable()
{
    StopPulse();
    // The arrow is looked up through the booster armed at this moment; once none is armed there is
    // no arrow to find here.
    SetShown(ArmedArrow(), false);
}

void BoosterInstruction::ShowInstrucion()
{
    SetShown(&Object(), true);
    StartPulse();
    const GameController::BoosterType armed = Armed();
    if (hintText) {
        // Anything other than the multicolour booster, including none armed, gets the row hint.
        hintText->text = eng::Tr(armed == GameController::BoosterType::MultiColor ? MULTICOLOR_HINT : ROW_HINT);
    }
    SetShown(ArmedArrow(), false);
    if (armed == GameController::BoosterType::MultiColor) {
        eng::SettingsStore::Current().SetInt(StoredKeys::MULTI_BOOSTER, 1);
    } else if (armed == GameController::BoosterType::Raw) {
        eng::SettingsStore::Current().SetInt(StoredKeys::RAW_BOOSTER, 1);
    }
}

void BoosterInstruction::HideInstruction()
{
    SetShown(&Object(), false);
    if (handImage) {
        handImage->Object().SetLocalScale({REST_SCALE, REST_SCALE, REST_SCALE});
    }
}

void BoosterInstruction::ShowMultiBoosterArrow()
{
    SetShown(ArrowOf(MultiColorBooster), true);
}

void BoosterInstruction::ShowRawBoosterArrow()
{
    SetShown(ArrowOf(RawBooster), true);
}

void BoosterInstruction::UseMultiColorBooster()
{
    if (GameController* controller = GameController::action) {
        Gift(MultiColorBooster, controller->isMultiColorAvailable, StoredKeys::MULTI_BOOSTER);
    }
}

void BoosterInstruction::UseRawBooster()
{
    if (GameController* controller = GameController::action) {
        Gift(RawBooster, controller->isRawAvailable, StoredKeys::RAW_BOOSTER);
    }
}

// Works through a reference to the controller's own availability flag, so one body serves both
// boosters. A nonzero stored flag leaves button, availability and arrow as they are.
void BoosterInstruction::Gift(eng::SceneObject* button, bool& available, std::string_view flag)
{
    if (eng::SettingsStore::Current().GetInt(flag, 0) != 0) {
        return;
    }
    SetShown(button, true);
    available = true;
    SetShown(ArrowOf(button), true);
}

void BoosterInstruction::StartPulse()
{
    // Ending the earlier pulse first keeps two tweens from scaling the hand at once when the panel
    // is opened twice.
    StopPulse();
    if (!handImage) {
        return;
    }
    eng::SceneObject& hand = handImage->Object();
    hand.SetLocalScale({REST_SCALE, REST_SCALE, REST_SCALE});
    // Only scale.x is used, so the hand keeps its proportions.
    pulse = TheTweens().PulseScale(hand, scale.x / REST_SCALE, time);
}

void BoosterInstruction::StopPulse()
{
    if (pulse != 0) {
        TheTweens().Kill(pulse);
        // Zero stands for no pulse, so a second stop does not kill the same id again.
        pulse = 0;
    }
}

eng::SceneObject* BoosterInstruction::ArmedArrow() const
{
    switch (Armed()) {
    case GameController::BoosterType::MultiColor: return ArrowOf(MultiColorBooster);
    case GameController::BoosterType::Raw: return ArrowOf(RawBooster);
    default: return nullptr;
    }
}

} // namespace glimmerix
