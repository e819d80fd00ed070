/*
 * Draws the bosses, the other character pictures and a cracked-glass screen as Cairo vector
 * shapes. PaintBoss scales the context to a 128-unit box and hands over to a painter taken from a
 * table, while PaintCharacter switches to a painter by its enum value. The painters work from back
 * to front, so later shapes hide the roots of horns, ears and limbs. They share the context's
 * current path, colour and line settings, and a fill or stroke without "preserve" uses the path
 * up. Scales set for a boss, the friend or the companion stay on the context, so a caller that
 * draws on must save and restore around the call.
 */
#include "art/CharacterArt.hpp"

#include "art/Pen.hpp"
#include "art/catalog/BossCatalog.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace glimmerix::art {

namespace {

// Bosses are laid out on a 128-unit box and scaled to their size.
constexpr double BOX = 128;
// 64, the vertical axis of a boss. Mirrored parts sit at MID + side * offset with side -1 or 1, so
// an offset of 26 gives x = 38 and x = 90.
constexpr double MID = BOX / 2;
constexpr Rgb OUTLINE = {0.08, 0.04, 0.1};
// In box units, so it scales with the boss: at size 64 a 3-unit line comes out 1.5 wide.
constexpr double OUTLINE_WIDTH = 3;

// Strokes and thereby clears the current path, so a shape has to be filled first by a call that
// keeps it. The line width and round join stay set on the context afterwards.
void Outline(cairo_t* cr, double width = OUTLINE_WIDTH)
{
    SetColor(cr, OUTLINE, 0.9);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A glaring eye: the white, a slit or round pupil and an angry brow above.
void AngryEye(cairo_t* cr, double cx, double cy, double r, Rgb iris, bool left)
{
    CirclePath(cr, cx, cy, r);
    FillRadial(cr, cx, cy, r, WHITE, Mix(WHITE, iris, 0.25));
    // The circle is laid again for the outline, because FillRadial, unlike FillVertical, does not
    // promise to keep the path.
    CirclePath(cr, cx, cy, r);
    Outline(cr, 2);
    // Iris and pupil shift 1.5 units towards the nose, right in the left eye and left in the right
    // one, which gives the pair its fixed stare.
    CirclePath(cr, cx + (left ? 1.5 : -1.5), cy + 1, r * 0.55);
    SetColor(cr, iris);
    cairo_fill(cr);
    CirclePath(cr, cx + (left ? 1.5 : -1.5), cy + 1, r * 0.25);
    SetColor(cr, OUTLINE);
    cairo_fill(cr);
    // The highlight is not mirrored: it lies up and to the left in both eyes, as if lit from one
    // side.
    CirclePath(cr, cx - r * 0.3, cy - r * 0.35, r * 0.18);
    SetColor(cr, WHITE);
    cairo_fill(cr);
    // The brow slants down towards the nose.
    const double inner = left ? cx + r : cx - r;
    // The outer end lies higher than the inner one. With r = 10 the brow falls from 13.5 above the
    // eye's centre to 7.5 above it.
    const double outer = left ? cx - r * 1.1 : cx + r * 1.1;
    cairo_move_to(cr, outer, cy - r * 1.35);
    cairo_line_to(cr, inner, cy - r * 0.75);
    SetColor(cr, OUTLINE);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The gap is measured from the middle to one eye, not between the eyes: a gap of 20 puts the
// centres at x = 44 and x = 84.
void EyePair(cairo_t* cr, double cy, double gap, double r, Rgb iris)
{
    AngryEye(cr, MID - gap, cy, r, iris, true);
    AngryEye(cr, MID + gap, cy, r, iris, false);
}

// A mouth of pointed teeth between two corners.
void FangMouth(cairo_t* cr, double x0, double x1, double y, int teeth, double length)
{
    // Both control points hang 1.6 lengths down, which takes the curve 1.2 lengths deep at its
    // middle. For a length of 10 that is 12 units, just past the tips of the teeth.
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) * 0.3, y + length * 1.6, x0 + (x1 - x0) * 0.7, y + length * 1.6, x1, y);
    cairo_close_path(cr);
    SetColor(cr, {0.25, 0.02, 0.05});
    cairo_fill_preserve(cr);
    Outline(cr, 2);
    const double step = (x1 - x0) / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = x0 + step * i;
        // A tooth takes the middle 80% of its step, leaving a gap to its neighbour. Six teeth from
        // 40 to 88 have a step of 8, so the first spans 40.8 to 47.2 with its tip at 44.
        PolygonPath(cr, {{a + step * 0.1, y}, {a + step * 0.9, y}, {a + step * 0.5, y + length}});
        SetColor(cr, {1, 0.97, 0.88});
        cairo_fill(cr);
    }
}

// A hulking rock with lava in its cracks and two horns.
void PaintGolem(cairo_t* cr)
{
    const Rgb rock = Hex(0x7a3b2a);
    // The horns come before the body, which then covers their roots.
    for (const double side : {-1.0, 1.0}) {
        PolygonPath(cr, {{MID + side * 26, 40}, {MID + side * 50, 6}, {MID + side * 40, 44}});
        FillVertical(cr, 6, 44, Hex(0xfff1c2), Hex(0xc98f4a));
        Outline(cr);
    }
    const std::vector<Point> body{{30, 34}, {64, 24}, {98, 34}, {118, 66}, {110, 108}, {80, 122}, {48, 122}, {18, 108}, {10, 66}};
    PolygonPath(cr, body);
    FillVertical(cr, 24, 122, Lighter(rock, 0.25), Darker(rock, 0.45));
    Outline(cr, 4);
    // Cracks glowing with lava.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& crack : std::array<std::array<Point, 3>, 4>{{{{{22, 70}, {34, 82}, {28, 98}}},
             {{{104, 72}, {94, 86}, {102, 100}}},
             {{{56, 30}, {62, 40}, {54, 48}}},
             {{{70, 112}, {64, 104}, {72, 96}}}}}) {
        cairo_move_to(cr, crack[0].x, crack[0].y);
        cairo_line_to(cr, crack[1].x, crack[1].y);
        cairo_line_to(cr, crack[2].x, crack[2].y);
        SetColor(cr, Hex(0xffb020), 0.5);
        cairo_set_line_width(cr, 6);
        // Keeping the path lets the thin bright line run exactly over the wide half-transparent
        // one, leaving a glow of 1.75 units on either side.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xfff08a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    EyePair(cr, 64, 20, 11, Hex(0xff7a00));
    FangMouth(cr, 40, 88, 90, 6, 10);
}

// A cold ghost with a ragged tail and an icicle crown.
void PaintWisp(cairo_t* cr)
{
    const Rgb ice = Hex(0x9fe3ff);
    for (int i = 0; i < 5; ++i) {
        const double x = 34 + i * 15;
        // Heights run 12, 18, 26, 18, 12, so the crown peaks at i = 2, where x = 64 is the middle
        // of the head.
        const double tall = i == 2 ? 26 : (i % 2 ? 18 : 12);
        PolygonPath(cr, {{x - 7, 30}, {x, 30 - tall}, {x + 7, 30}});
        FillVertical(cr, 30 - tall, 30, WHITE, ice);
        Outline(cr, 2);
    }
    cairo_new_path(cr);
    // With y pointing down, the arc from PI to 2 * PI passes over the top of the head, from (20,
    // 62) to (108, 62).
    cairo_arc(cr, MID, 62, 44, PI, 2 * PI);
    cairo_line_to(cr, 108, 100);
    const int waves = 5;
    const double step = 88.0 / waves;
    for (int i = 0; i < waves; ++i) {
        const double x = 108 - step * i;
        // The hem runs from right to left in five waves of 17.6 units, ending in turn at y = 118
        // and y = 110. The last one ends at x = 20, directly below the arc's start, so closing the
        // path draws a straight left side.
        cairo_curve_to(cr, x - step * 0.3, 126, x - step * 0.7, 104, x - step, 118 - (i % 2) * 8);
    }
    cairo_close_path(cr);
    FillVertical(cr, 18, 124, Hex(0xe9fbff), Hex(0x3f8fd8));
    Outline(cr, 3.5);
    Gloss(cr, 48, 38, 18, 9, 0.55);
    EyePair(cr, 60, 18, 12, Hex(0x1d4fa8));
    CirclePath(cr, MID, 90, 8);
    SetColor(cr, Hex(0x13305c));
    cairo_fill(cr);
}

// A shelled beetle with antennae, pincers and six legs.
void PaintBeetle(cairo_t* cr)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Legs and antennae start inside the area that shell and head cover later, so their inner ends
    // never show.
    for (const double side : {-1.0, 1.0}) {
        for (int leg = 0; leg < 3; ++leg) {
            const double y = 70 + leg * 16;
            cairo_move_to(cr, MID + side * 30, y);
            // The knees sit 6 above the hip on the first leg, level on the second and 6 below on
            // the third, which fans the legs out.
            cairo_line_to(cr, MID + side * 54, y - 6 + leg * 6);
            cairo_line_to(cr, MID + side * 60, y + 8 + leg * 4);
            SetColor(cr, OUTLINE);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, MID + side * 12, 30);
        cairo_curve_to(cr, MID + side * 18, 10, MID + side * 36, 6, MID + side * 44, 14);
        SetColor(cr, OUTLINE);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        CirclePath(cr, MID + side * 44, 14, 5);
        SetColor(cr, Hex(0xe8ff6a));
        cairo_fill(cr);
        // Pincers below the head.
        PolygonPath(cr, {{MID + side * 8, 112}, {MID + side * 26, 120}, {MID + side * 14, 126}, {MID + side * 4, 118}});
        SetColor(cr, Hex(0x3b2a14));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, MID, 76);
    // The scale applies while the path is built and is undone before the stroke; otherwise the
    // outline would be thicker at top and bottom. The shell becomes 38 by 45.6 in radius, from
    // about y = 30 to 122, which the gradient below matches.
    cairo_scale(cr, 1, 1.2);
    cairo_arc(cr, 0, 0, 38, 0, 2 * PI);
    cairo_restore(cr);
    FillVertical(cr, 30, 122, Hex(0x9be04a), Hex(0x1f6b24));
    Outline(cr, 4);
    cairo_move_to(cr, MID, 44);
    cairo_line_to(cr, MID, 120);
    SetColor(cr, Hex(0x0f3a12), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (const auto& spot : std::array<Point, 4>{{{46, 84}, {82, 84}, {52, 104}, {76, 104}}}) {
        CirclePath(cr, spot.x, spot.y, 6);
        SetColor(cr, Hex(0xd6ff7a), 0.7);
        cairo_fill(cr);
    }
    Gloss(cr, 50, 58, 14, 8, 0.5);
    // The head, with the eyes.
    CirclePath(cr, MID, 40, 22);
    FillRadial(cr, MID, 40, 22, Hex(0x4f8a2a), Hex(0x17361a));
    CirclePath(cr, MID, 40, 22);
    Outline(cr, 3);
    EyePair(cr, 40, 10, 8, Hex(0xe01f1f));
}

// A bat with its wings spread wide, pointed ears and fangs.
void PaintBat(cairo_t* cr)
{
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, MID + side * 18, 50);
        cairo_line_to(cr, MID + side * 62, 28);
        cairo_line_to(cr, MID + side * 60, 86);
        cairo_curve_to(cr, MID + side * 52, 76, MID + side * 46, 76, MID + side * 42, 90);
        cairo_curve_to(cr, MID + side * 36, 80, MID + side * 30, 80, MID + side * 26, 94);
        cairo_curve_to(cr, MID + side * 22, 84, MID + side * 18, 84, MID + side * 14, 90);
        cairo_close_path(cr);
        FillVertical(cr, 28, 94, Hex(0x8a4fd0), Hex(0x2e1250));
        Outline(cr, 3);
        // The three bones share one path and one stroke, so the half-transparent colour does not
        // build up where they meet.
        for (int bone = 0; bone < 3; ++bone) {
            cairo_move_to(cr, MID + side * 20, 54);
            cairo_line_to(cr, MID + side * (58 - bone * 16), 84 - bone * 2);
        }
        SetColor(cr, Hex(0x1a0830), 0.7);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        PolygonPath(cr, {{MID + side * 8, 40}, {MID + side * 22, 12}, {MID + side * 28, 44}});
        FillVertical(cr, 12, 44, Hex(0xa66ae8), Hex(0x4a1f7a));
        Outline(cr, 2.5);
    }
    CirclePath(cr, MID, 66, 30);
    FillRadial(cr, MID, 66, 30, Hex(0x9d63e0), Hex(0x33145a));
    CirclePath(cr, MID, 66, 30);
    Outline(cr, 3.5);
    EyePair(cr, 60, 13, 9, Hex(0xffd21f));
    FangMouth(cr, 50, 78, 80, 2, 11);
}

void PaintMedallion(cairo_t* cr, double w, double h)
{
    // The portal sits where the boss stands: 81 of the picture's 160 units down.
    const double portalY = h * 81 / 160;
    // Radius and position follow the height alone. At h = 160 the portal's centre is at 81, its
    // radius 56 and its gold ring 61, so the width must be at least 122 to hold the ring.
    const double r = h * 0.35;
    RoundedRect(cr, 2, 2, w - 4, h - 4, 22);
    FillVertical(cr, 0, h, Hex(0x3a2a6e), Hex(0x1c1440));
    RimStroke(cr, 4, Hex(0x8a6a20), Hex(0xffe29a));
    CirclePath(cr, w / 2, portalY, r + 5);
    SetColor(cr, Hex(0xffd36a));
    cairo_fill(cr);
    CirclePath(cr, w / 2, portalY, r);
    FillRadial(cr, w / 2, portalY, r, Hex(0x4a5bc4), Hex(0x0c0a2a));
    Sparkle(cr, w / 2 - r * 0.5, portalY - r * 0.45, 5, 0.7);
    Sparkle(cr, w / 2 + r * 0.55, portalY + r * 0.3, 4, 0.5);
}

void PaintHalo(cairo_t* cr, double size)
{
    const double c = size / 2;
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * PI * i / rays;
        // Half a ray's width at its base, 8.25 degrees. Rays are 30 degrees apart, so 13.5 degrees
        // stay open between neighbours.
        const double spread = PI / rays * 0.55;
        PolygonPath(cr, {{c + std::cos(a - spread) * c * 0.35, c + std::sin(a - spread) * c * 0.35},
                            {c + std::cos(a) * c * 0.98, c + std::sin(a) * c * 0.98},
                            {c + std::cos(a + spread) * c * 0.35, c + std::sin(a + spread) * c * 0.35}});
        // Strong and faint rays alternate; an odd number of rays would put two strong ones side by
        // side where the circle closes.
        SetColor(cr, WHITE, i % 2 ? 0.35 : 0.6);
        cairo_fill(cr);
    }
    Glow(cr, c, c, c * 0.75, WHITE, 0.8);
}

// A round, friendly jewel sprite looking and waving to the right.
void PaintFriend(cairo_t* cr, double size)
{
    // The friend is laid out on a 96-unit box, not the bosses' 128, so MID does not apply here.
    const double k = size / 96;
    cairo_scale(cr, k, k);
    cairo_move_to(cr, 48, 18);
    cairo_curve_to(cr, 44, 6, 52, 2, 58, 6);
    cairo_curve_to(cr, 54, 10, 50, 12, 48, 18);
    SetColor(cr, Hex(0x5fd35a));
    cairo_fill(cr);
    for (const double x : {34.0, 60.0}) {
        RoundedRect(cr, x - 8, 80, 16, 10, 5);
        SetColor(cr, Hex(0x1b6f7a));
        cairo_fill(cr);
    }
    // The arm starts inside the body's circle, which is painted afterwards and hides the shoulder.
    cairo_move_to(cr, 76, 52);
    cairo_curve_to(cr, 86, 46, 90, 36, 88, 28);
    SetColor(cr, Hex(0x1b6f7a));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    CirclePath(cr, 48, 52, 32);
    FillRadial(cr, 48, 52, 32, Hex(0x7ff0e6), Hex(0x1a8c96));
    CirclePath(cr, 48, 52, 32);
    RimStroke(cr, 3, Hex(0x0d4650), Hex(0xc8fff8));
    Gloss(cr, 40, 32, 16, 7, 0.6);
    // The eyes centre on x = 57, to the right of the body's centre at 48, and the pupils move 2.5
    // further, which turns the gaze to the right.
    for (const double x : {48.0, 66.0}) {
        CirclePath(cr, x, 48, 7);
        SetColor(cr, WHITE);
        cairo_fill(cr);
        CirclePath(cr, x + 2.5, 49, 4);
        SetColor(cr, OUTLINE);
        cairo_fill(cr);
    }
    cairo_arc(cr, 58, 62, 8, 0.15 * PI, 0.85 * PI);
    SetColor(cr, OUTLINE);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    CirclePath(cr, 36, 62, 5);
    SetColor(cr, Hex(0xff8fa8), 0.6);
    cairo_fill(cr);
}

// A little pink companion dozing.
void PaintCompanion(cairo_t* cr, double size)
{
    const double k = size / 56;
    cairo_scale(cr, k, k);
    for (const double side : {-1.0, 1.0}) {
        PolygonPath(cr, {{28 + side * 8, 18}, {28 + side * 18, 4}, {28 + side * 20, 22}});
        SetColor(cr, Hex(0xd65a8c));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 28, 34);
    // Stretches the circle of 20 to radii of 22 and 18; restoring before the rim is stroked keeps
    // the line even.
    cairo_scale(cr, 1.1, 0.9);
    cairo_arc(cr, 0, 0, 20, 0, 2 * PI);
    cairo_restore(cr);
    FillVertical(cr, 14, 52, Hex(0xffb8d2), Hex(0xd65a8c));
    RimStroke(cr, 2, Hex(0x7a2046), Hex(0xffe4ef));
    for (const double x : {20.0, 36.0}) {
        // Arcs through the lower half of the circle, read as closed lids.
        cairo_arc(cr, x, 32, 4, 0.1 * PI, 0.9 * PI);
        SetColor(cr, OUTLINE);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // A drawn "z" floats above it.
    cairo_move_to(cr, 42, 6);
    cairo_line_to(cr, 50, 6);
    cairo_line_to(cr, 42, 14);
    cairo_line_to(cr, 50, 14);
    SetColor(cr, WHITE, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// One jagged crack from the point of impact outwards.
void Crack(cairo_t* cr, Point from, double angle, double length, Scatter& scatter)
{
    // Adds lines to the current path without stroking, so the caller can draw the whole web at
    // once.
    cairo_move_to(cr, from.x, from.y);
    Point at = from;
    const int steps = 7;
    for (int i = 1; i <= steps; ++i) {
        // The deviation is taken from the crack's main angle, not from the previous piece, so the
        // line zigzags by up to about 20 degrees but does not curl away.
        const double a = angle + scatter.Next(-0.35, 0.35);
        const double step = length / steps;
        at = {at.x + std::cos(a) * step, at.y + std::sin(a) * step};
        cairo_line_to(cr, at.x, at.y);
    }
}

} // namespace

// In the order of the boss catalogue.
constexpr std::array<void (*)(cairo_t*), 4> BOSS_PAINTERS = {PaintGolem, PaintWisp, PaintBeetle, PaintBat};
// Compares the counts, not the order: a painter in the wrong place still compiles and draws the
// wrong boss.
static_assert(BOSS_PAINTERS.size() == BOSSES.size(), "a painter for every boss of the catalogue");

void PaintBoss(cairo_t* cr, int index, double size)
{
    cairo_scale(cr, size / BOX, size / BOX);
    // The index counts from 0, and the sign is tested before the cast. Anything outside the table,
    // such as -1 or 4, falls back to the last painter, the bat.
    const bool known = index >= 0 && static_cast<size_t>(index) < BOSS_PAINTERS.size();
    (known ? BOSS_PAINTERS[static_cast<size_t>(index)] : BOSS_PAINTERS.back())(cr);
}

// Halo, friend and companion are square and take their size from the width; the height counts for
// the medallion alone.
void PaintCharacter(cairo_t* cr, CharacterArt which, double width, double height)
{
    switch (which) {
    case CharacterArt::Medallion: PaintMedallion(cr, width, height); break;
    case CharacterArt::Halo: PaintHalo(cr, width); break;
    case CharacterArt::Friend: PaintFriend(cr, width); break;
    case CharacterArt::Companion: PaintCompanion(cr, width); break;
    }
}

void PaintCrackedGlass(cairo_t* cr, double width, double height)
{
    // A cold sheen over the whole screen, cracks running out from the blow.
    cairo_rectangle(cr, 0, 0, width, height);
    SetColor(cr, Hex(0xcfe8ff), 0.12);
    cairo_fill(cr);
    const Point impact{width * 0.5, height * 0.42};
    // A fixed seed gives the same cracks on each call. The numbers are drawn in sequence, so
    // adding or moving a Next call changes the cracks and rings after it.
    Scatter scatter(11);
    const int cracks = 14;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    for (int i = 0; i < cracks; ++i) {
        // Directions are about 0.45 radians apart and shift by at most 0.15 each, so neighbouring
        // cracks keep their order around the centre.
        const double angle = 2 * PI * i / cracks + scatter.Next(-0.15, 0.15);
        Crack(cr, impact, angle, height * scatter.Next(0.35, 0.7), scatter);
    }
    // These radii are fixed units, whereas the cracks grow with the height.
    for (const double ring : {40.0, 95.0, 170.0}) {
        for (int i = 0; i < cracks; i += 2) {
            const double a0 = 2 * PI * i / cracks;
            // Without a new sub-path Cairo would join the arc to the end of the last crack or arc
            // with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, impact.x, impact.y, ring + scatter.Next(-8, 8), a0, a0 + 2 * PI / cracks * 0.8);
        }
    }
    SetColor(cr, OUTLINE, 0.35);
    cairo_set_line_width(cr, 5);
    // Cracks and rings are stroked as one path, so crossings do not darken. The white line on top
    // leaves 1.5 units of shadow on either side.
    cairo_stroke_preserve(cr);
    SetColor(cr, WHITE, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Glow(cr, impact.x, impact.y, 60, WHITE, 0.7);
}

} // namespace glimmerix::art
