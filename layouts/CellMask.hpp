#pragma once

#include "engine/Behaviour.hpp"

namespace glimmerix {

// Cuts the board's jewels to the columns of cells: a jewel falling in from
// above, or through a hole at the top of its column, shows only from the
// column's top cell down. Fills its object's clip area once the cells exist.
class CellMask : public eng::Behaviour {
public:
    void Update() override;
};

} // namespace glimmerix
