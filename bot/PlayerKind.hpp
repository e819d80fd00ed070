#pragma once

#include <optional>
#include <string_view>

namespace glimmerix {

// Who plays a bot run: the expert takes the best swap the moment the board is
// still; the casual player is the human-like model of CasualPlayer.
enum class PlayerKind {
    Expert,
    Casual,
};

inline constexpr const char* PlayerKindName(PlayerKind kind)
{
    return kind == PlayerKind::Casual ? "casual" : "expert";
}

inline std::optional<PlayerKind> ParsePlayerKind(std::string_view name)
{
    for (const PlayerKind kind : {PlayerKind::Expert, PlayerKind::Casual}) {
        if (name == PlayerKindName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace glimmerix
