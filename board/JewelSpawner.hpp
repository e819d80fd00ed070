#pragma once

#include "board/BoardGrid.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Routine.hpp"
#include "engine/World.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace glimmerix {

class JewelObj;

// Owns the jewels on the board: the two tables of what stands where, the
// creation of every kind of jewel and the first filling without lines.
class JewelSpawner : public eng::Behaviour {
public:
    // Tuning
    static constexpr int MAP_COLOURS = 6;
    static constexpr int CLASSIC_COLOURS = 7;
    // After this many rejected draws a position takes colour 0.
    static constexpr int MAX_COLOUR_DRAWS = 101;
    static constexpr int FALLBACK_COLOUR = 0;
    // A layout that admits no move keeps its last filling after this many.
    static constexpr int MAX_FILLINGS = 100;
    // The reshuffled board shows this long before touches come back.
    static constexpr double RESPAWN_SHOW_TIME = 0.75;
    static constexpr float JEWEL_DEPTH = 0;

    // Wired by the layout
    eng::SceneObject* JewelParent = nullptr;
    eng::Template JewelObject;
    // The picture of each colour, indexed by kind.
    std::vector<std::string> JewelSprite;
    eng::Template Star;
    eng::SceneObject* StarEffect = nullptr;
    eng::Template JewelColor;

    // State
    static inline JewelSpawner* spawn = nullptr;
    // Both tables always agree: nothing in both, or the object and its behaviour.
    BoardGrid<eng::SceneObject*> JewelGrib{};
    BoardGrid<JewelObj*> JewelGribScript{};
    eng::SceneObject* ObjTmp = nullptr;
    JewelObj* JewelScript = nullptr;

    // Operations
    void Awake() override;
    void OnDestroy() override;

    void JewelMapCreate(const BoardGrid<int32_t>& Map);
    eng::SceneObject* RJewelInstantiate(int x, int y);
    int randomjewel(int x, int y);
    eng::SceneObject* JewelInstantiate(int x, int y);
    void EnableAllJewel();
    void RemakeGrib();
    // The reshuffle: every jewel but the star made anew until a move exists.
    eng::Routine Respawn();
    eng::SceneObject* SpawnJewelPower(int type, int power, eng::Vec3 pos);
    void SpawnStar(eng::Vec2 pos);

    // Draws until a colour is not rejected, at most MAX_COLOUR_DRAWS times.
    template <class Rejects, class Draw>
    static int PickColour(Rejects&& rejects, Draw&& draw)
    {
        for (int tries = 0; tries < MAX_COLOUR_DRAWS; ++tries) {
            const int colour = draw();
            if (!rejects(colour)) {
                return colour;
            }
        }
        return FALLBACK_COLOUR;
    }
    // Six colours on the map, seven in the classic mode.
    static int ColourCount();

    JewelObj* JewelAt(int x, int y) const { return InsideBoard(x, y) ? JewelGribScript[x][y] : nullptr; }
    JewelObj* JewelAt(BoardSpot at) const { return JewelAt(at.x, at.y); }
    // Clears every entry that still names this jewel (a jewel removed
    // without going through the tables counts as none).
    void Forget(const JewelObj* jewel);

private:
    // Fills, and clears and fills again, until the board has a move.
    void FillUntilMove(const BoardGrid<int32_t>& Map);
    void Fill(const BoardGrid<int32_t>& Map);
    bool CompletesLine(int x, int y, int colour) const;
    bool SameKind(int x, int y, int colour) const;
    JewelObj* Place(eng::SceneObject& object, int x, int y);
    void SetPicture(JewelObj& jewel, int colour) const;
    void Paint(JewelObj& jewel, int colour, int x, int y);
    void Clear(int x, int y);
};

} // namespace glimmerix
