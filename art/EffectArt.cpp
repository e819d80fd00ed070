/*
 * Paints effect sprites from Cairo vector shapes: bursts, beams, rings, shards and small badges.
 * PaintEffect picks a painter by enum value, and that painter draws straight on the caller's
 * context in layers. Shapes mostly scale with the given width or height, though some strokes and
 * sparks have fixed lengths. Scattered pieces come from a Scatter with a constant seed, so the
 * order of its Next calls shapes the picture. The context is not saved here, so line width, caps,
 * joins and source can stay changed afterwards.
 */
#include "art/EffectArt.hpp"

#include "art/Icons.hpp"
#include "art/Pen.hpp"

#include <cmath>
#include <tuple>
#include <utility>

namespace glimmerix::art {

namespace {


// Draws thin triangles around (cx, cy), with the base at the inner radius and the tip at the outer
// one. The vector (-sa, ca) is at right angles to the ray, so width is half the base. With count
// 10 the rays are 36 degrees apart; a count of zero or less draws nothing.
void Rays(cairo_t* cr, double cx, double cy, double inner, double outer, int count, double width, Rgb c, double alpha)
{
    for (int i = 0; i < count; ++i) {
        const double a = 2 * PI * i / count;
        const double ca = std::cos(a);
        const double sa = std::sin(a);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + ca * inner - sa * width, cy + sa * inner + ca * width);
        cairo_line_to(cr, cx + ca * outer, cy + sa * outer);
        cairo_line_to(cr, cx + ca * inner + sa * width, cy + sa * inner - ca * width);
        cairo_close_path(cr);
        SetColor(cr, c, alpha);
        cairo_fill(cr);
    }
}

void Crash(cairo_t* cr, double s)
{
    const double c = s / 2;
    Glow(cr, c, c, c, Hex(0xFFF3B0), 0.9);
    Rays(cr, c, c, c * 0.15, c * 0.95, 10, c * 0.08, WHITE, 0.8);
    Glow(cr, c, c, c * 0.35, WHITE, 1);
}

void Blast(cairo_t* cr, double s)
{
    const double c = s / 2;
    FillDisc(cr, c, c, c,
             {{0, WHITE, 0.95},
              {0.25, Hex(0xFFE066), 0.9},
              {0.55, Hex(0xFF7A1A), 0.75},
              {0.8, Hex(0xD6281E), 0.35},
              {1, Hex(0x801010), 0}});
    Scatter scatter(7);
    for (int i = 0; i < 14; ++i) {
        // For s = 100 the sparks sit 27.5 to 46 from the centre, while their radius of 3 to 7 does
        // not grow with s.
        const double a = scatter.Next(0, 2 * PI);
        const double d = scatter.Next(0.55, 0.92) * c;
        Glow(cr, c + std::cos(a) * d, c + std::sin(a) * d, scatter.Next(3, 7), Hex(0xFFE9A0), 1);
    }
}

// The shoulders lie h * 0.9 in from both ends, so w has to exceed 1.8 * h or they cross. At w =
// 200 and h = 40 they stand at x = 36 and x = 164. The layers go from widest to narrowest, since a
// wide layer painted later would veil the white core.
void Arrow(cairo_t* cr, double w, double h)
{
    const double cy = h / 2;
    // A beam that runs both ways along the row, brightest at its core.
    for (const auto& [half, colour, alpha] :
         {std::tuple{0.42, Hex(0x3FA9FF), 0.35}, std::tuple{0.26, Hex(0x8FE0FF), 0.7}, std::tuple{0.1, WHITE, 1.0}}) {
        const double hh = h * half;
        cairo_new_path(cr);
        cairo_move_to(cr, 2, cy);
        cairo_line_to(cr, h * 0.9, cy - hh);
        cairo_line_to(cr, w - h * 0.9, cy - hh);
        cairo_line_to(cr, w - 2, cy);
        cairo_line_to(cr, w - h * 0.9, cy + hh);
        cairo_line_to(cr, h * 0.9, cy + hh);
        cairo_close_path(cr);
        SetColor(cr, colour, alpha);
        cairo_fill(cr);
    }
}

void ScoreBack(cairo_t* cr, double w, double h)
{
    // The stroke is centred on the path, so its width of 2 covers 1 to 3 units from the edge and
    // is not clipped.
    RoundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    SetColor(cr, Hex(0x1A1240), 0.7);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0xFFE7A6), 0.8);
    cairo_stroke(cr);
}

void MiniStar(cairo_t* cr, double s)
{
    const double c = s / 2;
    Glow(cr, c, c, c, Hex(0xFFE27A), 0.7);
    FacetedStar(cr, c, c, c * 0.78, Hex(0xFFC21A));
}

void ClockMark(cairo_t* cr, double s)
{
    const double c = s / 2;
    GlossyDisc(cr, c, c, c * 0.86, Hex(0x2F8CFF), Hex(0x0C2F66));
    DrawIcon(cr, Icon::Clock, c, c, s * 0.62, WHITE);
}

// Builds the zigzag path and leaves stroking to the caller. Odd points go above cy and even ones
// below, by half to full amplitude, so no inner point falls back on the centre line. With w = 104
// the points are 10 apart, from x = 2 to x = 102.
void BoltLine(cairo_t* cr, double w, double cy, double amplitude, unsigned seed)
{
    Scatter scatter(seed);
    const int steps = 10;
    cairo_new_path(cr);
    cairo_move_to(cr, 2, cy);
    for (int i = 1; i < steps; ++i) {
        const double side = i % 2 == 0 ? 1 : -1;
        cairo_line_to(cr, 2 + (w - 4) * i / steps, cy + side * amplitude * scatter.Next(0.5, 1));
    }
    cairo_line_to(cr, w - 2, cy);
}

void Lightning(cairo_t* cr, double w, double h)
{
    const double cy = h / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& [width, colour, alpha] :
         {std::tuple{10.0, Hex(0x49C6FF), 0.35}, std::tuple{5.0, Hex(0xA8EEFF), 0.85}, std::tuple{2.0, WHITE, 1.0}}) {
        // cairo_stroke clears the path, so it is built again for each pass; the constant seed 3
        // makes the three strokes follow the same zigzag.
        BoltLine(cr, w, cy, h * 0.12, 3);
        cairo_set_line_width(cr, width);
        SetColor(cr, colour, alpha);
        cairo_stroke(cr);
    }
    Sparkle(cr, 6, cy, 7, 0.9);
    Sparkle(cr, w - 6, cy, 7, 0.9);
}

void GlowRing(cairo_t* cr, double s)
{
    const double c = s / 2;
    // Bright enough to read behind any jewel and through ice.
    FillDisc(cr, c, c, c,
             {{0, Hex(0xFFB347), 0.35},
              {0.5, Hex(0xFFB347), 0.55},
              {0.68, Hex(0xFFF0C0), 1},
              {0.82, Hex(0xFF8A1A), 0.75},
              {1, Hex(0xFF5A00), 0}});
}

// A white rim around the chosen cell, drawn over its jewel with only a faint
// veil inside: square where the blast jewel's halo is round and orange, so
// the two never look alike.
void Selection(cairo_t* cr, double s)
{
    // With s = 100 the white stroke covers 1.5 to 8.5 from the edge and the blue line about 10.8
    // to 13.2, which leaves a narrow gap between them.
    const double inset = s * 0.05;
    const double rim = s * 0.07;
    RoundedRect(cr, inset, inset, s - 2 * inset, s - 2 * inset, s * 0.18);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, s);
    AddStop(fill, 0, WHITE, 0.22);
    AddStop(fill, 1, Hex(0xBFEFFF), 0.04);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_width(cr, rim);
    SetColor(cr, WHITE, 0.95);
    cairo_stroke(cr);
    RoundedRect(cr, inset + rim, inset + rim, s - 2 * (inset + rim), s - 2 * (inset + rim), s * 0.12);
    cairo_set_line_width(cr, rim * 0.35);
    SetColor(cr, Hex(0x5AD8FF), 0.9);
    cairo_stroke(cr);
}

void IceBreak(cairo_t* cr, double s)
{
    const double c = s / 2;
    Glow(cr, c, c, c * 0.6, Hex(0xCFF4FF), 0.5);
    Scatter scatter(11);
    const int shards = 9;
    for (int i = 0; i < shards; ++i) {
        // Shards start 40 degrees apart and move by up to 0.2 radians, about 11 degrees, so
        // neighbours keep their order round the circle.
        const double a = 2 * PI * i / shards + scatter.Next(-0.2, 0.2);
        const double d = scatter.Next(0.35, 0.7) * c;
        const double size = scatter.Next(7, 13);
        const double x = c + std::cos(a) * d;
        const double y = c + std::sin(a) * d;
        const double turn = scatter.Next(0, PI);
        // Corners at 0, 2.3 and 3.9 radians from turn, with unequal lengths, give a lopsided
        // triangle around (x, y).
        PolygonPath(cr, {{x + std::cos(turn) * size, y + std::sin(turn) * size},
                         {x + std::cos(turn + 2.3) * size * 0.7, y + std::sin(turn + 2.3) * size * 0.7},
                         {x + std::cos(turn + 3.9) * size * 0.8, y + std::sin(turn + 3.9) * size * 0.8}});
        SetColor(cr, Hex(0xBDEBFF), 0.85);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        SetColor(cr, WHITE, 0.95);
        cairo_stroke(cr);
    }
}

void LockBreak(cairo_t* cr, double s)
{
    const double c = s / 2;
    Glow(cr, c, c, c * 0.5, Hex(0xFFE7A0), 0.5);
    Scatter scatter(5);
    const int pieces = 6;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < pieces; ++i) {
        const double a = 2 * PI * i / pieces + scatter.Next(-0.3, 0.3);
        const double d = scatter.Next(0.4, 0.72) * c;
        const double x = c + std::cos(a) * d;
        const double y = c + std::sin(a) * d;
        const double turn = scatter.Next(0, 2 * PI);
        // Half of a chain link: an open arc.
        for (const auto& [width, colour] : {std::pair{5.0, Hex(0x2B2F3A)}, std::pair{2.6, Hex(0xC9D1DC)}}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 6, turn, turn + PI * 1.1);
            cairo_set_line_width(cr, width);
            SetColor(cr, colour);
            cairo_stroke(cr);
        }
    }
    Rays(cr, c, c, c * 0.1, c * 0.45, 8, c * 0.04, WHITE, 0.7);
}

// A streak that heads to the right: the tail grows from a clear point at x = 0 to its widest at w
// - head, where the gradient ends too. The two glows come last and cover the flat end of the tail.
void Shot(cairo_t* cr, double w, double h)
{
    const double cy = h / 2;
    const double head = h * 0.32;
    cairo_pattern_t* tail = cairo_pattern_create_linear(0, 0, w - head, 0);
    AddStop(tail, 0, Hex(0xFF5AE0), 0);
    AddStop(tail, 0.7, Hex(0xFF8AF0), 0.6);
    AddStop(tail, 1, WHITE, 0.95);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, w - head, cy - head * 0.8);
    cairo_line_to(cr, w - head, cy + head * 0.8);
    cairo_close_path(cr);
    cairo_set_source(cr, tail);
    cairo_fill(cr);
    cairo_pattern_destroy(tail);
    Glow(cr, w - head * 1.2, cy, head * 1.4, Hex(0xFF9AF5), 0.9);
    Glow(cr, w - head * 1.2, cy, head * 0.7, WHITE, 1);
}

} // namespace

// Square effects take w as their side and ignore h; Arrow, ScoreBack, Lightning and Shot use both.
// A value without a case draws nothing.
void PaintEffect(cairo_t* cr, EffectArt effect, double w, double h)
{
    switch (effect) {
    case EffectArt::Crash: Crash(cr, w); break;
    case EffectArt::Blast: Blast(cr, w); break;
    case EffectArt::Arrow: Arrow(cr, w, h); break;
    case EffectArt::ScoreBack: ScoreBack(cr, w, h); break;
    case EffectArt::MiniStar: MiniStar(cr, w); break;
    case EffectArt::Clock: ClockMark(cr, w); break;
    case EffectArt::Lightning: Lightning(cr, w, h); break;
    case EffectArt::Glow: GlowRing(cr, w); break;
    case EffectArt::IceBreak: IceBreak(cr, w); break;
    case EffectArt::LockBreak: LockBreak(cr, w); break;
    case EffectArt::Shot: Shot(cr, w, h); break;
    case EffectArt::Selection: Selection(cr, w); break;
    }
}

} // namespace glimmerix::art
