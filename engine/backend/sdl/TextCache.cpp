/*
 * Renders strings to white textures and keeps them in buckets, one for each pair of pixel size and
 * alignment. Get looks a text up, renders it if it is new and stamps it with the current frame;
 * FittedSize measures through Get, so the sizes it tries are cached too. EndFrame advances the
 * frame counter and now and then frees texts with old stamps, so a pointer from Get should not be
 * kept past it. The renderer and the font library must still be alive when the cache is destroyed.
 */
#include "engine/backend/sdl/TextCache.hpp"

#include "engine/Log.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace eng {

namespace {

// The file fontconfig picks for the pattern below where fonts-dejavu-core is installed.
constexpr const char* PACKAGED_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

constexpr const char* FONT_PATTERN = "DejaVu Sans:style=Bold";
constexpr const char* FONT_FAMILY = "DejaVu Sans";
constexpr int OPEN_SIZE = 24;
constexpr int MIN_PIXEL_SIZE = 4;
constexpr int MAX_PIXEL_SIZE = 512;
constexpr int FIT_STEPS = 4;
// Frames a text may go undrawn before its texture is freed, and how often to look.
constexpr uint64_t KEEP_FRAMES = 180;
constexpr uint64_t SWEEP_EVERY = 60;
constexpr int ALIGNMENTS = 3;

int WrappedAlign(TextAlign align)
{
    switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

} // namespace

std::filesystem::path TextCache::FindFontFile()
{
    // Asking fontconfig first would load its whole configuration at every start.
    std::error_code error;
    // The error_code overload reports a failed check as false instead of throwing, and the search
    // goes on with fontconfig.
    if (std::filesystem::is_regular_file(PACKAGED_FONT, error)) {
        return PACKAGED_FONT;
    }
    std::filesystem::path file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return file;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FONT_PATTERN));
    // Both substitutions have to be applied to the pattern before FcFontMatch.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* path = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            // The string belongs to the match pattern, so it is copied before the pattern is
            // destroyed.
            file = reinterpret_cast<const char*>(path);
        }
        // Fontconfig returns the nearest font, which may be of another family. That file is still
        // used, with a warning.
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(family)) != FONT_FAMILY) {
            Log::Warn(std::string(FONT_FAMILY) + " is not installed; texts use "
                      + reinterpret_cast<const char*>(family));
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

TextCache::TextCache(SDL_Renderer* r) : renderer(r)
{
    const std::filesystem::path file = FindFontFile();
    if (!file.empty()) {
        // The opening size does not matter later, since Render sets the size on each call.
        font = TTF_OpenFont(file.c_str(), OPEN_SIZE);
    }
    if (!font) {
        Log::Warn("No font for texts (install fonts-dejavu-core); texts are not drawn");
    }
}

TextCache::~TextCache()
{
    for (SizeBucket& bucket : buckets) {
        for (auto& [text, entry] : bucket.texts) {
            SDL_DestroyTexture(entry.rendered.texture);
        }
    }
    if (font) {
        TTF_CloseFont(font);
    }
}

// Adds an empty bucket for a new key. The returned reference holds only until another bucket is
// added, since the vector may then move its elements.
TextCache::Texts& TextCache::Bucket(int key)
{
    for (SizeBucket& bucket : buckets) {
        if (bucket.key == key) {
            return bucket.texts;
        }
    }
    buckets.push_back({key, {}});
    return buckets.back().texts;
}

TextCache::Rendered TextCache::Render(const std::string& text, int pixelSize, TextAlign align)
{
    // One font object serves all sizes and alignments, so both are set before each rendering.
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // A wrap length of 0 breaks lines only at newlines in the text.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) {
        return {};
    }
    Rendered rendered{SDL_CreateTextureFromSurface(renderer, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (rendered.texture) {
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(rendered.texture, SDL_ScaleModeLinear);
    }
    return rendered;
}

const TextCache::Rendered* TextCache::Get(const std::string& text, int pixelSize, TextAlign align)
{
    if (!font || text.empty()) {
        return nullptr;
    }
    const int size = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    // Size and alignment share one key: size 24 with alignment value 1 gives 24 * 3 + 1 = 73, and
    // size 25 starts at 75. Alignment values must stay below ALIGNMENTS or sizes would share
    // buckets.
    Texts& texts = Bucket(size * ALIGNMENTS + static_cast<int>(align));
    auto it = texts.find(std::string_view(text));
    if (it == texts.end()) {
        // A failed rendering is stored as well, with a null texture, so it is not repeated while
        // the text keeps being asked for.
        it = texts.emplace(text, Entry{Render(text, size, align), 0}).first;
    }
    it->second.lastUsed = frame;
    return it->second.rendered.texture ? &it->second.rendered : nullptr;
}

int TextCache::FittedSize(const std::string& text, int pixelSize, TextAlign align, float width)
{
    // Glyphs do not scale exactly with the size, so measure again after each step.
    int size = pixelSize;
    for (int step = 0; step < FIT_STEPS; ++step) {
        const Rendered* rendered = Get(text, size, align);
        if (!rendered || static_cast<float>(rendered->width) <= width || size <= 1) {
            return size;
        }
        const int scaled =
            static_cast<int>(std::floor(static_cast<float>(size) * width / static_cast<float>(rendered->width)));
        // Width 250 at size 40 with 200 allowed gives floor(40 * 200 / 250) = 32. Taking at most
        // size - 1 makes each step shrink even when the estimate does not, and 1 is the floor.
        size = std::max(1, std::min(size - 1, scaled));
    }
    return size;
}

void TextCache::EndFrame()
{
    ++frame;
    if (frame % SWEEP_EVERY != 0) {
        return;
    }
    for (SizeBucket& bucket : buckets) {
        std::erase_if(bucket.texts, [this](auto& item) {
            // With sweeps every 60 frames, a text last used at frame 60 has age 180 at frame 240
            // and stays, then goes at frame 300.
            const bool stale = frame - item.second.lastUsed > KEEP_FRAMES;
            if (stale) {
                // Erasing an entry does not free its texture, so that is done here first.
                SDL_DestroyTexture(item.second.rendered.texture);
            }
            return stale;
        });
    }
}

size_t TextCache::Size() const
{
    size_t n = 0;
    for (const SizeBucket& bucket : buckets) {
        n += bucket.texts.size();
    }
    return n;
}

} // namespace eng
