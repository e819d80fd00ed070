/*
 * Fills the board with jewels, refills it on a reshuffle, and places power jewels and the star.
 * New objects go through Place, which writes both tables together, and removals go through Clear
 * so the two stay in step. A filling runs column by column from the bottom up, and the colour
 * choice depends on that order. The star is known by the controller's handle rather than by its
 * type, which is how it survives a reshuffle.
 */
#include "board/JewelSpawner.hpp"

#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/Supporter.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Log.hpp"
#include "engine/PublishedInstance.hpp"
#include "engine/Random.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/World.hpp"
#include "play/GameController.hpp"
#include "play/PlayQueries.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Timer.hpp"

#include <algorithm>

namespace glimmerix {

namespace {

constexpr const char* STAR_NAME = "JewelStar";
// Two equal neighbours plus the new jewel make a line of three.
constexpr int LINE_NEIGHBOURS = 2;

eng::Vec3 BoardPoint(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y), JewelSpawner::JEWEL_DEPTH};
}

// Compares against the controller's own star, so without a controller no jewel counts as the star.
bool IsStar(const JewelObj* jewel)
{
    const GameController* controller = GameController::action;
    return controller && jewel && controller->JewelStar.Get() == jewel;
}

} // namespace

void JewelSpawner::Awake()
{
    eng::Publish(spawn, *this);
}

void JewelSpawner::OnDestroy()
{
    eng::ForgetInstance(spawn, *this);
}

int JewelSpawner::ColourCount()
{
    return MapMode() ? MAP_COLOURS : CLASSIC_COLOURS;
}

// Searches the whole board instead of trusting the jewel's recorded position, which may differ
// from where it is listed.
void JewelSpawner::Forget(const JewelObj* jewel)
{
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (JewelGribScript[x][y] == jewel) {
                Clear(x, y);
            }
        }
    }
}

void JewelSpawner::Clear(int x, int y)
{
    JewelGrib[x][y] = nullptr;
    JewelGribScript[x][y] = nullptr;
}

// Empties the tables without destroying what they named, unlike RemakeGrib.
void JewelSpawner::JewelMapCreate(const BoardGrid<int32_t>& Map)
{
    JewelGrib = {};
    JewelGribScript = {};
    FillUntilMove(Map);
}

// The new jewels start at zero scale, so EnableAllJewel has to follow the filling to make them
// appear. The two notices are hidden only after the board has been on show for 0.75 seconds.
eng::Routine JewelSpawner::Respawn()
{
    RemakeGrib();
    if (const GribManager* grid = GribManager::cell) {
        FillUntilMove(grid->Map);
    }
    EnableAllJewel();
    co_await eng::WaitSeconds(RESPAWN_SHOW_TIME);
    if (Timer* clock = Timer::timer) {
        for (eng::SceneObject* shown : {clock->NoSelect, clock->Nomove}) {
            if (shown) {
                shown->SetActive(false);
            }
        }
    }
}

// Without a Supporter the first filling stands unchecked. The limit is tested before RemakeGrib,
// so giving up after filling 100 leaves a full board rather than an empty one.
void JewelSpawner::FillUntilMove(const BoardGrid<int32_t>& Map)
{
    for (int filling = 1;; ++filling) {
        Fill(Map);
        if (!Supporter::sp || Supporter::sp->HasMove()) {
            return;
        }
        if (filling == MAX_FILLINGS) {
            eng::Log::Warn("JewelSpawner: no move after " + std::to_string(MAX_FILLINGS)
                           + " fillings of the board; keeping the last one");
            return;
        }
        RemakeGrib();
    }
}

// With the highest lock of a column in row 3, filling starts at row 3, so the locked cell gets a
// jewel and rows 0 to 2 stay empty. A column without a lock reports -1, which is raised to row 0.
// Codes of zero or below get no jewel.
void JewelSpawner::Fill(const BoardGrid<int32_t>& Map)
{
    const GribManager* grid = GribManager::cell;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        // Cells below the highest lock of a column start empty.
        const int start = grid ? std::max(grid->HighestLockRow(x), 0) : 0;
        for (int y = start; y < BOARD_ROWS; ++y) {
            // The star keeps its place through a reshuffle.
            if (Map[x][y] > 0 && !JewelGribScript[x][y]) {
                RJewelInstantiate(x, y);
            }
        }
    }
}

// Overwrites the entry without destroying what it named, so an occupied cell must be cleared
// first. An object without a JewelObj is destroyed, both entries are left null, and callers must
// stop on the null result.
JewelObj* JewelSpawner::Place(eng::SceneObject& object, int x, int y)
{
    ObjTmp = &object;
    JewelScript = object.GetComponent<JewelObj>();
    JewelGrib[x][y] = JewelScript ? &object : nullptr;
    JewelGribScript[x][y] = JewelScript;
    if (!JewelScript) {
        eng::Log::Warn("JewelSpawner: the jewel template has no JewelObj");
        TheWorld().Destroy(&object);
    }
    return JewelScript;
}

// A colour without a picture leaves the current one in place.
void JewelSpawner::SetPicture(JewelObj& jewel, int colour) const
{
    if (jewel.render && colour >= 0 && static_cast<size_t>(colour) < JewelSprite.size()) {
        jewel.render->sprite = JewelSprite[static_cast<size_t>(colour)];
    }
}

// The power is not touched and stays as the template has it.
void JewelSpawner::Paint(JewelObj& jewel, int colour, int x, int y)
{
    SetPicture(jewel, colour);
    jewel.jewel.JewelPosition = {static_cast<float>(x), static_cast<float>(y)};
    jewel.jewel.JewelType = colour;
}

eng::SceneObject* JewelSpawner::RJewelInstantiate(int x, int y)
{
    eng::SceneObject& object = TheWorld().Instantiate(JewelObject, JewelParent, BoardPoint(x, y));
    JewelObj* jewel = Place(object, x, y);
    if (!jewel) {
        return nullptr;
    }
    // Invisible until the appear animation.
    if (eng::SceneObject* visual = object.Child(0)) {
        visual->SetLocalScale({0, 0, 1});
    }
    Paint(*jewel, randomjewel(x, y), x, y);
    return &object;
}

bool JewelSpawner::SameKind(int x, int y, int colour) const
{
    const JewelObj* jewel = JewelAt(x, y);
    return jewel && jewel->jewel.JewelType == colour;
}

// Looks only left and down, because Fill has not yet placed colours to the right or above. With
// colour 4 at (0,0) and (1,0), colour 4 is refused at (2,0).
bool JewelSpawner::CompletesLine(int x, int y, int colour) const
{
    const bool row = x >= LINE_NEIGHBOURS && SameKind(x - 1, y, colour) && SameKind(x - 2, y, colour);
    const bool column = y >= LINE_NEIGHBOURS && SameKind(x, y - 1, colour) && SameKind(x, y - 2, colour);
    return row || column;
}

// The row and the column can each refuse one colour, so of six at least four remain and the
// fallback is very unlikely. The fallback itself is not checked for lines.
int JewelSpawner::randomjewel(int x, int y)
{
    const int colours = ColourCount();
    return PickColour([&](int colour) { return CompletesLine(x, y, colour); },
        [colours] { return eng::Random::Range(0, colours); });
}

// Unlike RJewelInstantiate, this keeps the local position the new object starts with as an offset,
// and draws the colour without a line check, so the jewel may complete a line where it lands.
eng::SceneObject* JewelSpawner::JewelInstantiate(int x, int y)
{
    eng::SceneObject& object = TheWorld().Instantiate(JewelObject, JewelParent);
    object.SetLocalPosition(object.LocalPosition() + BoardPoint(x, y));
    JewelObj* jewel = Place(object, x, y);
    if (!jewel) {
        return nullptr;
    }
    Paint(*jewel, eng::Random::Range(0, ColourCount()), x, y);
    return &object;
}

void JewelSpawner::EnableAllJewel()
{
    for (const auto& column : JewelGribScript) {
        for (JewelObj* jewel : column) {
            if (jewel && !IsStar(jewel)) {
                jewel->JewelEnable();
            }
        }
    }
}

void JewelSpawner::RemakeGrib()
{
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (JewelGrib[x][y] && !IsStar(JewelGribScript[x][y])) {
                // The pointer is saved because Clear wipes the entry. Clearing before destroying
                // lets the next Fill see the cell as free.
                eng::SceneObject* object = JewelGrib[x][y];
                Clear(x, y);
                TheWorld().Destroy(object);
            }
        }
    }
}

// Returns null when pos is off the board. Otherwise whatever stands there is replaced outright,
// without the cell hit, power or score of JewelObj::Destroy. The object is set on the exact cell,
// and only its depth comes from pos.
eng::SceneObject* JewelSpawner::SpawnJewelPower(int type, int power, eng::Vec3 pos)
{
    const auto [x, y] = SpotOf(pos.XY());
    if (!InsideBoard(x, y)) {
        return nullptr;
    }
    if (eng::SceneObject* old = JewelGrib[x][y]) {
        Clear(x, y);
        TheWorld().Destroy(old);
    }
    const bool colourBomb = type == Jewel::MULTICOLOR;
    eng::SceneObject& object = TheWorld().Instantiate(colourBomb ? JewelColor : JewelObject, JewelParent,
        {static_cast<float>(x), static_cast<float>(y), pos.z});
    JewelObj* jewel = Place(object, x, y);
    if (!jewel) {
        return nullptr;
    }
    if (jewel->render) {
        jewel->render->enabled = true;
    }
    // The multicolour jewel has its own template and keeps that picture.
    if (!colourBomb) {
        SetPicture(*jewel, type);
    }
    jewel->jewel.JewelPosition = {static_cast<float>(x), static_cast<float>(y)};
    jewel->jewel.JewelType = type;
    jewel->jewel.JewelPower = power;
    if (jewel->collider) {
        jewel->collider->enabled = false;
    }
    if (power == GameController::BOOM && EffectSpawner::effect) {
        EffectSpawner::effect->Enchant(object.Child(0));
    }
    return &object;
}

// Needs a controller, because its handle is what marks the jewel as the star. The table cell comes
// from SpotOf, while the object and its record keep pos as given.
void JewelSpawner::SpawnStar(eng::Vec2 pos)
{
    GameController* controller = GameController::action;
    if (!controller) {
        return;
    }
    if (controller->isBossLevel) {
        eng::Log::Write("Boss level no need to show star");
        return;
    }
    const auto [x, y] = SpotOf(pos);
    if (!InsideBoard(x, y)) {
        return;
    }
    if (JewelGribScript[x][y]) {
        eng::SceneObject* old = JewelGrib[x][y];
        Clear(x, y);
        TheWorld().Destroy(old);
    }
    eng::SceneObject& object = TheWorld().Instantiate(Star, JewelParent, {pos.x, pos.y, JEWEL_DEPTH});
    object.SetName(STAR_NAME);
    if (eng::SceneObject* picture = object.Child(0)) {
        picture->SetActive(false);
    }
    JewelObj* star = Place(object, x, y);
    if (!star) {
        return;
    }
    star->jewel.JewelPosition = pos;
    // Set only once Place has succeeded; from here on RemakeGrib and EnableAllJewel leave this
    // jewel alone.
    controller->JewelStar = star;
    if (StarEffect) {
        StarEffect->SetActive(true);
    }
}

} // namespace glimmerix
