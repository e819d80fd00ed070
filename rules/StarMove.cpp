/*
 * Flies the star to the star jewel and runs the instruction that follows. Appear sets the phase,
 * Update turns it into a target in X and Y, and the two move methods take one step per frame
 * towards it. The instruction pauses the game through GameState and the time scale, which
 * closeInstruction sets back together.
 */
#include "rules/StarMove.hpp"

#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/Animation.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "rules/Timer.hpp"
#include "shell/Shown.hpp"

#include <cmath>

namespace glimmerix {

namespace {

constexpr float PAUSED_TIME = 0;
constexpr float NORMAL_TIME = 1;

GameController* Controller()
{
    return GameController::action;
}

bool InState(int32_t state)
{
    return Controller() && Controller()->GameState == state;
}

// One step of `from` towards `to` at `speed`; on the target once close enough.
float StepTowards(float from, float to, float speed, float& target)
{
    // Snapping ends the approach, as fixed steps would otherwise swing around the target. At speed
    // 6 a frame of 0.02 seconds moves 0.12, less than the snap distance of 0.15.
    if (std::fabs(to - from) <= StarMove::SNAP_DISTANCE) {
        target = StarMove::NO_TARGET;
        return to;
    }
    const float step = speed * eng::Time::SmoothDeltaTime();
    return from + (to > from ? step : -step);
}

} // namespace

void StarMove::OnEnable()
{
    // Enabling the object again must not start a second flight.
    if (appeared) {
        return;
    }
    appeared = true;
    if (auto* animation = Object().GetComponent<eng::Animation>(); animation && animation->HasClip(FLY_CLIP)) {
        animation->Play(FLY_CLIP);
    }
    StartRoutine(Appear());
}

eng::Routine StarMove::Appear()
{
    // The origin is the middle of the view and the first target.
    X = 0;
    Y = 0;
    co_await eng::WaitSeconds(CENTRE_TIME);
    actived = true;
    co_await eng::WaitSeconds(FOLLOW_TIME);
    eng::World& world = eng::Engine::Current().GetWorld();
    if (eng::SceneObject* star = world.FindByName(STAR_JEWEL_NAME); star && star->Child(0)) {
        star->Child(0)->SetActive(true);
    }
    // Comes last, since it destroys the object this routine belongs to.
    world.Destroy(&Object());
}

void StarMove::Update()
{
    const GameController* controller = Controller();
    const JewelObj* star = controller ? controller->JewelStar.Get() : nullptr;
    // Read anew each frame because the jewel can move, and because a snap clears the target.
    if (actived && star) {
        const eng::Vec3 target = star->Object().WorldPosition();
        X = target.x;
        Y = target.y;
    }
    const eng::Vec3 at = Object().LocalPosition();
    if (X != NO_TARGET && X != at.x) {
        MoveToX(X);
    }
    if (Y != NO_TARGET && Y != at.y) {
        MoveToY(Y);
    }
}

void StarMove::MoveToX(float x)
{
    eng::Vec3 at = Object().LocalPosition();
    // X goes in twice: its value as the goal, and by reference so that arriving can clear it.
    at.x = StepTowards(at.x, x, SPEED_X, X);
    Object().SetLocalPosition(at);
}

void StarMove::MoveToY(float y)
{
    eng::Vec3 at = Object().LocalPosition();
    at.y = StepTowards(at.y, y, SPEED_Y, Y);
    Object().SetLocalPosition(at);
}

void StarMove::FinishAnim()
{
    StartRoutine(showingInstruction());
}

eng::Routine StarMove::showingInstruction()
{
    eng::Log::Write(SHOWING_LOG);
    co_await eng::EndOfFrame{};
    // Checked after the wait, so a pause or an outcome from the same frame is not overwritten.
    if (!InState(Timer::PLAYING)) {
        co_return;
    }
    Controller()->GameState = Timer::PAUSE;
    eng::Log::Write(SHOWN_LOG);
    SetShown(Instruction, true);
    SetShown(NoSelect, true);
    eng::Time::SetScale(PAUSED_TIME);
}

void StarMove::closeInstruction(eng::SceneObject* Instruction, eng::SceneObject* NoSelect)
{
    // The back key may have resumed play under the instruction; it still closes.
    SetShown(Instruction, false);
    // If play has already resumed, the state, time scale and blocker are left to whoever changed
    // them.
    if (!InState(Timer::PAUSE)) {
        return;
    }
    Controller()->GameState = Timer::PLAYING;
    eng::Time::SetScale(NORMAL_TIME);
    SetShown(NoSelect, false);
}

} // namespace glimmerix
