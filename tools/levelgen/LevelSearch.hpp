#pragma once

#include "tools/levelgen/LevelMaker.hpp"
#include "tools/levelgen/LevelRow.hpp"

#include <cstdint>
#include <optional>
#include <string>

class LevelValidator;

// The level a search settled on: its row and its file's text.
struct FoundLevel {
    LevelRow row;
    std::string text;
    // The casual pass rate fell in the level's band and the expert passed.
    bool inBand = false;
};

// Finds a level for a place on the map: makes a candidate, plays it with
// both players and moves the difficulty towards the curve's target until the
// casual pass rate falls in the band and the expert wins nearly every seed.
class LevelSearch {
public:
    // Candidates of one board shape, and board shapes tried before the search
    // settles for the nearest candidate.
    static constexpr int MAX_ATTEMPTS = 6;
    static constexpr uint64_t LAYOUTS = LevelMaker::OWN_OUTLINE_LAYOUTS + LevelMaker::OTHER_OUTLINES;

    explicit LevelSearch(LevelValidator& checker) : validator(checker) {}

    FoundLevel Find(int level);
    // The difficulty a search starts from, near where levels like it ended.
    static int FirstGuess(int level);
    // The expert wins `share` of its seeds, nothing broke, and the slow
    // player, once played, still wins now and then.
    static bool ExpertPasses(const Validation& played, double share);
    static bool InBand(int level, const Validation& played, double band, double expertShare);

private:
    FoundLevel Try(int level, uint64_t seed, int difficulty);
    // The search over the difficulty for one board shape; none when it ends
    // outside the band. `best` keeps the nearest candidate the expert wins.
    std::optional<FoundLevel> Search(int level, uint64_t seed, std::optional<FoundLevel>& best);
    // Writes the candidate's file again (another may have been played since)
    // and plays it on all the seeds a shipped level gets, unless the named
    // players already rule it out.
    void Complete(FoundLevel& found);
    // The median player's seeds so far leave the candidate no chance of the band.
    static bool Hopeless(int level, const PlayerRecord& median);
    static double Miss(const FoundLevel& found);
    static void Keep(FoundLevel found, std::optional<FoundLevel>& best);

    LevelValidator& validator;
};
