/*
 * Checks what NativeShare sends to the platform's share sheet and how that affects the advertising
 * controller. The Sharing fixture puts a recording sheet in place of the current one, so each
 * share ends up as an intent that a test can read. An invitation also raises onShareTouch on the
 * controller, which holds back the interstitial on the next return, while the plain link share
 * leaves it alone. The current sheet and the current controller are static and shared by both
 * sides.
 */
#include "app/Product.hpp"
#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/SceneObject.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"
#include "platform/RecordingShareSheet.hpp"
#include "platform/ScriptedAdProvider.hpp"
#include "services/AdController.hpp"
#include "services/NativeShare.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace glimmerix;

namespace {

constexpr int FRAMES_PER_SECOND = 60;

// Joins the prefix set by the build to the identifier of the running application, so the expected
// link follows the product's settings.
std::string StoreLink()
{
    return std::string(GLIMMERIX_TEST_STORE_LINK_PREFIX) + std::string(eng::Application::Identifier());
}

// A share class on a screen, an advertising controller on a scripted network
// with an interstitial loaded, and a share sheet that records.
struct Sharing {
    eng::LogCapture log;
    eng::HeadlessRunner runner;
    platform::RecordingShareSheet* sheet = nullptr;
    std::unique_ptr<platform::ShareSheet> former;
    platform::ScriptedAdProvider* sdk = nullptr;
    AdController* ads = nullptr;
    NativeShare* share = nullptr;

    Sharing()
    {
        eng::Log::SetStderr(false);
        Product::Install();
        auto recording = std::make_unique<platform::RecordingShareSheet>();
        sheet = recording.get();
        // SetCurrent hands back the sheet it replaces. It is kept here so that the destructor can
        // restore it for later tests; sheet stays a plain pointer to the recording one.
        former = platform::ShareSheet::SetCurrent(std::move(recording));
        auto scripted = std::make_unique<platform::ScriptedAdProvider>();
        sdk = scripted.get();
        ads = &runner.GetWorld().Create("AdController").AddComponent<AdController>();
        ads->Use(std::move(scripted));
        share = &runner.GetWorld().Create("Share").AddComponent<NativeShare>();
        runner.Step(2);
    }
    ~Sharing() { platform::ShareSheet::SetCurrent(std::move(former)); }
};

TEST(NativeShare, TheInvitationIsTheShareTextFollowedByTheGameLinkThroughTheChooser)
{
    Sharing s;
    s.share->onShareTouched();
    ASSERT_EQ(s.sheet->intents.size(), 1u);
    const platform::ShareIntent& intent = s.sheet->intents[0];
    // The two spaces before the link are part of the expected text.
    EXPECT_EQ(intent.text, "Play with me with new free game Glimmerix! Download the game on play store at  " + StoreLink());
    EXPECT_EQ(intent.subject, "Glimmerix");
    EXPECT_EQ(intent.chooserTitle, "Share Via");
    EXPECT_EQ(intent.action, "android.intent.action.SEND");
    EXPECT_EQ(intent.type, "text/plain");
    EXPECT_TRUE(s.ads->onShareTouch);
}

TEST(NativeShare, TheReturnFromTheInvitationShowsNoInterstitialAndClearsTheFlagThreeSecondsLater)
{
    Sharing s;
    s.share->onShareTouched();
    s.runner.GetEngine().ReportApplicationPause(true);
    s.runner.GetEngine().ReportApplicationPause(false);
    EXPECT_EQ(s.sdk->Count("show interstitial"), 0);
    // Stops six frames before the delay ends; the twelve frames after it carry the run past the
    // end.
    s.runner.Step(static_cast<int>((AdController::RESET_DELAY - 0.1) * FRAMES_PER_SECOND));
    EXPECT_TRUE(s.ads->onShareTouch);
    s.runner.Step(static_cast<int>(0.2 * FRAMES_PER_SECOND));
    EXPECT_FALSE(s.ads->onShareTouch);
}

TEST(NativeShare, ThePlainLinkShareSendsTheLinkAloneWithoutAChooserAndLeavesTheAdvertisingAlone)
{
    Sharing s;
    s.share->ShareScreenshotWithText();
    EXPECT_EQ(s.log.Count("ShareScreenshotWithText"), 1);
    ASSERT_EQ(s.sheet->intents.size(), 1u);
    const platform::ShareIntent& intent = s.sheet->intents[0];
    EXPECT_EQ(intent.text, StoreLink());
    EXPECT_EQ(intent.subject, "");
    EXPECT_EQ(intent.chooserTitle, "");
    EXPECT_EQ(intent.action, "android.intent.action.SEND");
    EXPECT_EQ(intent.type, "text/plain");
    EXPECT_FALSE(s.ads->onShareTouch);
    // Coming back from it is any return to the game.
    s.runner.GetEngine().ReportApplicationPause(false);
    // With no share flag raised, the report of coming back is enough to show the loaded
    // interstitial.
    EXPECT_EQ(s.sdk->Count("show interstitial"), 1);
}

TEST(NativeShare, WithoutAnAdvertisingControllerTheInvitationStillGoes)
{
    Sharing s;
    s.runner.GetWorld().Destroy(&s.ads->Object());
    // The destroyed controller is gone from the static pointer after this step. The check below
    // stops the test if it is not, since the invitation would then prove nothing.
    s.runner.Step();
    ASSERT_EQ(AdController::controller, nullptr);
    NativeShare::Invite("subject", "text");
    EXPECT_EQ(s.sheet->intents.size(), 1u);
}

} // namespace
