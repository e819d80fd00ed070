#pragma once

#include "engine/Behaviour.hpp"

#include <string>
#include <vector>

namespace eng {
class Image;
class Text;
}

namespace glimmerix {

struct Introduction;

// The one-card introduction of what a level brings new (Introductions): its
// picture and one line, shown once per player when the level opens.
class IntroCard : public eng::Behaviour {
public:
    // Wired by the layout
    eng::Text* title = nullptr;
    eng::Text* line = nullptr;
    // The picture's grid, row by row from the top, Introductions::PICTURE_COLUMNS
    // wide: each place's cell and the overlay of its effect.
    std::vector<eng::Image*> cells;
    std::vector<eng::Image*> overlays;
    // The board's table of pictures: entry type - 1 shows a cell of that
    // type, entry e the overlay of effect e.
    std::vector<std::string> pictures;

    // Shows the card of `level` unless the player has seen it; whether it is up.
    bool ShowFor(int level);
    // Closes the card and remembers it was seen.
    void Close();

private:
    void Fill(const Introduction& intro);
    void Draw(size_t place, int code);

    // State
    const Introduction* shown = nullptr;
};

} // namespace glimmerix
