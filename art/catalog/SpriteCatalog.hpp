#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimmerix::art {

// Canvas units (reference pixels) per world unit: the camera shows 10 world
// units on the 800 units of the reference screen's height.
inline constexpr float WORLD_UNIT = 80;

enum class SpriteKind {
    Jewel,
    MulticolorJewel,
    StarJewel,
    Cell,
    CellOverlay,
    FrameEdge,
    FrameOuterCorner,
    FrameInnerCorner,
    Effect,
    Panel,
    Button,
    Bar,
    Booster,
    Pointer,
    Background,
    MapButton,
    MapStar,
    MapMarker,
    MapTrail,
    MapBend,
    Boss,
    Character,
    CrackedGlass,
};

enum class EffectArt { Crash, Blast, Arrow, ScoreBack, MiniStar, Clock, Lightning, Glow, IceBreak, LockBreak, Shot, Selection };

enum class ButtonArt {
    Play,
    Pause,
    Resume,
    Restart,
    Home,
    Next,
    Close,
    MusicOn,
    MusicOff,
    SoundOn,
    SoundOff,
    Share,
    Wide,
};

// Bars come in pairs: the track (even variant) and its fill (odd variant).
enum class BarArt { Clock, Energy, Health, Loading };

enum class BoosterArt { Multicolor, Row, ExtraTime };

enum class PointerArt { Hand, HintArrow, KeyCursor };

enum class MapButtonArt { Locked, Open, Starred };

enum class CellOverlayArt { Lock, Ice };

enum class PanelArt { Panel, Ribbon };

enum class CharacterArt { Medallion, Halo, Friend, Companion };

// One picture the art module can draw. `variant` says which one of its kind
// (a jewel colour, an EffectArt, a frame piece index…). The reference size is
// the size in canvas units at which the picture is usually shown; the window
// draws it at that size times the display's pixel scale. Pictures with a
// `slice` keep that many units at each border unstretched (panels, bars).
// `detail` is the share of display pixels actually drawn: smooth, large
// pictures (backgrounds) are drawn at half resolution and scaled up.
struct SpriteInfo {
    std::string name;
    SpriteKind kind;
    int variant;
    float width;
    float height;
    float slice = 0;
    float detail = 1;
};

const std::vector<SpriteInfo>& Sprites();
std::vector<std::string> SpriteNames();
// nullptr for a name that is not in the catalogue.
const SpriteInfo* FindSprite(std::string_view name);
std::string_view KindLabel(SpriteKind kind);

// The names of the pictures the layouts pick by index.
std::string JewelSprite(int colour);
std::string CellSprite(int cellType);
std::string BackgroundSprite(int index);
std::string BarFillSprite(std::string_view track);

} // namespace glimmerix::art
