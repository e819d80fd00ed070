/*
 * Watches the combo count every frame and shows one word for the newly reached steps, its pop,
 * hold and fade all driven by shownFor.
 */
#include "layouts/Praise.hpp"

#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "engine/Time.hpp"
#include "rules/EffectSpawner.hpp"

#include <algorithm>

namespace glimmerix {

void Praise::Update()
{
    const EffectSpawner* effects = EffectSpawner::effect;
    if (!word || !shadow || !effects) {
        return;
    }
    // earned counts the steps already used in this combo; a count of zero makes them available
    // again.
    if (effects->ComboCount == 0) {
        earned = 0;
    }
    if (earned < STEPS.size() && effects->ComboCount >= STEPS[earned].matches) {
        // A cascade may pass two steps in one frame: the higher word shows.
        while (earned < STEPS.size() && effects->ComboCount >= STEPS[earned].matches) {
            ++earned;
        }
        Show(STEPS[earned - 1].word);
    }
    if (Showing()) {
        shownFor += eng::Time::DeltaTime();
        Animate();
    }
}

void Praise::Show(const char* text)
{
    // Colours are read only at rest: mid-fade, Paint has lowered their alpha, and keeping that
    // would dim later words.
    if (shownFor >= SHOW_SECONDS) {
        colour = word->color;
        shadowColour = shadow->color;
    }
    for (eng::Text* layer : {shadow, word}) {
        layer->text = eng::Tr(text);
        layer->enabled = true;
    }
    shownFor = 0;
}

void Praise::Animate()
{
    // The last painting restores full size and alpha, which the next Show reads as the resting
    // colours.
    if (!Showing()) {
        Paint(1, 1);
        word->enabled = false;
        shadow->enabled = false;
        return;
    }
    const float pop = std::min(shownFor / POP_SECONDS, 1.0f);
    // Halfway through the pop the scale is 0.4 + 0.75 * 0.5 = 0.775.
    const float scale = pop < 1 ? POP_FROM + (POP_OVERSHOOT - POP_FROM) * pop : 1;
    Paint(scale, std::clamp((SHOW_SECONDS - shownFor) / FADE_SECONDS, 0.0f, 1.0f));
}

void Praise::Paint(float scale, float fade)
{
    word->Object().SetLocalScale({scale, scale, 1});
    shadow->Object().SetLocalScale({scale, scale, 1});
    word->color = {colour.r, colour.g, colour.b, colour.a * fade};
    shadow->color = {shadowColour.r, shadowColour.g, shadowColour.b, shadowColour.a * fade};
}

} // namespace glimmerix
