#pragma once

#include "board/BoardGrid.hpp"
#include "board/Cell.hpp"
#include "engine/Behaviour.hpp"
#include "engine/World.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CellObj;

// Reads the level file and builds the grid of cells, then hands the codes
// to the jewel spawner.
class GribManager : public eng::Behaviour {
public:
    static constexpr const char* MAP_FOLDER = "Maps/";
    // Every level's clock.
    static constexpr int32_t LEVEL_TIME = 270;
    // The cells and crash holders settle this long before the jewels come.
    static constexpr double JEWELS_DELAY = 1.0;
    static constexpr float CELL_DEPTH = 0;

    static inline GribManager* cell = nullptr;

    BoardGrid<eng::SceneObject*> GribCell{};
    BoardGrid<CellObj*> GribCellObj{};
    eng::SceneObject* GribParent = nullptr;
    eng::Template CellPrefab;
    // Entry type - 1 is the picture of a cell of that type; entry e is the
    // overlay picture of effect e.
    std::vector<std::string> CellSprite;
    BoardGrid<int32_t> Map{};
    eng::SceneObject* ObjTmp = nullptr;
    CellObj* cellscript = nullptr;
    // The level file could not be played; nothing was built.
    bool MapLoadFailed = false;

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

    CellObj* CellAt(int x, int y) const { return InsideBoard(x, y) ? GribCellObj[x][y] : nullptr; }
    // The highest locked row of a column, -1 when it has no lock.
    int HighestLockRow(int x) const;
};
