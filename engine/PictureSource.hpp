#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

// What the renderers know of a named picture before they draw it. The size
// is in canvas units, the size at which the picture is usually shown; a
// `slice` keeps that many units at each border unstretched (panels, bars);
// `detail` is the share of display pixels actually drawn (smooth, large
// pictures are drawn at lower resolution and scaled up). `index` is the
// picture's place in its catalogue, which numbers the files of a build whose
// pictures were drawn ahead of time.
struct PictureInfo {
    int index = 0;
    float width = 0;
    float height = 0;
    float slice = 0;
    float detail = 1;
};

// Pixels as 32-bit words of premultiplied ARGB in native byte order, rows top
// to bottom, no padding.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    bool Empty() const { return pixels.empty(); }
};

// Pixels a side of `reference` units drawn at `scale` pixels per unit come to:
// what a picture source delivers, at least one.
inline int PixelSide(float reference, double scale)
{
    return std::max(1, static_cast<int>(std::lround(reference * scale)));
}

// The names of the pictures an application shows and their measures: all a
// renderer needs that draws pictures made elsewhere.
class PictureCatalog {
public:
    virtual ~PictureCatalog() = default;
    // nullptr for a name the application has no picture for.
    virtual const PictureInfo* Find(std::string_view name) const = 0;
};

// A catalogue that also paints its pictures, and the application's icon.
class PictureSource : public PictureCatalog {
public:
    // The picture at `scale` display pixels per canvas unit (times its
    // detail): PixelSide of its width and height.
    virtual Bitmap Paint(const PictureInfo& picture, double scale) const = 0;
    virtual Bitmap PaintIcon(int size) const = 0;
};

} // namespace eng
