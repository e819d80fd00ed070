#pragma once

#include "art/catalog/CatalogPictures.hpp"
#include "engine/PictureSource.hpp"

#include <string_view>

namespace glimmerix::art {

// The game's pictures and icon, painted by Cairo, for the window's renderer.
class ArtPictures : public eng::PictureSource {
public:
    const eng::PictureInfo* Find(std::string_view name) const override;
    eng::Bitmap Paint(const eng::PictureInfo& picture, double scale) const override;
    eng::Bitmap PaintIcon(int size) const override;

private:
    CatalogPictures catalog;
};

} // namespace glimmerix::art
