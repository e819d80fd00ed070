#include "art/BoardArt.hpp"

#include "art/Pen.hpp"
#include "art/catalog/FramePieces.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace glimmerix::art {

namespace {

constexpr double BOX = 80;

// Layered cells: one raised plate per layer left to clear, each type its own tint.
constexpr std::array<unsigned, 3> LAYER_COLOURS = {0x2AA7C0, 0x9158E6, 0xE48A2C};
constexpr double PLATE_STEP = 4.5;
constexpr unsigned TILE_COLOUR = 0x1A2150;

void PaintTile(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, BOX, BOX);
    SetColor(cr, Hex(0x141A3C), 0.74);
    cairo_fill(cr);
    // A faint bevel so the grid reads without lines between cells.
    RoundedRect(cr, 2.5, 2.5, BOX - 5, BOX - 5, 8);
    FillVertical(cr, 2.5, BOX - 2.5, Hex(0x28306A), Hex(TILE_COLOUR), 0.55);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, Hex(0x6F7BC8), 0.28);
    cairo_stroke(cr);
}

void PaintPlate(cairo_t* cr, double inset, Rgb tint)
{
    const double size = BOX - 2 * inset;
    RoundedRect(cr, inset, inset + 1.5, size, size, 9);
    SetColor(cr, Darker(tint, 0.6), 0.85);
    cairo_fill(cr);
    RoundedRect(cr, inset, inset, size, size, 9);
    FillVertical(cr, inset, inset + size, Darker(tint, 0.2), Darker(tint, 0.5), 0.9);
    cairo_set_line_width(cr, 1.8);
    SetColor(cr, Lighter(tint, 0.35), 0.85);
    cairo_stroke(cr);
}

void ChainLink(cairo_t* cr, double x, double y, double angle, bool flat)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    if (flat) {
        RoundedRect(cr, -7.5, -4.5, 15, 9, 4.5);
        cairo_set_line_width(cr, 4.4);
        SetColor(cr, Hex(0x2B2F3A));
        cairo_stroke_preserve(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, -4.5, 0, 4.5);
        AddStop(p, 0, Hex(0xF4F7FB));
        AddStop(p, 1, Hex(0x7E889A));
        cairo_set_source(cr, p);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
    } else {
        RoundedRect(cr, -8, -2, 16, 4, 2);
        SetColor(cr, Hex(0x2B2F3A));
        cairo_fill_preserve(cr);
        FillVertical(cr, -2, 2, Hex(0xD5DCE6), Hex(0x6F7A8C));
        cairo_new_path(cr);
    }
    cairo_restore(cr);
}

void Chain(cairo_t* cr, double x0, double y0, double x1, double y1)
{
    const double angle = std::atan2(y1 - y0, x1 - x0);
    const int links = 9;
    for (int i = 0; i < links; ++i) {
        const double t = (i + 0.5) / links;
        ChainLink(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, angle, i % 2 == 0);
    }
}

void Padlock(cairo_t* cr, double cx, double cy, double s)
{
    // Shackle, then the body over it.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.25, s * 0.32, PI, 2 * PI);
    cairo_line_to(cr, cx + s * 0.32, cy);
    cairo_move_to(cr, cx - s * 0.32, cy);
    cairo_line_to(cr, cx - s * 0.32, cy - s * 0.25);
    cairo_set_line_width(cr, s * 0.17);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0x2B2F3A));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, s * 0.08);
    SetColor(cr, Hex(0xD8DEE8));
    cairo_stroke(cr);
    RoundedRect(cr, cx - s * 0.5, cy - s * 0.1, s, s * 0.75, s * 0.14);
    FillVertical(cr, cy - s * 0.1, cy + s * 0.65, Hex(0xFFD45A), Hex(0xC07A12));
    cairo_set_line_width(cr, s * 0.07);
    SetColor(cr, Hex(0x5A3806));
    cairo_stroke(cr);
    CirclePath(cr, cx, cy + s * 0.2, s * 0.1);
    SetColor(cr, Hex(0x4A2E05));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - s * 0.035, cy + s * 0.22, s * 0.07, s * 0.22);
    cairo_fill(cr);
}

void PaintLock(cairo_t* cr)
{
    Chain(cr, 6, 6, BOX - 6, BOX - 6);
    Chain(cr, BOX - 6, 6, 6, BOX - 6);
    Padlock(cr, BOX / 2, BOX / 2 + 16, 22);
}

void PaintIce(cairo_t* cr)
{
    RoundedRect(cr, 3, 3, BOX - 6, BOX - 6, 10);
    cairo_pattern_t* body = cairo_pattern_create_radial(BOX / 2, BOX / 2, 10, BOX / 2, BOX / 2, BOX * 0.62);
    AddStop(body, 0, Hex(0xDDF6FF), 0.22);
    AddStop(body, 1, Hex(0xA8E4FF), 0.62);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_line_width(cr, 2.6);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
    // Streaks of light across the top left.
    cairo_save(cr);
    RoundedRect(cr, 3, 3, BOX - 6, BOX - 6, 10);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
    for (const double at : {14.0, 26.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, at, 3);
        cairo_line_to(cr, at + 7, 3);
        cairo_line_to(cr, 3, at + 7);
        cairo_line_to(cr, 3, at);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // A few hairline cracks from the corners.
    cairo_set_line_width(cr, 1.1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_move_to(cr, BOX - 6, 10);
    cairo_line_to(cr, BOX - 16, 20);
    cairo_line_to(cr, BOX - 14, 28);
    cairo_move_to(cr, BOX - 16, 20);
    cairo_line_to(cr, BOX - 26, 18);
    cairo_move_to(cr, 8, BOX - 6);
    cairo_line_to(cr, 18, BOX - 17);
    cairo_line_to(cr, 28, BOX - 15);
    cairo_stroke(cr);
}

// The bevel across the frame band: 0 is the side against the cells, 1 the
// outside. Every piece uses it, so edges and corners join without a seam.
cairo_pattern_t* Profile(cairo_pattern_t* p)
{
    AddStop(p, 0.00, Hex(0xFFF4C8));
    AddStop(p, 0.12, Hex(0xF0C458));
    AddStop(p, 0.42, Hex(0xB9822A));
    AddStop(p, 0.55, Hex(0xFFE08A));
    AddStop(p, 0.74, Hex(0xB37A22));
    AddStop(p, 0.93, Hex(0x6A4210));
    AddStop(p, 1.00, Hex(0x3A2206), 0.9);
    return p;
}

void FillWith(cairo_t* cr, cairo_pattern_t* pattern)
{
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// Where the cells' corner lies in a corner piece's square (0 or the thickness
// on each axis).
Point CellCorner(int corner, double t)
{
    switch (corner) {
    case 0: return {t, t};
    case 1: return {0, t};
    case 2: return {t, 0};
    case 3: return {0, 0};
    case 4: return {0, 0};
    case 5: return {t, 0};
    case 6: return {0, t};
    default: return {t, t};
    }
}

} // namespace

void PaintCell(cairo_t* cr, int cellType, double size)
{
    cairo_scale(cr, size / BOX, size / BOX);
    PaintTile(cr);
    const int layers = std::clamp(cellType - 1, 0, static_cast<int>(LAYER_COLOURS.size()));
    if (layers == 0) {
        return;
    }
    // Muted towards the tile so the jewels stay the brightest thing on the board.
    const Rgb tint = Mix(Hex(TILE_COLOUR), Hex(LAYER_COLOURS[static_cast<size_t>(layers - 1)]), 0.75);
    for (int i = 0; i < layers; ++i) {
        PaintPlate(cr, 2 + PLATE_STEP * i, Mix(Darker(tint, 0.25), tint, static_cast<double>(i + 1) / layers));
    }
}

void PaintCellOverlay(cairo_t* cr, CellOverlayArt overlay, double size)
{
    cairo_scale(cr, size / BOX, size / BOX);
    switch (overlay) {
    case CellOverlayArt::Lock: PaintLock(cr); break;
    case CellOverlayArt::Ice: PaintIce(cr); break;
    }
}

void PaintFrameEdge(cairo_t* cr, int edge, double width, double height)
{
    // From the side that touches the cells to the outside.
    const Point from[] = {{0, 0}, {0, height}, {width, 0}, {0, 0}};
    const Point to[] = {{0, height}, {0, 0}, {0, 0}, {width, 0}};
    const size_t i = static_cast<size_t>(std::clamp(edge, 0, 3));
    cairo_rectangle(cr, 0, 0, width, height);
    FillWith(cr, Profile(cairo_pattern_create_linear(from[i].x, from[i].y, to[i].x, to[i].y)));
}

void PaintFrameOuterCorner(cairo_t* cr, int corner, double t)
{
    // A quarter disc round the cells' corner: the band turns the corner
    // instead of ending in a dark square.
    const Point c = CellCorner(corner, t);
    cairo_new_path(cr);
    cairo_arc(cr, c.x, c.y, t, 0, 2 * PI);
    FillWith(cr, Profile(cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, t)));
}

void PaintFrameInnerCorner(cairo_t* cr, int corner, double t)
{
    // Mitred: the band runs from each of the two cell sides, and each half of
    // the square takes the nearer side.
    const Point p = CellCorner(corner, t);
    const double farX = t - p.x;
    const double farY = t - p.y;
    cairo_rectangle(cr, 0, 0, t, t);
    FillWith(cr, Profile(cairo_pattern_create_linear(p.x, 0, farX, 0)));
    PolygonPath(cr, {p, {farX, p.y}, {farX, farY}});
    FillWith(cr, Profile(cairo_pattern_create_linear(0, p.y, 0, farY)));
}

} // namespace glimmerix::art
