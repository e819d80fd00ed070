#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Tweens.hpp"

#include "engine/Messages.hpp"

#include <string>

namespace eng {
class SceneObject;
class Text;
}

namespace glimmerix {

// The home screen: its menu slides in (a press on the way puts it in place
// and reaches the button under the finger), the back key asks before
// quitting, and the privacy policy opens in the browser.
class Home : public eng::Behaviour {
public:
    // Tuning
    static constexpr float SLIDE_TIME = 1.5f;
    static constexpr float SLIDE_TO_X = 0;
    std::string PolicyUrl;
    std::string DialogTitle = "Match 3";
    std::string DialogMsg = eng::Marked("Are you sure, you want to quit?");

    // Wired by the layout
    eng::SceneObject* PopupAlert = nullptr;
    eng::Text* Titletext = nullptr;
    eng::Text* MessageText = nullptr;
    // Slides to x = 0 when the screen opens.
    eng::SceneObject* SlideIn = nullptr;

    // Operations
    Home();
    void Awake() override;
    void Start() override;
    void Update() override;

    void ShowPopup();
    void ExitOK();
    void ClosePopup();
    void OpenPolicy();

private:
    bool PopupShowing() const;
    void FinishSlide();

    eng::Tweens::Id slide = 0;
};

} // namespace glimmerix
