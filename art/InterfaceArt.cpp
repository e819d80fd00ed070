/*
 * Paints the interface's panels, buttons, bars, boosters and pointers onto a Cairo context. The
 * five public functions pick a look by enum or number, then layer shared drawing helpers from back
 * to front. Several steps reuse the current path, so the order of fill, stroke and cairo_new_path
 * matters. The hand and the hint arrow are drawn in fixed design coordinates and scaled to the
 * wanted size, and that scale stays on the context after they return.
 */
#include "art/InterfaceArt.hpp"

#include "art/Icons.hpp"
#include "art/JewelArt.hpp"
#include "art/Pen.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace glimmerix::art {

namespace {

// Disc radius and icon side are fractions of the sprite: for a button of 100 the radius is 44 and
// the icon box 50, whose corners lie 35 from the centre and so inside the disc.
constexpr double DISC = 0.44;
constexpr double ICON = 0.5;

struct ButtonLook {
    Icon icon;
    unsigned base;
    bool off;
};

// The off variants share the icon of their on twin but are grey and ask for a slash. Wide has no
// disc, so PaintButton handles it before calling here; the last return also covers values outside
// the enum.
ButtonLook LookOf(ButtonArt button)
{
    constexpr unsigned GREEN = 0x34C759;
    constexpr unsigned BLUE = 0x2F8CFF;
    constexpr unsigned RED = 0xEB4747;
    constexpr unsigned VIOLET = 0x8B5CF6;
    constexpr unsigned GREY = 0x7A8090;
    switch (button) {
    case ButtonArt::Play: return {Icon::Play, GREEN, false};
    case ButtonArt::Pause: return {Icon::Pause, BLUE, false};
    case ButtonArt::Resume: return {Icon::Resume, GREEN, false};
    case ButtonArt::Restart: return {Icon::Restart, BLUE, false};
    case ButtonArt::Home: return {Icon::Home, BLUE, false};
    case ButtonArt::Next: return {Icon::Next, GREEN, false};
    case ButtonArt::Close: return {Icon::Close, RED, false};
    case ButtonArt::MusicOn: return {Icon::Music, VIOLET, false};
    case ButtonArt::MusicOff: return {Icon::Music, GREY, true};
    case ButtonArt::SoundOn: return {Icon::Sound, VIOLET, false};
    case ButtonArt::SoundOff: return {Icon::Sound, GREY, true};
    case ButtonArt::Share: return {Icon::Share, BLUE, false};
    case ButtonArt::Wide: break;
    }
    return {Icon::Play, GREEN, false};
}

// Track colour, and the fill's top and bottom colours, per BarArt.
struct BarLook {
    unsigned top;
    unsigned bottom;
};
// Indexed by variant / 2 in PaintBar, so a new row adds two variants, a track and a fill.
constexpr std::array<BarLook, 4> BAR_LOOKS = {{
    {0x7CF29A, 0x1FA85A},
    {0x9AA8FF, 0x7B3FF2},
    {0xFF8A8A, 0xD92638},
    {0xFFE27A, 0xE89B12},
}};

// A dark groove whose rim takes the tint of its fill, so each bar is its own.
void PaintTrack(cairo_t* cr, const BarLook& look, double w, double h)
{
    const double r = h / 2;
    RoundedRect(cr, 1, 1, w - 2, h - 2, r);
    // The stroke below reuses this path, so it relies on FillVertical leaving it in place.
    FillVertical(cr, 1, h - 1, Hex(0x0E0B24), Mix(Hex(0x2A2450), Hex(look.bottom), 0.25), 0.9);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Mix(Hex(0xC9B8FF), Hex(look.top), 0.5), 0.7);
    cairo_stroke(cr);
}

void PaintFill(cairo_t* cr, const BarLook& look, double w, double h)
{
    const double inset = h * 0.16;
    const double fh = h - 2 * inset;
    RoundedRect(cr, inset, inset, w - 2 * inset, fh, fh / 2);
    FillVertical(cr, inset, h - inset, Hex(look.top), Hex(look.bottom));
    // Drops the body's path, or the white gloss could fill the whole bar as well.
    cairo_new_path(cr);
    // With h = 50 the inset is 8 and fh is 34, so the gloss starts at (18.2, 11.4). Its width
    // stays positive while w is above about 0.73 * h.
    RoundedRect(cr, inset + fh * 0.3, inset + fh * 0.1, w - 2 * inset - fh * 0.6, fh * 0.38, fh * 0.19);
    SetColor(cr, WHITE, 0.4);
    cairo_fill(cr);
}

void PaintHand(cairo_t* cr, double w, double h)
{
    // The hand is designed on a 72 by 88 grid. Both w and h have to be non-zero, since a zero
    // scale puts the Cairo context in an error state.
    cairo_scale(cr, w / 72, h / 88);
    // Palm, pointing finger, three curled fingers, thumb.
    const auto parts = [cr] {
        RoundedRect(cr, 20, 40, 40, 40, 12);
        cairo_fill(cr);
        RoundedRect(cr, 24, 6, 15, 50, 7.5);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            RoundedRect(cr, 38 + i * 7.5, 34 + i * 3, 11, 22, 5.5);
            cairo_fill(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, 18, 56);
        cairo_rotate(cr, -0.7);
        RoundedRect(cr, -7, -15, 14, 30, 7);
        cairo_restore(cr);
        cairo_fill(cr);
    };
    // parts paints with the current source, so the same shapes serve for shadow, outline and skin,
    // in that order from back to front.
    cairo_save(cr);
    cairo_translate(cr, 0, 2.5);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
    parts();
    cairo_restore(cr);
    // A wide dark pass gives the whole hand one outline.
    cairo_save(cr);
    SetColor(cr, Hex(0x3A2A1A));
    // Four copies shifted diagonally by 2.5 stick out round the skin that is painted later.
    for (const double dx : {-2.5, 2.5}) {
        for (const double dy : {-2.5, 2.5}) {
            cairo_save(cr);
            cairo_translate(cr, dx, dy);
            parts();
            cairo_restore(cr);
        }
    }
    cairo_restore(cr);
    cairo_pattern_t* skin = cairo_pattern_create_linear(0, 0, 72, 88);
    AddStop(skin, 0, Hex(0xFFFFFF));
    AddStop(skin, 1, Hex(0xD9DEE8));
    cairo_set_source(cr, skin);
    parts();
    cairo_pattern_destroy(skin);
    cairo_set_line_width(cr, 1.4);
    SetColor(cr, Hex(0x8A8F9C));
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, 38 + i * 7.5, 40 + i * 3);
        cairo_line_to(cr, 38 + i * 7.5, 52 + i * 3);
    }
    cairo_stroke(cr);
}

void PaintHintArrow(cairo_t* cr, double w, double h)
{
    cairo_scale(cr, w / 48, h / 64);
    const std::vector<Point> arrow{{16, 4}, {32, 4}, {32, 30}, {44, 30}, {24, 60}, {4, 30}, {16, 30}};
    PolygonPath(cr, arrow);
    DropShadow(cr, 2.5, 0.3);
    FillVertical(cr, 4, 60, Hex(0xFFF27A), Hex(0xFFA61A));
    RimStroke(cr, 3, Hex(0x7A4A06), WHITE);
}

// The keyboard's cursor on the board: a bright ring that leaves the jewel
// under it in plain sight.
void PaintKeyCursor(cairo_t* cr, double w, double h)
{
    const double line = w * 0.08;
    RoundedRect(cr, line, line, w - 2 * line, h - 2 * line, w * 0.2);
    // At w = 100 the blue stroke is 14.4 wide and the white one 5.6, both centred 8 from the edge;
    // nothing is filled.
    cairo_set_line_width(cr, line * 1.8);
    SetColor(cr, Hex(0x3AD8FF), 0.5);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, line * 0.7);
    SetColor(cr, WHITE);
    cairo_stroke(cr);
}

} // namespace

void PaintPanel(cairo_t* cr, PanelArt panel, double w, double h, double slice)
{
    const double margin = 4;
    // With slice 40 the radius is 28, so the corner curve ends 32 from the edge, within the slice.
    const double radius = slice * 0.7;
    switch (panel) {
    case PanelArt::Panel:
        GlossyBox(cr, margin, margin, w - 2 * margin, h - 2 * margin, radius, Hex(0x4A3A9A), Hex(0x22195A), Hex(0xE8B84A),
                  false);
        RoundedRect(cr, margin + 9, margin + 9, w - 2 * margin - 18, h - 2 * margin - 18, radius * 0.75);
        cairo_set_line_width(cr, 1.5);
        SetColor(cr, Hex(0xFFE7A6), 0.35);
        cairo_stroke(cr);
        break;
    case PanelArt::Ribbon:
        GlossyBox(cr, margin, margin, w - 2 * margin, h - 2 * margin, radius, Hex(0xFF6A8A), Hex(0xC2185B), Hex(0xFFD36A));
        break;
    }
}

void PaintButton(cairo_t* cr, ButtonArt button, double w, double h)
{
    if (button == ButtonArt::Wide) {
        GlossyBox(cr, 4, 4, w - 8, h - 8, (h - 8) / 2, Hex(0x6FE38A), Hex(0x1E9E4A), Hex(0x0E5A28));
        return;
    }
    const ButtonLook look = LookOf(button);
    const Rgb base = Hex(look.base);
    const double cx = w / 2;
    const double cy = h / 2;
    GlossyDisc(cr, cx, cy, w * DISC, base, Darker(base, 0.55));
    DrawIcon(cr, look.icon, cx, cy, w * ICON, WHITE);
    if (look.off) {
        DrawOffSlash(cr, cx, cy, w * ICON);
    }
}

void PaintBar(cairo_t* cr, int variant, double w, double h)
{
    // Variant 5 gives look 2 and, being odd, its fill. The clamp keeps the index within the table:
    // 9 would give 4 and becomes 3.
    const size_t look = static_cast<size_t>(std::clamp(variant / 2, 0, static_cast<int>(BAR_LOOKS.size()) - 1));
    if (variant % 2 == 0) {
        PaintTrack(cr, BAR_LOOKS[look], w, h);
    } else {
        PaintFill(cr, BAR_LOOKS[look], w, h);
    }
}

void PaintBooster(cairo_t* cr, BoosterArt booster, double size)
{
    const double c = size / 2;
    GlossyDisc(cr, c, c, size * DISC, Hex(0xFF9F1C), Hex(0x8A4A00));
    switch (booster) {
    case BoosterArt::Multicolor: {
        cairo_save(cr);
        const double jewel = size * 0.62;
        // Moves the origin so that the jewel is centred: at size 100 it is 62 wide and starts at
        // (19, 19).
        cairo_translate(cr, c - jewel / 2, c - jewel / 2);
        PaintMulticolorJewel(cr, jewel);
        cairo_restore(cr);
        break;
    }
    case BoosterArt::Row: DrawIcon(cr, Icon::Row, c, c, size * 0.58, WHITE); break;
    case BoosterArt::ExtraTime:
        // The clock moves up and left to make room for the smaller +5 at the lower right.
        DrawIcon(cr, Icon::Clock, c - size * 0.06, c - size * 0.04, size * 0.5, WHITE);
        DrawIcon(cr, Icon::PlusFive, c + size * 0.2, c + size * 0.22, size * 0.3, Hex(0xFFF27A));
        break;
    }
}

void PaintPointer(cairo_t* cr, PointerArt pointer, double w, double h)
{
    switch (pointer) {
    case PointerArt::Hand: PaintHand(cr, w, h); break;
    case PointerArt::HintArrow: PaintHintArrow(cr, w, h); break;
    case PointerArt::KeyCursor: PaintKeyCursor(cr, w, h); break;
    }
}

} // namespace glimmerix::art
