// Builds the art sheet screen ("ArtSheet"): every picture of the art catalogue in a labelled grid.
// Registered by Screens.cpp; the launcher opens it for --art-sheet.

#include "layouts/ArtSheetLayout.hpp"

#include "art/catalog/SpriteCatalog.hpp"
#include "engine/Camera.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Text.hpp"
#include "engine/UiRect.hpp"
#include "engine/World.hpp"

#include <algorithm>
#include <string>

namespace glimmerix {

namespace {

constexpr eng::Color BACKDROP{0.11f, 0.10f, 0.18f, 1};
constexpr eng::Color TILE{0.22f, 0.20f, 0.33f, 1};
constexpr eng::Color LABEL{0.92f, 0.92f, 0.98f, 1};
constexpr eng::Color TITLE{1.0f, 0.88f, 0.55f, 1};
constexpr float GAP = 2;
constexpr float LABEL_HEIGHT = 11;
constexpr float MAX_LABEL_SIZE = 8.5f;
// DejaVu Sans Bold glyphs average about this much of the font size in width.
constexpr float GLYPH_WIDTH = 0.7f;
constexpr float TITLE_SIZE = 18;

// The offset is taken from the parent's origin, so a child of a tile is placed relative to that
// tile's centre and not to the sheet.
eng::SceneObject& AddUi(eng::World& world, eng::SceneObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size)
{
    eng::SceneObject& object = world.Create(name, &parent);
    object.SetLocalPosition({at.x, at.y, 0});
    object.AddComponent<eng::UiRect>(size);
    return object;
}

void AddSlot(eng::World& world, eng::SceneObject& sheet, const art::SpriteInfo& info, eng::Vec2 centre, eng::Vec2 slot)
{
    // Each tile is smaller than its slot by one GAP, which leaves 2 units of backdrop between
    // neighbouring tiles.
    eng::SceneObject& tile = AddUi(world, sheet, "Tile", centre, {slot.x - GAP, slot.y - GAP});
    tile.AddComponent<eng::Image>().color = TILE;

    // The picture fits the space above the label, keeping its proportions.
    const eng::Vec2 box{slot.x - 3 * GAP, slot.y - LABEL_HEIGHT - 3 * GAP};
    // The smaller ratio wins, so neither side overflows: a 160 by 60 picture in an 80 by 60 box
    // has ratios 0.5 and 1 and is drawn at 80 by 30.
    const float fit = std::min(box.x / info.width, box.y / info.height);
    eng::SceneObject& picture = AddUi(world, tile, "Picture", {0, LABEL_HEIGHT / 2},
                                      {info.width * fit, info.height * fit});
    picture.AddComponent<eng::Image>().sprite = info.name;

    // The label hugs the tile's bottom edge. With a slot 60 high it is centred at -22.5 and spans
    // -28 to -17, while the tile ends at -29 and the picture's box starts at -16.
    eng::SceneObject& label = AddUi(world, tile, "Label", {0, (LABEL_HEIGHT - slot.y) / 2 + GAP}, {slot.x, LABEL_HEIGHT});
    auto& text = label.AddComponent<eng::Text>();
    text.text = info.name;
    text.color = LABEL;
    // Estimates the font size at which the name just fills the slot. In a slot 60 wide, 20 letters
    // give 58 / 14, about 4.1, while 5 letters give about 16.6 and are held to 8.5.
    const float fitting = (slot.x - GAP) / (GLYPH_WIDTH * static_cast<float>(info.name.size()));
    text.fontSize = std::min(MAX_LABEL_SIZE, fitting);
}

} // namespace

void ArtSheetLayout::Build()
{
    eng::World& world = eng::Engine::Current().GetWorld();
    eng::SceneObject& cameraObject = world.Create("Main Camera");
    cameraObject.SetLocalPosition({0, 0, -10});
    cameraObject.AddComponent<eng::Camera>().background = BACKDROP;

    eng::SceneObject& sheet = world.Create("ArtSheet");
    sheet.AddComponent<eng::Canvas>();

    const auto& sprites = art::Sprites();
    const int count = static_cast<int>(sprites.size());
    // Rounds up so that a partly filled last row still gets its space: 17 pictures in 8 columns
    // make 3 rows.
    const int rows = (count + COLUMNS - 1) / COLUMNS;
    const float width = eng::Canvas::REFERENCE_WIDTH;
    const float height = eng::Canvas::REFERENCE_HEIGHT;
    const eng::Vec2 slot{width / COLUMNS, (height - TITLE_HEIGHT) / static_cast<float>(rows)};

    eng::SceneObject& title = AddUi(world, sheet, "Title", {0, (height - TITLE_HEIGHT) / 2}, {width, TITLE_HEIGHT});
    auto& titleText = title.AddComponent<eng::Text>();
    titleText.text = "Glimmerix art: " + std::to_string(count) + " pictures";
    titleText.fontSize = TITLE_SIZE;
    titleText.color = TITLE;

    const float top = height / 2 - TITLE_HEIGHT;
    for (int i = 0; i < count; ++i) {
        const int column = i % COLUMNS;
        const int row = i / COLUMNS;
        // The origin is the canvas centre with y pointing up, so rows count downwards from the
        // title's lower edge. The half step lands on the slot's middle: at a width of 800, column
        // 0 is centred at -350.
        const eng::Vec2 centre{-width / 2 + slot.x * (static_cast<float>(column) + 0.5f),
                               top - slot.y * (static_cast<float>(row) + 0.5f)};
        AddSlot(world, sheet, sprites[static_cast<size_t>(i)], centre, slot);
    }
}

} // namespace glimmerix
