#pragma once

#include "engine/Engine.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "engine/backend/web/WebAudioDevice.hpp"
#include "engine/backend/web/WebInput.hpp"
#include "engine/backend/web/WebSceneRenderer.hpp"

#include <functional>

namespace eng {

// Runs the engine in a browser page: one frame per animation frame of the
// page (the browser's per-frame callback, never a blocking loop), the frame
// time from the page's clock, input from the page's pointer and key events,
// pictures on its canvas, sound through Web Audio. A hidden page pauses the
// application, as a phone does when another app comes to the front.
class WebRunner {
public:
    // `pictures` outlives the runner.
    explicit WebRunner(const PictureCatalog& pictures);
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // The runner the page's events reach; null until one exists.
    static WebRunner* Current();

    Engine& GetEngine() { return headless.GetEngine(); }
    WebInput& Input() { return input; }
    // A scripted player instead of the page's input: before every page frame
    // `think` may queue input on the headless runner, and the frame runs at
    // the runner's fixed frame time, so a seed plays the same game as on the
    // headless backend, drawn as it goes.
    void DriveScripted(std::function<void(HeadlessRunner&)> think);
    // Hands the frames to the page. Returns at once; the page calls back.
    void Start();
    void ReportHidden(bool hidden);

private:
    static void Frame(void* runner);
    void Step();
    void UpdateGeometry();

    // Holds the engine; its input script is used only when driven scripted.
    HeadlessRunner headless;
    std::function<void(HeadlessRunner&)> scripted;
    WebInput input;
    WebSceneRenderer scene;
    WebAudioDevice audio;
    double previousMs = 0;
    bool hidden = false;
};

} // namespace eng
