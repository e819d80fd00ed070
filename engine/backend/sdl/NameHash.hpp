#pragma once

#include <functional>
#include <string_view>

namespace eng {

// Lets maps keyed by std::string be searched with a string_view (or a
// component's own std::string) without building a key, so drawing a frame
// allocates nothing.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace eng
