/*
 * Draws small pictures of a sample of level boards in a grid and writes them as one PNG. Write
 * passes PngPicture::Write a callback that picks a level for each slot; Board reads and parses
 * that level, captions it and hands each code that is not a hole to Cell. The sheet's size is
 * fixed at compile time from the number of levels.
 */
#include "tools/levelgen/BoardSheet.hpp"

#include "art/Pen.hpp"
#include "board/LevelFile.hpp"
#include "tools/levelgen/DifficultyCurve.hpp"
#include "tools/levelgen/LevelFiles.hpp"
#include "tools/levelgen/PngPicture.hpp"

#include <algorithm>
#include <array>
#include <string>

using namespace glimmerix;

namespace {

constexpr double CELL = 13;
constexpr double GAP = 1.5;
constexpr double MARGIN = 16;
constexpr double CAPTION = 20;
constexpr double FONT = 13;
constexpr int CODE_TENS = 10;
constexpr int LOCK = 4;
constexpr int ICE = 5;
constexpr double BOARD_WIDTH = BOARD_COLUMNS * CELL;
constexpr double BOARD_HEIGHT = BOARD_ROWS * CELL;
constexpr double STEP_X = BOARD_WIDTH + MARGIN;
constexpr double STEP_Y = BOARD_HEIGHT + CAPTION + MARGIN;
constexpr int BOARD_KINDS = DifficultyCurve::BOSS_EVERY;
constexpr int BOARDS = DifficultyCurve::LEVELS / BoardSheet::EVERY;
// Rounds up, so a part-filled last row still gets its height: 25 boards in 10 columns would take 3
// rows.
constexpr int ROWS = (BOARDS + BoardSheet::COLUMNS - 1) / BoardSheet::COLUMNS;
constexpr int WIDTH = static_cast<int>(MARGIN + BoardSheet::COLUMNS * STEP_X);
constexpr int HEIGHT = static_cast<int>(MARGIN + ROWS * STEP_Y);
const art::Rgb INK = art::Hex(0xE8EAF6);
const art::Rgb BOSS = art::Hex(0xFF8A65);
// Plain, then one, two and three layers, darker with each.
const std::array<art::Rgb, 4> TYPES{art::Hex(0x9FA8DA), art::Hex(0xBA68C8), art::Hex(0x8E24AA), art::Hex(0x4A148C)};
const art::Rgb ICE_COLOUR = art::Hex(0xB3E5FC);
const art::Rgb LOCK_COLOUR = art::Hex(0xFFD54F);

void Cell(cairo_t* cr, double x, double y, int code)
{
    // A code of ten or more holds the type in its tens and the effect in its units: 25 is type 2
    // under ice, 34 is type 3 with a lock. A smaller code is a type alone.
    const int type = code >= CODE_TENS ? code / CODE_TENS : code;
    const int effect = code >= CODE_TENS ? code % CODE_TENS : 0;
    cairo_rectangle(cr, x, y, CELL - GAP, CELL - GAP);
    // The clamp keeps the index within the four colours, so a type of 7 is drawn like type 4.
    art::SetColor(cr, TYPES[static_cast<size_t>(std::clamp(type, 1, 4) - 1)]);
    cairo_fill(cr);
    if (effect == ICE) {
        cairo_rectangle(cr, x + 2, y + 2, CELL - GAP - 4, CELL - GAP - 4);
        art::SetColor(cr, ICE_COLOUR, 0.8);
        cairo_fill(cr);
    } else if (effect == LOCK) {
        cairo_set_line_width(cr, 2);
        art::SetColor(cr, LOCK_COLOUR);
        cairo_rectangle(cr, x + 2.5, y + 2.5, CELL - GAP - 5, CELL - GAP - 5);
        cairo_stroke(cr);
    }
}

void Board(cairo_t* cr, const std::filesystem::path& resources, int level, double left, double top)
{
    const LevelFile::Result parsed = LevelFile::Parse(std::to_string(level), LevelFiles::Read(resources, level));
    art::SetColor(cr, DifficultyCurve::IsBoss(level) ? BOSS : INK);
    cairo_move_to(cr, left, top + FONT);
    cairo_show_text(cr, ("level " + std::to_string(level)).c_str());
    // A level that does not parse leaves its caption over an empty space, and the remaining boards
    // are still drawn.
    if (!parsed.content) {
        return;
    }
    for (int x = 0; x < BOARD_COLUMNS; ++x) {
        for (int y = 0; y < BOARD_ROWS; ++y) {
            const int32_t code = parsed.content->codes[x][y];
            if (code != LevelFile::HOLE) {
                // Cairo's y grows downwards, so the row is flipped: BOARD_TOP_ROW lands directly
                // under the caption.
                Cell(cr, left + x * CELL, top + CAPTION + (BOARD_TOP_ROW - y) * CELL, code);
            }
        }
    }
}

} // namespace

bool BoardSheet::Write(const std::filesystem::path& resources, const std::string& path)
{
    return PngPicture::Write(WIDTH, HEIGHT, FONT, path, [&](cairo_t* cr) {
        // With three kinds, the first slots show levels 12 - 2 = 10, 24 - 1 = 23 and 36 - 0 = 36.
        for (int i = 0; i < BOARDS; ++i) {
            const double left = MARGIN + (i % COLUMNS) * STEP_X;
            const double top = MARGIN + (i / COLUMNS) * STEP_Y;
            // Stepping back by 0, 1 or 2 mixes boss levels with the others and ends on the last.
            Board(cr, resources, (i + 1) * EVERY - (BOARD_KINDS - 1 - i % BOARD_KINDS), left, top);
        }
    });
}
