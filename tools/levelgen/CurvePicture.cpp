/*
 * Plots pass rate against level number for several kinds of player and writes the chart as a PNG.
 * Plot turns levels and rates into picture coordinates, and the drawing functions share it so that
 * their marks line up. Trend smooths the measured rows into points, which Line strokes and Band
 * fills between. Write paints the parts one over another inside the callback it gives to
 * PngPicture::Write.
 */
#include "tools/levelgen/CurvePicture.hpp"

#include "art/Pen.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/PngPicture.hpp"

#include <algorithm>
#include <utility>
#include <string>

using namespace glimmerix;

namespace {

constexpr double LEFT = 70;
constexpr double RIGHT = 24;
constexpr double TOP = 48;
constexpr double BOTTOM = 52;
constexpr double DOT = 2.2;
constexpr double FONT = 15;
constexpr int LEVEL_TICK = 60;
constexpr int RATE_TICKS = 10;
// Levels of the same kind on each side that the trend line averages.
constexpr size_t TREND = 6;
const art::Rgb GRID = art::Hex(0x3A4070);
const art::Rgb INK = art::Hex(0xE8EAF6);
const art::Rgb BAND = art::Hex(0x5C6BC0);
const art::Rgb CASUAL = art::Hex(0x4FC3F7);
const art::Rgb BOSS = art::Hex(0xFF8A65);
const art::Rgb EXPERT = art::Hex(0x81C784);
const art::Rgb POPULATION = art::Hex(0xFFF176);
constexpr double BAND_ALPHA = 0.22;

// Level 1 falls on the left edge and the last level on the right edge. Rates run from 0 to 1 and
// are flipped because cairo's y grows downwards: a rate of 0.25 lies three quarters of the way
// down.
struct Plot {
    double width = CurvePicture::WIDTH - LEFT - RIGHT;
    double height = CurvePicture::HEIGHT - TOP - BOTTOM;
    double X(double level) const { return LEFT + width * (level - 1) / (DifficultyCurve::LEVELS - 1); }
    double Y(double rate) const { return TOP + height * (1 - rate); }
};

// The position is the left end of the text's baseline, not its centre, which is why callers shift
// x by hand to centre a label roughly.
void Label(cairo_t* cr, double x, double y, const std::string& text, art::Rgb colour)
{
    art::SetColor(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void Axes(cairo_t* cr, const Plot& plot)
{
    cairo_set_line_width(cr, 1);
    for (int i = 0; i <= RATE_TICKS; ++i) {
        const double y = plot.Y(static_cast<double>(i) / RATE_TICKS);
        art::SetColor(cr, GRID);
        cairo_move_to(cr, LEFT, y);
        cairo_line_to(cr, LEFT + plot.width, y);
        cairo_stroke(cr);
        // Multiplying before the integer division keeps the percentage: 3 * 100 / 10 is 30, while
        // 3 / 10 would already be 0.
        Label(cr, LEFT - 44, y + 5, std::to_string(i * 100 / RATE_TICKS) + "%", INK);
    }
    for (int level = LEVEL_TICK; level <= DifficultyCurve::LEVELS; level += LEVEL_TICK) {
        Label(cr, plot.X(level) - 12, TOP + plot.height + 22, std::to_string(level), INK);
    }
    Label(cr, LEFT + plot.width / 2 - 20, TOP + plot.height + 44, "level", INK);
}

// A polyline through the levels of one kind.
void Line(cairo_t* cr, const Plot& plot, const std::vector<std::pair<int, double>>& points, art::Rgb colour,
    double width, double alpha)
{
    // front() below needs at least one point, and a kind of level may have no rows.
    if (points.empty()) {
        return;
    }
    cairo_move_to(cr, plot.X(points.front().first), plot.Y(points.front().second));
    for (const auto& [level, rate] : points) {
        cairo_line_to(cr, plot.X(level), plot.Y(rate));
    }
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    art::SetColor(cr, colour, alpha);
    cairo_stroke(cr);
}

void Targets(cairo_t* cr, const Plot& plot)
{
    // Normal and boss levels get a line each; a single line through both would jump between the
    // two targets.
    for (const bool boss : {false, true}) {
        std::vector<std::pair<int, double>> points;
        for (int level = 1; level <= DifficultyCurve::LEVELS; ++level) {
            if (DifficultyCurve::IsBoss(level) == boss) {
                points.emplace_back(level, DifficultyCurve::Target(level));
            }
        }
        Line(cr, plot, points, boss ? BOSS : BAND, 1, 0.7);
    }
}

using Member = const PlayerRecord& (*)(const LevelRow&);

// The casual record stands for what the legend calls the median player. Like the three functions
// below, this returns a reference into the row and has the signature of Member, so Trend can be
// told which player to average.
const PlayerRecord& Median(const LevelRow& row)
{
    return row.played.casual;
}

const PlayerRecord& Fast(const LevelRow& row)
{
    return row.played.fast;
}

const PlayerRecord& Slow(const LevelRow& row)
{
    return row.played.slow;
}

const PlayerRecord& Population(const LevelRow& row)
{
    return row.played.population;
}

// One player's pass rate averaged over neighbouring levels of one kind.
std::vector<std::pair<int, double>> Trend(const std::vector<LevelRow>& rows, bool boss, Member member)
{
    // These point into the caller's rows, which must stay unchanged while they are in use.
    std::vector<const LevelRow*> kind;
    for (const LevelRow& row : rows) {
        if (row.Boss() == boss) {
            kind.push_back(&row);
        }
    }
    // The window below counts neighbours by position and Line joins points in the order given, so
    // both rely on ascending levels whatever order the rows came in.
    std::sort(kind.begin(), kind.end(), [](const LevelRow* a, const LevelRow* b) { return a->level < b->level; });
    std::vector<std::pair<int, double>> points;
    for (size_t i = 0; i < kind.size(); ++i) {
        // The window shrinks at both ends instead of reaching outside the list. With 20 rows,
        // index 2 averages 0 to 8, index 10 averages 4 to 16 and index 18 averages 12 to 19. The
        // test comes before the subtraction because an unsigned 2 - 6 would wrap round to a huge
        // index.
        const size_t from = i >= TREND ? i - TREND : 0;
        const size_t to = std::min(kind.size() - 1, i + TREND);
        double sum = 0;
        for (size_t j = from; j <= to; ++j) {
            sum += member(*kind[j]).PassRate();
        }
        // Both ends of the window are included, hence the + 1: indexes 4 to 16 are 13 values.
        points.emplace_back(kind[i]->level, sum / static_cast<double>(to - from + 1));
    }
    return points;
}

// The population from its fast to its slow member, on the normal levels.
void Band(cairo_t* cr, const Plot& plot, const std::vector<LevelRow>& rows)
{
    const std::vector<std::pair<int, double>> fast = Trend(rows, false, Fast);
    const std::vector<std::pair<int, double>> slow = Trend(rows, false, Slow);
    // Both lists come from the same rows and so have the same length; testing one covers the
    // other.
    if (fast.empty()) {
        return;
    }
    cairo_move_to(cr, plot.X(fast.front().first), plot.Y(fast.front().second));
    for (const auto& [level, rate] : fast) {
        cairo_line_to(cr, plot.X(level), plot.Y(rate));
    }
    // The slow edge is walked backwards, so the outline runs right along the fast edge and returns
    // left along the slow one. Walked forwards, it would cross itself.
    for (auto it = slow.rbegin(); it != slow.rend(); ++it) {
        cairo_line_to(cr, plot.X(it->first), plot.Y(it->second));
    }
    cairo_close_path(cr);
    art::SetColor(cr, CASUAL, BAND_ALPHA);
    cairo_fill(cr);
    // Stroked after the fill, so the shade does not tint the line.
    Line(cr, plot, Trend(rows, false, Population), POPULATION, 2, 1);
}

void Trends(cairo_t* cr, const Plot& plot, const std::vector<LevelRow>& rows)
{
    for (const bool boss : {false, true}) {
        Line(cr, plot, Trend(rows, boss, Median), boss ? BOSS : CASUAL, 3, 1);
    }
}

void Dots(cairo_t* cr, const Plot& plot, const std::vector<LevelRow>& rows)
{
    // The expert dots are smaller and come first, so where the two players' rates meet the casual
    // dot lies on top. Both loops show each level's own rate, without averaging.
    for (const LevelRow& row : rows) {
        art::CirclePath(cr, plot.X(row.level), plot.Y(row.played.expert.PassRate()), DOT * 0.7);
        art::SetColor(cr, EXPERT);
        cairo_fill(cr);
    }
    for (const LevelRow& row : rows) {
        art::CirclePath(cr, plot.X(row.level), plot.Y(row.played.casual.PassRate()), DOT);
        art::SetColor(cr, row.Boss() ? BOSS : CASUAL);
        cairo_fill(cr);
    }
}

void Legend(cairo_t* cr)
{
    Label(cr, LEFT, 28, "Glimmerix: pass rate by level", INK);
    const struct {
        const char* text;
        art::Rgb colour;
        // The distance from this key's dot to the next, set by hand to fit the text: the first key
        // starts at 360 and the second at 360 + 205 = 565. A longer text needs a larger width.
        double width;
    } keys[] = {{"median player, normal", CASUAL, 205}, {"median, boss", BOSS, 130}, {"expert", EXPERT, 90},
        {"population (shade: fast to slow)", POPULATION, 270}, {"target", BAND, 90}};
    double x = LEFT + 290;
    for (const auto& key : keys) {
        art::CirclePath(cr, x, 23, 5);
        art::SetColor(cr, key.colour);
        cairo_fill(cr);
        Label(cr, x + 10, 28, key.text, INK);
        x += key.width;
    }
}

} // namespace

bool CurvePicture::Write(const std::vector<LevelRow>& rows, const std::string& path)
{
    return PngPicture::Write(WIDTH, HEIGHT, FONT, path, [&](cairo_t* cr) {
        const Plot plot;
        // Later calls cover earlier ones. The band is translucent, so the grid still shows through
        // it, and the trend lines come after the dots to stay readable where these are dense.
        Axes(cr, plot);
        Band(cr, plot, rows);
        Targets(cr, plot);
        Dots(cr, plot, rows);
        Trends(cr, plot, rows);
        Legend(cr);
    });
}
