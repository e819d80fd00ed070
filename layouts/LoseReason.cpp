/*
 * Chooses the title each time it is enabled: only a classic game with time left ran out of moves;
 * a missing timer counts as out of time.
 */
#include "layouts/LoseReason.hpp"

#include "engine/Text.hpp"
#include "play/PLayerInfo.hpp"
#include "play/PlayQueries.hpp"
#include "rules/Timer.hpp"

namespace glimmerix {

void LoseReason::OnEnable()
{
    if (!title) {
        return;
    }
    const bool clockLeft = Timer::timer && Timer::timer->GameTime > 0;
    const bool classic = ClassicMode();
    title->text = classic && clockLeft ? NO_MORE_MOVES : OUT_OF_TIME;
}

} // namespace glimmerix
