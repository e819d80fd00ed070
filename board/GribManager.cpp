/*
 * Turns a level file into a board: it reads the codes, makes the cell objects, draws the border
 * around them and then has JewelSpawner add the jewels. GribMapCreate runs these steps in order as
 * a routine, with waits between them. The steps share Map, which the neighbour checks read, and
 * GribCell, whose objects anchor the border pieces.
 */
#include "board/GribManager.hpp"

#include "board/CellObj.hpp"
#include "board/JewelSpawner.hpp"
#include "board/LevelFile.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Resources.hpp"
#include "play/GameController.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

namespace {

// Codes below this carry no effect: 1 to 9 are plain types.
constexpr int32_t FIRST_EFFECT_CODE = 11;
constexpr int32_t DIGIT = 10;

// Destroys what the slot held before storing the new object, so filling a slot again leaves no
// earlier object behind in the world.
void Replace(eng::SceneObject*& slot, eng::SceneObject* object)
{
    if (slot) {
        eng::Engine::Current().GetWorld().Destroy(slot);
    }
    slot = object;
}

} // namespace

void GribManager::Awake()
{
    eng::Publish(cell, *this);
}

// CellSprite reads its pictures through the published pointer, so the pointer has to be given up
// along with this object.
void GribManager::OnDestroy()
{
    eng::ForgetInstance(cell, *this);
}

eng::Routine GribManager::GribMapCreate(std::string MapName)
{
    GribCell = {};
    std::optional<BoardGrid<int32_t>> codes = MapReader(MapName);
    if (!codes) {
        // A level that cannot be read ends the routine here, before Map is replaced and before a
        // cell is made.
        MapLoadFailed = true;
        co_return;
    }
    // Stored before the border step, because left, top and the other side checks read this member
    // and not the map passed along.
    Map = *codes;
    co_await eng::EndOfFrame{};
    GribCreate(Map);
    co_await eng::EndOfFrame{};
    BorderCreate(Map);
    co_await eng::EndOfFrame{};
    EffectCrash(Map);
    co_await eng::WaitSeconds(JEWELS_DELAY);
    // Looked up after the waits, so this is the spawner published now, not one from when the
    // routine began.
    JewelSpawner* spawner = JewelSpawner::spawn;
    if (!spawner) {
        co_return;
    }
    spawner->JewelMapCreate(Map);
    co_await eng::EndOfFrame{};
    spawner->EnableAllJewel();
}

std::optional<BoardGrid<int32_t>> GribManager::MapReader(const std::string& mapName)
{
    const std::string resource = MAP_FOLDER + mapName;
    std::string whyNot;
    const std::optional<std::string> text = eng::Resources::LoadText(resource, &whyNot);
    // A failed load is wrapped as a result without content, so load and parse errors share the one
    // exit below.
    const LevelFile::Result read =
        text ? LevelFile::Parse(mapName, *text) : LevelFile::Result{std::nullopt, resource + " " + whyNot};
    if (!read.content) {
        eng::Log::Warn("Level " + mapName + " cannot be played: " + read.error);
        return std::nullopt;
    }
    const LevelFile::Content& level = *read.content;
    eng::Log::Write("Level number - " + (level.levelNumber ? std::to_string(*level.levelNumber) : mapName));
    GameController* controller = GameController::action;
    if (controller) {
        // Set for ordinary levels too, so the flag of an earlier boss level does not linger.
        controller->isBossLevel = level.isBoss;
    }
    if (level.isBoss) {
        eng::Log::Write("Boss Level");
        eng::Log::Write("P - " + std::to_string(level.bossPower) + " ---- Time - " + std::to_string(level.bossTime));
        if (controller) {
            controller->SetLevelParams(level.bossNumber, level.bossPower, LEVEL_TIME);
        }
    } else {
        eng::Log::Write("Boy Player Level");
        if (Timer::timer) {
            Timer::timer->GameTime = LEVEL_TIME;
        }
    }
    return level.codes;
}

void GribManager::GribCreate(const BoardGrid<int32_t>& map)
{
    GameController* controller = GameController::action;
    if (controller) {
        // Counted afresh below: one for each cell whose type is above plain, however many layers
        // it has. CelltypeProcess takes one off when such a cell becomes plain, and the count
        // reaching zero is what sets isShowStar.
        controller->CellNotEmpty = 0;
    }
    GribCellObj = {};
    EffectSpawner* effects = EffectSpawner::effect;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            const int32_t code = map[x][y];
            if (SetCell(code, x, y).CellType > Cell::PLAIN && controller) {
                ++controller->CellNotEmpty;
            }
            if (code > LevelFile::HOLE) {
                CellInstantiate(x, y, code);
            }
            // Holes get a holder as well; only the cell object above depends on the code.
            if (effects) {
                Replace(effects->JewelCrashArray[x][y], effects->JewelCash({static_cast<float>(x), static_cast<float>(y)}));
            }
        }
    }
}

void GribManager::CellInstantiate(int x, int y, int type)
{
    eng::World& world = eng::Engine::Current().GetWorld();
    // ObjTmp and cellscript are members that the next call overwrites, and PlacePiece reuses
    // ObjTmp too, so the lasting references are the two tables filled at the end.
    ObjTmp = &world.Instantiate(CellPrefab, GribParent,
        {static_cast<float>(x), static_cast<float>(y), CELL_DEPTH});
    cellscript = ObjTmp->GetComponent<CellObj>();
    // Leaving here keeps both table entries null, and the border step then draws nothing for this
    // position.
    if (!cellscript) {
        eng::Log::Warn("GribManager: the cell template has no CellObj");
        return;
    }
    cellscript->CellCode = type;
    cellscript->cell = SetCell(type, x, y);
    // Pictures count from 0 and types from 1, so a plain cell shows picture 0.
    cellscript->SetSprite(cellscript->cell.CellType - 1);
    GribCell[x][y] = ObjTmp;
    GribCellObj[x][y] = cellscript;
}

// Splits a level code into type and effect by its decimal digits. Code 3 is type 3 without effect;
// code 25 is type 2 with effect 5, which is ice; code 14 is a plain cell with effect 4, a lock.
// The position is simply the column and row.
Cell GribManager::SetCell(int type, int x, int y)
{
    Cell decoded;
    if (type < FIRST_EFFECT_CODE) {
        // For the codes from 0 to 10 that come here this is just the last digit, so 10 gives type
        // 0.
        decoded.CellType = (type % (DIGIT * DIGIT)) % DIGIT;
        decoded.CellEffect = 0;
    } else {
        decoded.CellType = type / DIGIT;
        decoded.CellEffect = type % DIGIT;
    }
    decoded.CellPosition = {static_cast<float>(x), static_cast<float>(y)};
    return decoded;
}

void GribManager::EffectCrash(const BoardGrid<int32_t>& map)
{
    EffectSpawner* effects = EffectSpawner::effect;
    if (!effects) {
        return;
    }
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (map[x][y] > LevelFile::HOLE) {
                // The holder made with the cells is never used again.
                Replace(effects->JewelCrashArray[x][y], effects->JewelCash({static_cast<float>(x), static_cast<float>(y)}));
            }
        }
    }
}

// Searches from the top row down, so the first lock found is the highest. The answer is -1, below
// every real row, when the column has none.
int GribManager::HighestLockRow(int x) const
{
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        const CellObj* at = CellAt(x, y);
        if (at && at->cell.CellEffect == Cell::LOCK) {
            return y;
        }
    }
    return -1;
}

// Beyond the edge counts as open, so cells on the rim get a border: left(0, 4) asks about column
// -1 and is true. The bounds test comes first because Map must not be indexed outside the board.
bool GribManager::OpenAt(int x, int y) const
{
    return !InsideBoard(x, y) || Map[x][y] <= LevelFile::HOLE;
}

bool GribManager::left(int x, int y) const
{
    return OpenAt(x - 1, y);
}

bool GribManager::right(int x, int y) const
{
    return OpenAt(x + 1, y);
}

// Rows grow upwards, so the row above is y + 1.
bool GribManager::top(int x, int y) const
{
    return OpenAt(x, y + 1);
}

bool GribManager::bot(int x, int y) const
{
    return OpenAt(x, y - 1);
}

bool GribManager::topleft(int x, int y) const
{
    return OpenAt(x - 1, y + 1);
}

bool GribManager::topright(int x, int y) const
{
    return OpenAt(x + 1, y + 1);
}

bool GribManager::botleft(int x, int y) const
{
    return OpenAt(x - 1, y - 1);
}

bool GribManager::botright(int x, int y) const
{
    return OpenAt(x + 1, y - 1);
}

// Cells draw their straight edges and outer corners, while holes draw the inner corners where
// cells meet around them. The map passed in has to match the Map member, since both are read here.
void GribManager::BorderCreate(const BoardGrid<int32_t>& map)
{
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (map[x][y] <= LevelFile::HOLE) {
                boderInChecker(map, x, y);
                continue;
            }
            eng::SceneObject* cellObject = GribCell[x][y];
            borderins(cellObject, left(x, y), right(x, y), top(x, y), bot(x, y));
            CornerOutChecker(cellObject, topleft(x, y), topright(x, y), botleft(x, y), botright(x, y), x, y);
        }
    }
}

void GribManager::PlacePiece(const eng::Template& piece, eng::Vec2 anchor)
{
    if (!piece) {
        return;
    }
    eng::World& world = eng::Engine::Current().GetWorld();
    ObjTmp = &world.Instantiate(piece, BorderParent);
    // The template's own position is its offset from the anchor, so the anchor is added to it
    // instead of replacing it.
    ObjTmp->SetLocalPosition(ObjTmp->LocalPosition() + eng::Vec3{anchor.x, anchor.y, 0});
}

void GribManager::borderins(eng::SceneObject* cellObject, bool l, bool r, bool t, bool b)
{
    if (!cellObject) {
        return;
    }
    const eng::Vec2 anchor = cellObject->LocalPosition().XY();
    const std::array<std::pair<bool, int>, 4> edges = {
        {{l, EDGE_LEFT}, {r, EDGE_RIGHT}, {t, EDGE_TOP}, {b, EDGE_BOTTOM}}};
    for (const auto& [open, edge] : edges) {
        if (open) {
            PlacePiece(border[static_cast<size_t>(edge)], anchor);
        }
    }
}

// An outer corner needs both sides next to it and the diagonal to be open. The cell at (0, 8) gets
// its top left piece because all three lie off the board; with a cell above it, (0, 4) gets none
// there.
void GribManager::CornerOutChecker(eng::SceneObject* cellObject, bool tl, bool tr, bool bl, bool br, int x, int y)
{
    if (!cellObject) {
        return;
    }
    const eng::Vec2 anchor = cellObject->LocalPosition().XY();
    const std::array<std::pair<bool, int>, 4> corners = {{{top(x, y) && tl && left(x, y), CORNER_TOP_LEFT},
        {top(x, y) && tr && right(x, y), CORNER_TOP_RIGHT}, {bot(x, y) && bl && left(x, y), CORNER_BOT_LEFT},
        {bot(x, y) && br && right(x, y), CORNER_BOT_RIGHT}}};
    for (const auto& [needed, piece] : corners) {
        if (needed) {
            PlacePiece(corner[static_cast<size_t>(piece)], anchor);
        }
    }
}

// Draws the corners where a hole has cells on two sides that meet. For a hole at (3, 4) with cells
// at (2, 4) and (3, 3), the left-below piece goes to anchor (2, 3). The diagonal cell is not
// looked at.
void GribManager::boderInChecker(const BoardGrid<int32_t>& map, int x, int y)
{
    // Off the board counts as no cell, so a hole on the rim gets no inner corner towards the
    // outside.
    const auto hasCell = [&map](int cx, int cy) { return InsideBoard(cx, cy) && map[cx][cy] > LevelFile::HOLE; };
    struct Inner {
        int piece;
        int sideX;
        int sideY;
        int anchorX;
        int anchorY;
    };
    // The anchor is the lower-left position of the 2 x 2 block around the corner.
    const std::array<Inner, 4> inners = {{{INNER_LEFT_BELOW, -1, -1, x - 1, y - 1},
        {INNER_LEFT_ABOVE, -1, 1, x - 1, y}, {INNER_RIGHT_BELOW, 1, -1, x, y - 1},
        {INNER_RIGHT_ABOVE, 1, 1, x, y}}};
    for (const Inner& inner : inners) {
        if (hasCell(x + inner.sideX, y) && hasCell(x, y + inner.sideY)) {
            PlacePiece(corner[static_cast<size_t>(inner.piece)],
                {static_cast<float>(inner.anchorX), static_cast<float>(inner.anchorY)});
        }
    }
}

} // namespace glimmerix
