/*
 * Works a screen's music and sound toggles, its two links and the prompt to rate the game. For
 * both audio flags a stored 1 means silence. A toggle flips its flag, then picks the matching
 * picture and has AudioMix apply the change; SetButtonState takes the same path without flipping,
 * so it can be called again whenever the flags changed elsewhere. Start also reads the completed
 * level and queues the check for the prompt.
 */
#include "shell/SoundMusicButtonControll.hpp"

#include "engine/Application.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/SettingsStore.hpp"
#include "progress/StoredKeys.hpp"
#include "shell/AudioMix.hpp"
#include "shell/ButtonActionController.hpp"
#include "shell/GameLinks.hpp"
#include "shell/Shown.hpp"
#include "shell/SoundController.hpp"
#include "shell/StoredFlag.hpp"

namespace glimmerix {

namespace {

// The pointer to member lets one function fill either picture field of an image. An empty sprite
// name leaves the present picture in place.
void SetPicture(eng::Image* image, std::string eng::Image::*slot, int index)
{
    std::string picture = ButtonActionController::ToggleSprite(index);
    if (image && !picture.empty()) {
        image->*slot = std::move(picture);
    }
}

} // namespace

SoundMusicButtonControll::SoundMusicButtonControll()
    : RateUrl(GameLinks::Current().rate), MoreGamesUrl(GameLinks::Current().moreGames)
{}

void SoundMusicButtonControll::Start()
{
    SetButtonState();
    // Read before the delayed check is queued, because PromptDue decides from this field and does
    // not read the level again.
    CompletedLevel = eng::SettingsStore::Current().GetInt(StoredKeys::LEVEL_COMPLETE, 0);
    Invoke([this] { ShowRateUsMenu(); }, RATE_PROMPT_DELAY);
}

// The music toggle shows its state in its picture, the sound toggle in its
// override picture.
void SoundMusicButtonControll::ShowMusic(bool off)
{
    SetPicture(Music, &eng::Image::sprite, off ? ButtonActionController::MUSIC_OFF : ButtonActionController::MUSIC_ON);
    AudioMix::ApplyMusic();
}

void SoundMusicButtonControll::ShowSound(bool off)
{
    SetPicture(Sound, &eng::Image::overrideSprite,
        off ? ButtonActionController::SOUND_OFF : ButtonActionController::SOUND_ON);
    AudioMix::ApplySound();
}

void SoundMusicButtonControll::SetButtonState()
{
    ShowMusic(StoredFlag::IsSet(StoredKeys::MUSIC));
    ShowSound(StoredFlag::IsSet(StoredKeys::SOUND));
}

void SoundMusicButtonControll::BMusic()
{
    // Flip returns what it has just stored, so SET here means the music was switched off by this
    // press.
    ShowMusic(StoredFlag::Flip(StoredKeys::MUSIC) == StoredFlag::SET);
    SoundController::PlayClick();
}

void SoundMusicButtonControll::BSound()
{
    ShowSound(StoredFlag::Flip(StoredKeys::SOUND) == StoredFlag::SET);
    // Heard only when the effects were just switched on.
    SoundController::PlayClick();
}

void SoundMusicButtonControll::BMore()
{
    SoundController::PlayClick();
    eng::Application::OpenURL(MoreGamesUrl);
}

void SoundMusicButtonControll::BRatee()
{
    eng::Log::Write("Rateurl - " + RateUrl);
    SoundController::PlayClick();
    eng::Application::OpenURL(RateUrl);
    // Set once the link has been opened, whatever the player does there; from then on PromptDue is
    // false.
    eng::SettingsStore::Current().SetInt(StoredKeys::RATED, StoredFlag::SET);
    HideRateUsMenu();
}

bool SoundMusicButtonControll::PromptDue() const
{
    const bool rated = eng::SettingsStore::Current().GetInt(StoredKeys::RATED, 0) != 0;
    // With rateEvery at 2, level 4 prompts and level 3 does not. The test for rateEvery > 0 must
    // stand before the remainder, which is undefined for a divisor of 0, and CompletedLevel >= 1
    // keeps out level 0, which would divide evenly.
    return !RateUrl.empty() && CompletedLevel >= 1 && rateEvery > 0 && CompletedLevel % rateEvery == 0 && !rated;
}

void SoundMusicButtonControll::ShowRateUsMenu()
{
    if (!RateUsMenu) {
        return;
    }
    if (PromptDue()) {
        eng::Log::Write("Not Rated ");
        SetShown(RateUsMenu, true);
    } else {
        eng::Log::Write("Rated ");
    }
}

void SoundMusicButtonControll::HideRateUsMenu()
{
    SetShown(RateUsMenu, false);
}

} // namespace glimmerix
