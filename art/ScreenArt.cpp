/*
 * Paints the level backgrounds and the pieces of the level map: buttons, stars, the marker and the
 * road. A background is built up in layers, from the sky gradient through light rays and scattered
 * discs to the dark bands. The straight and the bent road pieces lay their own paths but share
 * StrokeRoad, so both look alike. Map sizes come from the shared road constants, so the pieces
 * line up only while these agree with the pictures' sizes.
 */
#include "art/ScreenArt.hpp"

#include "art/Icons.hpp"
#include "art/Pen.hpp"
#include "art/catalog/MapRoad.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace glimmerix::art {

namespace {

constexpr int BOKEH = 16;

// Colours as 0xRRGGBB. The first three make the sky from top to bottom; light tints the rays,
// discs and sparkles.
struct Backdrop {
    unsigned top;
    unsigned middle;
    unsigned bottom;
    unsigned light;
};

// Calm gradients, one per level group: dusk violet, lagoon, sunset, night bloom.
constexpr std::array<Backdrop, BACKGROUNDS> BACKDROPS = {{
    {0x140F3A, 0x3A2580, 0x6A3FA8, 0xC9B6FF},
    {0x062A3A, 0x0F5A6E, 0x1F9A8E, 0xB8FFF0},
    {0x2A1248, 0x9A3F73, 0xF0924A, 0xFFE0B0},
    {0x1A0626, 0x5A1660, 0x9E2F7E, 0xFFB8E8},
}};

void Bokeh(cairo_t* cr, double w, double h, Rgb light, unsigned seed)
{
    Scatter scatter(seed);
    for (int i = 0; i < BOKEH; ++i) {
        // Centres may lie anywhere in the picture, so discs near a border are cut off by it.
        const double x = scatter.Next(0, w);
        const double y = scatter.Next(0, h);
        const double r = scatter.Next(14, 70);
        CirclePath(cr, x, y, r);
        SetColor(cr, light, scatter.Next(0.03, 0.1));
        cairo_fill(cr);
    }
    // Drawn one by one rather than as the call's arguments, whose order is
    // the compiler's choice: every build scatters the sparkles alike (as
    // g++ always had them).
    for (int i = 0; i < BOKEH; ++i) {
        const double alpha = scatter.Next(0.3, 0.8);
        const double r = scatter.Next(2, 5);
        const double y = scatter.Next(0, h);
        const double x = scatter.Next(0, w);
        Glow(cr, x, y, r, light, alpha);
    }
}

void LightRays(cairo_t* cr, double w, double h, Rgb light)
{
    for (int i = 0; i < 3; ++i) {
        // The rays start at 15%, 45% and 75% of the width and lean to the right; the last one runs
        // past the right edge and is cut off there.
        const double x = w * (0.15 + 0.3 * i);
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w * 0.12, 0);
        cairo_line_to(cr, x + w * 0.45, h * 0.75);
        cairo_line_to(cr, x + w * 0.2, h * 0.75);
        cairo_close_path(cr);
        // Reaches zero alpha at the height where the ray ends, so its lower edge can't be seen.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h * 0.75);
        AddStop(p, 0, light, 0.1);
        AddStop(p, 1, light, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// Darker top and bottom bands frame the board without a costly radial fill.
void Vignette(cairo_t* cr, double w, double h)
{
    // Each pair runs from the darkest height to the clear one. The second goes upwards, from h to
    // 0.7 h, which is why the rectangle below takes the smaller value and the absolute difference.
    for (const auto& [from, to] : {std::pair{0.0, h * 0.18}, std::pair{h, h * 0.7}}) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, from, 0, to);
        AddStop(p, 0, {0, 0, 0}, 0.4);
        AddStop(p, 1, {0, 0, 0}, 0);
        cairo_rectangle(cr, 0, std::min(from, to), w, std::fabs(to - from));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// The road: a soft band with round dots along it, warm where the player has
// been, cool and faint ahead.
struct RoadLook {
    unsigned band;
    double bandAlpha;
    unsigned dot;
    double dotAlpha;
};
constexpr RoadLook ROAD_AHEAD{0x0E0A24, 0.35, 0xB8B3D6, 0.6};
constexpr RoadLook ROAD_WALKED{0xFFC21A, 0.3, 0xFFE9A8, 1};
constexpr double ROAD_BAND = 0.16 * WORLD_UNIT;
constexpr double ROAD_DOT = 0.07 * WORLD_UNIT;
// Eight dots a stretch, so three show in the gap between two buttons.
constexpr double ROAD_DOT_STEP = ROAD_STEP * WORLD_UNIT / 8;

// Strokes and clears the current path.
void StrokeRoad(cairo_t* cr, bool walked)
{
    const RoadLook& look = walked ? ROAD_WALKED : ROAD_AHEAD;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Flat ends keep neighbouring stretches from overlapping. Round ones would stack two
    // translucent bands and show a darker or brighter spot at each joint.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, ROAD_BAND);
    SetColor(cr, Hex(look.band), look.bandAlpha);
    cairo_stroke_preserve(cr);
    // A dash of length 0 with round caps comes out as a dot as wide as the line. The pattern
    // starts at the beginning of the path, so the first dot sits there.
    const double dots[] = {0, ROAD_DOT_STEP};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, ROAD_DOT);
    SetColor(cr, Hex(look.dot), look.dotAlpha);
    cairo_stroke(cr);
    // Turns dashing off again so that later strokes on this context are solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

} // namespace

void PaintBackground(cairo_t* cr, int index, double w, double h)
{
    // Out-of-range indices use the first or last backdrop.
    const size_t i = static_cast<size_t>(std::clamp(index, 0, BACKGROUNDS - 1));
    const Backdrop& look = BACKDROPS[i];
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(sky, 0, Hex(look.top));
    AddStop(sky, 0.55, Hex(look.middle));
    AddStop(sky, 1, Hex(look.bottom));
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    LightRays(cr, w, h, Hex(look.light));
    // The seed depends only on the backdrop, so each one has its own scatter that stays the same
    // on each draw.
    Bokeh(cr, w, h, Hex(look.light), static_cast<unsigned>(i) + 1);
    Vignette(cr, w, h);
}

void PaintMapButton(cairo_t* cr, MapButtonArt face, double size)
{
    const double c = size / 2;
    // Leaves room for the shadow: at size 100 the disc reaches 44 from the centre and its shadow
    // 44 + 2.64 + 2.64 = 49.28 downwards, just inside the picture.
    const double r = size * 0.44;
    switch (face) {
    case MapButtonArt::Locked:
        GlossyDisc(cr, c, c, r, Hex(0x6B7285), Hex(0x2A2E3A));
        DrawIcon(cr, Icon::Padlock, c, c, size * 0.55, Hex(0xE4E7EE));
        break;
    case MapButtonArt::Open: GlossyDisc(cr, c, c, r, Hex(0x3B82F6), Hex(0x123C8A)); break;
    case MapButtonArt::Starred:
        GlossyDisc(cr, c, c, r, Hex(0xA855F7), Hex(0xE8B84A));
        // A gold ring over the rim that GlossyDisc has drawn, reaching slightly beyond the disc.
        CirclePath(cr, c, c, r * 0.98);
        cairo_set_line_width(cr, size * 0.05);
        SetColor(cr, Hex(0xFFD86A));
        cairo_stroke(cr);
        break;
    }
}

void PaintMapStar(cairo_t* cr, bool earned, double size)
{
    const double c = size / 2;
    if (earned) {
        // Set 3% low because a five-pointed star reaches less far below its centre than above it.
        FacetedStar(cr, c, c + size * 0.03, size * 0.46, Hex(0xFFC21A));
        return;
    }
    PolygonPath(cr, StarPoints(c, c + size * 0.03, size * 0.44, size * 0.21, 5));
    SetColor(cr, Hex(0x1E1A33), 0.55);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, size * 0.06);
    SetColor(cr, Hex(0xB8B3D6), 0.9);
    cairo_stroke(cr);
}

void PaintMapMarker(cairo_t* cr, double w, double h)
{
    const double cx = w / 2;
    const double r = w * 0.36;
    const double cy = r + 4;
    // Shadow on the ground, then the pin pointing down at it.
    cairo_save(cr);
    cairo_translate(cr, cx, h - 6);
    cairo_scale(cr, w * 0.28, 4.5);
    CirclePath(cr, 0, 0, 1);
    // Undone before the fill; the path keeps its squashed shape.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);
    const double tipY = h - 8;
    const double d = tipY - cy;
    // Angle at the head's centre between the tip and the points where the sides touch the circle.
    // The picture must be tall enough that d is at least r, or acos has no result. With w = 100
    // and h = 120, r is 36 and d is 72, which gives 60 degrees.
    const double tangent = std::acos(r / d);
    cairo_new_path(cr);
    // Goes from the left touching point over the top to the right one, in that example from 150 to
    // 390 degrees. The line to the tip and the closing line make the two sides.
    cairo_arc(cr, cx, cy, r, PI / 2 + tangent, PI / 2 - tangent + 2 * PI);
    cairo_line_to(cr, cx, tipY);
    cairo_close_path(cr);
    FillVertical(cr, cy - r, tipY, Hex(0xFF6FA0), Hex(0xC2185B));
    RimStroke(cr, 3, Hex(0x6A0A30), {1, 1, 1});
    FillRadial(cr, cx, cy, r * 0.45, Hex(0xFFFFFF), Hex(0xFFD6E6));
    Gloss(cr, cx - r * 0.2, cy - r * 0.45, r * 0.5, r * 0.3, 0.5);
}

void PaintMapTrail(cairo_t* cr, int walked, double h)
{
    const double stretch = ROAD_STEP * WORLD_UNIT;
    // Strokes each stretch on its own because the look may change between them. walked counts from
    // the left: 2 makes stretches 0 and 1 warm and leaves the rest cool, and 0 leaves them all
    // cool.
    for (int k = 0; k < ROAD_COLUMNS - 1; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, stretch * k, h / 2);
        cairo_line_to(cr, stretch * (k + 1), h / 2);
        StrokeRoad(cr, k < walked);
    }
}

void PaintMapBend(cairo_t* cr, bool walked, double w)
{
    // World units from the middle of the row's centre line, y up, to picture units.
    const double unit = WORLD_UNIT;
    const auto x = [w, unit](double across) { return w / 2 + across * unit; };
    // Flips the axis: up = 0 is the centre line of the upper row, and lower rows have negative
    // values.
    const auto y = [unit](double up) { return (ROAD_HEIGHT / 2 - up) * unit; };
    const double end = TRAIL_LENGTH / 2;
    const double turn = end + BEND_REACH;
    const double r = BEND_RADIUS * unit;
    cairo_new_path(cr);
    cairo_move_to(cr, x(end), y(0));
    // Right-hand half turn, from the upper row down to two radii below it. Cairo adds the straight
    // piece from the trail's end to the arc's start by itself.
    cairo_arc(cr, x(turn), y(-BEND_RADIUS), r, -PI / 2, PI / 2);
    // Left-hand half turn the other way round, hence the negative arc: from two radii below the
    // row to four. The straight run between the two turns is again added by Cairo.
    cairo_arc_negative(cr, x(-turn), y(-3 * BEND_RADIUS), r, -PI / 2, -3 * PI / 2);
    // Runs level into the next row only while ROAD_ROW_STEP equals four bend radii, so change the
    // two together.
    cairo_line_to(cr, x(-end), y(-ROAD_ROW_STEP));
    StrokeRoad(cr, walked);
}

} // namespace glimmerix::art
