/*
 * Builds the catalogue of every picture the art module can draw and answers lookups in it by name.
 * BuildCatalog passes one vector through the Add functions, each appending its group from short
 * tables; Sprites() keeps the finished list, and Index() maps each name to a position in it. A
 * picture's variant comes from its place in its table, so moving a row changes which picture an
 * art enum or index selects. The name builders at the end make strings for such lookups without
 * checking that the catalogue holds them.
 */
#include "art/catalog/SpriteCatalog.hpp"

#include "art/catalog/BossCatalog.hpp"
#include "art/catalog/FramePieces.hpp"
#include "art/catalog/MapRoad.hpp"

#include <string>
#include <unordered_map>

namespace glimmerix::art {

namespace {

// A board cell is one world unit wide, so a jewel is 80 by 80 canvas units. Cells, their overlays
// and some effects share the size and cover a cell exactly.
constexpr float JEWEL = WORLD_UNIT;
// The frame's thickness is given in world units; the product is the side of the square corner
// pieces in canvas units.
constexpr float FRAME = FRAME_THICKNESS * WORLD_UNIT;
constexpr float BUTTON = 96;
constexpr float BOOSTER = 88;
constexpr float MAP_BUTTON = 72;
// As large as the win panel shows them; the map draws them smaller.
constexpr float MAP_STAR = 110;
constexpr float BOSS = 88;

// At a pixel scale of 1, a 480 by 800 picture with this detail is drawn as 240 by 400 pixels and
// scaled up.
constexpr float SMOOTH_DETAIL = 0.5f;

// One row of a table given to AddAll, which supplies the kind and variant itself. A row that stops
// after the height has no unstretched border and is drawn at full detail.
struct Entry {
    const char* name;
    float width;
    float height;
    float slice = 0;
    float detail = 1;
};

// Numbers the rows upwards from firstVariant in the order written. Each call starts its own count,
// so splitting one kind over two calls needs a firstVariant on the second, or variants would
// repeat.
void AddAll(std::vector<SpriteInfo>& out, SpriteKind kind, std::initializer_list<Entry> entries, int firstVariant = 0)
{
    int variant = firstVariant;
    for (const Entry& e : entries) {
        out.push_back({e.name, kind, variant++, e.width, e.height, e.slice, e.detail});
    }
}

// For name arrays defined elsewhere whose pictures share one size. The variant is the array index,
// and slice and detail keep their defaults.
template <size_t N>
void AddSameSize(std::vector<SpriteInfo>& out, SpriteKind kind, const std::array<const char*, N>& names, float width,
                 float height)
{
    for (size_t i = 0; i < N; ++i) {
        out.push_back({names[i], kind, static_cast<int>(i), width, height});
    }
}

// The variants 0 to 6 equal the digits in the names, so a colour finds the same picture through
// its variant or through JewelSprite. A new colour belongs at the end of the first table to keep
// that true.
void AddJewels(std::vector<SpriteInfo>& out)
{
    AddAll(out, SpriteKind::Jewel,
           {{"jewel_0", JEWEL, JEWEL},
            {"jewel_1", JEWEL, JEWEL},
            {"jewel_2", JEWEL, JEWEL},
            {"jewel_3", JEWEL, JEWEL},
            {"jewel_4", JEWEL, JEWEL},
            {"jewel_5", JEWEL, JEWEL},
            {"jewel_6", JEWEL, JEWEL}});
    // The multicolor jewel and the star are kinds of their own, so both have variant 0 and stay
    // out of the colour numbering.
    AddAll(out, SpriteKind::MulticolorJewel, {{"jewel_multicolor", JEWEL, JEWEL}});
    AddAll(out, SpriteKind::StarJewel, {{"star", JEWEL, JEWEL}});
}

void AddBoard(std::vector<SpriteInfo>& out)
{
    // Cell types start at 1, so the variant is the type.
    AddAll(out, SpriteKind::Cell,
           {{"cell_1", JEWEL, JEWEL}, {"cell_2", JEWEL, JEWEL}, {"cell_3", JEWEL, JEWEL}, {"cell_4", JEWEL, JEWEL}}, 1);
    // The variant follows CellOverlayArt, 0 for the lock and 1 for the ice, not the 4 and 5 inside
    // the names.
    AddAll(out, SpriteKind::CellOverlay, {{"effect_4_lock", JEWEL, JEWEL}, {"effect_5_ice", JEWEL, JEWEL}});
    // Edge pieces carry their own sizes in world units, so each is converted here: a piece 1 unit
    // wide becomes 80 canvas units.
    for (int i = 0; i < static_cast<int>(FRAME_EDGES.size()); ++i) {
        const FramePiece& piece = FRAME_EDGES[static_cast<size_t>(i)];
        out.push_back({std::string(piece.sprite), SpriteKind::FrameEdge, i, piece.width * WORLD_UNIT,
                       piece.height * WORLD_UNIT});
    }
    for (int i = 0; i < static_cast<int>(FRAME_CORNERS.size()); ++i) {
        const FramePiece& piece = FRAME_CORNERS[static_cast<size_t>(i)];
        // Both corner kinds come from one array, and the variant stays the index in that array.
        // The inner corners therefore start at FIRST_INNER_CORNER, not at 0.
        const SpriteKind kind = i < FIRST_INNER_CORNER ? SpriteKind::FrameOuterCorner : SpriteKind::FrameInnerCorner;
        out.push_back({std::string(piece.sprite), kind, i, FRAME, FRAME});
    }
}

void AddEffects(std::vector<SpriteInfo>& out)
{
    // In EffectArt order.
    AddAll(out, SpriteKind::Effect,
           {{"effect_crash", 120, 120},
            {"effect_blast", 160, 160},
            {"effect_arrow", 240, 60},
            {"effect_score_back", 72, 36, 18},
            {"effect_mini_star", 32, 32},
            {"effect_clock", 36, 36},
            {"effect_lightning", JEWEL, JEWEL},
            {"effect_glow", 112, 112},
            {"effect_ice_break", 112, 112},
            {"effect_lock_break", 112, 112},
            {"effect_shot", 120, 40},
            {"effect_selection", JEWEL, JEWEL}});
}

void AddInterface(std::vector<SpriteInfo>& out)
{
    // The slice of 40 leaves 320 by 220 of the 400 by 300 panel to stretch. The ribbon's slice is
    // half its height, as for the bars, which keeps its ends whole and leaves no stretchable
    // height at this size.
    AddAll(out, SpriteKind::Panel, {{"panel", 400, 300, 40}, {"panel_ribbon", 320, 64, 32}});
    // In ButtonArt order.
    AddAll(out, SpriteKind::Button,
           {{"button_play", BUTTON, BUTTON},
            {"button_pause", BUTTON, BUTTON},
            {"button_resume", BUTTON, BUTTON},
            {"button_restart", BUTTON, BUTTON},
            {"button_home", BUTTON, BUTTON},
            {"button_next", BUTTON, BUTTON},
            {"button_close", BUTTON, BUTTON},
            {"button_music_on", BUTTON, BUTTON},
            {"button_music_off", BUTTON, BUTTON},
            {"button_sound_on", BUTTON, BUTTON},
            {"button_sound_off", BUTTON, BUTTON},
            {"button_share", BUTTON, BUTTON},
            {"button_wide", 200, 72, 36}});
    // Track then fill of each BarArt.
    AddAll(out, SpriteKind::Bar,
           {{"bar_clock", 360, 28, 14},
            {"bar_clock_fill", 360, 28, 14},
            {"bar_energy", 200, 24, 12},
            {"bar_energy_fill", 200, 24, 12},
            {"bar_health", 300, 28, 14},
            {"bar_health_fill", 300, 28, 14},
            {"bar_loading", 360, 28, 14},
            {"bar_loading_fill", 360, 28, 14}});
    // In BoosterArt order; the pointers below follow PointerArt in the same way.
    AddAll(out, SpriteKind::Booster,
           {{"booster_multicolor", BOOSTER, BOOSTER}, {"booster_row", BOOSTER, BOOSTER}, {"booster_time", BOOSTER, BOOSTER}});
    AddAll(out, SpriteKind::Pointer, {{"hand", 72, 88}, {"hint_arrow", 48, 64}, {"key_cursor", JEWEL, JEWEL}});
}

void AddScreens(std::vector<SpriteInfo>& out)
{
    // Backgrounds fill the whole 480 by 800 reference screen. The 0 for the slice has to be
    // written out because detail comes after it.
    AddAll(out, SpriteKind::Background,
           {{"background_0", 480, 800, 0, SMOOTH_DETAIL},
            {"background_1", 480, 800, 0, SMOOTH_DETAIL},
            {"background_2", 480, 800, 0, SMOOTH_DETAIL},
            {"background_3", 480, 800, 0, SMOOTH_DETAIL}});
    AddAll(out, SpriteKind::MapButton,
           {{"map_button_locked", MAP_BUTTON, MAP_BUTTON},
            {"map_button_open", MAP_BUTTON, MAP_BUTTON},
            {"map_button_starred", MAP_BUTTON, MAP_BUTTON}});
    AddAll(out, SpriteKind::MapStar, {{"star_earned", MAP_STAR, MAP_STAR}, {"star_empty", MAP_STAR, MAP_STAR}});
    AddAll(out, SpriteKind::MapMarker, {{"map_marker", 64, 80}});
    // The variant is the number of walked stretches of a trail, or whether a bend is walked.
    AddSameSize(out, SpriteKind::MapTrail, TRAILS, TRAIL_LENGTH * WORLD_UNIT, ROAD_HEIGHT * WORLD_UNIT);
    AddSameSize(out, SpriteKind::MapBend, BENDS, BEND_WIDTH * WORLD_UNIT, BEND_HEIGHT * WORLD_UNIT);
}

void AddCharacters(std::vector<SpriteInfo>& out)
{
    // A boss's variant is its index in BOSSES, so the order there decides it.
    for (size_t i = 0; i < BOSSES.size(); ++i) {
        out.push_back({BOSSES[i].sprite, SpriteKind::Boss, static_cast<int>(i), BOSS, BOSS});
    }
    // In CharacterArt order.
    AddAll(out, SpriteKind::Character,
           {{"character_medallion", 156, 160},
            {"boss_halo", 120, 120},
            {"character_friend", 80, 80},
            {"character_companion", 40, 40}});
    AddAll(out, SpriteKind::CrackedGlass, {{"cracked_glass", 480, 800, 0, SMOOTH_DETAIL}});
}

// The order of these calls is the order of Sprites(), and so of SpriteNames(). Lookups by name
// don't depend on it, because Index() is made from the finished list.
std::vector<SpriteInfo> BuildCatalog()
{
    std::vector<SpriteInfo> sprites;
    AddJewels(sprites);
    AddBoard(sprites);
    AddEffects(sprites);
    AddInterface(sprites);
    AddScreens(sprites);
    AddCharacters(sprites);
    return sprites;
}

// The is_transparent tag, together with std::equal_to<>, lets find() take a string_view without
// building a temporary std::string. That works because a string and a view of the same text hash
// alike.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Maps names to positions in Sprites(), built on the first lookup. Calling Sprites() inside the
// initialiser makes sure the catalogue is complete before it is indexed.
const std::unordered_map<std::string, size_t, NameHash, std::equal_to<>>& Index()
{
    static const auto index = [] {
        std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> byName;
        const auto& sprites = Sprites();
        for (size_t i = 0; i < sprites.size(); ++i) {
            // emplace leaves an existing key alone, so if a name occurred twice the first picture
            // would be found.
            byName.emplace(sprites[i].name, i);
        }
        return byName;
    }();
    return index;
}

} // namespace

// Built on the first call and constant afterwards, so references and pointers into the list stay
// valid while the program runs. The language makes this first initialisation safe across threads.
const std::vector<SpriteInfo>& Sprites()
{
    static const std::vector<SpriteInfo> sprites = BuildCatalog();
    return sprites;
}

std::vector<std::string> SpriteNames()
{
    std::vector<std::string> names;
    for (const SpriteInfo& info : Sprites()) {
        names.push_back(info.name);
    }
    return names;
}

// The result points into the vector held by Sprites(), so the caller must not delete it.
const SpriteInfo* FindSprite(std::string_view name)
{
    const auto& index = Index();
    const auto it = index.find(name);
    return it == index.end() ? nullptr : &Sprites()[it->second];
}

// The returned views refer to string literals and never expire. The switch has no default, which
// lets a compiler warn when a new kind lacks a label; the last return serves values outside the
// enum.
std::string_view KindLabel(SpriteKind kind)
{
    switch (kind) {
    case SpriteKind::Jewel: return "Jewels";
    case SpriteKind::MulticolorJewel: return "Multicolor jewel";
    case SpriteKind::StarJewel: return "Star";
    case SpriteKind::Cell: return "Cells";
    case SpriteKind::CellOverlay: return "Cell overlays";
    case SpriteKind::FrameEdge: return "Frame edges";
    case SpriteKind::FrameOuterCorner: return "Frame outer corners";
    case SpriteKind::FrameInnerCorner: return "Frame inner corners";
    case SpriteKind::Effect: return "Effects";
    case SpriteKind::Panel: return "Panels";
    case SpriteKind::Button: return "Buttons";
    case SpriteKind::Bar: return "Bars";
    case SpriteKind::Booster: return "Boosters";
    case SpriteKind::Pointer: return "Pointers";
    case SpriteKind::Background: return "Backgrounds";
    case SpriteKind::MapButton: return "Map buttons";
    case SpriteKind::MapStar: return "Map stars";
    case SpriteKind::MapMarker: return "Map marker";
    case SpriteKind::MapTrail: return "Map trail";
    case SpriteKind::MapBend: return "Map bend";
    case SpriteKind::Boss: return "Bosses";
    case SpriteKind::Character: return "Characters";
    case SpriteKind::CrackedGlass: return "Cracked glass";
    }
    return "";
}

// The colour isn't range-checked: 3 gives "jewel_3", while 7 gives a name for which FindSprite
// returns nullptr.
std::string JewelSprite(int colour)
{
    return "jewel_" + std::to_string(colour);
}

// Cell types count from 1, so 1 to 4 name catalogue pictures and 0 does not.
std::string CellSprite(int cellType)
{
    return "cell_" + std::to_string(cellType);
}

std::string BackgroundSprite(int index)
{
    return "background_" + std::to_string(index);
}

// Relies on each fill being named after its track: "bar_clock" gives "bar_clock_fill".
std::string BarFillSprite(std::string_view track)
{
    return std::string(track) + "_fill";
}

} // namespace glimmerix::art
