/*
 * Paint picks its sprite by the index in the entry Find returns, so the catalogue and Sprites()
 * must keep the same order.
 */
#include "art/ArtPictures.hpp"

#include "art/AppIcon.hpp"
#include "art/Painter.hpp"

namespace glimmerix::art {

const eng::PictureInfo* ArtPictures::Find(std::string_view name) const
{
    return catalog.Find(name);
}

eng::Bitmap ArtPictures::Paint(const eng::PictureInfo& picture, double scale) const
{
    return DrawSprite(Sprites()[static_cast<size_t>(picture.index)], scale);
}

eng::Bitmap ArtPictures::PaintIcon(int size) const
{
    return DrawAppIcon(size);
}

} // namespace glimmerix::art
