/*
 * Sets up the play screen by itself and translates between text and the board. The level-text
 * helpers produce strings for PlayOptions::levelText, which the constructor writes to a temporary
 * folder that then serves as the resource folder. A test constructs the fixture, opens the level,
 * and then lays or reads jewels through the published spawner and cell manager, which exist once
 * the screen has made them. Texts list the top row first while board y grows upwards, so the
 * conversions here flip the rows.
 */
#include "support/PlayFixture.hpp"
#include "support/Required.hpp"

#include "app/Product.hpp"
#include "board/BoardGrid.hpp"
#include "board/CellObj.hpp"
#include "board/GribManager.hpp"
#include "board/JewelObj.hpp"
#include "board/JewelSpawner.hpp"
#include "engine/AudioClip.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Collider2D.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/Resources.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Time.hpp"
#include "layouts/PlayLayout.hpp"
#include "play/GameController.hpp"
#include "play/PLayerInfo.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Introductions.hpp"
#include "rules/Timer.hpp"
#include "shell/SoundController.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace glimmerix;

namespace fs = std::filesystem;

namespace {

// mkdtemp overwrites the six X characters in place, so pattern holds the real path afterwards. The
// name is unique, which keeps test processes running side by side out of each other's levels.
fs::path MakeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "glimmerix-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    return pattern;
}

// Spaces, tabs, carriage returns and blank lines are dropped, so a diagram may be indented or
// spaced out: "0 1 2 3 4 5 0" becomes "0123450". The size is checked after that, and a wrong one
// throws.
std::vector<std::string> DiagramRows(std::string_view diagram)
{
    std::vector<std::string> rows;
    std::istringstream in{std::string(diagram)};
    for (std::string line; std::getline(in, line);) {
        std::string row;
        for (char c : line) {
            if (c != ' ' && c != '\t' && c != '\r') {
                row += c;
            }
        }
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    if (rows.size() != BOARD_ROWS) {
        throw std::invalid_argument("a jewel diagram has nine rows");
    }
    for (const std::string& row : rows) {
        if (row.size() != BOARD_COLUMNS) {
            throw std::invalid_argument("a jewel diagram row has seven characters: " + row);
        }
    }
    return rows;
}

// Both grids are cleared along with the object, so neither keeps a pointer to a destroyed jewel.
// An empty position is left alone.
void RemoveJewel(int x, int y)
{
    JewelSpawner& spawner = *JewelSpawner::spawn;
    if (eng::SceneObject* object = spawner.JewelGrib[x][y]) {
        spawner.JewelGrib[x][y] = nullptr;
        spawner.JewelGribScript[x][y] = nullptr;
        eng::Engine::Current().GetWorld().Destroy(object);
    }
}

void LayOne(char c, int x, int y)
{
    JewelSpawner& spawner = *JewelSpawner::spawn;
    const eng::Vec2 at{static_cast<float>(x), static_cast<float>(y)};
    if (c == 'x') {
        return;
    }
    if (c == '.') {
        RemoveJewel(x, y);
        return;
    }
    if (c == 'S') {
        // A laid star is already in place: no flying star presents it.
        eng::SceneObject* flying = std::exchange(spawner.StarEffect, nullptr);
        spawner.SpawnStar(at);
        spawner.StarEffect = flying;
        if (JewelObj* star = spawner.JewelAt(x, y); star && star->Object().Child(0)) {
            star->Object().Child(0)->SetActive(true);
        }
        return;
    }
    if (c == 'M') {
        eng::SceneObject* bomb = spawner.SpawnJewelPower(Jewel::MULTICOLOR, GameController::MAGIC, at);
        if (auto* collider = bomb ? bomb->GetComponent<eng::Collider2D>() : nullptr) {
            collider->enabled = true;
        }
        return;
    }
    if (c < '0' || c > '6') {
        throw std::invalid_argument(std::string("unknown jewel character ") + c);
    }
    // A jewel already there is kept and recoloured below; an empty position first gets a plain one
    // of type 0.
    if (!spawner.JewelAt(x, y)) {
        spawner.SpawnJewelPower(0, 0, at);
        Required(spawner.JewelGrib[x][y]->GetComponent<eng::Collider2D>()).enabled = true;
    }
    // Type, power and sprite have to change together, or the picture would disagree with the
    // rules. For '3' the type becomes 3 and the sprite JewelSprite[3], and a power the old jewel
    // had is wiped.
    JewelObj& jewel = *spawner.JewelAt(x, y);
    jewel.jewel.JewelType = c - '0';
    jewel.jewel.JewelPower = 0;
    jewel.render->sprite = spawner.JewelSprite[static_cast<size_t>(c - '0')];
}

// The two special kinds are tested before the digits. Power is not shown, so a powered jewel reads
// as its plain colour, and a kind without a character gives '?', which LayJewels rejects.
char Describe(const JewelObj* jewel)
{
    const int32_t kind = jewel->jewel.JewelType;
    if (kind == Jewel::MULTICOLOR) {
        return 'M';
    }
    if (kind == Jewel::STAR) {
        return 'S';
    }
    return kind >= 0 && kind <= 9 ? static_cast<char>('0' + kind) : '?';
}

} // namespace

// Members are initialised in declaration order: the runner reads the screen size from chosen
// before options moves from it.
PlayFixture::PlayFixture(PlayOptions chosen)
    : runner(eng::HeadlessRunner::DEFAULT_FRAME_TIME, chosen.screenWidth, chosen.screenHeight),
      options(std::move(chosen))
{
    eng::Log::SetStderr(false);
    Product::Install();
    eng::Random::Seed(options.seed);
    // With the game's own files, folder stays empty, and the destructor takes that as nothing to
    // delete.
    if (options.levelText.empty()) {
        eng::Resources::SetOverrideDir(GLIMMERIX_RESOURCES_DIR);
    } else {
        folder = MakeFolder();
        fs::create_directories(folder / "Maps");
        // The classic mode always plays the "classic" board.
        const std::string file = options.mode == PLayerInfo::CLASSIC_MODE ? GameController::CLASSIC_MAP_NAME : options.level;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a level is loaded. Binary mode keeps the line feeds as written.
        std::ofstream(folder / "Maps" / (file + ".txt"), std::ios::binary) << options.levelText;
        eng::Resources::SetOverrideDir(folder);
    }
    auto player = std::make_shared<Player>();
    player->Name = options.level;
    // atoi gives 0 for a name that does not start with a number, so "4" is level 4 and "classic"
    // is level 0.
    player->Level = std::atoi(options.level.c_str());
    PLayerInfo::MapPlayer = player;
    PLayerInfo::MODE = options.mode;
    runner.GetEngine().Screens().Register(PLAY_SCREEN, BuildPlayScreen);
}

PlayFixture::~PlayFixture()
{
    eng::Resources::SetOverrideDir({});
    if (!folder.empty()) {
        std::error_code ignored;
        // The error_code form reports a failure instead of throwing, since an exception leaving a
        // destructor would end the test run.
        fs::remove_all(folder, ignored);
    }
}

void PlayFixture::Open()
{
    // Into the store the level opens with: a test may have set its own.
    for (const Introduction& intro : Introductions::ALL) {
        // A stored 1 marks a card as seen. The values have to be written before Load, so that the
        // level finds them when it opens.
        eng::SettingsStore::Current().SetInt(
            std::string(StoredKeys::INTRO_SEEN_PREFIX) + std::string(intro.name), options.introCards ? 0 : 1);
    }
    runner.GetEngine().Screens().Load(PLAY_SCREEN);
    runner.Step();
}

void PlayFixture::OpenAndSettle()
{
    Open();
    // A running timer routine is taken as the sign that the level has opened. The timer itself may
    // not exist in the first frames, hence the null test.
    const bool opened =
        runner.StepUntil([] { return Timer::timer && static_cast<bool>(Timer::timer->TimerRoutine); }, OPEN_FRAMES_LIMIT);
    if (!opened) {
        throw std::runtime_error("the level did not open");
    }
}

// The diagram's shape is checked before a jewel is touched. An unknown character is found only
// when its position is reached, after earlier positions have been laid. Row 0 of the board reads
// the last text row. No frame is stepped here.
void PlayFixture::LayJewels(std::string_view diagram)
{
    const std::vector<std::string> rows = DiagramRows(diagram);
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            LayOne(rows[static_cast<size_t>(BOARD_TOP_ROW - y)][static_cast<size_t>(x)], x, y);
        }
    }
}

std::string PlayFixture::Diagram() const
{
    std::string out;
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            const JewelObj* jewel = JewelAt(x, y);
            // Without a jewel, an existing cell gives '.' and a missing one 'x'. Before the screen
            // is loaded both lookups return null, so the whole diagram is 'x'.
            out += jewel ? Describe(jewel) : (CellAt(x, y) ? '.' : 'x');
        }
        out += '\n';
    }
    return out;
}

JewelObj* PlayFixture::JewelAt(int x, int y) const
{
    return JewelSpawner::spawn ? JewelSpawner::spawn->JewelAt(x, y) : nullptr;
}

CellObj* PlayFixture::CellAt(int x, int y) const
{
    return GribManager::cell ? GribManager::cell->CellAt(x, y) : nullptr;
}

uint64_t PlayFixture::Frame()
{
    return eng::Time::FrameCount();
}

// Board positions are local coordinates of JewelParent, so its transform is applied before the
// camera's. The screen must already be open, as the spawner is used without a null test.
eng::Vec2 PlayFixture::ScreenPointOf(int x, int y)
{
    const eng::Vec3 local{static_cast<float>(x), static_cast<float>(y), 0};
    return runner.WorldToScreen(JewelSpawner::spawn->JewelParent->TransformPoint(local));
}

// The clips carry names and no samples, which is enough to tell them apart in the audio log:
// effect 4 appears as "clip4".
void PlayFixture::RecordSounds()
{
    auto& player = runner.GetWorld().Create("Sound").AddComponent<SoundController>();
    player.audiosource = &player.Object().AddComponent<eng::AudioSource>();
    for (int i = 0; i < SoundController::CLIP_COUNT; ++i) {
        auto clip = std::make_shared<eng::AudioClip>();
        clip->name = SoundName(i);
        player.SoundClips[static_cast<size_t>(i)] = clip;
    }
}

std::string PlayFixture::SoundName(int clip)
{
    return "clip" + std::to_string(clip);
}

// Separators go between items and never at the end: " 1  2 \n\n3 4" becomes "1\t2\n3\t4". Blank
// lines vanish, so raw strings can start with a line break.
std::string PlayFixture::LevelText(std::string_view rows)
{
    std::string out;
    std::istringstream in{std::string(rows)};
    for (std::string line; std::getline(in, line);) {
        std::istringstream codes(line);
        std::string joined;
        for (std::string code; codes >> code;) {
            joined += (joined.empty() ? "" : "\t") + code;
        }
        if (!joined.empty()) {
            out += (out.empty() ? "" : "\n") + joined;
        }
    }
    return out;
}

std::string PlayFixture::FullBoard(int code)
{
    std::string rows;
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            rows += std::to_string(code) + ' ';
        }
        rows += '\n';
    }
    return LevelText(rows);
}

std::string PlayFixture::FullBoardWith(std::initializer_list<Mark> codes)
{
    std::string rows;
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            int code = 1;
            for (const Mark& m : codes) {
                // There is no early exit, so the last of several marks on one position wins. A
                // mark outside the board matches nothing and is ignored.
                code = m.x == x && m.y == y ? m.what : code;
            }
            rows += std::to_string(code) + ' ';
        }
        rows += '\n';
    }
    return LevelText(rows);
}

std::string PlayFixture::QuietDiagram(std::initializer_list<Mark> marks)
{
    constexpr int KINDS = 6;
    std::string rows;
    for (int y = BOARD_TOP_ROW; y >= 0; --y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            // The remainder of a negative number is negative in C++, so KINDS is added and the
            // remainder taken again: at x 0, y 3 the sum is -2, which becomes 4. Kinds step by 1
            // along a row and by 2 along a column, so neighbours always differ. The top row, y 8,
            // reads 0123450.
            char c = static_cast<char>('0' + ((x - 2 * y + 4) % KINDS + KINDS) % KINDS);
            for (const Mark& m : marks) {
                // Here a mark's value is a character such as 'M' or '6', whereas FullBoardWith
                // takes it as a level code.
                c = m.x == x && m.y == y ? static_cast<char>(m.what) : c;
            }
            rows += c;
        }
        rows += '\n';
    }
    return rows;
}

int PlayFixture::CountChildren(const eng::SceneObject* parent, std::string_view name)
{
    int count = 0;
    for (const eng::SceneObject* child : parent->Children()) {
        // A destroyed child can still be listed under its parent, so it is filtered out here.
        count += child->Name() == name && !child->Destroyed() ? 1 : 0;
    }
    return count;
}

// The tokens become a new last line, in the order power, time, number: 3, 20 and 2 add
// "\n3\t20\t2". Text from LevelText has no final line feed, so no blank line comes between.
std::string PlayFixture::WithBoss(std::string levelText, int power, int time, int number)
{
    return levelText + "\n" + std::to_string(power) + "\t" + std::to_string(time) + "\t" + std::to_string(number);
}
