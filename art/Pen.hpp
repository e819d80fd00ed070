#pragma once

#include <cairo.h>

#include <initializer_list>
#include <vector>

namespace glimmerix::art {

struct Rgb {
    double r = 1;
    double g = 1;
    double b = 1;
};

struct Point {
    double x = 0;
    double y = 0;
};

inline constexpr double PI = 3.14159265358979323846;
inline constexpr Rgb WHITE{1, 1, 1};

// A colour stop of a gradient: where (0 to 1), which colour, how opaque.
struct Stop {
    double at;
    Rgb colour;
    double alpha;
};

// Colour helpers.
Rgb Hex(unsigned rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
Rgb Darker(Rgb c, double t);
Rgb Hue(double degrees, double saturation = 1, double value = 1);
void SetColor(cairo_t* cr, Rgb c, double alpha = 1);
void AddStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1);

// Paths (each starts a new path).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void PolygonPath(cairo_t* cr, const std::vector<Point>& points);
void CirclePath(cairo_t* cr, double cx, double cy, double r);

// Point lists, first point straight up from the centre, clockwise on screen.
std::vector<Point> RegularPolygon(double cx, double cy, double r, int sides, double turnDegrees = 0);
std::vector<Point> StarPoints(double cx, double cy, double outer, double inner, int points);

// Fills the current path with a vertical gradient from `top` to `bottom`,
// between the heights y0 and y1; keeps the path.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1);
// Fills a disc with a radial gradient whose centre is lifted towards the top left.
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double alpha = 1);
// A disc filled with a radial gradient from its centre outwards.
void FillDisc(cairo_t* cr, double cx, double cy, double r, std::initializer_list<Stop> stops);
// A soft glow: a disc of colour fading out from `core` alpha at its centre.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double core);
// The glossy reflection on a shiny surface: a white ellipse fading downwards.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// A four-pointed sparkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha);
// Strokes the current path twice: a wide dark outline under a thin light rim.
void RimStroke(cairo_t* cr, double width, Rgb dark, Rgb light);
// The same path drawn dark and blurred-looking below the shape it belongs to.
void DropShadow(cairo_t* cr, double dy, double alpha);

// A round, glossy badge (buttons, boosters, map buttons).
void GlossyDisc(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb rim);
// A rounded rectangle with a rim, and a glossy reflection over its upper half
// unless it is a panel that will be stretched (the reflection would stretch too).
void GlossyBox(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top, Rgb bottom, Rgb rim,
               bool gloss = true);

// A star with raised facets: each arm lit on one side, shaded on the other.
void FacetedStar(cairo_t* cr, double cx, double cy, double r, Rgb base);

// Deterministic numbers for scattered details (sparkles, shards, bokeh).
class Scatter {
public:
    explicit Scatter(unsigned seed) : state(seed * 2654435761u + 1) {}
    // Uniform in [lo, hi).
    double Next(double lo, double hi);

private:
    unsigned state;
};

} // namespace glimmerix::art
