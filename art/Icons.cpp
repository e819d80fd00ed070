/*
 * Draws the interface's icons as Cairo fills and strokes. DrawIcon sets a colour and runs Shape
 * twice, first a little lower in translucent black and then in the wanted colour. For that reason
 * the shape helpers set no colour of their own; they paint with the source already on the context.
 * Coordinates are offsets from the centre in fractions of s, so the icons scale freely. The
 * helpers change line and fill settings, which the save and restore in DrawIcon undo.
 */
#include "art/Icons.hpp"

#include <cmath>

namespace glimmerix::art {

namespace {

// Fraction of the icon's side: an icon of 100 drops its shadow by 4.5.
constexpr double SHADOW_OFFSET = 0.045;
constexpr double SHADOW_ALPHA = 0.35;

// x0 is the upright edge and x1 the tip. The lower corner mirrors y0 about cy, so the shape is
// even above and below. The stroke in the same colour rounds the corners and adds s * 0.035 all
// round.
void Triangle(cairo_t* cr, double x0, double y0, double x1, double cy, double s)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, cy);
    cairo_line_to(cr, x0, cy + (cy - y0));
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.07);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Bar(cairo_t* cr, double cx, double cy, double w, double h)
{
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.3);
    cairo_fill(cr);
}

void ThickLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Restart(cairo_t* cr, double cx, double cy, double s)
{
    const double r = s * 0.3;
    // Cairo's angles run clockwise on screen because y points down. The arc goes from -63 to 216
    // degrees, a sweep of 279, and the open 81 degrees at the top make room for the arrow head.
    const double start = -PI * 0.35;
    const double end = start + PI * 1.55;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, start, end);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.12);
    cairo_stroke(cr);
    // Arrow head at the start of the arc, pointing along it backwards.
    const double hx = cx + r * std::cos(start);
    const double hy = cy + r * std::sin(start);
    // (tx, ty) is the direction of growing angle at the start and (nx, ny) points outwards.
    // Stepping back along the tangent puts the tip in the gap, so the arrow turns anticlockwise.
    const double tx = std::cos(start + PI / 2);
    const double ty = std::sin(start + PI / 2);
    const double nx = std::cos(start);
    const double ny = std::sin(start);
    const double len = s * 0.2;
    cairo_new_path(cr);
    cairo_move_to(cr, hx - tx * len, hy - ty * len);
    cairo_line_to(cr, hx + nx * len * 0.9, hy + ny * len * 0.9);
    cairo_line_to(cr, hx - nx * len * 0.9, hy - ny * len * 0.9);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Home(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.38);
    cairo_line_to(cr, cx + s * 0.4, cy - s * 0.02);
    cairo_line_to(cr, cx - s * 0.4, cy - s * 0.02);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.06);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    // Under the even-odd rule the inner rectangle is cut out of the outer one as a door. Both end
    // at cy + s * 0.34, so the door is open at the bottom.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, cx - s * 0.27, cy - s * 0.06, s * 0.54, s * 0.4);
    cairo_rectangle(cr, cx - s * 0.08, cy + s * 0.1, s * 0.16, s * 0.24);
    cairo_fill(cr);
    // DrawIcon runs the shape twice within one save, so the rule is put back here before the
    // second pass.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Music(cairo_t* cr, double cx, double cy, double s)
{
    const double headR = s * 0.1;
    const double left = cx - s * 0.2;
    const double right = cx + s * 0.22;
    for (const double x : {left, right}) {
        cairo_save(cr);
        cairo_translate(cr, x - headR * 0.6, cy + s * 0.24);
        cairo_rotate(cr, -0.45);
        cairo_scale(cr, 1.3, 1);
        CirclePath(cr, 0, 0, headR);
        // The path is not part of the saved state: the tilted ellipse survives the restore and is
        // filled afterwards.
        cairo_restore(cr);
        cairo_fill(cr);
        cairo_rectangle(cr, x + headR * 0.35, cy - s * 0.3, s * 0.05, s * 0.55);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The beam starts at the left stem's left side and ends at the right stem's right side, rising
    // by s * 0.08 on the way.
    cairo_move_to(cr, left + headR * 0.35, cy - s * 0.3);
    cairo_line_to(cr, right + headR * 0.35 + s * 0.05, cy - s * 0.38);
    cairo_line_to(cr, right + headR * 0.35 + s * 0.05, cy - s * 0.26);
    cairo_line_to(cr, left + headR * 0.35, cy - s * 0.18);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void Sound(cairo_t* cr, double cx, double cy, double s)
{
    // The speaker sits left of centre to make room for the waves, whose centre is the middle of
    // its mouth at x + s * 0.08.
    const double x = cx - s * 0.12;
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.24, cy - s * 0.11);
    cairo_line_to(cr, x - s * 0.1, cy - s * 0.11);
    cairo_line_to(cr, x + s * 0.08, cy - s * 0.3);
    cairo_line_to(cr, x + s * 0.08, cy + s * 0.3);
    cairo_line_to(cr, x - s * 0.1, cy + s * 0.11);
    cairo_line_to(cr, x - s * 0.24, cy + s * 0.11);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.065);
    for (const double r : {s * 0.17, s * 0.3}) {
        cairo_new_path(cr);
        cairo_arc(cr, x + s * 0.08, cy, r, -PI / 4, PI / 4);
        cairo_stroke(cr);
    }
}

void Share(cairo_t* cr, double cx, double cy, double s)
{
    const Point a{cx + s * 0.22, cy - s * 0.26};
    const Point b{cx - s * 0.22, cy};
    const Point c{cx + s * 0.22, cy + s * 0.26};
    cairo_set_line_width(cr, s * 0.07);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_stroke(cr);
    for (const Point& p : {a, b, c}) {
        CirclePath(cr, p.x, p.y, s * 0.11);
        cairo_fill(cr);
    }
}

void Clock(cairo_t* cr, double cx, double cy, double s)
{
    CirclePath(cr, cx, cy, s * 0.36);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, s * 0.08);
    // One line makes both hands: down from twelve to the centre, then out towards four.
    cairo_move_to(cr, cx, cy - s * 0.22);
    cairo_line_to(cr, cx, cy);
    cairo_line_to(cr, cx + s * 0.15, cy + s * 0.08);
    cairo_stroke(cr);
}

void Lightning(cairo_t* cr, double cx, double cy, double s)
{
    PolygonPath(cr, {{cx + s * 0.08, cy - s * 0.42},
                     {cx - s * 0.24, cy + s * 0.06},
                     {cx - s * 0.02, cy + s * 0.06},
                     {cx - s * 0.1, cy + s * 0.42},
                     {cx + s * 0.24, cy - s * 0.08},
                     {cx + s * 0.02, cy - s * 0.08}});
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Row(cairo_t* cr, double cx, double cy, double s)
{
    const double cell = s * 0.17;
    for (int i = -1; i <= 1; ++i) {
        RoundedRect(cr, cx + i * cell * 1.3 - cell / 2, cy - cell / 2, cell, cell, cell * 0.25);
        cairo_fill(cr);
    }
    cairo_set_line_width(cr, s * 0.06);
    for (const double dir : {-1.0, 1.0}) {
        // For s = 100 the cells reach 30.6 from the centre, the arrow bases stand at 38 and the
        // tips at 52, a little past half the side.
        const double tip = cx + dir * s * 0.52;
        const double base = cx + dir * s * 0.38;
        cairo_new_path(cr);
        cairo_move_to(cr, tip, cy);
        cairo_line_to(cr, base, cy - s * 0.12);
        cairo_line_to(cr, base, cy + s * 0.12);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Padlock(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_path(cr);
    // The angles from PI to 2 * PI pass over the top. The right leg carries on from the arc, while
    // the left needs its own move. Both legs reach s * 0.04 below the top of the body, so no gap
    // shows at the joint.
    cairo_arc(cr, cx, cy - s * 0.08, s * 0.2, PI, 2 * PI);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.02);
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.02);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.08);
    cairo_set_line_width(cr, s * 0.09);
    cairo_stroke(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRect(cr, cx - s * 0.3, cy - s * 0.02, s * 0.6, s * 0.42, s * 0.08);
    cairo_arc(cr, cx, cy + s * 0.16, s * 0.06, 0, 2 * PI);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// "+5" drawn as strokes, so the art needs no font.
void PlusFive(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_path(cr);
    const double plusX = cx - s * 0.22;
    cairo_move_to(cr, plusX - s * 0.16, cy);
    cairo_line_to(cr, plusX + s * 0.16, cy);
    cairo_move_to(cr, plusX, cy - s * 0.16);
    cairo_line_to(cr, plusX, cy + s * 0.16);
    const double fiveX = cx + s * 0.2;
    cairo_move_to(cr, fiveX + s * 0.17, cy - s * 0.34);
    cairo_line_to(cr, fiveX - s * 0.13, cy - s * 0.34);
    cairo_line_to(cr, fiveX - s * 0.16, cy - s * 0.04);
    // cairo_arc first draws a line from the current point to the start of the arc, which joins the
    // stem of the five to its belly.
    cairo_arc(cr, fiveX, cy + s * 0.12, s * 0.19, -PI * 0.72, PI * 0.78);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, s * 0.13);
    // One stroke for the whole path paints crossings once, so the translucent shadow has no darker
    // spot in the middle of the plus.
    cairo_stroke(cr);
}

void Shape(cairo_t* cr, Icon icon, double cx, double cy, double s)
{
    switch (icon) {
    case Icon::Play: Triangle(cr, cx - s * 0.24, cy - s * 0.32, cx + s * 0.34, cy, s); break;
    case Icon::Pause:
        Bar(cr, cx - s * 0.15, cy, s * 0.18, s * 0.6);
        Bar(cr, cx + s * 0.15, cy, s * 0.18, s * 0.6);
        break;
    case Icon::Resume:
        Bar(cr, cx - s * 0.27, cy, s * 0.12, s * 0.6);
        Triangle(cr, cx - s * 0.1, cy - s * 0.3, cx + s * 0.36, cy, s);
        break;
    case Icon::Restart: Restart(cr, cx, cy, s); break;
    case Icon::Home: Home(cr, cx, cy, s); break;
    case Icon::Next:
        // At s = 100 the triangles span -34 to 2 and -2 to 30 from the centre, so they overlap by
        // 4, and the bar starts at 29.
        Triangle(cr, cx - s * 0.34, cy - s * 0.28, cx + s * 0.02, cy, s);
        Triangle(cr, cx - s * 0.02, cy - s * 0.28, cx + s * 0.3, cy, s);
        Bar(cr, cx + s * 0.34, cy, s * 0.1, s * 0.56);
        break;
    case Icon::Close:
        ThickLine(cr, cx - s * 0.24, cy - s * 0.24, cx + s * 0.24, cy + s * 0.24, s * 0.15);
        ThickLine(cr, cx + s * 0.24, cy - s * 0.24, cx - s * 0.24, cy + s * 0.24, s * 0.15);
        break;
    case Icon::Music: Music(cr, cx, cy, s); break;
    case Icon::Sound: Sound(cr, cx, cy, s); break;
    case Icon::Share: Share(cr, cx, cy, s); break;
    case Icon::Clock: Clock(cr, cx, cy, s); break;
    case Icon::Lightning: Lightning(cr, cx, cy, s); break;
    case Icon::Row: Row(cr, cx, cy, s); break;
    case Icon::Padlock: Padlock(cr, cx, cy, s); break;
    case Icon::PlusFive: PlusFive(cr, cx, cy, s); break;
    }
}

} // namespace

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb colour)
{
    cairo_save(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, SHADOW_ALPHA);
    Shape(cr, icon, cx, cy + s * SHADOW_OFFSET, s);
    SetColor(cr, colour);
    Shape(cr, icon, cx, cy, s);
    cairo_restore(cr);
}

void DrawOffSlash(cairo_t* cr, double cx, double cy, double s)
{
    cairo_save(cr);
    const double d = s * 0.36;
    SetColor(cr, Hex(0x3A3F4C));
    // The dark line goes first and is s * 0.17 wide, the red one s * 0.09, which leaves a dark
    // edge of s * 0.04 on both sides.
    ThickLine(cr, cx - d, cy - d, cx + d, cy + d, s * 0.17);
    SetColor(cr, Hex(0xFF5A5A));
    ThickLine(cr, cx - d, cy - d, cx + d, cy + d, s * 0.09);
    cairo_restore(cr);
}

} // namespace glimmerix::art
