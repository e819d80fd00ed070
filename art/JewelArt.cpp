/*
 * Draws the jewels with Cairo on an 80-unit box. PaintJewel turns a colour number into a Cut and a
 * base colour, and PaintCut then derives the table polygon and paints the layers from the shadow
 * up to the sparkle. The breaks and the table share one numbering: table point k belongs to
 * outline point breaks[k]. The multicolour and star jewels need no Cut and go straight to the pen
 * helpers. The three entry points leave the context scaled, so their caller has to save and
 * restore it, as PaintSprite does.
 */
#include "art/JewelArt.hpp"

#include "art/Pen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace glimmerix::art {

namespace {

// Points from a stone towards the light, with y growing downwards. Its length is 1 (0.36 + 0.64),
// which Lit relies on to stay between 0 and 1.
constexpr Point LIGHT{-0.6, -0.8};
// Shapes are laid out on an 80-unit box and scaled to the jewel's size.
constexpr double BOX = 80;
constexpr double MID = BOX / 2;
// Leaves 6 units free around a round stone. The shadow needs 5 of them below: 2.5 of offset plus
// half of its widest stroke, 5.
constexpr double RADIUS = 34;
// Keep this a multiple of 8, or RoundCut gets more than eight breaks.
constexpr int CIRCLE_POINTS = 48;
constexpr int RAINBOW_WEDGES = 48;

// A cut stone: its outline, the outline points where facet lines start, the
// point the table (the flat top) shrinks towards, and how big the table is.
struct Cut {
    std::vector<Point> outline;
    // Ascending indices into outline. Each must be below outline.size(), because PaintFacets walks
    // the outline until it meets the next break and would otherwise never stop.
    std::vector<size_t> breaks;
    Point centre{MID, MID};
    // Share of the way from the centre to the outline at which the table's corners lie.
    double table = 0.55;
};

// Every(48, 6) gives 0, 6, 12 and so on up to 42. A step of 0 would never reach the end.
std::vector<size_t> Every(size_t count, size_t step)
{
    std::vector<size_t> out;
    for (size_t i = 0; i < count; i += step) {
        out.push_back(i);
    }
    return out;
}

Cut PolygonCut(std::vector<Point> points, double table, Point centre = {MID, MID})
{
    // Taken before the points are moved away, since their size can't be relied on afterwards.
    const size_t n = points.size();
    return {std::move(points), Every(n, 1), centre, table};
}

Cut RoundCut()
{
    return {RegularPolygon(MID, MID, RADIUS, CIRCLE_POINTS), Every(CIRCLE_POINTS, CIRCLE_POINTS / 8), {MID, MID}, 0.56};
}

Cut EmeraldCut()
{
    // h is half the side and c the length taken off each corner: the stone spans 9 to 71, its top
    // edge 19 to 61.
    const double h = 31;
    const double c = 10;
    return PolygonCut({{MID - h + c, MID - h},
                       {MID + h - c, MID - h},
                       {MID + h, MID - h + c},
                       {MID + h, MID + h - c},
                       {MID + h - c, MID + h},
                       {MID - h + c, MID + h},
                       {MID - h, MID + h - c},
                       {MID - h, MID - h + c}},
                      0.6);
}

Cut DropCut()
{
    // A round body with a point on top; the sides run tangent to the body.
    const Point body{MID, MID + 8};
    const double r = 28;
    const Point tip{MID, 5};
    const double d = body.y - tip.y;
    // The angle at the body's centre between the tip and a point where a side touches the circle.
    // With r = 28 and d = 43 it is about 49 degrees, so the arc runs from about -41 to 221
    // degrees.
    const double tangent = std::acos(r / d);
    std::vector<Point> outline{tip};
    const int arcPoints = 30;
    // From the right tangent point clockwise round the bottom to the left one.
    const double start = -PI / 2 + tangent;
    const double end = 3 * PI / 2 - tangent;
    for (int i = 0; i <= arcPoints; ++i) {
        const double a = start + (end - start) * i / arcPoints;
        outline.push_back({body.x + r * std::cos(a), body.y + r * std::sin(a)});
    }
    // Index 0 is the tip and the arc points follow from index 1, so the loop adds breaks at 1, 6,
    // 11 and so on.
    Cut cut{std::move(outline), {0}, {MID, MID + 10}, 0.5};
    for (int i = 1; i <= arcPoints; i += arcPoints / 6) {
        cut.breaks.push_back(static_cast<size_t>(i));
    }
    return cut;
}

Cut TrillionCut()
{
    // A triangle with its corners cut off, sitting a little low so it looks centred.
    const std::vector<Point> corners = RegularPolygon(MID, MID + 7, 45, 3);
    std::vector<Point> outline;
    const double cut = 0.16;
    // Each corner gives way to two points, 16% along its two sides, so three corners become six.
    // The one towards the previous corner goes first to keep the outline clockwise.
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        // Adding the size before taking 1 away keeps the unsigned index from wrapping below zero
        // when i is 0.
        const Point prev = corners[(i + corners.size() - 1) % corners.size()];
        const Point next = corners[(i + 1) % corners.size()];
        outline.push_back({a.x + (prev.x - a.x) * cut, a.y + (prev.y - a.y) * cut});
        outline.push_back({a.x + (next.x - a.x) * cut, a.y + (next.y - a.y) * cut});
    }
    return PolygonCut(std::move(outline), 0.5, {MID, MID + 7});
}

Cut DiamondCut()
{
    return PolygonCut({{MID, 3}, {MID + 33, MID}, {MID, BOX - 3}, {MID - 33, MID}}, 0.5);
}

Cut ShapeOf(int colour)
{
    switch (colour) {
    case 0: return RoundCut();
    case 1: return EmeraldCut();
    case 2: return DropCut();
    case 3: return TrillionCut();
    case 4: return DiamondCut();
    case 5: return PolygonCut(RegularPolygon(MID, MID, 36, 6), 0.55);
    // The turn of 22.5 degrees puts a flat edge on top instead of a corner.
    default: return PolygonCut(RegularPolygon(MID, MID, 36, 8, 22.5), 0.58);
    }
}

// Red, green, blue, yellow, purple, orange, cyan.
constexpr std::array<unsigned, JEWEL_COLOURS> BASE_COLOURS = {0xE8283C, 0x1FBF5F, 0x2F6BFF, 0xFFC81E,
                                                               0xA23CF0, 0xFF7A1A, 0x27D3E0};

Point Toward(Point from, Point to, double t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

// Brightness of the edge from a to b, from the angle between its outward direction and LIGHT. An
// edge straight above the centre gets 0.5 + 0.5 * 0.8 = 0.9, one straight below gets 0.1.
double Lit(Point centre, Point a, Point b)
{
    const double mx = (a.x + b.x) / 2 - centre.x;
    const double my = (a.y + b.y) / 2 - centre.y;
    // The floor avoids a division by zero when the edge's middle falls on the centre.
    const double len = std::max(std::hypot(mx, my), 1e-6);
    return 0.5 + 0.5 * (mx * LIGHT.x + my * LIGHT.y) / len;
}

void PaintFacets(cairo_t* cr, const Cut& cut, const std::vector<Point>& table, Rgb base)
{
    const size_t facets = cut.breaks.size();
    const size_t n = cut.outline.size();
    for (size_t k = 0; k < facets; ++k) {
        const size_t from = cut.breaks[k];
        const size_t to = cut.breaks[(k + 1) % facets];
        std::vector<Point> facet;
        // Collects the outline from one break to the next, both included, so curved edges stay
        // curved. The index wraps: the round stone's last facet takes points 42 to 47 and then 0.
        for (size_t i = from;; i = (i + 1) % n) {
            facet.push_back(cut.outline[i]);
            if (i == to) {
                break;
            }
        }
        // Going back along the table in reverse order closes the facet without crossing itself.
        facet.push_back(table[(k + 1) % facets]);
        facet.push_back(table[k]);
        const double lit = Lit(cut.centre, cut.outline[from], cut.outline[to]);
        PolygonPath(cr, facet);
        // A little transparency lets the body gradient painted by PaintCut show through.
        SetColor(cr, Mix(Darker(base, 0.55), Lighter(base, 0.5), lit), 0.75);
        cairo_fill(cr);
    }
}

void PaintTable(cairo_t* cr, const std::vector<Point>& table, Rgb base)
{
    // The gradient spans the table's real height, so the table needs at least one point.
    double top = table.front().y;
    double bottom = top;
    for (const Point& p : table) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    PolygonPath(cr, table);
    FillVertical(cr, top, bottom, Lighter(base, 0.45), Darker(base, 0.1), 0.9);
    // Light caught inside the stone, strongest towards the top left.
    cairo_pattern_t* inner = cairo_pattern_create_radial(MID - 6, top + (bottom - top) * 0.3, 0, MID, (top + bottom) / 2,
                                                         (bottom - top) * 0.7);
    AddStop(inner, 0, {1, 1, 1}, 0.5);
    AddStop(inner, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, inner);
    // FillVertical kept the table's path, so this fills the same polygon again.
    cairo_fill(cr);
    cairo_pattern_destroy(inner);
}

void PaintFacetLines(cairo_t* cr, const Cut& cut, const std::vector<Point>& table)
{
    cairo_set_line_width(cr, 0.9);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.32);
    for (size_t k = 0; k < cut.breaks.size(); ++k) {
        const Point a = cut.outline[cut.breaks[k]];
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, table[k].x, table[k].y);
    }
    cairo_stroke(cr);
    PolygonPath(cr, table);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_stroke(cr);
}

void PaintCut(cairo_t* cr, const Cut& cut, Rgb base)
{
    std::vector<Point> table;
    for (size_t b : cut.breaks) {
        // One table point per break, in the same order; PaintFacets and PaintFacetLines pair them
        // by index.
        table.push_back(Toward(cut.centre, cut.outline[b], cut.table));
    }
    PolygonPath(cr, cut.outline);
    // Puts the outline back as the current path, which the body fill below uses.
    DropShadow(cr, 2.5, 0.35);
    cairo_pattern_t* body = cairo_pattern_create_radial(MID - 12, MID - 14, 2, MID, MID, RADIUS + 6);
    AddStop(body, 0, Lighter(base, 0.3));
    AddStop(body, 0.6, base);
    AddStop(body, 1, Darker(base, 0.45));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    PaintFacets(cr, cut, table, base);
    PaintTable(cr, table, base);
    PaintFacetLines(cr, cut, table);

    PolygonPath(cr, cut.outline);
    cairo_save(cr);
    // Confines the reflection to the stone. The clip has to go before the rim is stroked, since
    // half of the rim's width lies outside the outline.
    cairo_clip_preserve(cr);
    Gloss(cr, MID - 8, MID - 18, 22, 13, 0.42);
    cairo_restore(cr);
    // Gloss used up the path, and cairo_restore does not bring a path back.
    PolygonPath(cr, cut.outline);
    RimStroke(cr, 3, Darker(base, 0.6), Lighter(base, 0.75));
    const Point spark = Toward(cut.centre, table.front(), 0.2);
    Sparkle(cr, spark.x - 9, spark.y + 1, 8, 0.9);
}

void ScaleToBox(cairo_t* cr, double size)
{
    cairo_scale(cr, size / BOX, size / BOX);
}

} // namespace

void PaintJewel(cairo_t* cr, int colour, double size)
{
    // Out-of-range colours fall back to the nearest end: -1 paints colour 0, and 9 paints colour
    // 6.
    const int index = std::clamp(colour, 0, JEWEL_COLOURS - 1);
    ScaleToBox(cr, size);
    PaintCut(cr, ShapeOf(index), Hex(BASE_COLOURS[static_cast<size_t>(index)]));
}

void PaintMulticolorJewel(cairo_t* cr, double size)
{
    ScaleToBox(cr, size);
    CirclePath(cr, MID, MID, RADIUS);
    DropShadow(cr, 2.5, 0.35);
    cairo_new_path(cr);
    const double step = 2 * PI / RAINBOW_WEDGES;
    // Wedges overlap a little so no seam shows between them.
    for (int i = 0; i < RAINBOW_WEDGES; ++i) {
        const double a = i * step;
        cairo_new_path(cr);
        cairo_move_to(cr, MID, MID);
        // A wedge starts every 7.5 degrees but sweeps 9.75.
        cairo_arc(cr, MID, MID, RADIUS, a, a + step * 1.3);
        cairo_close_path(cr);
        SetColor(cr, Hue(i * 360.0 / RAINBOW_WEDGES, 0.85, 1));
        cairo_fill(cr);
    }
    cairo_pattern_t* core = cairo_pattern_create_radial(MID - 6, MID - 8, 0, MID, MID, RADIUS);
    AddStop(core, 0, {1, 1, 1}, 0.95);
    AddStop(core, 0.35, {1, 1, 1}, 0.35);
    AddStop(core, 0.75, {1, 1, 1}, 0);
    // White fades out by three quarters of the radius, then a dark tint deepens the edge so the
    // ball looks round.
    AddStop(core, 1, {0.1, 0, 0.2}, 0.45);
    CirclePath(cr, MID, MID, RADIUS);
    cairo_set_source(cr, core);
    cairo_fill(cr);
    cairo_pattern_destroy(core);
    Gloss(cr, MID - 6, MID - 17, 20, 11, 0.6);
    CirclePath(cr, MID, MID, RADIUS);
    RimStroke(cr, 3, Hex(0x3A1560), {1, 1, 1});
    Sparkle(cr, MID - 14, MID - 12, 9, 0.95);
}

void PaintStarJewel(cairo_t* cr, double size)
{
    ScaleToBox(cr, size);
    Glow(cr, MID, MID, RADIUS + 4, Hex(0xFFE27A), 0.55);
    // Sits 2 units low because a five-pointed star reaches further above its centre than below it.
    FacetedStar(cr, MID, MID + 2, RADIUS + 2, Hex(0xFFC21A));
}

} // namespace glimmerix::art
