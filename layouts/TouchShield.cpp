/*
 * Switches the shield collider on and off together with this component; a null shield is skipped.
 */
#include "layouts/TouchShield.hpp"

#include "engine/Collider2D.hpp"

namespace glimmerix {

void TouchShield::OnEnable()
{
    if (shield) {
        shield->enabled = true;
    }
}

void TouchShield::OnDisable()
{
    if (shield) {
        shield->enabled = false;
    }
}

} // namespace glimmerix
