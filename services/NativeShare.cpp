/*
 * Builds the game's sharing texts and hands them to the platform's share sheet as plain text.
 * Start fills the four strings, and the share methods read them afterwards, so both ways of
 * sharing carry the same store link. The invitation passes through Invite, which also marks the
 * absence on the advertising controller, while the bare link goes straight to the sheet.
 */
#include "services/NativeShare.hpp"

#include "engine/Application.hpp"
#include "engine/Log.hpp"
#include "engine/Messages.hpp"
#include "platform/ShareSheet.hpp"
#include "services/AdController.hpp"

namespace glimmerix {

namespace {

constexpr const char* STORE_LINK_PREFIX = GLIMMERIX_STORE_LINK_PREFIX;

platform::ShareIntent PlainText(const std::string& subject, const std::string& text)
{
    return {platform::ShareSheet::ACTION_SEND, platform::ShareSheet::TEXT_PLAIN, subject, text, ""};
}

} // namespace

void NativeShare::FillTexts(std::string& subject, std::string& shareText, std::string& Sharelink, std::string& gameLink)
{
    const std::string product(eng::Application::ProductName());
    subject = product;
    shareText = eng::TrFormat(SHARE_TEXT, {product});
    Sharelink = STORE_LINK_PREFIX + std::string(eng::Application::Identifier());
    // Ends with the finished link, so Sharelink has to be set first.
    gameLink = std::string(eng::Tr(GAME_LINK)) + Sharelink;
}

void NativeShare::Invite(const std::string& subject, const std::string& text)
{
    // The flag goes up before the sheet opens, so it is already set if the game is paused by it.
    // Without a controller the invitation still goes out.
    if (AdController* ads = AdController::controller) {
        ads->onShareTouch = true;
    }
    platform::ShareIntent intent = PlainText(subject, text);
    intent.chooserTitle = eng::Tr(CHOOSER_TITLE);
    platform::ShareSheet::Current().StartActivity(intent);
}

void NativeShare::Start()
{
    FillTexts(subject, shareText, Sharelink, gameLink);
}

void NativeShare::onShareTouched()
{
    Invite(subject, shareText + gameLink);
}

void NativeShare::ShareScreenshotWithText()
{
    eng::Log::Write("ShareScreenshotWithText");
    Generalshare("");
}

void NativeShare::Generalshare(const std::string& subjectText)
{
    platform::ShareSheet::Current().StartActivity(PlainText(subjectText, Sharelink));
}

} // namespace glimmerix
