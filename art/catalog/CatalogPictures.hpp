#pragma once

#include "engine/PictureSource.hpp"

#include <string_view>
#include <vector>

namespace glimmerix::art {

// The sprite catalogue as the engine's renderers see it: names, measures and
// catalogue order, without drawing anything (the page's build shows pictures
// drawn ahead of time, numbered in this order).
class CatalogPictures : public eng::PictureCatalog {
public:
    CatalogPictures();

    const eng::PictureInfo* Find(std::string_view name) const override;

private:
    std::vector<eng::PictureInfo> pictures;
};

} // namespace glimmerix::art
