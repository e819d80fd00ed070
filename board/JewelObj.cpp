/*
 * Runs one jewel from its landing to its removal: it finds the lines through a position, hands a
 * group of three or more to the play controller, and takes the jewel off the board with its cell
 * hit, power, flash and score. The line getters go through Scan, which reads the spawner's jewel
 * tables and the grid's cell effects. Those tables decide what stands where, so removal and
 * falling change them first and the object catches up over later frames. Spawner, grid, controller
 * and effects are looked up at each use and may be absent.
 */
#include "board/JewelObj.hpp"

#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelSpawner.hpp"
#include "board/LevelFile.hpp"
#include "board/SpawnController.hpp"
#include "board/Supporter.hpp"
#include "board/Ulti.hpp"
#include "engine/Animation.hpp"
#include "engine/Collider2D.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "play/PowerKinds.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

namespace {

// The refused-swap nudge and the bounce are held back while this is true.
bool ReshufflePending()
{
    return Supporter::sp && Supporter::sp->isNomove;
}

} // namespace

// Starts at the neighbour of Pos, so whatever stands on Pos itself is not looked at. For a jewel
// at (2,4) tried at (3,4), the scan to the left meets column 2 at once and finds nothing, while
// the scan to the right starts at column 4.
JewelList JewelObj::Scan(eng::Vec2 Pos, int32_t type, int dx, int dy) const
{
    JewelList found;
    const JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return found;
    }
    const BoardSpot own = SpotOf(jewel.JewelPosition);
    const BoardSpot from = SpotOf(Pos);
    for (int x = from.x + dx, y = from.y + dy; InsideBoard(x, y); x += dx, y += dy) {
        // A scan for a swap stops at the mover's own cell, which its partner takes.
        if (dx != 0 ? x == own.x : y == own.y) {
            break;
        }
        JewelObj* there = spawner->JewelGribScript[x][y];
        if (!there || there->jewel.JewelType != type) {
            break;
        }
        // Any effect on the cell ends the line, even when the jewel in it has the right type.
        const CellObj* cell = grid->GribCellObj[x][y];
        if (cell && cell->cell.CellEffect != 0) {
            break;
        }
        found.Add(there);
    }
    return found;
}

JewelList JewelObj::GetLeft(eng::Vec2 Pos, int32_t type) const
{
    return Scan(Pos, type, -1, 0);
}

JewelList JewelObj::GetRight(eng::Vec2 Pos, int32_t type) const
{
    return Scan(Pos, type, 1, 0);
}

JewelList JewelObj::GetTop(eng::Vec2 Pos, int32_t type) const
{
    return Scan(Pos, type, 0, 1);
}

JewelList JewelObj::GetBot(eng::Vec2 Pos, int32_t type) const
{
    return Scan(Pos, type, 0, -1);
}

// The scans leave Pos out, so two neighbours in total are enough: one on the left and one on the
// right give 1 + 1 = 2, which makes three with Pos. The bonus stands for the jewel at Pos; getList
// passes null because it adds itself later.
JewelList JewelObj::GetRow(eng::Vec2 Pos, int32_t type, JewelObj* bonus) const
{
    const JewelList left = GetLeft(Pos, type);
    const JewelList right = GetRight(Pos, type);
    if (left.Count() + right.Count() < MATCH_SIZE - 1) {
        return {};
    }
    return Ulti::ListPlus(left, right, bonus);
}

JewelList JewelObj::GetCollumn(eng::Vec2 Pos, int32_t type, JewelObj* bonus) const
{
    const JewelList top = GetTop(Pos, type);
    const JewelList bottom = GetBot(Pos, type);
    if (top.Count() + bottom.Count() < MATCH_SIZE - 1) {
        return {};
    }
    return Ulti::ListPlus(top, bottom, bonus);
}

// Both lines are asked for without a bonus and this jewel is added once, so a crossing does not
// count it twice: two row neighbours and two column neighbours give 2 + 2 + 1 = 5. A line that is
// too short comes back empty.
JewelList JewelObj::getList()
{
    const eng::Vec2 at = jewel.JewelPosition;
    return Ulti::ListPlus(GetRow(at, jewel.JewelType, nullptr), GetCollumn(at, jewel.JewelType, nullptr), this);
}

int JewelObj::getListcount()
{
    return getList().Count();
}

void JewelObj::RuleChecker()
{
    // A jewel already leaving the board (absorbed or destroyed while it
    // fell) lands somewhere another jewel may stand by now: it checks nothing.
    if (!OnBoard()) {
        return;
    }
    // The star never matches; its landing is the win check of the objective.
    if (jewel.JewelType == Jewel::STAR) {
        if (GameController* controller = GameController::action) {
            controller->WinChecker();
        }
        return;
    }
    const JewelList group = getList();
    if (group.Count() >= MATCH_SIZE) {
        // Whatever the group becomes is made at this jewel's position.
        if (GameController* controller = GameController::action) {
            controller->JewelProcess(listProcess(group), Object());
        }
        // From here on listProcess scores this jewel by the size of the list it is given, not by a
        // fresh scan.
        Checked = true;
    }
}

// A member may sit on a larger crossing than the jewel that landed. If the list is a row of three
// and one member also has two matching jewels above it, that member scores 5 and its group is
// returned. An empty list gives an empty group.
JewelList JewelObj::listProcess(const JewelList& list)
{
    JewelObj* best = nullptr;
    int bestScore = 0;
    for (JewelObj* member : list) {
        const int score = member->Checked ? list.Count() : member->getListcount();
        if (!best || score > bestScore) {
            best = member;
            bestScore = score;
        }
    }
    return best ? best->getList() : JewelList{};
}

// The table entry is cleared at once while the object lives on through the routine, so the cell
// already counts as free during the wait. The recorded position stays as it was, because
// DestroyRoutine still reads it.
void JewelObj::Destroy()
{
    const BoardSpot at = SpotOf(jewel.JewelPosition);
    RemoveFromList(at.x, at.y);
    StartRoutine(DestroyRoutine());
}

bool JewelObj::OnBoard() const
{
    const JewelSpawner* spawner = JewelSpawner::spawn;
    const BoardSpot at = SpotOf(jewel.JewelPosition);
    return spawner && InsideBoard(at.x, at.y) && spawner->JewelGribScript[at.x][at.y] == this;
}

void JewelObj::RemoveFromList(int x, int y)
{
    // Only this jewel's own entries: the cell may already hold its successor.
    if (JewelSpawner* spawner = JewelSpawner::spawn;
        spawner && InsideBoard(x, y) && spawner->JewelGribScript[x][y] == this) {
        spawner->JewelGrib[x][y] = nullptr;
        spawner->JewelGribScript[x][y] = nullptr;
    }
    // Switched off even when the entry belongs to another jewel, because this one is leaving
    // either way.
    if (collider) {
        collider->enabled = false;
    }
}

// Expects the jewel to be out of the tables already, as Destroy and ReGroupRoutine see to. The
// cell is hit at once, but the power, flash and score come after the wait. Each shared object is
// looked up again after a wait, since it may have gone in the meantime.
eng::Routine JewelObj::DestroyRoutine()
{
    const BoardSpot at = SpotOf(jewel.JewelPosition);
    if (GribManager* grid = GribManager::cell) {
        if (CellObj* cell = grid->CellAt(at.x, at.y)) {
            cell->CelltypeProcess();
        }
    }
    if (GameController* controller = GameController::action) {
        controller->CellRemoveEffect(at.x, at.y);
    }
    co_await eng::WaitSeconds(DELAY);
    if (jewel.JewelPower > 0) {
        PowerProcess(jewel.JewelPower);
    }
    if (GameController* controller = GameController::action; controller && controller->drop) {
        controller->drop->DELAY = GameController::DROP_DELAY;
    }
    JewelCrash();
    // Score, combo and timer refresh each wait for another end of frame. The object must last at
    // least until ScoreInc has its position.
    co_await eng::EndOfFrame{};
    if (EffectSpawner* effects = EffectSpawner::effect) {
        effects->ScoreInc(Object().WorldPosition());
    }
    co_await eng::EndOfFrame{};
    if (EffectSpawner* effects = EffectSpawner::effect) {
        effects->ContinueCombo();
    }
    co_await eng::EndOfFrame{};
    if (Supporter::sp) {
        Supporter::sp->RefreshTime();
    }
    // Destroying the object also ends every other destruction routine on it.
    TheWorld().Destroy(&Object());
}

// A power without a kind does nothing. Extra time is separate from the reach, so a kind that
// clears no cells can still add it.
void JewelObj::PowerProcess(int power)
{
    GameController* controller = GameController::action;
    EffectSpawner* effects = EffectSpawner::effect;
    const BoardSpot at = SpotOf(jewel.JewelPosition);
    const eng::Vec3 here = Object().WorldPosition();
    const PowerKind* kind = PowerKinds::Of(power);
    if (!kind) {
        return;
    }
    switch (kind->reach) {
    case PowerReach::Around:
        if (controller) {
            controller->PBoom(at.x, at.y);
        }
        if (effects) {
            effects->boom(here);
        }
        break;
    case PowerReach::Row:
    case PowerReach::Column: {
        const bool column = kind->reach == PowerReach::Column;
        if (effects) {
            effects->FireArrow(here, column);
        }
        if (controller) {
            column ? controller->PDestroyCollumn(at.x, at.y) : controller->PDestroyRow(at.x, at.y);
        }
        break;
    }
    case PowerReach::Nothing: break;
    }
    if (kind->addsTime && controller) {
        controller->PBonusTime();
    }
}

void JewelObj::ReGroup(eng::Vec2 pos)
{
    StartRoutine(ReGroupRoutine(pos));
}

// The slide and the destruction start together and both use DELAY, so the jewel crashes about when
// it arrives: 0.185 + 0.2 = 0.385 seconds after the start. The recorded position is not changed to
// pos, so DestroyRoutine hits the cell the jewel came from.
eng::Routine JewelObj::ReGroupRoutine(eng::Vec2 pos)
{
    const BoardSpot at = SpotOf(jewel.JewelPosition);
    RemoveFromList(at.x, at.y);
    co_await eng::WaitSeconds(REGROUP_DELAY);
    Ulti::MoveTo(Object(), pos, DELAY);
    StartRoutine(DestroyRoutine());
}

// The holder is chosen by the recorded cell but moved to where the object stands now, so an
// absorbed jewel flashes where it slid to.
void JewelObj::JewelCrash()
{
    const EffectSpawner* effects = EffectSpawner::effect;
    const BoardSpot at = SpotOf(jewel.JewelPosition);
    if (!effects || !InsideBoard(at.x, at.y)) {
        return;
    }
    eng::SceneObject* holder = effects->JewelCrashArray[at.x][at.y];
    if (!holder || holder->Destroyed()) {
        return;
    }
    const eng::Vec3 here = Object().WorldPosition();
    holder->SetWorldPosition({here.x, here.y, CRASH_DEPTH});
    // Switching it off first makes a holder still active from an earlier flash go through
    // activation again.
    holder->SetActive(false);
    holder->SetActive(true);
}

// Searches down to row 0 and keeps the last empty cell it meets. From row 5, with row 4 empty, row
// 3 a hole, row 2 empty and row 1 taken, the target is row 2. Taken cells are passed over, so a
// column has to be settled from the bottom up or an upper jewel could drop past a lower one.
void JewelObj::getNewPosition()
{
    JewelSpawner* spawner = JewelSpawner::spawn;
    const GribManager* grid = GribManager::cell;
    if (!spawner || !grid) {
        return;
    }
    const BoardSpot from = SpotOf(jewel.JewelPosition);
    const int x = from.x;
    int target = from.y;
    for (int k = from.y - 1; k >= 0; --k) {
        if (grid->Map[x][k] == LevelFile::HOLE) {
            continue;
        }
        const CellObj* cell = grid->GribCellObj[x][k];
        if (cell && cell->cell.CellEffect == Cell::LOCK) {
            break;
        }
        if (!spawner->JewelGribScript[x][k]) {
            target = k;
        }
    }
    // The old entry is cleared before the new one is written; when the jewel stays put both are
    // the same cell, and the other order would wipe it from the tables.
    spawner->JewelGrib[x][from.y] = nullptr;
    spawner->JewelGribScript[x][from.y] = nullptr;
    jewel.JewelPosition = {static_cast<float>(x), static_cast<float>(target)};
    spawner->JewelGrib[x][target] = &Object();
    spawner->JewelGribScript[x][target] = this;
    if (target != from.y) {
        StartFall(jewel.JewelPosition);
    }
    ResetRenderer();
}

// Moves only the object. getNewPosition has already written the tables and the record, so scans
// see the jewel in its landing cell while it is still falling.
void JewelObj::StartFall(eng::Vec2 NewPos)
{
    StopRoutine(fall);
    fall = StartRoutine(Ulti::IEDrop(&Object(), NewPos, GameController::DROP_SPEED));
}

void JewelObj::SetBackAnimation(const eng::SceneObject& other)
{
    if (ReshufflePending()) {
        return;
    }
    const JewelObj* partner = other.GetComponent<JewelObj>();
    const eng::Vec2 there = partner ? partner->jewel.JewelPosition : other.LocalPosition().XY();
    const BoardSpot own = SpotOf(jewel.JewelPosition);
    const BoardSpot theirs = SpotOf(there);
    const char* clip = nullptr;
    // The same column means a vertical swap, anything else a horizontal one: from (2,3) toward
    // (3,3) the columns differ and 2 < 3, so the clip to the right plays.
    if (own.x == theirs.x) {
        clip = own.y < theirs.y ? CLIP_MOVEBACK_UP : CLIP_MOVEBACK_DOWN;
    } else {
        clip = own.x < theirs.x ? CLIP_MOVEBACK_RIGHT : CLIP_MOVEBACK_LEFT;
    }
    eng::SceneObject* visual = Object().Child(0);
    if (auto* animation = visual ? visual->GetComponent<eng::Animation>() : nullptr) {
        animation->enabled = true;
        animation->Play(clip);
    }
}

eng::Animation* JewelObj::RenderAnimation() const
{
    return render ? render->Object().GetComponent<eng::Animation>() : nullptr;
}

void JewelObj::PlayRenderClip(const char* clip)
{
    if (eng::Animation* animation = RenderAnimation()) {
        // Needed because JewelStopSuggesttion leaves the player disabled.
        animation->enabled = true;
        animation->Play(clip);
    }
}

void JewelObj::Bounce()
{
    if (Playing() && !ReshufflePending()) {
        PlayRenderClip(CLIP_BOUNCE);
    }
}

void JewelObj::JewelDisable()
{
    PlayRenderClip(CLIP_DISABLE);
}

void JewelObj::JewelEnable()
{
    PlayRenderClip(CLIP_ENABLE);
}

void JewelObj::JewelSuggesttion()
{
    PlayRenderClip(CLIP_SUGGESTION);
}

void JewelObj::JewelStopSuggesttion()
{
    eng::Animation* animation = RenderAnimation();
    if (!animation || !animation->IsPlaying(CLIP_SUGGESTION)) {
        return;
    }
    // Stopping can leave the picture partway through the clip, so ResetRenderer puts it back in
    // place.
    animation->Stop(CLIP_SUGGESTION);
    animation->enabled = false;
    ResetRenderer();
}

// The scale is left alone; a newly filled jewel may still be at zero scale, waiting to appear.
void JewelObj::ResetRenderer()
{
    if (render) {
        eng::SceneObject& object = render->Object();
        object.SetLocalPosition({0, 0, 0});
        object.SetLocalRotation(0);
    }
}

void JewelObj::OnDestroy()
{
    // Keeps the tables from naming a dead object when the jewel was destroyed without
    // RemoveFromList. Forget compares pointers, so a successor in the same cell is not touched.
    if (JewelSpawner* spawner = JewelSpawner::spawn) {
        spawner->Forget(this);
    }
}

} // namespace glimmerix
