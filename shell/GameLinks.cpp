/*
 * Builds the links from the build's settings on first use; callers share one changeable object.
 */
#include "shell/GameLinks.hpp"

namespace glimmerix {

GameLinks& GameLinks::Current()
{
    static GameLinks links{GLIMMERIX_MORE_GAMES_URL, GLIMMERIX_PRIVACY_URL, GLIMMERIX_RATE_URL};
    return links;
}

} // namespace glimmerix
