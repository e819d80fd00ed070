#pragma once

#include "engine/Log.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace glimmerix {
class CellObj;
class JewelObj;
}

struct PlayOptions {
    // The map name; the level number is read from it.
    std::string level = "4";
    // Written as Maps/<level>.txt (Maps/classic.txt in the classic mode);
    // empty plays the game's own level files.
    std::string levelText;
    uint8_t mode = 1;
    uint64_t seed = 1;
    int screenWidth = 480;
    int screenHeight = 800;
    // The level's introduction card comes up as for a new player; off, as for
    // one who has seen every card, so a test of the board is not held by it.
    bool introCards = false;
};

// The play screen on the headless backend, built from a level text and a seed.
// A fixed jewel layout is a diagram of nine rows of seven characters, top row
// first: 0 to 6 a colour, M the multicolor jewel, S the star, . no jewel,
// x a hole (left as it is).
class PlayFixture {
public:
    static constexpr int OPEN_FRAMES_LIMIT = 600;

    explicit PlayFixture(PlayOptions options = {});
    ~PlayFixture();
    PlayFixture(const PlayFixture&) = delete;
    PlayFixture& operator=(const PlayFixture&) = delete;

    eng::HeadlessRunner& Runner() { return runner; }
    const eng::LogCapture& Log() const { return log; }

    // Loads the play screen and runs its first frame.
    void Open();
    // Opens, then steps until the level has opened (the board is built).
    void OpenAndSettle();
    void LayJewels(std::string_view diagram);
    // The board as a diagram, in the same characters.
    std::string Diagram() const;

    glimmerix::JewelObj* JewelAt(int x, int y) const;
    glimmerix::CellObj* CellAt(int x, int y) const;
    static uint64_t Frame();
    // The screen point over the centre of board position (x, y).
    eng::Vec2 ScreenPointOf(int x, int y);

    // Gives the screen a sound player whose clip for effect index i is named
    // SoundName(i), so the runner's audio log tells which effects played.
    void RecordSounds();
    static std::string SoundName(int clip);

    // Rows of whitespace-separated codes, top row first, joined the way the
    // level files are: tabs between codes, line feeds between rows.
    static std::string LevelText(std::string_view rows);
    // 63 cells of one code.
    static std::string FullBoard(int code = 1);
    // A level code or a diagram character at one board position.
    struct Mark {
        int x;
        int y;
        int what;
    };
    // Plain cells everywhere except the given codes.
    static std::string FullBoardWith(std::initializer_list<Mark> codes);
    // A layout without any line of three and without a move (kind
    // (x - 2y + 4) mod 6), with the given characters written over it. Map
    // mode never draws kind 6, so lines of 6 stay the test's own.
    static std::string QuietDiagram(std::initializer_list<Mark> marks = {});
    // Children of that name not yet destroyed (effects that have not gone).
    static int CountChildren(const eng::SceneObject* parent, std::string_view name);
    // A boss level's trailing tokens.
    static std::string WithBoss(std::string levelText, int power, int time, int number);

private:
    eng::HeadlessRunner runner;
    eng::LogCapture log;
    PlayOptions options;
    std::filesystem::path folder;
};
