#include "layouts/PlayerNotice.hpp"

#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "layouts/ScreenEdge.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"
#include "shell/StoreNotice.hpp"

#include <cctype>

namespace glimmerix {

namespace {

// Across the top of the screen, over the play screen's score plates and the
// home screen's title, where it hides no button a player may want meanwhile
// (the win panel's and the home screen's share buttons among them).
constexpr eng::Vec2 PANEL_SIZE{420, 96};
constexpr float PANEL_Y = 290;
constexpr float TITLE_RISE = 22;
constexpr float MESSAGE_DROP = -20;
constexpr float TITLE_FONT = 26;
constexpr float MESSAGE_FONT = 19;

// A title cut before a colon, which French sets after a space.
std::string Trimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
    return text;
}

} // namespace

void PlayerNotice::Show(const std::string& title, const std::string& message)
{
    eng::World& world = eng::Engine::Current().GetWorld();
    if (eng::SceneObject* old = world.FindByName(OBJECT)) {
        world.Destroy(old);
    }
    eng::SceneObject& canvas = ui::CanvasRoot(OBJECT, ORDER);
    canvas.SurviveScreenLoads();
    eng::SceneObject& panel = ui::Picture(canvas, "Panel", {0, PANEL_Y}, PANEL_SIZE, sprites::PANEL).Object();
    panel.AddComponent<ScreenEdge>().edge = ScreenEdge::Edge::Top;
    ui::Label(panel, "Title", {0, TITLE_RISE}, {380, 34}, title, TITLE_FONT, ui::GOLD);
    ui::Label(panel, "Message", {0, MESSAGE_DROP}, {380, 28}, message, MESSAGE_FONT);
    canvas.AddComponent<PlayerNotice>();
}

void PlayerNotice::TellSaving(eng::SettingsStore::SaveProblem now)
{
    if (!eng::Engine::HasCurrent()) {
        return;
    }
    if (now == eng::SettingsStore::SaveProblem::None) {
        Show(eng::Marked("Progress saved"), eng::Marked("Everything kept while it could not be saved"));
    } else if (StoreNotice::FirstTime(now)) {
        // "Progress cannot be saved: the disk is full" as a title and its reason.
        const std::string words = StoreNotice::Words(now);
        const size_t colon = words.find(": ");
        std::string reason =
            colon == std::string::npos ? eng::Marked("Kept until it can be saved") : words.substr(colon + 2);
        reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
        Show(Trimmed(words.substr(0, colon)), reason);
    }
}

void PlayerNotice::Update()
{
    shownFor += eng::Time::UnscaledDeltaTime();
    if (shownFor >= SHOW_SECONDS) {
        eng::Engine::Current().GetWorld().Destroy(&Object());
    }
}

} // namespace glimmerix
