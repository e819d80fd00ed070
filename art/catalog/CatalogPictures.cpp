/*
 * Mirrors the sprite catalogue as engine picture records in the same order, so a sprite's position
 * there is also its index here.
 */
#include "art/catalog/CatalogPictures.hpp"

#include "art/catalog/SpriteCatalog.hpp"

namespace glimmerix::art {

CatalogPictures::CatalogPictures()
{
    const std::vector<SpriteInfo>& sprites = Sprites();
    pictures.reserve(sprites.size());
    for (const SpriteInfo& info : sprites) {
        pictures.push_back({static_cast<int>(pictures.size()), info.width, info.height, info.slice, info.detail});
    }
}

const eng::PictureInfo* CatalogPictures::Find(std::string_view name) const
{
    const SpriteInfo* info = FindSprite(name);
    // The found entry lies inside the catalogue's own vector, so pointer subtraction gives its
    // position.
    return info ? &pictures[static_cast<size_t>(info - Sprites().data())] : nullptr;
}

} // namespace glimmerix::art
