/*
 * Builds a level's file text from its number, a seed and a difficulty in permille. Plans works out
 * once, in level order, the outline and patterns of every generated level; Make takes a level's
 * plan, lays layers, ice and locks on a Board in that order, then turns it into codes, facts, a
 * pattern name and text. Layers, ice and locks share one random stream, so adding, removing or
 * moving a draw changes everything after it. LevelCheck compares shipped files with Make's text,
 * so such a change breaks levels already made.
 */
#include "tools/levelgen/LevelMaker.hpp"

#include "engine/SeededRandom.hpp"
#include "rules/EffectSpawner.hpp"
#include "rules/Introductions.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

using namespace glimmerix;
using eng::SeededRandom;

namespace {

constexpr int MIDDLE = BOARD_RIGHT_COLUMN / 2;
constexpr int CENTRE_ROW = BOARD_TOP_ROW / 2;
constexpr int TOP = BOARD_TOP_ROW;
constexpr int RUN = 3;
constexpr int PLAIN = 1;
// A layered type is one more than its number of layers; ice and lock placement and the scores
// compare against PLAIN to tell layered cells from bare ones.
constexpr int ONE_LAYER = 2;
constexpr int TWO_LAYERS = 3;
constexpr int THREE_LAYERS = 4;
constexpr int LOCK = 4;
constexpr int ICE = 5;
// A cell with an effect is written as type times ten plus effect, so both must stay single digits:
// ice on two layers is 3 * 10 + 5 = 35.
constexpr int CODE_TENS = 10;
// A lock stands where jewels can still match beside it and something is
// left above and below it to hold up.
constexpr int LOWEST_LOCK_ROW = 1;
constexpr int HIGHEST_LOCK_ROW = BOARD_TOP_ROW - 2;
// Shares of the board's cells that carry layers at difficulty 0 and at full difficulty; LayCells
// moves between them in a straight line, with a lower pair for boss levels.
constexpr double LEAST_LAYERED = 0.12;
constexpr double MOST_LAYERED = 0.95;
constexpr double BOSS_LEAST_LAYERED = 0.1;
constexpr double BOSS_MOST_LAYERED = 0.35;
constexpr int BOSS_LEAST_LAYERED_CELLS = 2;
// Holes a board may have grow along the map, so the first boards stay broad.
constexpr int FIRST_HOLES = 8;
constexpr int MORE_HOLES_EVERY = 30;
constexpr int MOST_HOLES = 18;
constexpr int OUTLINE_TRIES = 60;
constexpr int OUTLINE_LAST_TRY = 400;
constexpr double EXTRA_CUT_CHANCE = 0.35;
constexpr double LOPSIDED_CHANCE = 0.35;
// A pattern the player has just met comes back more often for a while.
constexpr int FRESH_LEVELS = 40;
constexpr int FRESH_WEIGHT = 3;
constexpr int PHASES = 12;
// Within one step of a pattern's score the cells are taken in random order.
constexpr double TIE = 0.5;
// On the level that brings an ingredient or arrangement, at least this much
// of it, so its card shows something.
constexpr int INTRO_DEEP_CELLS = 2;
constexpr int INTRO_ICE = 6;
constexpr int INTRO_LOCKS = 3;
constexpr int INTRO_ON_LAYERS = 2;
constexpr double ON_LAYERS_FIRST = 10;
// The first constant spreads level numbers over the seeds. The other two are mixed into a level's
// seed so that its plan, its spare outlines and its board each start a random stream of their own.
constexpr uint64_t LEVEL_MIX = 0x2545F4914F6CDD1Dull;
constexpr uint64_t PLAN_MIX = 0x9FB21C651E98DF25ull;
constexpr uint64_t OTHER_OUTLINE_MIX = 0xC2B2AE3D27D4EB4Full;

// The working board, indexed by column and then row, with row 0 at the bottom. A type or effect on
// a hole has no meaning, and Codes writes 0 there whatever they hold; effect 0 means none.
struct Board {
    BoardGrid<bool> cell{};
    BoardGrid<int> type{};
    BoardGrid<int> effect{};

    int Cells() const
    {
        int count = 0;
        for (const auto& column : cell) {
            count += static_cast<int>(std::count(column.begin(), column.end(), true));
        }
        return count;
    }
    // Places off the board count as having no cell, which lets the walks and neighbour tests below
    // step over the edge without bounds checks of their own.
    bool Has(int x, int y) const { return InsideBoard(x, y) && cell[x][y]; }
};

int Mirror(int x)
{
    // With 7 columns, 0 pairs with 6 and the middle column 3 with itself.
    return BOARD_RIGHT_COLUMN - x;
}

void HoleOne(Board& board, int x, int y)
{
    // Cuts off the board are ignored, so a motif may draw past the edge.
    if (InsideBoard(x, y)) {
        board.cell[x][y] = false;
    }
}

void Hole(Board& board, int x, int y)
{
    // In the middle column both calls hit the same cell.
    HoleOne(board, x, y);
    HoleOne(board, Mirror(x), y);
}

// The corner triangle of `size` cells along each edge, at the top or the bottom.
void Triangle(Board& b, int size, bool top)
{
    // Column i loses size - i cells: size 3 takes 3, 2 and 1 cells from the outer columns inwards,
    // and with the mirror image 12 in all.
    for (int i = 0; i < size; ++i) {
        for (int j = 0; j < size - i; ++j) {
            Hole(b, i, top ? TOP - j : j);
        }
    }
}

// Both ends are included, and the mirrored column is cut as well.
void Strip(Board& b, int x, int from, int to)
{
    for (int y = from; y <= to; ++y) {
        Hole(b, x, y);
    }
}

// The outlines: each draws a motif by cutting holes, most into the left half
// and its mirror image.
using Cut = void (*)(Board&, SeededRandom&);

// A lopsided motif cuts through HoleOne without a mirror image, and PickOutline holds it back
// until the lopsided ingredient has come.
struct Motif {
    Cut cut;
    bool lopsided;
};

void Corners(Board& b, SeededRandom& r)
{
    const bool top = r.Chance(0.7);
    if (top) {
        Triangle(b, r.Range(1, 4), true);
    }
    // Without a cut at the top the bottom is always cut, so at least one pair of corners goes.
    if (!top || r.Chance(0.5)) {
        Triangle(b, r.Range(1, 4), false);
    }
}

void Diamond(Board& b, SeededRandom& r)
{
    Triangle(b, r.Range(2, 4), true);
    Triangle(b, r.Range(2, 4), false);
}

void Heart(Board& b, SeededRandom& r)
{
    // Range leaves out its upper end, so this notch is one or two cells deep.
    Strip(b, MIDDLE, TOP - r.Range(0, 2), TOP);
    Hole(b, 0, TOP);
    Triangle(b, r.Range(2, 4), false);
}

void Cross(Board& b, SeededRandom& r)
{
    const int width = r.Range(1, 3);
    const int height = r.Range(1, 4);
    // When this fails only the upper corners are cut, which leaves a broad top missing its corners
    // above a full lower part.
    const bool both = r.Chance(0.6);
    for (int x = 0; x < width; ++x) {
        Strip(b, x, TOP - height + 1, TOP);
        if (both) {
            Strip(b, x, 0, height - 1);
        }
    }
}

void Ring(Board& b, SeededRandom& r)
{
    const int half = r.Range(0, 2);
    const int from = r.Range(2, 5);
    // At least two rows high: FillLoneHoles would close a hole of a single cell again.
    const int height = r.Range(2, 4);
    for (int dx = 0; dx <= half; ++dx) {
        Strip(b, MIDDLE - dx, from, from + height - 1);
    }
}

void Hourglass(Board& b, SeededRandom& r)
{
    const int middle = r.Range(3, 6);
    const int depth = r.Range(1, 4);
    // Wedges from both sides, deepest in the middle row: depth 3 cuts 3 cells there, 2 in the rows
    // next to it and 1 in the rows beyond.
    for (int d = 0; d < depth; ++d) {
        for (int x = 0; x < depth - d; ++x) {
            Hole(b, x, middle + d);
            Hole(b, x, middle - d);
        }
    }
}

// Two islands joined by a bridge of one or three columns.
void Islands(Board& b, SeededRandom& r)
{
    const int from = r.Range(3, 5);
    const int height = r.Range(1, 3);
    const int cut = MIDDLE - r.Range(0, 2);
    for (int x = 0; x < cut; ++x) {
        Strip(b, x, from, from + height - 1);
    }
}

void Funnel(Board& b, SeededRandom& r)
{
    const int rows = r.Range(2, 5);
    const bool down = r.Chance(0.5);
    // The outer column is cut two rows further than the one inside it, which gives the slope its
    // step.
    for (int i = 0; i < rows + 2; ++i) {
        const int y = down ? i : TOP - i;
        Hole(b, 0, y);
        if (i < rows) {
            Hole(b, 1, y);
        }
    }
}

void LetterH(Board& b, SeededRandom& r)
{
    const int depth = r.Range(2, 4);
    // Depth is 2 or 3, so on 9 rows a bar of five or three rows is left between the two slots.
    Strip(b, MIDDLE, 0, depth - 1);
    Strip(b, MIDDLE, TOP - depth + 1, TOP);
}

void LetterU(Board& b, SeededRandom& r)
{
    const int depth = r.Range(3, 6);
    Strip(b, MIDDLE, TOP - depth + 1, TOP);
    if (r.Chance(0.5)) {
        // The wider slot stops one row short of the middle one, which rounds off the bottom of the
        // letter.
        Strip(b, MIDDLE - 1, TOP - depth + 2, TOP);
    }
}

void LetterT(Board& b, SeededRandom& r)
{
    const int stem = r.Range(4, 7);
    Strip(b, 0, 0, stem - 1);
    if (r.Chance(0.4)) {
        Strip(b, 1, 0, stem - 2);
    }
}

void LetterI(Board& b, SeededRandom& r)
{
    // Margin is 2 or 3 and is the height left at both ends of the outer columns; the rows between
    // are cut.
    const int margin = r.Range(2, 4);
    Strip(b, 0, margin, TOP - margin);
}

void Arrow(Board& b, SeededRandom& r)
{
    const bool up = r.Chance(0.6);
    Triangle(b, 2, up);
    const int shaft = r.Range(3, 5);
    // The shaft narrows the end away from the head, so its rows are counted from the bottom when
    // the arrow points up and from the top when it points down.
    Strip(b, 0, up ? 0 : TOP - shaft + 1, up ? shaft - 1 : TOP);
}

void House(Board& b, SeededRandom& r)
{
    Triangle(b, r.Range(2, 4), true);
    // The door is two or three rows high, since the upper end drawn here is 1 or 2 and row 0 is
    // included.
    Strip(b, MIDDLE, 0, r.Range(1, 3));
}

void Tree(Board& b, SeededRandom& r)
{
    Triangle(b, 3, true);
    const int trunk = r.Range(1, 3);
    Strip(b, 0, 0, trunk - 1);
    Strip(b, 1, 0, trunk - 1);
}

void Pillars(Board& b, SeededRandom& r)
{
    const int x = r.Range(1, 3);
    const int from = r.Range(1, 5);
    // The slots start above the bottom row and, on 9 rows, end at row 7 at the latest, so cells
    // close them at both ends.
    Strip(b, x, from, from + r.Range(1, 4));
}

void Towers(Board& b, SeededRandom& r)
{
    Strip(b, MIDDLE, TOP - r.Range(1, 5), TOP);
}

void Comb(Board& b, SeededRandom& r)
{
    const int depth = r.Range(1, 3);
    Strip(b, 1, TOP - depth + 1, TOP);
    if (r.Chance(0.5)) {
        Strip(b, MIDDLE, TOP - depth + 1, TOP);
    }
}

void Stairs(Board& b, SeededRandom& r)
{
    const int step = r.Range(1, 3);
    const int base = r.Range(3, 6);
    const bool right = r.Chance(0.5);
    for (int y = base + 1; y <= TOP; ++y) {
        // The division rounds up, so every step is `step` rows tall: with base 4 and step 2, rows
        // 5 to 8 lose 1, 1, 2 and 2 cells. The limit keeps the stairs out of the middle column.
        for (int x = 0; x < (y - base + step - 1) / step && x < MIDDLE; ++x) {
            HoleOne(b, right ? Mirror(x) : x, y);
        }
    }
}

void Ell(Board& b, SeededRandom& r)
{
    const int width = r.Range(2, 4);
    const int height = r.Range(3, 6);
    const bool top = r.Chance(0.5);
    // The block always comes off the right side; only its end, top or bottom, is drawn.
    for (int x = BOARD_COLUMNS - width; x < BOARD_COLUMNS; ++x) {
        for (int i = 0; i < height; ++i) {
            HoleOne(b, x, top ? TOP - i : i);
        }
    }
}

void Zigzag(Board& b, SeededRandom& r)
{
    const int length = r.Range(3, 5);
    for (int i = 0; i < length; ++i) {
        // The left edge loses its top cells and the right edge its bottom ones, the same number on
        // each.
        HoleOne(b, 0, TOP - i);
        HoleOne(b, BOARD_RIGHT_COLUMN, i);
    }
}

void Notches(Board& b, SeededRandom& r)
{
    const int left = r.Range(1, 5);
    const int right = r.Range(3, 7);
    const int length = r.Range(2, 4);
    for (int i = 0; i < length; ++i) {
        HoleOne(b, 0, left + i);
        // The two notches can land on the same rows, for example with left 2 and right 3. That is
        // why Plans measures an outline's symmetry instead of trusting the motif's flag.
        HoleOne(b, BOARD_RIGHT_COLUMN, right + i - 1);
    }
}

// The finale: a crown.
void Crown(Board& b, SeededRandom&)
{
    Strip(b, 1, TOP - 1, TOP);
    Hole(b, MIDDLE, TOP);
    Triangle(b, 1, false);
    Strip(b, 0, 2, 3);
}

// PickOutline draws an index into this list, so adding, removing or moving an entry changes which
// outlines the levels get.
const std::vector<Motif>& Motifs()
{
    static const std::vector<Motif> motifs = {
        {Corners, false},
        {Diamond, false},
        {Heart, false},
        {Cross, false},
        {Ring, false},
        {Hourglass, false},
        {Islands, false},
        {Funnel, false},
        {LetterH, false},
        {LetterU, false},
        {LetterT, false},
        {LetterI, false},
        {Arrow, false},
        {House, false},
        {Tree, false},
        {Pillars, false},
        {Towers, false},
        {Comb, false},
        {Stairs, true},
        {Ell, true},
        {Zigzag, true},
        {Notches, true},
    };
    return motifs;
}

// Small cuts that vary a motif.
const std::vector<Cut>& ExtraCuts()
{
    static const std::vector<Cut> cuts = {
        [](Board& b, SeededRandom& r) { Triangle(b, 1, r.Chance(0.5)); },
        [](Board& b, SeededRandom& r) {
            const int from = r.Range(2, 6);
            Strip(b, 0, from, from + 1);
        },
        [](Board& b, SeededRandom& r) { Strip(b, MIDDLE, 0, r.Range(0, 2)); },
        [](Board& b, SeededRandom& r) {
            const int y = r.Range(2, 6);
            Strip(b, 2, y, y + 1);
        },
    };
    return cuts;
}

// Length of the unbroken line of cells through x, y along one direction, counted both ways. The
// starting cell counts as one without being tested, so callers check it first.
int RunThrough(const Board& board, int x, int y, int dx, int dy)
{
    int length = 1;
    for (int k = 1; board.Has(x + k * dx, y + k * dy); ++k) {
        ++length;
    }
    for (int k = 1; board.Has(x - k * dx, y - k * dy); ++k) {
        ++length;
    }
    return length;
}

// A cell with no line of three cells through it can never be matched; it
// becomes a hole.
void DropUnplayableCells(Board& board)
{
    // Dropping a cell can shorten the line of its neighbour, so the sweep repeats until a round
    // changes nothing. Each further round needs a dropped cell, so it ends.
    for (bool changed = true; changed;) {
        changed = false;
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int y = 0; y < BOARD_ROWS; ++y) {
                if (board.cell[x][y] && RunThrough(board, x, y, 1, 0) < RUN && RunThrough(board, x, y, 0, 1) < RUN) {
                    board.cell[x][y] = false;
                    changed = true;
                }
            }
        }
    }
}

// A single hole with cells all round it reads as an empty cell, not as part
// of the outline; it is filled.
void FillLoneHoles(Board& board)
{
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            // A hole on the board's edge is never filled, since Has is false outside.
            if (!board.cell[x][y] && board.Has(x - 1, y) && board.Has(x + 1, y) && board.Has(x, y - 1)
                && board.Has(x, y + 1)) {
                board.cell[x][y] = true;
            }
        }
    }
}

// Packs the outline into one number, a bit for each cell, so outlines can be compared and kept in
// a set. The board must have at most 64 cells; 7 x 9 uses 63 bits. Only a board without cells
// gives 0.
uint64_t OutlineCode(const BoardGrid<bool>& cell)
{
    uint64_t code = 0;
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            code = code << 1 | (cell[x][y] ? 1 : 0);
        }
    }
    return code;
}

bool Symmetric(const BoardGrid<bool>& cell)
{
    // The middle column mirrors onto itself, so comparing the columns left of it is enough.
    for (int x = 0; x < MIDDLE; ++x) {
        if (cell[x].items != cell[Mirror(x)].items) {
            return false;
        }
    }
    return true;
}

// The arrangements of the layered cells, the ice and the locks; the names are
// those of the introductions' table.
enum class Layers { SCATTER, STRIPES, CHECKERBOARD, FRAME, CORE, RINGS, COLUMNS, CHEVRONS, HEAP, PICTURE, CORNERS,
    SALTIRE, CROWN, CROSS, WAVES, COUNT };
enum class IcePattern { SCATTER, FIELD, WALL, COUNT };
enum class LockPattern { SCATTER, ROW, CAGE, COUNT };

// These tables are indexed by the enum values, so both must keep the same order. Scattered ice and
// locks have an empty name, which FirstLevel reads as open from the first generated level.
constexpr std::array<std::string_view, static_cast<size_t>(Layers::COUNT)> LAYER_NAMES{"scatter", "stripes",
    "checkerboard", "frame", "core", "rings", "columns", "chevrons", "heap", "picture", "corners", "saltire", "crown",
    "cross", "waves"};
constexpr std::array<std::string_view, static_cast<size_t>(IcePattern::COUNT)> ICE_NAMES{"", "ice_field", "ice_wall"};
constexpr std::array<std::string_view, static_cast<size_t>(LockPattern::COUNT)> LOCK_NAMES{"", "lock_row", "lock_cage"};

// The level an arrangement first comes on: its card's, or the first
// generated level for the scattered ones.
int FirstLevel(std::string_view name)
{
    return name.empty() || name == LAYER_NAMES[0] ? DifficultyCurve::HANDMADE + 1 : Introductions::LevelOf(name);
}

// Picks the index of a level's arrangement. One whose first level is this one wins at once and
// takes no random draw; otherwise a weighted draw runs over those already met, leaving out the one
// used on the level before.
template <size_t N>
int PickArrangement(const std::array<std::string_view, N>& names, int level, int previous, SeededRandom& random)
{
    std::vector<int> weights(N, 0);
    for (size_t i = 0; i < N; ++i) {
        const int first = FirstLevel(names[i]);
        if (first == level) {
            return static_cast<int>(i);
        }
        const bool open = first < level && static_cast<int>(i) != previous;
        // An arrangement weighs 3 up to 39 levels after its first and 1 from the 40th on; those
        // still to come, and the previous one, weigh 0.
        weights[i] = !open ? 0 : level - first < FRESH_LEVELS ? FRESH_WEIGHT : 1;
    }
    int total = 0;
    for (const int w : weights) {
        total += w;
    }
    // Range needs something to draw from even when all weights are 0.
    int pick = random.Range(0, std::max(total, 1));
    for (size_t i = 0; i < N; ++i) {
        // Walks through the weights until the draw is used up: with weights 1, 0 and 3 a draw of 0
        // gives index 0, and 1 to 3 give index 2. An entry of weight 0 can never be the one that
        // takes it below zero.
        pick -= weights[i];
        if (pick < 0) {
            return static_cast<int>(i);
        }
    }
    // Reached when nothing but the previous arrangement is open: it is used again, or the first
    // one when there is no previous.
    return std::max(previous, 0);
}

// What belongs to a level whatever its difficulty: its outline and patterns.
struct Plan {
    BoardGrid<bool> cell{};
    // Whether the outline equals its mirror image; Make lays mirrored pairs only when it does.
    bool symmetric = true;
    Layers layers = Layers::SCATTER;
    IcePattern ice = IcePattern::SCATTER;
    LockPattern locks = LockPattern::SCATTER;
    // From 0 to 11; the scores use it to shift a pattern or to choose among its variants.
    int phase = 0;
};

int HoleBudget(int level)
{
    // Level 100 may have 8 + 3 = 11 holes; the cap of 18 is reached at level 300.
    return std::min(MOST_HOLES, FIRST_HOLES + level / MORE_HOLES_EVERY);
}

Board FullBoard()
{
    Board board;
    for (auto& column : board.cell) {
        column.items.fill(true);
    }
    for (auto& column : board.type) {
        column.items.fill(PLAIN);
    }
    return board;
}

void Tidy(Board& board)
{
    // Unplayable cells go first, so that a hole is judged lone by the cells that stay.
    DropUnplayableCells(board);
    FillLoneHoles(board);
    DropUnplayableCells(board);
}

// A motif the level has not had before, unlike the level before's, within the
// level's budget of holes; after many tries one seen further back will do.
BoardGrid<bool> PickOutline(
    int level, uint64_t previous, const std::set<uint64_t>& used, SeededRandom& random, int holeBudget)
{
    // The last level takes the fixed crown and skips the search, the budget and the comparison
    // with earlier outlines.
    if (level == DifficultyCurve::LEVELS) {
        Board finale = FullBoard();
        Crown(finale, random);
        Tidy(finale);
        return finale.cell;
    }
    const bool lopsided = DifficultyCurve::Share(level, DifficultyCurve::LOPSIDED) > 0;
    std::vector<Motif> motifs;
    for (const Motif& motif : Motifs()) {
        if (lopsided || !motif.lopsided) {
            motifs.push_back(motif);
        }
    }
    Board board = FullBoard();
    // The first 60 tries refuse any outline in `used`; later ones accept it as long as it is not
    // the previous level's. If none of the 400 fits, the last one drawn is returned.
    for (int attempt = 0; attempt < OUTLINE_LAST_TRY; ++attempt) {
        board = FullBoard();
        motifs[static_cast<size_t>(random.Range(0, static_cast<int>(motifs.size())))].cut(board, random);
        if (random.Chance(EXTRA_CUT_CHANCE)) {
            ExtraCuts()[static_cast<size_t>(random.Range(0, static_cast<int>(ExtraCuts().size())))](board, random);
        }
        Tidy(board);
        // Counted after tidying, so cells that became unplayable use up the budget as well.
        const int holes = BOARD_COLUMNS * BOARD_ROWS - board.Cells();
        const uint64_t code = OutlineCode(board.cell);
        if (holes > 0 && holes <= holeBudget && board.Cells() >= LevelMaker::MIN_CELLS && code != previous
            && (attempt >= OUTLINE_TRIES || used.count(code) == 0)) {
            break;
        }
    }
    return board.cell;
}

// Every level's plan, made once in level order: each outline and pattern
// depends on those before it.
const std::vector<Plan>& Plans()
{
    static const std::vector<Plan> plans = [] {
        // One entry more than there are levels, so a level number is its own index. Entries up to
        // the last hand-made level stay without cells.
        std::vector<Plan> made(DifficultyCurve::LEVELS + 1);
        std::set<uint64_t> used;
        // Zero is the code of a board without cells, so the first generated level has no real
        // outline to avoid.
        uint64_t previous = 0;
        // Minus one matches no arrangement, so none is held back as the previous one.
        int layers = -1;
        int ice = -1;
        int locks = -1;
        for (int level = DifficultyCurve::HANDMADE + 1; level <= DifficultyCurve::LEVELS; ++level) {
            // Every level has its own random stream, yet its choices also depend on the outlines
            // and patterns before it, so a change to one plan can carry on into all later ones.
            SeededRandom random(LevelMaker::SeedFor(level) ^ PLAN_MIX);
            Plan& plan = made[static_cast<size_t>(level)];
            plan.cell = PickOutline(level, previous, used, random, HoleBudget(level));
            plan.symmetric = Symmetric(plan.cell);
            previous = OutlineCode(plan.cell);
            used.insert(previous);
            layers = PickArrangement(LAYER_NAMES, level, layers, random);
            ice = PickArrangement(ICE_NAMES, level, ice, random);
            locks = PickArrangement(LOCK_NAMES, level, locks, random);
            plan.layers = static_cast<Layers>(layers);
            plan.ice = static_cast<IcePattern>(ice);
            plan.locks = static_cast<LockPattern>(locks);
            plan.phase = random.Range(0, PHASES);
        }
        // The last entry is the last level. Its patterns are set by hand after the loop, while its
        // phase stays as drawn.
        Plan& finale = made.back();
        finale.layers = Layers::CROWN;
        finale.ice = IcePattern::WALL;
        finale.locks = LockPattern::CAGE;
        return made;
    }();
    return plans;
}

// Another outline for a level whose own the search cannot bring to its
// target: one with at most half the holes, unlike every level's own.
BoardGrid<bool> OtherOutline(int level, uint64_t layout)
{
    static const std::set<uint64_t> used = [] {
        // The codes of all plans are gathered on the first call and kept, which first has Plans
        // build the whole list.
        std::set<uint64_t> codes;
        for (const Plan& plan : Plans()) {
            codes.insert(OutlineCode(plan.cell));
        }
        return codes;
    }();
    // The layout number goes into the seed, so the same layout brings the same outline back and
    // different ones start different searches.
    SeededRandom random(LevelMaker::SeedFor(level) ^ OTHER_OUTLINE_MIX ^ layout);
    const uint64_t previous = OutlineCode(Plans()[static_cast<size_t>(level - 1)].cell);
    // Level 300 may have 18 holes, so its spare outlines get 9. The last level gets its crown here
    // too, since PickOutline returns it before searching.
    return PickOutline(level, previous, used, random, std::max(1, HoleBudget(level) / 2));
}

// How far a cell lies inside the outline: 0 on its edge.
BoardGrid<int> Depth(const Board& board)
{
    BoardGrid<int> depth{};
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            int nearest = BOARD_ROWS;
            // The search reaches one step past the board, so the outside counts like a hole.
            for (int hx = -1; hx <= BOARD_COLUMNS; ++hx) {
                for (int hy = -1; hy <= BOARD_ROWS; ++hy) {
                    if (!board.Has(hx, hy)) {
                        // Diagonal steps count as one: a cell touching a hole, even by a corner,
                        // gets 0. The centre of a full 7 x 9 board is 4 steps from the outside and
                        // gets 3. A hole itself gets -1, but placements skip holes.
                        nearest = std::min(nearest, std::max(std::abs(hx - x), std::abs(hy - y)) - 1);
                    }
                }
            }
            depth[x][y] = nearest;
        }
    }
    return depth;
}

// The pictures the layers can draw, top row first.
using Picture = std::array<std::string_view, BOARD_ROWS>;
constexpr std::array<Picture, 3> PICTURES{{
    {".......", ".##.##.", "#######", "#######", ".#####.", "..###..", "...#...", ".......", "......."},
    {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#...", ".......", "......."},
    {".......", "...#...", "...#...", "#######", ".#####.", "..###..", ".##.##.", "#.....#", "......."},
}};
// How far each column shifts the wave pattern along the rows.
constexpr std::array<int, BOARD_COLUMNS> WAVE{1, 0, 1, 2, 1, 0, 1};

// Cells with a higher score take layers first, and the deeper ones.
double LayerScore(const Plan& plan, const BoardGrid<int>& depth, int x, int y)
{
    const int across = std::abs(x - MIDDLE);
    const int phase = plan.phase;
    // Patterns of this kind have two scores one step apart. The random part in Candidates is
    // smaller than that, so matching cells all come before the rest.
    const auto on = [](bool yes) { return yes ? 1.0 : 0.0; };
    switch (plan.layers) {
    case Layers::SCATTER: return 0;
    // Phases below 6 give stripes one row high, the others two rows; an odd phase shifts them by a
    // row. Phase 7 marks rows 0, 3, 4, 7 and 8.
    case Layers::STRIPES: return on(((y + phase % 2) / (1 + phase / (PHASES / 2))) % 2 == 0);
    case Layers::CHECKERBOARD: return on((x + y + phase) % 2 == 0);
    case Layers::FRAME: return -depth[x][y];
    case Layers::CORE: return depth[x][y];
    case Layers::RINGS: return on((depth[x][y] + phase) % 2 == 0);
    case Layers::COLUMNS: return on((across + phase) % 2 == 0);
    // The sum stays the same where the row falls by one for each column away from the middle, so
    // every third diagonal forms an upward point.
    case Layers::CHEVRONS: return on((across + y + phase) % RUN == 0);
    // A row up costs as much as two columns sideways, so the pile grows from the bottom middle and
    // is highest there.
    case Layers::HEAP: return -(2 * y + across);
    case Layers::PICTURE: {
        const Picture& picture = PICTURES[static_cast<size_t>(phase) % PICTURES.size()];
        // Pictures list the top row first while y counts from the bottom, so the row is turned
        // round.
        return on(picture[static_cast<size_t>(TOP - y)][static_cast<size_t>(x)] == '#');
    }
    case Layers::CORNERS: return -(std::min(x, Mirror(x)) + std::min(y, TOP - y));
    // Zero, the best score, lies where a cell is as far from the middle column as from the centre
    // row, which draws two crossing diagonals.
    case Layers::SALTIRE: return -std::abs(across - std::abs(y - CENTRE_ROW));
    case Layers::CROWN: return 2 * y - across;
    // The middle column and the centre row both score 0, and cells fall off with the distance to
    // the nearer of the two.
    case Layers::CROSS: return -std::min(across, std::abs(y - CENTRE_ROW));
    case Layers::WAVES: return on((y + WAVE[static_cast<size_t>(x)] + phase) % RUN == 0);
    case Layers::COUNT: break;
    }
    return 0;
}

double IceScore(const Plan& plan, int x, int y)
{
    // The pattern's row is one of 2 to 6. With phase 7, a field on a 7 x 9 board centres on column
    // 3, row 4, the middle of the board.
    const int row = 2 + plan.phase % 5;
    switch (plan.ice) {
    case IcePattern::FIELD: return -(std::abs(x - plan.phase % (MIDDLE + 1)) + std::abs(y - row));
    case IcePattern::WALL: return -2.0 * std::abs(y - row);
    default: return 0;
    }
}

double LockScore(const Plan& plan, int x, int y)
{
    // The remainder keeps the row between the lowest and the highest that LockFits allows.
    const int row = LOWEST_LOCK_ROW + plan.phase % (HIGHEST_LOCK_ROW - LOWEST_LOCK_ROW + 1);
    switch (plan.locks) {
    case LockPattern::ROW: return -2.0 * std::abs(y - row);
    // Best in the two columns beside the middle one. A column off costs three times as much as a
    // row off, so locks keep to those columns before they keep to the row.
    case LockPattern::CAGE: return -3.0 * std::abs(std::abs(x - MIDDLE) - 1) - std::abs(y - row);
    default: return 0;
    }
}

struct Spot {
    int x;
    int y;
};

// The cells a placement may pick, left half and middle column when the
// board is mirrored, best score first and in random order within a score.
std::vector<Spot> Candidates(const Board& board, bool mirrored, SeededRandom& random,
    const std::function<bool(int, int)>& allowed, const std::function<double(int, int)>& score)
{
    std::vector<std::pair<double, Spot>> ranked;
    // A mirrored board offers only the left half and the middle; Place adds the twin of each cell.
    const int lastColumn = mirrored ? MIDDLE : BOARD_RIGHT_COLUMN;
    for (int x = 0; x <= lastColumn; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (board.cell[x][y] && allowed(x, y)) {
                // Each key is worked out once before sorting, since a random number drawn inside
                // the comparison would give no consistent order. Every allowed cell takes one
                // draw, so the number of draws depends on the board.
                ranked.push_back({score(x, y) + TIE * random.Uniform(), {x, y}});
            }
        }
    }
    // A stable sort keeps equal keys in scan order, so the result does not depend on how the
    // library sorts.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Spot> spots;
    for (const auto& [key, spot] : ranked) {
        spots.push_back(spot);
    }
    return spots;
}

// Places `count` cells (a mirrored pair counts two) through `place`, which
// hears the rank of the cell among those placed.
void Place(Board& board, bool mirrored, int count, SeededRandom& random, const std::function<bool(int, int)>& allowed,
    const std::function<double(int, int)>& score, const std::function<void(int, int, int)>& place)
{
    // Counts cells, not steps. A mirrored pair goes down whole, so a count of 5 with two pairs
    // placed takes a third and ends at 6; with too few candidates the count is not reached.
    int placed = 0;
    for (const Spot spot : Candidates(board, mirrored, random, allowed, score)) {
        if (placed >= count) {
            return;
        }
        // The candidates were listed before anything was placed, and a placement can rule out
        // later ones: a lock closes the rest of its column.
        if (!allowed(spot.x, spot.y)) {
            continue;
        }
        // Both cells of a pair get the same rank, so LayCells gives them the same number of
        // layers.
        const int rank = placed;
        place(spot.x, spot.y, rank);
        ++placed;
        if (mirrored && spot.x != Mirror(spot.x)) {
            place(Mirror(spot.x), spot.y, rank);
            ++placed;
        }
    }
}

int Scaled(double share, int most)
{
    // Rounds to the nearest whole number, halves away from zero: half of 5 gives 3.
    return static_cast<int>(std::lround(share * most));
}

bool IntroducedAt(int level, DifficultyCurve::Ingredient ingredient)
{
    return DifficultyCurve::INTRODUCED[static_cast<size_t>(ingredient)] == level;
}

void LayCells(Board& board, const Plan& plan, int level, double d, bool mirrored, SeededRandom& random)
{
    const bool boss = DifficultyCurve::IsBoss(level);
    // At difficulty 0.25 an ordinary board of 50 cells gets 0.12 + 0.83 * 0.25 = 0.3275 of them,
    // so 16 layered cells.
    const double share = boss ? BOSS_LEAST_LAYERED + (BOSS_MOST_LAYERED - BOSS_LEAST_LAYERED) * d
                              : LEAST_LAYERED + (MOST_LAYERED - LEAST_LAYERED) * d;
    const int count = std::max(boss ? BOSS_LEAST_LAYERED_CELLS : 1, Scaled(share, board.Cells()));
    const int deepFloor = IntroducedAt(level, DifficultyCurve::THREE_LAYERS) ? INTRO_DEEP_CELLS : 0;
    // Continuing with 16 layered cells and both ingredients at full share, a quarter or 4 get
    // three layers, 4 get two and the other 8 get one. The floor makes sure the level that brings
    // three layers shows some even at difficulty 0.
    const int deep = std::max(deepFloor, Scaled(d * DifficultyCurve::Share(level, DifficultyCurve::THREE_LAYERS), count));
    const int middle = Scaled(d * DifficultyCurve::Share(level, DifficultyCurve::TWO_LAYERS), count);
    const BoardGrid<int> depth = Depth(board);
    Place(board, mirrored, count, random, [&](int x, int y) { return board.type[x][y] == PLAIN; },
        [&](int x, int y) { return LayerScore(plan, depth, x, y); },
        [&](int x, int y, int rank) {
            // Ranks follow the score, so the cells that fit the pattern best become the deepest.
            board.type[x][y] = rank < deep ? THREE_LAYERS : rank < deep + middle ? TWO_LAYERS : ONE_LAYER;
        });
}

double OnLayersFirst(const Board& board, bool introduced, int x, int y)
{
    // On the level that introduces an effect on layers, this bonus moves layered cells ahead: on
    // an ice wall, one four rows off scores -8 + 10 = 2 and beats a bare cell on the row itself.
    return introduced && board.type[x][y] != PLAIN ? ON_LAYERS_FIRST : 0;
}

// Must run after LayCells, since it reads the types to find which cells carry layers.
void LayIce(Board& board, const Plan& plan, int level, double d, bool mirrored, SeededRandom& random)
{
    const bool onLayersIntro = IntroducedAt(level, DifficultyCurve::ICE_ON_LAYERS);
    const bool patternIntro = plan.ice != IcePattern::SCATTER && FirstLevel(ICE_NAMES[static_cast<size_t>(plan.ice)]) == level;
    const int floor = patternIntro ? INTRO_ICE : onLayersIntro ? INTRO_ON_LAYERS : 0;
    // Before ice's own level the share is 0 and only a floor can bring any. Place still ranks the
    // candidates then, so the random stream moves on even when nothing is laid.
    const int count = std::max(floor, Scaled(d * DifficultyCurve::Share(level, DifficultyCurve::ICE), LevelMaker::MAX_ICE));
    const bool onLayers = DifficultyCurve::Share(level, DifficultyCurve::ICE_ON_LAYERS) > 0;
    Place(board, mirrored, count, random,
        [&](int x, int y) { return board.effect[x][y] == 0 && (onLayers || board.type[x][y] == PLAIN); },
        [&](int x, int y) { return IceScore(plan, x, y) + OnLayersFirst(board, onLayersIntro, x, y); },
        [&](int x, int y, int) { board.effect[x][y] = ICE; });
}

bool ColumnLocked(const Board& board, int x)
{
    return std::count(board.effect[x].begin(), board.effect[x].end(), LOCK) > 0;
}

// One lock a column, clear of ice, in reach of a match beside it, with cells
// above it to hold up.
bool LockFits(const Board& board, int x, int y, bool onLayers)
{
    // The column beside must have a cell on the same row and no lock of its own. This is judged at
    // the moment the lock is placed.
    const auto freeBeside = [&](int nx) { return board.Has(nx, y) && !ColumnLocked(board, nx); };
    return y >= LOWEST_LOCK_ROW && y <= HIGHEST_LOCK_ROW && board.effect[x][y] == 0 && !ColumnLocked(board, x)
           && (onLayers || board.type[x][y] == PLAIN) && (freeBeside(x - 1) || freeBeside(x + 1))
           && board.Has(x, y + 1);
}

// Runs last: a cell holds one effect, so locks must see where the ice already lies.
void LayLocks(Board& board, const Plan& plan, int level, double d, bool mirrored, SeededRandom& random)
{
    const bool onLayersIntro = IntroducedAt(level, DifficultyCurve::LOCKS_ON_LAYERS);
    const bool patternIntro
        = plan.locks != LockPattern::SCATTER && FirstLevel(LOCK_NAMES[static_cast<size_t>(plan.locks)]) == level;
    const int floor = patternIntro ? INTRO_LOCKS : onLayersIntro ? INTRO_ON_LAYERS : 0;
    const int count
        = std::max(floor, Scaled(d * DifficultyCurve::Share(level, DifficultyCurve::LOCKS), LevelMaker::MAX_LOCKS));
    const bool onLayers = DifficultyCurve::Share(level, DifficultyCurve::LOCKS_ON_LAYERS) > 0;
    Place(board, mirrored, count, random,
        [&](int x, int y) {
            // LockFits looks at the left cell only; the twin's column is checked here so that a
            // pair never puts a second lock into it.
            return LockFits(board, x, y, onLayers) && (!mirrored || x == Mirror(x) || !ColumnLocked(board, Mirror(x)));
        },
        [&](int x, int y) { return LockScore(plan, x, y) + OnLayersFirst(board, onLayersIntro, x, y); },
        [&](int x, int y, int) { board.effect[x][y] = LOCK; });
}

BoardGrid<int32_t> Codes(const Board& board)
{
    BoardGrid<int32_t> codes{};
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            const int type = board.type[x][y];
            // Examples: a hole is 0, a bare cell 1, a lock on a bare cell 14 and a lock on three
            // layers 44.
            codes[x][y] = !board.cell[x][y] ? 0 : board.effect[x][y] > 0 ? type * CODE_TENS + board.effect[x][y] : type;
        }
    }
    return codes;
}

std::string PatternName(const Plan& plan, const LevelFacts& facts)
{
    std::string name(LAYER_NAMES[static_cast<size_t>(plan.layers)]);
    // A planned pattern is named only when some of its ice was really laid, and the same goes for
    // locks below.
    if (facts.ice > 0 && plan.ice != IcePattern::SCATTER) {
        name += "+" + std::string(ICE_NAMES[static_cast<size_t>(plan.ice)]);
    }
    if (facts.locks > 0 && plan.locks != LockPattern::SCATTER) {
        name += "+" + std::string(LOCK_NAMES[static_cast<size_t>(plan.locks)]);
    }
    return name;
}

} // namespace

uint64_t LevelMaker::SeedFor(int level)
{
    // The product may wrap round, which unsigned arithmetic defines; Make's subtraction wraps the
    // same way and gets the offset back exactly.
    return static_cast<uint64_t>(level) * LEVEL_MIX;
}

double LevelMaker::TrendBossPower(int level)
{
    // Three times three is 9, the first boss level after the hand-made ones. Boss levels up to it
    // get the first power.
    const int first = DifficultyCurve::BOSS_EVERY * DifficultyCurve::BOSS_EVERY;
    if (level <= EARLY_BOSS_LEVEL) {
        const double along = static_cast<double>(std::max(level, first) - first) / (EARLY_BOSS_LEVEL - first);
        return FIRST_BOSS_POWER + (EARLY_BOSS_POWER - FIRST_BOSS_POWER) * along;
    }
    // The second of two straight lines; both give the early power at the early boss level, so the
    // trend has no jump there.
    const double along = static_cast<double>(level - EARLY_BOSS_LEVEL) / (DifficultyCurve::LEVELS - EARLY_BOSS_LEVEL);
    return EARLY_BOSS_POWER + (LAST_BOSS_POWER - EARLY_BOSS_POWER) * along;
}

int LevelMaker::BossPower(int level, int cells, int permille)
{
    const double d = std::clamp(permille, 0, MAX_PERMILLE) / static_cast<double>(MAX_PERMILLE);
    const double size = static_cast<double>(cells) / REFERENCE_CELLS;
    // A board larger than the reference gets a stronger boss in proportion. Difficulty 0 takes the
    // full spread off, 500 leaves the trend as it is and 1000 adds the full spread.
    return static_cast<int>(std::lround(TrendBossPower(level) * size * (1 + BOSS_POWER_SPREAD * (2 * d - 1))));
}

MadeLevel LevelMaker::Make(int level, uint64_t seed, int permille)
{
    // Levels outside the generated range borrow the nearest plan, so the index always points at
    // one with an outline.
    const size_t index = static_cast<size_t>(std::clamp(level, DifficultyCurve::HANDMADE + 1, DifficultyCurve::LEVELS));
    const Plan& plan = Plans()[index];
    SeededRandom random(seed);
    const double d = std::clamp(permille, 0, MAX_PERMILLE) / static_cast<double>(MAX_PERMILLE);
    Board board = FullBoard();
    // The seed's distance from the level's base seed tells which layout is meant. Numbers in the
    // window below pick another outline; all others keep the plan's own.
    const uint64_t layout = seed - SeedFor(level);
    const bool other = layout >= OWN_OUTLINE_LAYOUTS && layout < OWN_OUTLINE_LAYOUTS + OTHER_OUTLINES;
    board.cell = other ? OtherOutline(static_cast<int>(index), layout) : plan.cell;
    const bool lopsided = DifficultyCurve::Share(level, DifficultyCurve::LOPSIDED) > 0;
    const bool symmetric = other ? Symmetric(board.cell) : plan.symmetric;
    // Even on a symmetric outline about a third of the boards are laid without mirroring once
    // lopsided levels have come. The draw happens only when both conditions hold.
    const bool mirrored = symmetric && !(lopsided && random.Chance(LOPSIDED_CHANCE));
    LayCells(board, plan, level, d, mirrored, random);
    LayIce(board, plan, level, d, mirrored, random);
    LayLocks(board, plan, level, d, mirrored, random);
    const BoardGrid<int32_t> codes = Codes(board);
    MadeLevel made{{}, LevelFacts::Count(codes), {}};
    if (DifficultyCurve::IsBoss(level)) {
        // The power depends on the number of cells, so the facts have to be counted first.
        made.facts.bossPower = BossPower(level, made.facts.cells, permille);
        // Boss kinds take turns starting at 1: level 3 has number 1, and after the last kind the
        // count starts over.
        made.facts.bossNumber = (level / DifficultyCurve::BOSS_EVERY - 1) % EffectSpawner::BOSS_KINDS + 1;
    }
    made.pattern = PatternName(plan, made.facts);
    made.text = Text(codes, made.facts);
    return made;
}

std::string LevelMaker::Text(const BoardGrid<int32_t>& codes, const LevelFacts& facts)
{
    std::string text;
    // The top row is written first, with tabs between cells and no line break after the bottom
    // row.
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            text += std::to_string(codes[x][y]) + (x < BOARD_RIGHT_COLUMN ? "\t" : "");
        }
        text += y > 0 ? "\n" : "";
    }
    // A boss file ends on its last token: a line break would add an empty one.
    if (facts.bossPower > 0) {
        text += "\n" + std::to_string(facts.bossPower) + "\t" + std::to_string(BOSS_TIME) + "\t"
                + std::to_string(facts.bossNumber);
    }
    return text;
}
