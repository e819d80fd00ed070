#pragma once

#include "board/BoardGrid.hpp"
#include "board/Cell.hpp"
#include "engine/Behaviour.hpp"
#include "engine/World.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimmerix {

class CellObj;

// Reads the level file and builds the grid of cells, then hands the codes
// to the jewel spawner.
class GribManager : public eng::Behaviour {
public:
    // Tuning
    static constexpr const char* MAP_FOLDER = "Maps/";
    // Every level's clock.
    static constexpr int32_t LEVEL_TIME = 270;
    // The cells and crash holders settle this long before the jewels come.
    static constexpr double JEWELS_DELAY = 1.0;
    static constexpr float CELL_DEPTH = 0;

    // The frame around the cells: edges indexed bottom, top, left, right;
    // corners indexed outer top-left, top-right, bottom-left, bottom-right,
    // then inner (a hole with cells) left and above, right and above, left
    // and below, right and below. Each template's own local position puts
    // the piece on its side or corner of the anchor.
    static constexpr int EDGE_BOTTOM = 0;
    static constexpr int EDGE_TOP = 1;
    static constexpr int EDGE_LEFT = 2;
    static constexpr int EDGE_RIGHT = 3;
    static constexpr int CORNER_TOP_LEFT = 0;
    static constexpr int CORNER_TOP_RIGHT = 1;
    static constexpr int CORNER_BOT_LEFT = 2;
    static constexpr int CORNER_BOT_RIGHT = 3;
    static constexpr int INNER_LEFT_ABOVE = 4;
    static constexpr int INNER_RIGHT_ABOVE = 5;
    static constexpr int INNER_LEFT_BELOW = 6;
    static constexpr int INNER_RIGHT_BELOW = 7;

    // Wired by the layout
    eng::SceneObject* GribParent = nullptr;
    eng::Template CellPrefab;
    // Entry type - 1 is the picture of a cell of that type; entry e is the
    // overlay picture of effect e.
    std::vector<std::string> CellSprite;
    std::array<eng::Template, 4> border{};
    std::array<eng::Template, 8> corner{};
    eng::SceneObject* BorderParent = nullptr;

    // State
    static inline GribManager* cell = nullptr;
    BoardGrid<eng::SceneObject*> GribCell{};
    BoardGrid<CellObj*> GribCellObj{};
    BoardGrid<int32_t> Map{};
    eng::SceneObject* ObjTmp = nullptr;
    CellObj* cellscript = nullptr;
    // The level file could not be played; nothing was built.
    bool MapLoadFailed = false;

    // Operations
    void Awake() override;
    void OnDestroy() override;

    eng::Routine GribMapCreate(std::string MapName);
    // The codes of the level, or none (with one log line) when its file is
    // missing or broken. Sets the level's clock and boss parameters.
    std::optional<BoardGrid<int32_t>> MapReader(const std::string& mapName);
    void GribCreate(const BoardGrid<int32_t>& map);
    void CellInstantiate(int x, int y, int type);
    static Cell SetCell(int type, int x, int y);
    void EffectCrash(const BoardGrid<int32_t>& map);

    // Draws the whole frame once, from the level codes in Map.
    void BorderCreate(const BoardGrid<int32_t>& map);
    // Whether that side of (x, y) borders a hole or the outside.
    bool left(int x, int y) const;
    bool right(int x, int y) const;
    bool top(int x, int y) const;
    bool bot(int x, int y) const;
    bool topleft(int x, int y) const;
    bool topright(int x, int y) const;
    bool botleft(int x, int y) const;
    bool botright(int x, int y) const;
    void borderins(eng::SceneObject* cellObject, bool l, bool r, bool t, bool b);
    void CornerOutChecker(eng::SceneObject* cellObject, bool tl, bool tr, bool bl, bool br, int x, int y);
    void boderInChecker(const BoardGrid<int32_t>& map, int x, int y);

    CellObj* CellAt(int x, int y) const { return InsideBoard(x, y) ? GribCellObj[x][y] : nullptr; }
    // The highest locked row of a column, -1 when it has no lock.
    int HighestLockRow(int x) const;

private:
    bool OpenAt(int x, int y) const;
    void PlacePiece(const eng::Template& piece, eng::Vec2 anchor);
};

} // namespace glimmerix
