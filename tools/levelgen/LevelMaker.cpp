#include "tools/levelgen/LevelMaker.hpp"

#include "engine/SeededRandom.hpp"
#include "rules/EffectSpawner.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace glimmerix;
using eng::SeededRandom;

namespace {

constexpr int MIDDLE = BOARD_RIGHT_COLUMN / 2;
constexpr int RUN = 3;
constexpr int PLAIN = 1;
constexpr int ONE_LAYER = 2;
constexpr int TWO_LAYERS = 3;
constexpr int THREE_LAYERS = 4;
constexpr int LOCK = 4;
constexpr int ICE = 5;
constexpr int CODE_TENS = 10;
// A lock stands where jewels can still match beside it and something is
// left above and below it to hold up.
constexpr int LOWEST_LOCK_ROW = 1;
constexpr int HIGHEST_LOCK_ROW = BOARD_TOP_ROW - 2;
constexpr double LEAST_LAYERED = 0.12;
constexpr double MOST_LAYERED = 0.95;
constexpr double BOSS_LAYERED = 0.25;
constexpr int FIRST_HOLES = 4;
constexpr int MORE_HOLES_EVERY = 45;
constexpr int MOST_HOLES = 16;
constexpr int MOST_SHAPES = 3;
constexpr double LOPSIDED_CHANCE = 0.35;
constexpr uint64_t LEVEL_MIX = 0x2545F4914F6CDD1Dull;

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
    bool Has(int x, int y) const { return InsideBoard(x, y) && cell[x][y]; }
};

int Mirror(int x)
{
    return BOARD_RIGHT_COLUMN - x;
}

void Hole(Board& board, int x, int y)
{
    if (InsideBoard(x, y)) {
        board.cell[x][y] = false;
        board.cell[Mirror(x)][y] = false;
    }
}

// The silhouettes: each cuts holes into the left half and its mirror image.
using Shape = std::function<void(Board&, SeededRandom&)>;

const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = {
        // Corners cut off, at the top, the bottom or both.
        [](Board& b, SeededRandom& r) {
            const int size = r.Range(1, 3);
            const bool top = r.Chance(0.7);
            const bool bottom = r.Chance(0.5);
            for (int i = 0; i < size; ++i) {
                for (int j = 0; j < size - i; ++j) {
                    if (top) {
                        Hole(b, i, BOARD_TOP_ROW - j);
                    }
                    if (bottom) {
                        Hole(b, i, j);
                    }
                }
            }
        },
        // A notch in both sides.
        [](Board& b, SeededRandom& r) {
            const int from = r.Range(2, 5);
            const int length = r.Range(1, 4);
            for (int y = from; y < from + length; ++y) {
                Hole(b, 0, y);
            }
        },
        // A gap down the middle, from the top or the bottom.
        [](Board& b, SeededRandom& r) {
            const int length = r.Range(1, 4);
            const bool top = r.Chance(0.5);
            for (int i = 0; i < length; ++i) {
                Hole(b, MIDDLE, top ? BOARD_TOP_ROW - i : i);
            }
        },
        // Two pillars of holes inside the board.
        [](Board& b, SeededRandom& r) {
            const int x = r.Range(1, 3);
            const int from = r.Range(2, 5);
            const int length = r.Range(1, 3);
            for (int y = from; y < from + length; ++y) {
                Hole(b, x, y);
            }
        },
        // A waist: the middle rows narrower.
        [](Board& b, SeededRandom& r) {
            const int from = r.Range(3, 5);
            for (int y = from; y < from + 2; ++y) {
                Hole(b, 0, y);
                if (r.Chance(0.3)) {
                    Hole(b, 1, y);
                }
            }
        },
        // A narrow top, like a vase.
        [](Board& b, SeededRandom& r) {
            const int rows = r.Range(1, 3);
            for (int y = BOARD_TOP_ROW; y > BOARD_TOP_ROW - rows; --y) {
                Hole(b, 0, y);
                Hole(b, 1, y);
            }
        },
        // One hole in the middle of the board.
        [](Board& b, SeededRandom& r) { Hole(b, MIDDLE, r.Range(3, 6)); },
    };
    return shapes;
}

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

void CutSilhouette(Board& board, int level, SeededRandom& random)
{
    const int budget = std::min(MOST_HOLES, FIRST_HOLES + level / MORE_HOLES_EVERY);
    const int shapes = random.Range(0, MOST_SHAPES);
    for (int i = 0; i < shapes; ++i) {
        Board cut = board;
        Shapes()[static_cast<size_t>(random.Range(0, static_cast<int>(Shapes().size())))](cut, random);
        DropUnplayableCells(cut);
        if (BOARD_COLUMNS * BOARD_ROWS - cut.Cells() <= budget && cut.Cells() >= LevelMaker::MIN_CELLS) {
            board = cut;
        }
    }
}

struct Spot {
    int x;
    int y;
};

// The cells a placement may pick, left half and middle column when the
// board is mirrored, in a random order.
std::vector<Spot> Candidates(const Board& board, bool mirrored, SeededRandom& random,
    const std::function<bool(int, int)>& allowed)
{
    std::vector<Spot> spots;
    const int lastColumn = mirrored ? MIDDLE : BOARD_RIGHT_COLUMN;
    for (int x = 0; x <= lastColumn; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            if (board.cell[x][y] && allowed(x, y)) {
                spots.push_back({x, y});
            }
        }
    }
    for (size_t i = spots.size(); i > 1; --i) {
        std::swap(spots[i - 1], spots[static_cast<size_t>(random.Range(0, static_cast<int>(i)))]);
    }
    return spots;
}

// Places `count` cells (a mirrored pair counts two) through `place`, which
// says whether it took the spot.
void Place(Board& board, bool mirrored, int count, SeededRandom& random, const std::function<bool(int, int)>& allowed,
    const std::function<void(int, int)>& place)
{
    int placed = 0;
    for (const Spot spot : Candidates(board, mirrored, random, allowed)) {
        if (placed >= count) {
            return;
        }
        if (!allowed(spot.x, spot.y)) {
            continue;
        }
        place(spot.x, spot.y);
        ++placed;
        if (mirrored && spot.x != Mirror(spot.x)) {
            place(Mirror(spot.x), spot.y);
            ++placed;
        }
    }
}

int Scaled(double share, int most)
{
    return static_cast<int>(std::lround(share * most));
}

void LayCells(Board& board, int level, double d, bool mirrored, SeededRandom& random)
{
    const bool boss = DifficultyCurve::IsBoss(level);
    const double share = boss ? BOSS_LAYERED * random.Uniform() : LEAST_LAYERED + (MOST_LAYERED - LEAST_LAYERED) * d;
    const double deep = d * DifficultyCurve::Share(level, DifficultyCurve::THREE_LAYERS);
    const double middle = d * DifficultyCurve::Share(level, DifficultyCurve::TWO_LAYERS);
    const int count = std::max(boss ? 0 : 1, Scaled(share, board.Cells()));
    Place(board, mirrored, count, random, [&](int x, int y) { return board.type[x][y] == PLAIN; },
        [&, depth = 0](int x, int y) mutable {
            // A mirrored pair shares its depth.
            if (!mirrored || x <= MIDDLE) {
                const double u = random.Uniform();
                depth = u < deep ? THREE_LAYERS : u < deep + middle ? TWO_LAYERS : ONE_LAYER;
            }
            board.type[x][y] = depth;
        });
}

void LayIce(Board& board, int level, double d, bool mirrored, SeededRandom& random)
{
    const int count = Scaled(d * DifficultyCurve::Share(level, DifficultyCurve::ICE), LevelMaker::MAX_ICE);
    const bool onLayers = DifficultyCurve::Share(level, DifficultyCurve::ICE_ON_LAYERS) > 0;
    Place(board, mirrored, count, random,
        [&](int x, int y) {
            return board.effect[x][y] == 0 && (onLayers || board.type[x][y] == PLAIN);
        },
        [&](int x, int y) { board.effect[x][y] = ICE; });
}

bool ColumnLocked(const Board& board, int x)
{
    return std::count(board.effect[x].begin(), board.effect[x].end(), LOCK) > 0;
}

// One lock a column, clear of ice, in reach of a match beside it, with cells
// above it to hold up.
bool LockFits(const Board& board, int x, int y, bool onLayers)
{
    const auto freeBeside = [&](int nx) { return board.Has(nx, y) && !ColumnLocked(board, nx); };
    return y >= LOWEST_LOCK_ROW && y <= HIGHEST_LOCK_ROW && board.effect[x][y] == 0 && !ColumnLocked(board, x)
           && (onLayers || board.type[x][y] == PLAIN) && (freeBeside(x - 1) || freeBeside(x + 1))
           && board.Has(x, y + 1);
}

void LayLocks(Board& board, int level, double d, bool mirrored, SeededRandom& random)
{
    const int count = Scaled(d * DifficultyCurve::Share(level, DifficultyCurve::LOCKS), LevelMaker::MAX_LOCKS);
    const bool onLayers = DifficultyCurve::Share(level, DifficultyCurve::LOCKS_ON_LAYERS) > 0;
    Place(board, mirrored, count, random,
        [&](int x, int y) {
            return LockFits(board, x, y, onLayers) && (!mirrored || x == Mirror(x) || !ColumnLocked(board, Mirror(x)));
        },
        [&](int x, int y) { board.effect[x][y] = LOCK; });
}

BoardGrid<int32_t> Codes(const Board& board)
{
    BoardGrid<int32_t> codes{};
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            const int type = board.type[x][y];
            codes[x][y] = !board.cell[x][y] ? 0 : board.effect[x][y] > 0 ? type * CODE_TENS + board.effect[x][y] : type;
        }
    }
    return codes;
}

} // namespace

uint64_t LevelMaker::SeedFor(int level)
{
    return static_cast<uint64_t>(level) * LEVEL_MIX;
}

MadeLevel LevelMaker::Make(int level, uint64_t seed, int permille)
{
    SeededRandom random(seed);
    const double d = std::clamp(permille, 0, MAX_PERMILLE) / static_cast<double>(MAX_PERMILLE);
    Board board;
    for (auto& column : board.cell) {
        column.items.fill(true);
    }
    for (auto& column : board.type) {
        column.items.fill(PLAIN);
    }
    CutSilhouette(board, level, random);
    const bool mirrored = !(DifficultyCurve::Share(level, DifficultyCurve::LOPSIDED) > 0 && random.Chance(LOPSIDED_CHANCE));
    LayCells(board, level, d, mirrored, random);
    LayIce(board, level, d, mirrored, random);
    LayLocks(board, level, d, mirrored, random);
    const BoardGrid<int32_t> codes = Codes(board);
    MadeLevel made{{}, LevelFacts::Count(codes)};
    if (DifficultyCurve::IsBoss(level)) {
        made.facts.bossPower = MIN_BOSS_POWER + static_cast<int>(std::lround((MAX_BOSS_POWER - MIN_BOSS_POWER) * d));
        made.facts.bossNumber = (level / DifficultyCurve::BOSS_EVERY - 1) % EffectSpawner::BOSS_KINDS + 1;
    }
    made.text = Text(codes, made.facts);
    return made;
}

std::string LevelMaker::Text(const BoardGrid<int32_t>& codes, const LevelFacts& facts)
{
    std::string text;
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
