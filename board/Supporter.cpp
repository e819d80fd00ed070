/*
 * Looks for a swap of two neighbours that makes a match, and animates the pair as a hint whenever
 * the countdown runs out. HasMove stores the pair and the no-move flag, and the animation methods
 * work on that stored pair, so a search has to come before a hint. RefreshTime puts the next hint
 * off.
 */
#include "board/Supporter.hpp"

#include "board/BoardGrid.hpp"
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/Ulti.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Time.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

namespace {

// A missing cell is not free, and neither is one with an effect such as a lock. getListPos relies
// on this for neighbours beyond the edge.
bool FreeCell(const GribManager& grid, int x, int y)
{
    const CellObj* cell = grid.CellAt(x, y);
    return cell && cell->cell.CellEffect == 0;
}

} // namespace

void Supporter::Awake()
{
    eng::Publish(sp, *this);
}

void Supporter::OnDestroy()
{
    eng::ForgetInstance(sp, *this);
}

void Supporter::Update()
{
    // With the flag set the countdown stands still; a later HasMove that finds a swap clears it.
    if (isNomove || !Playing()) {
        return;
    }
    if (SP_DELAY > 0) {
        SP_DELAY -= eng::Time::DeltaTime();
        return;
    }
    SP_DELAY = HINT_DELAY;
    HasMove();
    PlaySuggestionAnim();
}

void Supporter::RefreshTime()
{
    SP_DELAY = HINT_DELAY;
}

bool Supporter::HasMove()
{
    // Has to run before the pair is cleared, or the old jewels would go on animating with nothing
    // left to stop them.
    StopSuggestionAnim();
    AvaiableMove = {};
    AvaiableObj = {};
    const JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (spawner && grid) {
        // The first swap found wins, not the best one: columns from the left, each from the bottom
        // up.
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS; ++y) {
                JewelObj* jewel = spawner->JewelGribScript[x][y];
                if (!jewel || !FreeCell(*grid, x, y)) {
                    continue;
                }
                obj = jewel;
                if (JewelObj* partner = MoveChecker(x, y, obj)) {
                    AvaiableMove = {obj->jewel.JewelPosition, partner->jewel.JewelPosition};
                    for (size_t i = 0; i < AvaiableMove.size(); ++i) {
                        AvaiableObj[i] = spawner->JewelAt(SpotOf(AvaiableMove[i]));
                    }
                    isNomove = false;
                    return true;
                }
            }
        }
    }
    // Also reached when there is no spawner or no grid, which callers then see as a board without
    // moves.
    isNomove = true;
    return false;
}

// Tries the jewel's kind at each free neighbouring position and returns the jewel standing where a
// match would form.
JewelObj* Supporter::MoveChecker(int x, int y, JewelObj* jewel)
{
    const JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner || !jewel) {
        return nullptr;
    }
    const int32_t kind = jewel->jewel.JewelType;
    for (const eng::Vec2 p : getListPos(x, y)) {
        JewelObj* there = spawner->JewelAt(SpotOf(p));
        if (there && there->jewel.JewelType == Jewel::MULTICOLOR) {
            return there;
        }
        // The size of ListPlus(column, row, jewel), without building it.
        const int group = jewel->GetCollumn(p, kind, nullptr).Count() + jewel->GetRow(p, kind, nullptr).Count() + 1;
        if (group >= JewelObj::MATCH_SIZE) {
            // An empty target ends the test of this jewel without a partner.
            return there;
        }
    }
    return nullptr;
}

// The returned list is the shared member, so the next call overwrites it.
const Supporter::Candidates& Supporter::getListPos(int x, int y)
{
    vtmplist.Clear();
    const GribManager* grid = GribManager::cell;
    if (!grid) {
        return vtmplist;
    }
    constexpr int STEPS[MAX_CANDIDATES][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (const auto& step : STEPS) {
        const int px = x + step[0];
        const int py = y + step[1];
        if (FreeCell(*grid, px, py)) {
            vtmplist.Add({static_cast<float>(px), static_cast<float>(py)});
        }
    }
    return vtmplist;
}

void Supporter::PlaySuggestionAnim()
{
    // If either jewel is gone, no hint is shown rather than half of one.
    if (!AvaiableObj[0] || !AvaiableObj[1]) {
        return;
    }
    for (const eng::Ref<JewelObj>& jewel : AvaiableObj) {
        jewel->JewelSuggesttion();
    }
    if (BossLevel() && EffectSpawner::effect) {
        EffectSpawner::effect->BossAttackAnimation();
    }
}

void Supporter::StopSuggestionAnim()
{
    for (const eng::Ref<JewelObj>& jewel : AvaiableObj) {
        if (jewel) {
            jewel->JewelStopSuggesttion();
        }
    }
}

} // namespace glimmerix
