#include "rules/IntroCard.hpp"

#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/SettingsStore.hpp"
#include "engine/Text.hpp"
#include "progress/StoredKeys.hpp"
#include "rules/Introductions.hpp"
#include "shell/Shown.hpp"

#include <string>

namespace glimmerix {

namespace {

constexpr int CODE_TENS = 10;

std::string SeenKey(const Introduction& intro)
{
    return std::string(StoredKeys::INTRO_SEEN_PREFIX) + std::string(intro.name);
}

} // namespace

bool IntroCard::ShowFor(int level)
{
    const Introduction* intro = Introductions::At(level);
    if (!intro || eng::SettingsStore::Current().GetInt(SeenKey(*intro), 0) != 0) {
        return false;
    }
    Fill(*intro);
    shown = intro;
    SetShown(&Object(), true);
    return true;
}

void IntroCard::Close()
{
    if (shown) {
        eng::SettingsStore::Current().SetInt(SeenKey(*shown), 1);
        shown = nullptr;
    }
    SetShown(&Object(), false);
}

void IntroCard::Fill(const Introduction& intro)
{
    if (title) {
        title->text = std::string(eng::Tr(intro.title));
    }
    if (line) {
        line->text = std::string(eng::Tr(intro.line));
    }
    const int type = intro.pictureCode >= CODE_TENS ? intro.pictureCode / CODE_TENS : intro.pictureCode;
    const int effect = intro.pictureCode >= CODE_TENS ? intro.pictureCode % CODE_TENS : 0;
    const auto picture = [&](int index) {
        return index >= 0 && static_cast<size_t>(index) < pictures.size() ? pictures[static_cast<size_t>(index)]
                                                                          : std::string();
    };
    if (cell) {
        cell->sprite = picture(type - 1);
    }
    if (overlay) {
        overlay->sprite = picture(effect);
        SetShown(&overlay->Object(), effect > 0);
    }
}

} // namespace glimmerix
