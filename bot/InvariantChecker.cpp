/*
 * Checks the running game's state against rules that should hold between frames, and logs the
 * first breach of each. Check runs the separate checks in a fixed order, because CheckTables
 * collects the live and the tabled jewels that CheckLeaving then compares. Two checks carry state
 * from frame to frame, a time since when something has been odd, and report only once a grace
 * period has passed.
 */
#include "bot/InvariantChecker.hpp"

#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "bot/PlayState.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"

#include <algorithm>
#include <cstdio>

namespace glimmerix {

namespace {

std::string Where(int x, int y)
{
    return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

bool Shown(const eng::SceneObject* object)
{
    return object && object->ActiveInHierarchy();
}

} // namespace

// Each rule is one bit in `reported`, so a breach that lasts for many frames is logged and counted
// once. `violations` therefore counts broken rules, not occurrences, and `first` keeps the
// earliest line.
void InvariantChecker::Report(Rule rule, const char* name, const std::string& where)
{
    if ((reported & rule) != 0) {
        return;
    }
    reported |= rule;
    ++violations;
    const std::string line = std::string(name) + " " + where;
    if (first.empty()) {
        first = line;
    }
    eng::Log::Warn(LOG_PREFIX + line);
}

// Compares addresses only and never looks into the jewel, so it can be asked about a pointer whose
// jewel is already gone.
bool InvariantChecker::LiveJewel(const JewelObj* jewel) const
{
    return std::find(live.begin(), live.end(), jewel) != live.end();
}

bool InvariantChecker::Tabled(const JewelObj* jewel) const
{
    return std::find(tabled.begin(), tabled.end(), jewel) != tabled.end();
}

void InvariantChecker::CheckTables()
{
    const JewelSpawner& spawner = *JewelSpawner::spawn;
    const GribManager& grid = *GribManager::cell;
    // Both lists are rebuilt on each check, so no pointer from an earlier frame is taken for a
    // live jewel.
    live.clear();
    tabled.clear();
    if (spawner.JewelParent) {
        for (const eng::SceneObject* child : spawner.JewelParent->Children()) {
            live.push_back(child->GetComponent<JewelObj>());
        }
    }
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            const JewelObj* jewel = spawner.JewelGribScript[x][y];
            const eng::SceneObject* object = spawner.JewelGrib[x][y];
            // Both entries null is an ordinary empty cell; only an object left without its jewel
            // is a breach.
            if (!jewel) {
                if (object) {
                    Report(TABLES, TABLES_DISAGREE, Where(x, y) + ": an object without its jewel");
                }
                continue;
            }
            // Only a jewel still on the board may be looked into.
            if (!LiveJewel(jewel) || object != &jewel->Object()) {
                Report(TABLES, TABLES_DISAGREE, Where(x, y) + ": the tables name different jewels");
                continue;
            }
            // Only a jewel on which both tables agree gets here. One that is live but mismatched
            // stays out of the list, so CheckLeaving starts timing it as well.
            tabled.push_back(jewel);
            if (!grid.GribCellObj[x][y]) {
                Report(HOLE, JEWEL_ON_HOLE, Where(x, y));
            }
            const eng::Vec2 recorded = jewel->jewel.JewelPosition;
            if (SpotOf(recorded) != BoardSpot{x, y}) {
                Report(POSITION, POSITION_NOT_RECORDED,
                    Where(x, y) + ": it records (" + std::to_string(recorded.x) + ", " + std::to_string(recorded.y) + ")");
            }
        }
    }
}

// Times the live jewels that no table holds, since a jewel may be on its way out for a while. The
// list is rebuilt from the live jewels each time, so one that is destroyed or back in a table
// drops out, and its time starts anew if it leaves again.
void InvariantChecker::CheckLeaving()
{
    const double now = eng::Time::Now();
    stillOutside.clear();
    for (const JewelObj* jewel : live) {
        if (!jewel || Tabled(jewel)) {
            continue;
        }
        const auto known = std::find_if(outside.begin(), outside.end(), [&](const Outside& o) { return o.jewel == jewel; });
        // A jewel seen outside for the first time starts at the present moment, so its age is 0
        // and it can't be reported yet.
        const double since = known == outside.end() ? now : known->since;
        stillOutside.push_back({jewel, since});
        if (now - since > LEAVING_GRACE) {
            const BoardSpot at = SpotOf(jewel->jewel.JewelPosition);
            Report(OUTSIDE, JEWEL_OUTSIDE_TABLES,
                   Where(at.x, at.y) + " for " + Seconds(now - since) + ": no table holds it and it is not leaving");
        }
    }
    // Swapping keeps the storage of both lists for the next frame.
    std::swap(outside, stillOutside);
}

// Recounts the cells above PLAIN and compares the sum with the counter the game keeps. Missing
// cells count as 0.
void InvariantChecker::CheckLayerCounter()
{
    int layered = 0;
    for (const auto& column : GribManager::cell->GribCellObj) {
        for (const CellObj* cell : column) {
            layered += cell && cell->cell.CellType > Cell::PLAIN ? 1 : 0;
        }
    }
    const int32_t counted = GameController::action->CellNotEmpty;
    if (counted != layered) {
        Report(LAYERS, LAYER_COUNTER,
            ": CellNotEmpty is " + std::to_string(counted) + ", the board has " + std::to_string(layered));
    }
}

void InvariantChecker::CheckClock()
{
    const Timer& timer = *Timer::timer;
    // The shown text is searched for a minus sign as well, so a negative display is caught even
    // when the number behind it is not negative.
    const bool textNegative = timer.timerText && timer.timerText->text.find('-') != std::string::npos;
    if (timer.GameTime < 0 || textNegative) {
        Report(CLOCK, NEGATIVE_CLOCK, ": " + std::to_string(timer.GameTime));
    }
}

bool InvariantChecker::RaisingPanelShown()
{
    const bool infoShowing = EffectSpawner::effect && EffectSpawner::effect->isInfoShowing;
    const Timer& timer = *Timer::timer;
    return infoShowing || Shown(GameController::action->FirstLevelPopup) || Shown(timer.Nomove) || Shown(timer.watchAdUI);
}

void InvariantChecker::CheckBlocker()
{
    // Any frame with a reason for the blocker, or without the blocker, resets the time to -1. Only
    // an unbroken stretch counts: up since 10 s, it is reported once the clock passes 10 s plus
    // the grace.
    if (!PlayState::Playing() || !PlayState::BlockerUp() || RaisingPanelShown()) {
        blockerSince = -1;
        return;
    }
    const double now = eng::Time::Now();
    if (blockerSince < 0) {
        blockerSince = now;
    } else if (now - blockerSince > BLOCKER_GRACE) {
        Report(BLOCKER, BLOCKER_UP, "for " + Seconds(now - blockerSince) + " with no panel open");
    }
}

bool InvariantChecker::Check()
{
    // The checks dereference the spawner, grid, controller and timer without testing them, so they
    // depend on the screen being up.
    if (PlayState::ScreenUp()) {
        CheckTables();
        CheckLeaving();
        CheckLayerCounter();
        CheckClock();
        CheckBlocker();
    }
    // The count is not reset here, so after one breach each later call returns false too, even if
    // the board has recovered.
    return violations == 0;
}

// Stops right after the first frame that fails, leaving the game in that state for inspection.
// With 0 frames it returns true without checking.
bool InvariantChecker::Step(eng::HeadlessRunner& runner, int frames)
{
    for (int i = 0; i < frames; ++i) {
        runner.Step();
        if (!Check()) {
            return false;
        }
    }
    return true;
}

} // namespace glimmerix
