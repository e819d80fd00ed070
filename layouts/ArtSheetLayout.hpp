#pragma once

namespace glimmerix {

// A screen that shows every picture of the art module in a labelled grid, to
// check the art at a glance and in screenshots.
class ArtSheetLayout {
public:
    static constexpr int COLUMNS = 8;
    static constexpr float TITLE_HEIGHT = 36;

    static void Build();
};

} // namespace glimmerix
