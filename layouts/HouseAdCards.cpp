// Builds the house network's banner strips and full-window card on canvases under the advertising
// controller's object, each the first time it is shown. Made by the HouseAds factory (SharedObjects.cpp)
// for the HouseAdProvider, which shows, updates and hides them.

#include "layouts/HouseAdCards.hpp"

#include "engine/Button.hpp"
#include "engine/Canvas.hpp"
#include "engine/Engine.hpp"
#include "engine/Image.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Text.hpp"
#include "layouts/ScreenEdge.hpp"
#include "layouts/ScreenParts.hpp"
#include "layouts/SpriteNames.hpp"
#include "layouts/UiBuild.hpp"

#include <cmath>
#include <string>

namespace glimmerix {

namespace {

using platform::AdPosition;
using platform::HouseCard;

// What the house network promotes: the game's own modes and features.
struct Promo {
    // The strip's whole text; the three fields after it are for the card.
    const char* banner;
    const char* headline;
    const char* body;
    const char* more;
};

// The texts are only marked here and go through eng::Tr when shown, so each string of a new entry
// must be marked too.
constexpr std::array<Promo, 5> PROMOS = {{
    {eng::Marked("Classic mode: how far can you go?"), eng::Marked("Classic mode"),
     eng::Marked("An endless run of levels"), eng::Marked("against a rising score target.")},
    {eng::Marked("A boss waits on every third level"), eng::Marked("Boss levels"),
     eng::Marked("Each jewel you score hits the boss:"), eng::Marked("fill its health bar to win.")},
    {eng::Marked("720 levels, three stars on each"), eng::Marked("720 levels"),
     eng::Marked("Holes, layers, locks and ice."), eng::Marked("Can you star them all?")},
    {eng::Marked("Stuck? A short video earns a booster"), eng::Marked("Boosters"),
     eng::Marked("A colour bomb, a row clear"), eng::Marked("or five more seconds, for a video.")},
    {eng::Marked("Invite a friend from the home screen"), eng::Marked("Play together"),
     eng::Marked("Share Glimmerix with a friend"), eng::Marked("from the home screen.")},
}};

constexpr eng::Color BANNER_COLOR{0.16f, 0.1f, 0.32f, 0.96f};
constexpr eng::Color TAG_COLOR{1, 0.85f, 0.35f, 1};
constexpr eng::Color CARD_DIM{0, 0, 0, 0.85f};
constexpr eng::Color SOFT{0.85f, 0.85f, 0.95f, 1};
constexpr float HALF_HEIGHT = eng::Canvas::REFERENCE_HEIGHT / 2;
constexpr float BANNER_FONT = 20;
constexpr float TAG_FONT = 14;
constexpr eng::Vec2 TAG_SIZE{34, 20};
// The tag spans -229 to -195 and the line of text, 400 wide around 18, starts at -182, which
// leaves 13 units between them.
constexpr float TAG_X = -212;
constexpr eng::Vec2 PANEL_SIZE{420, 600};
// Heights on the card count from the panel's middle, so they must stay within 300 either way. The
// body covers -58 to -30 and the line under it -88 to -60, just 2 units apart.
constexpr float KIND_Y = 262;
constexpr float TITLE_Y = 120;
constexpr float HEADLINE_Y = 6;
constexpr float BODY_Y = -44;
constexpr float MORE_Y = -74;
constexpr float COUNTDOWN_Y = -134;
constexpr float PROGRESS_Y = -170;
constexpr eng::Vec2 PROGRESS_SIZE{320, 22};
constexpr float CLOSE_Y = -236;
constexpr eng::Vec2 CLOSE_SIZE{300, 60};
constexpr float KIND_FONT = 16;
constexpr float HEADLINE_FONT = 36;
constexpr float BODY_FONT = 20;
constexpr float COUNTDOWN_FONT = 24;

// The remainder wraps a running number round the list: with 5 promos, 7 picks the one at index 2.
// The cast to an unsigned type comes first, so a negative number still lands inside the array.
const Promo& PromoOf(int promo)
{
    return PROMOS[static_cast<size_t>(promo) % PROMOS.size()];
}

size_t Slot(AdPosition position)
{
    return position == AdPosition::Top ? 1 : 0;
}

// The order decides what covers what: the card's 100 puts it over the banners' 40.
eng::SceneObject& CanvasUnder(eng::SceneObject* host, const char* name, int order)
{
    eng::SceneObject& root = eng::Engine::Current().GetWorld().Create(name, host);
    root.AddComponent<eng::Canvas>().sortingOrder = order;
    return root;
}

// Expects seconds already rounded up. An interstitial's line goes empty once it may be closed,
// while a video's turns on rewarded alone, closable or not.
std::string CountdownText(const HouseCard& card, int seconds)
{
    if (card.kind == HouseCard::Kind::Interstitial) {
        return card.closable ? "" : eng::TrFormat("You can close this in {0} s", {std::to_string(seconds)});
    }
    return card.rewarded ? std::string(eng::Tr("Reward earned!"))
                         : eng::TrFormat("Your reward in {0} s", {std::to_string(seconds)});
}

const char* CloseText(const HouseCard& card)
{
    if (card.kind == HouseCard::Kind::Interstitial) {
        return HouseAdCards::CLOSE_TEXT;
    }
    return card.rewarded ? HouseAdCards::COLLECT_TEXT : HouseAdCards::FORFEIT_TEXT;
}

} // namespace

HouseAdCards::HouseAdCards(eng::SceneObject& hostObject) : host(hostObject) {}

HouseAdCards::Banner HouseAdCards::BuildBanner(AdPosition position)
{
    const bool top = position == AdPosition::Top;
    eng::SceneObject& canvas = CanvasUnder(host.Get(), top ? BANNER_TOP : BANNER_BOTTOM, BANNER_ORDER);
    // A banner sits at the screen's own edge, whatever its shape.
    auto& edge = canvas.AddComponent<ScreenEdge>();
    edge.edge = top ? ScreenEdge::Edge::Top : ScreenEdge::Edge::Bottom;
    edge.bandKept = true;
    // The centre lies half a strip inside the edge: with a half height of H and a strip of B, the
    // top one spans H - B to H, and the bottom one mirrors it.
    const float y = (HALF_HEIGHT - BANNER_HEIGHT / 2) * (top ? 1 : -1);
    // Taps on the strip are the banner's, not the screen's under it.
    eng::Image& strip = ui::Picture(canvas, "Strip", {0, y}, {eng::Canvas::REFERENCE_WIDTH, BANNER_HEIGHT},
        sprites::PLAIN, BANNER_COLOR);
    strip.Object().AddComponent<eng::Button>([] {});
    ui::Picture(strip.Object(), "Tag", {TAG_X, 0}, TAG_SIZE, sprites::PLAIN, TAG_COLOR);
    ui::Label(strip.Object(), "TagText", {TAG_X, 0}, TAG_SIZE, eng::Marked("Ad"), TAG_FONT, BANNER_COLOR);
    eng::Text& line = ui::Label(strip.Object(), "Line", {18, 0}, {400, BANNER_HEIGHT}, "", BANNER_FONT, ui::GOLD);
    return {canvas, line};
}

// Builds the strip for a position once and then reuses it. The text is set on each call, so
// calling this for a banner already up swaps its promo. With neither strip nor host it does
// nothing.
void HouseAdCards::ShowBanner(AdPosition position, int promo)
{
    Banner& banner = banners[Slot(position)];
    if (!banner.root && host) {
        banner = BuildBanner(position);
    }
    if (banner.root) {
        banner.line->text = eng::Tr(PromoOf(promo).banner);
        banner.root->SetActive(true);
    }
}

void HouseAdCards::HideBanner(AdPosition position)
{
    if (eng::SceneObject* root = banners[Slot(position)].root.Get()) {
        root->SetActive(false);
    }
}

// Keeps references to the parts that change. Their texts stay empty until Refresh, which ShowCard
// must run next.
void HouseAdCards::BuildCard()
{
    eng::SceneObject& canvas = CanvasUnder(host.Get(), CARD, CARD_ORDER);
    canvas.AddComponent<ScreenEdge>().edge = ScreenEdge::Edge::Middle;
    ui::TouchSink(canvas, "Dim", CARD_DIM);
    ui::Picture(canvas, "Panel", {0, 0}, PANEL_SIZE, sprites::PANEL);
    card.root = canvas;
    card.kind = ui::Label(canvas, "Kind", {0, KIND_Y}, {380, 24}, "", KIND_FONT, SOFT);
    screen::Title(canvas, TITLE_Y);
    card.headline = ui::Label(canvas, "Headline", {0, HEADLINE_Y}, {380, 48}, "", HEADLINE_FONT, ui::GOLD);
    card.body = ui::Label(canvas, "Body", {0, BODY_Y}, {380, 28}, "", BODY_FONT);
    card.more = ui::Label(canvas, "More", {0, MORE_Y}, {380, 28}, "", BODY_FONT);
    card.countdown = ui::Label(canvas, "Countdown", {0, COUNTDOWN_Y}, {380, 32}, "", COUNTDOWN_FONT, SOFT);
    eng::Image& track = ui::Picture(canvas, "ProgressTrack", {0, PROGRESS_Y}, PROGRESS_SIZE, sprites::LOADING_BAR);
    // The fill is a child of the track, so switching the track off for an interstitial hides both.
    card.progressBar = track.Object();
    card.progress = ui::Picture(track.Object(), "Progress", {0, 0}, PROGRESS_SIZE, sprites::LOADING_BAR_FILL);
    // The press only reports; the card stays up until HideCard. closePressed is looked up at the
    // press, so it may be set or replaced after the card is built.
    eng::Button& close = ui::TextButton(canvas, CLOSE_BUTTON, {0, CLOSE_Y}, CLOSE_SIZE, sprites::BUTTON_WIDE, CLOSE_TEXT,
        [this] {
            if (closePressed) {
                closePressed();
            }
        });
    card.close = close.Object();
    ui::FocusStart(canvas, close.Object());
    card.closeLabel = close.Object().GetComponentInChildren<eng::Text>();
}

// Takes the ad's whole state on each call, builds or reactivates the card as needed, and rewrites
// the texts only when a value they depend on has changed.
void HouseAdCards::ShowCard(const HouseCard& shown)
{
    if (!card.root && host) {
        BuildCard();
        shownSeconds = -1;
    }
    if (!card.root) {
        return;
    }
    if (!card.root->ActiveSelf()) {
        // No countdown of zero or more equals -1, so a card coming back is rewritten in full even
        // if it carries the same values as before.
        shownSeconds = -1;
        card.root->SetActive(true);
    }
    // Rounded up, so 2.3 seconds left reads 3, and 0 appears only when the time is out.
    const int seconds = static_cast<int>(std::ceil(shown.secondsLeft));
    const bool changed = seconds != shownSeconds || shown.promo != shownPromo || shown.closable != shownClosable ||
                         shown.rewarded != shownRewarded || shown.kind != shownKind;
    if (changed) {
        Refresh(shown);
    }
    // Kept outside the change check, so the bar also moves between whole seconds: 12 of 30 left
    // fills it to 0.6. The test on the total keeps the division from a zero.
    if (shown.kind == HouseCard::Kind::Video && shown.totalSeconds > 0) {
        card.progress->SetFillAmount(1 - shown.secondsLeft / shown.totalSeconds);
    }
}

// Writes the texts, switches the parts, then records what is shown. A new field that alters the
// card has to be recorded here and compared in ShowCard, or its change goes unseen.
void HouseAdCards::Refresh(const HouseCard& shown)
{
    const Promo& promo = PromoOf(shown.promo);
    const bool video = shown.kind == HouseCard::Kind::Video;
    const int seconds = static_cast<int>(std::ceil(shown.secondsLeft));
    card.kind->text = eng::Tr(video ? eng::Marked("Rewarded video - Ad") : eng::Marked("Advertisement"));
    card.headline->text = eng::Tr(promo.headline);
    card.body->text = eng::Tr(promo.body);
    card.more->text = eng::Tr(promo.more);
    card.countdown->text = CountdownText(shown, seconds);
    card.progressBar->SetActive(video);
    card.close->SetActive(shown.closable);
    card.closeLabel->text = eng::Tr(CloseText(shown));
    shownSeconds = seconds;
    shownPromo = shown.promo;
    shownClosable = shown.closable;
    shownRewarded = shown.rewarded;
    shownKind = shown.kind;
}

// Only switches the card off; the next ShowCard finds it inactive and refreshes it.
void HouseAdCards::HideCard()
{
    if (eng::SceneObject* root = card.root.Get()) {
        root->SetActive(false);
    }
}

} // namespace glimmerix
