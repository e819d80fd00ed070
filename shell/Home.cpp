/*
 * Runs the home screen from its opening to the quit question. Awake fits the camera and starts the
 * menu's slide, Start fills in the dialog's texts, takes the banner away and asks for the menu
 * music, and Update watches for a press and the back key. The slide's tween id links Awake with
 * the early finish in Update.
 */
#include "shell/Home.hpp"

#include "engine/Application.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "services/AdController.hpp"
#include "shell/GameLinks.hpp"
#include "shell/MusicController.hpp"
#include "shell/PlayerSettings.hpp"
#include "shell/SettingsPanel.hpp"
#include "shell/Shown.hpp"
#include "shell/TallScreen.hpp"

namespace glimmerix {

// Copies the privacy link at construction, so a later change to GameLinks does not reach a screen
// that already exists.
Home::Home() : PolicyUrl(GameLinks::Current().privacy) {}

void Home::Awake()
{
    TallScreen::Apply(eng::Camera::Main());
    if (SlideIn) {
        slide = eng::Engine::Current().GetTweens().MoveX(*SlideIn, SLIDE_TO_X, PlayerSettings::GlideTime(SLIDE_TIME));
    }
}

void Home::Start()
{
    // Replaces the default title from the header, even when no title label is wired.
    DialogTitle = eng::Application::ProductName();
    if (Titletext) {
        Titletext->text = DialogTitle;
    }
    if (MessageText) {
        MessageText->text = eng::Tr(DialogMsg);
    }
    if (AdController* ads = AdController::WithPromo()) {
        ads->HidePromoBanner();
    }
    if (MusicController::Music) {
        MusicController::Music->PlayHomeMusic();
    }
}

void Home::Update()
{
    if (eng::Input::PointerDown() && eng::Engine::Current().GetTweens().IsRunning(slide)) {
        FinishSlide();
    }
    // The back key opens the question only when it is not already open and the settings panel does
    // not claim the key for itself.
    if (eng::Input::BackPressed() && !PopupShowing() && !SettingsPanel::TakesBack()) {
        ShowPopup();
    }
}

// A tap while the buttons slide in would land where they are not yet.
void Home::FinishSlide()
{
    eng::Engine& engine = eng::Engine::Current();
    // The tween is killed before the position is set, so it cannot move the menu away again.
    engine.GetTweens().Kill(slide);
    if (SlideIn) {
        // Only x is forced to its end value; y and z keep what the layout gave them.
        eng::Vec3 at = SlideIn->LocalPosition();
        at.x = SLIDE_TO_X;
        SlideIn->SetLocalPosition(at);
    }
    // Must come after the move: the press is matched again against the buttons in their final
    // places.
    engine.RepickPress();
}

bool Home::PopupShowing() const
{
    return IsShown(PopupAlert);
}

void Home::ShowPopup()
{
    SetShown(PopupAlert, true);
}

void Home::ExitOK()
{
    SetShown(PopupAlert, false);
    eng::Application::Quit();
}

void Home::ClosePopup()
{
    SetShown(PopupAlert, false);
}

void Home::OpenPolicy()
{
    eng::Application::OpenURL(PolicyUrl);
}

} // namespace glimmerix
