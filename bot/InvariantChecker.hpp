#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {
class HeadlessRunner;
}

namespace glimmerix {

class JewelObj;

// Rules the play screen must keep after every frame. A broken rule writes one
// log line naming it (once per rule) and fails the checker; the bot's runs
// and the tests call it after each frame.
class InvariantChecker {
public:
    // Debug and test builds check every frame unless told otherwise.
#ifdef NDEBUG
    static constexpr bool ON_BY_DEFAULT = false;
#else
    static constexpr bool ON_BY_DEFAULT = true;
#endif
    static constexpr const char* LOG_PREFIX = "Invariant violated: ";

    static constexpr const char* TABLES_DISAGREE = "jewel tables disagree";
    static constexpr const char* JEWEL_ON_HOLE = "jewel on a hole";
    static constexpr const char* POSITION_NOT_RECORDED = "jewel position not recorded";
    static constexpr const char* LAYER_COUNTER = "layered-cell counter";
    static constexpr const char* NEGATIVE_CLOCK = "negative clock";
    static constexpr const char* BLOCKER_UP = "touch blocker up while playing";
    static constexpr const char* JEWEL_OUTSIDE_TABLES = "jewel on the board outside the tables";

    // The colour clear holds the blocker 0.2 s with no panel open.
    static constexpr double BLOCKER_GRACE = 0.3;
    // A jewel drawn into a power jewel leaves the tables 0.385 s before its
    // object goes; one still there after this long has been lost by the tables.
    static constexpr double LEAVING_GRACE = 1.0;

    // Checks the play screen as it stands (nothing to check without one);
    // true when every rule holds.
    bool Check();
    // Steps the runner frame by frame, checking after each; false at the
    // first frame that breaks a rule.
    bool Step(eng::HeadlessRunner& runner, int frames);

    bool Failed() const { return violations > 0; }
    int Violations() const { return violations; }
    // The first broken rule and where, e.g. "jewel on a hole at (3, 0)".
    const std::string& FirstViolation() const { return first; }

private:
    enum Rule : uint32_t {
        TABLES = 1u << 0,
        HOLE = 1u << 1,
        POSITION = 1u << 2,
        LAYERS = 1u << 3,
        CLOCK = 1u << 4,
        BLOCKER = 1u << 5,
        OUTSIDE = 1u << 6,
    };

    struct Outside {
        const JewelObj* jewel;
        double since;
    };

    void Report(Rule rule, const char* name, const std::string& where);
    void CheckTables();
    void CheckLayerCounter();
    void CheckClock();
    void CheckBlocker();
    bool LiveJewel(const JewelObj* jewel) const;
    bool Tabled(const JewelObj* jewel) const;
    void CheckLeaving();
    static bool RaisingPanelShown();

    int violations = 0;
    uint32_t reported = 0;
    std::string first;
    // Game time at which the blocker was first seen up with nothing to raise it.
    double blockerSince = -1;
    // The jewel behaviours under the jewels' parent this frame, the ones the
    // tables hold, and since when each of the others has been outside them;
    // kept to reuse their storage.
    std::vector<const JewelObj*> live;
    std::vector<const JewelObj*> tabled;
    std::vector<Outside> outside;
    std::vector<Outside> stillOutside;
};

} // namespace glimmerix
