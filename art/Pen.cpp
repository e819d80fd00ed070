/*
 * Shared drawing tools on top of Cairo: colour arithmetic, paths, gradient fills and ready-made
 * glossy shapes. The path functions replace the current path, and the fills and strokes then
 * either keep it or use it up, so callers must mind the order. FillVertical and DropShadow leave
 * the path in place, while RimStroke, Gloss, Glow and Sparkle end with it cleared. The larger
 * shapes build on this by layering shadow, body, rim and reflection.
 */
#include "art/Pen.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerix::art {

namespace {

// Cairo takes angles in radians; the code here mostly counts in degrees.
constexpr double DEG = PI / 180;
// Light falls from the top left on every shiny surface.
constexpr Point LIGHT{-0.6, -0.8};
constexpr int SHADOW_STEPS = 2;
// Upper limit of the rim's width in GlossyBox, in the caller's units.
constexpr double MAX_BOX_RIM = 6;
// Gold shades towards a warm brown rather than towards black.
constexpr Rgb EMBER{0.45, 0.18, 0.0};

// Takes one byte out of 0xRRGGBB and maps 0 to 255 onto 0 to 1. For 0xE8283C and shift 16 that is
// 232 / 255, about 0.91.
double Channel(unsigned rgb, int shift)
{
    return static_cast<double>((rgb >> shift) & 0xFFu) / 255.0;
}

} // namespace

Rgb Hex(unsigned rgb)
{
    return {Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0)};
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so values outside that range overshoot.
Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t)
{
    return Mix(c, {1, 1, 1}, t);
}

Rgb Darker(Rgb c, double t)
{
    return Mix(c, {0, 0, 0}, t);
}

Rgb Hue(double degrees, double saturation, double value)
{
    // The second fmod brings negative angles into range: -30 becomes 330, so h is 5.5 and the
    // sector 5.
    const double h = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 60.0;
    const double c = value * saturation;
    // c is the strongest channel and x the one rising or falling within the sector, before m lifts
    // all three. At 120 degrees with full saturation and value, h is 2 and x is 0, which gives
    // pure green.
    const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
    const double m = value - c;
    const int sector = static_cast<int>(h);
    const Rgb table[6] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    // The clamp keeps the table index valid even if rounding pushed h up to 6.
    const Rgb base = table[std::clamp(sector, 0, 5)];
    return {base.r + m, base.g + m, base.b + m};
}

void SetColor(cairo_t* cr, Rgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // A radius over half the shorter side would make the corner arcs overlap. A 100 by 40 box
    // asked for 30 gets 20, which rounds its short ends completely.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_path(cr);
    // Cairo joins each arc to the end of the one before with a straight line, so the four corners
    // alone, taken clockwise, make the sides as well.
    cairo_arc(cr, x + w - r, y + r, r, -90 * DEG, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, 90 * DEG);
    cairo_arc(cr, x + r, y + h - r, r, 90 * DEG, 180 * DEG);
    cairo_arc(cr, x + r, y + r, r, 180 * DEG, 270 * DEG);
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<Point>& points)
{
    cairo_new_path(cr);
    for (const Point& p : points) {
        // With no current point, the first cairo_line_to acts as a move, so the first point needs
        // no special case.
        cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
    cairo_close_path(cr);
}

std::vector<Point> RegularPolygon(double cx, double cy, double r, int sides, double turnDegrees)
{
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i) {
        // -90 degrees is straight up, and growing angles turn clockwise because y points down.
        const double a = (-90 + turnDegrees + 360.0 * i / sides) * DEG;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return points;
}

std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int points)
{
    std::vector<Point> out;
    // Tips and notches alternate, even indices being tips. Five points give ten corners, 36
    // degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (-90 + 180.0 * i / points) * DEG;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha)
{
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top, alpha);
    AddStop(p, 1, bottom, alpha);
    cairo_set_source(cr, p);
    // Keeping the path lets callers stroke a rim around the same shape next.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha)
{
    // The focus lies about 0.46 r from the centre, still inside the disc, so the gradient covers
    // all of it.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r);
    AddStop(p, 0, inner, alpha);
    AddStop(p, 1, outer, alpha);
    CirclePath(cr, cx, cy, r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillDisc(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    for (const Stop& stop : stops) {
        AddStop(p, stop.at, stop.colour, stop.alpha);
    }
    CirclePath(cr, cx, cy, r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double core)
{
    // Falls to 45% of the core alpha by 35% of the radius and then fades slowly, which gives a
    // bright middle with a wide, soft edge.
    FillDisc(cr, cx, cy, r, {{0, c, core}, {0.35, c, core * 0.45}, {1, c, 0}});
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The scale serves only to turn a unit circle into an ellipse. It is undone before the
    // gradient is made, so that one is in the caller's units; the path keeps its shape. Neither rx
    // nor ry may be 0, as Cairo rejects such a matrix.
    cairo_scale(cr, rx, ry);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    AddStop(p, 0, {1, 1, 1}, alpha);
    AddStop(p, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha)
{
    Glow(cr, cx, cy, r * 0.6, {1, 1, 1}, alpha * 0.8);
    // Distance of the four inner corners from the centre along x and y; the smaller it is, the
    // thinner the arms.
    const double w = r * 0.16;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + w, cy - w);
    cairo_line_to(cr, cx + r, cy);
    cairo_line_to(cr, cx + w, cy + w);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - w, cy + w);
    cairo_line_to(cr, cx - r, cy);
    cairo_line_to(cr, cx - w, cy - w);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
}

void RimStroke(cairo_t* cr, double width, Rgb dark, Rgb light)
{
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    SetColor(cr, dark);
    // The path has to survive the dark stroke for the light one. The second stroke clears it.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width * 0.35);
    SetColor(cr, light, 0.55);
    cairo_stroke(cr);
}

void DropShadow(cairo_t* cr, double dy, double alpha)
{
    // The copy is needed twice: once moved down for the shadow, and once to give the caller its
    // path back, since cairo_restore does not restore paths.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, dy);
    cairo_new_path(cr);
    // The copy holds user-space coordinates, so appending it after the translation lands it dy
    // lower.
    cairo_append_path(cr, path);
    cairo_set_source_rgba(cr, 0, 0, 0, alpha);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 1; i <= SHADOW_STEPS; ++i) {
        // Wider strokes get fainter, which softens the edge. With dy = 2.5 and alpha = 0.35 the
        // widths are 2.5 and 5, the alphas 0.175 and 0.0875.
        cairo_set_line_width(cr, dy * i);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / (2.0 * i));
        cairo_stroke_preserve(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void GlossyDisc(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb rim)
{
    CirclePath(cr, cx, cy, r);
    DropShadow(cr, r * 0.06, 0.3);
    cairo_new_path(cr);
    FillRadial(cr, cx, cy, r, Lighter(base, 0.35), Darker(base, 0.25));
    // Pulled in by half of the rim's width, so the rim's outer edge falls exactly on r.
    CirclePath(cr, cx, cy, r - r * 0.05);
    RimStroke(cr, r * 0.1, rim, Lighter(base, 0.7));
    Gloss(cr, cx, cy - r * 0.42, r * 0.68, r * 0.42, 0.5);
}

void GlossyBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top, Rgb bottom, Rgb rim,
               bool gloss)
{
    // This one path serves the shadow, the fill and the rim; RimStroke then clears it.
    RoundedRect(cr, x, y, w, h, radius);
    DropShadow(cr, h * 0.05, 0.3);
    FillVertical(cr, y, y + h, top, bottom);
    // Thin enough to stay inside the picture's margin whatever the box's size.
    RimStroke(cr, std::min(std::min(w, h) * 0.07, MAX_BOX_RIM), rim, Lighter(top, 0.6));
    if (!gloss) {
        return;
    }
    const double inset = std::min(w, h) * 0.12;
    RoundedRect(cr, x + inset, y + inset * 0.6, w - 2 * inset, h * 0.42, radius * 0.7);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    AddStop(p, 0, {1, 1, 1}, 0.45);
    AddStop(p, 1, {1, 1, 1}, 0.05);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FacetedStar(cairo_t* cr, double cx, double cy, double r, Rgb base)
{
    const int arms = 5;
    const std::vector<Point> points = StarPoints(cx, cy, r, r * 0.48, arms);
    PolygonPath(cr, points);
    DropShadow(cr, r * 0.07, 0.3);
    cairo_new_path(cr);
    const size_t n = points.size();
    // One triangle per outline edge, from the centre to two neighbouring corners, so ten for five
    // arms.
    for (size_t i = 0; i < n; ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % n];
        const double mx = (a.x + b.x) / 2 - cx;
        const double my = (a.y + b.y) / 2 - cy;
        const double len = std::hypot(mx, my);
        const double lit = 0.5 + 0.5 * (mx * LIGHT.x + my * LIGHT.y) / len;
        // Alternate facets of one arm face away from each other.
        const double facet = i % 2 == 0 ? lit * 0.85 + 0.15 : lit * 0.7;
        PolygonPath(cr, {{cx, cy}, a, b});
        SetColor(cr, Mix(Mix(base, EMBER, 0.55), Lighter(base, 0.6), facet));
        // Stroking each triangle thinly in its own colour covers the hairline gaps that
        // antialiasing leaves between neighbours.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, r * 0.01);
        cairo_stroke(cr);
    }
    PolygonPath(cr, points);
    RimStroke(cr, r * 0.07, Mix(base, EMBER, 0.85), Lighter(base, 0.8));
    Sparkle(cr, cx - r * 0.28, cy - r * 0.3, r * 0.32, 0.85);
}

double Scatter::Next(double lo, double hi)
{
    // Unsigned overflow wraps by definition, so a seed gives the same sequence on each run. A call
    // advances the state by one step, so adding, dropping or reordering calls changes all the
    // numbers after it.
    state = state * 1664525u + 1013904223u;
    // Drops the low 8 bits, which repeat quickly in this kind of generator, and divides the other
    // 24 by 2^24, so the fraction stays below 1.
    return lo + (hi - lo) * static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
}

} // namespace glimmerix::art
