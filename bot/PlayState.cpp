/*
 * Answers the bot's questions about the running game by reading the game's global objects, without
 * changing them. The checks build on one another: Settled needs Playing, which needs LevelOpen,
 * which needs ScreenUp. That chain also guards the pointers, since a true answer means the
 * controller, grid, spawner and timer exist. Several of the single queries have their own fallback
 * for when no game is up.
 */
#include "bot/PlayState.hpp"

#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/SpawnController.hpp"
#include "engine/Camera.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/SceneObject.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "rules/Timer.hpp"

#include <cmath>

namespace glimmerix {

namespace {

// A jewel this close to its cell has finished its slide or fall.
constexpr float REST_TOLERANCE = 1e-3f;

} // namespace

bool PlayState::ScreenUp()
{
    return GameController::action && GribManager::cell && JewelSpawner::spawn && Timer::timer;
}

bool PlayState::LevelOpen()
{
    // A screen can be up before its level is, so the timer's routine handle must be set as well.
    return ScreenUp() && static_cast<bool>(Timer::timer->TimerRoutine);
}

int32_t PlayState::GameState()
{
    return GameController::action ? GameController::action->GameState : NO_GAME;
}

bool PlayState::Playing()
{
    // The namespace is spelled out because the plain name would find this method and call itself
    // without end.
    return LevelOpen() && glimmerix::Playing();
}

bool PlayState::BlockerUp()
{
    return glimmerix::BlockerUp();
}

bool PlayState::IsBossLevel()
{
    return BossLevel();
}

bool PlayState::ClockRunOut()
{
    // A clock at 0 is not enough: while the timer's routine still runs, the answer stays false.
    if (!LevelOpen() || Timer::timer->GameTime != 0) {
        return false;
    }
    return !eng::Engine::Current().Scheduler().IsRunning(Timer::timer->TimerRoutine);
}

int32_t PlayState::BossHealthLeft()
{
    // Gives -1 off a boss level, which keeps it apart from a boss with 0 health.
    return IsBossLevel() ? GameController::action->healthOnText : -1;
}

int32_t PlayState::SecondsLeft()
{
    return Timer::timer ? Timer::timer->GameTime : 0;
}

int32_t PlayState::Score()
{
    return CurrentScore();
}

JewelObj* PlayState::JewelAt(BoardSpot at)
{
    return JewelSpawner::spawn ? JewelSpawner::spawn->JewelAt(at.x, at.y) : nullptr;
}

bool PlayState::HasCell(BoardSpot at)
{
    return GribManager::cell && GribManager::cell->CellAt(at.x, at.y);
}

eng::Vec2 PlayState::ScreenPointOf(BoardSpot at)
{
    const GribManager* grid = GribManager::cell;
    // The bounds test must come before the array is indexed directly.
    const eng::SceneObject* cell = grid && InsideBoard(at.x, at.y) ? grid->GribCell[at.x][at.y] : nullptr;
    const eng::Camera* camera = eng::Camera::Main();
    if (!cell || !camera) {
        return {};
    }
    return camera->WorldToScreenPoint(cell->WorldPosition());
}

bool PlayState::JewelAtRest(const JewelObj& jewel, BoardSpot at)
{
    // Local positions are in cells, so a jewel at rest on (3, 5) has x 3 and y 5. At y 5.0005 it
    // counts as resting, at 5.002 as still moving.
    const eng::Vec3 local = jewel.Object().LocalPosition();
    return std::fabs(local.x - static_cast<float>(at.x)) <= REST_TOLERANCE
           && std::fabs(local.y - static_cast<float>(at.y)) <= REST_TOLERANCE;
}

bool PlayState::Touchable(const JewelObj& jewel)
{
    return jewel.collider && jewel.collider->enabled;
}

bool PlayState::Settled()
{
    // This test comes first because the code below follows the controller and spawner pointers
    // without checking them.
    if (!Playing() || BlockerUp()) {
        return false;
    }
    const GameController& controller = *GameController::action;
    if (controller.drop && controller.drop->Enabled()) {
        return false;
    }
    // Every destruction arms the drop, which runs only once the destroyed
    // jewels are gone; so with the drop idle, nothing is on its way out.
    const JewelSpawner& spawner = *JewelSpawner::spawn;
    // Positions first: they are cheap, and a falling jewel is the usual answer.
    const auto& jewels = spawner.JewelGribScript;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            // Empty positions are passed over, so gaps on the board do not make it unsettled.
            if (jewels[x][y] && !JewelAtRest(*jewels[x][y], {x, y})) {
                return false;
            }
        }
    }
    // A second pass, reached once all jewels rest: one whose collider is missing or disabled
    // cannot be touched yet, so the board does not count as settled.
    for (const auto& column : jewels) {
        for (const JewelObj* jewel : column) {
            if (jewel && !Touchable(*jewel)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace glimmerix
