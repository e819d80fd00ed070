#pragma once

#include "engine/Behaviour.hpp"
#include "progress/Player.hpp"
#include "progress/StoredKeys.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The level map's loader. It owns the program-wide progress list that the
// map, the play screen and the win screen share.
class DataLoader : public eng::Behaviour {
public:
    static constexpr std::string_view KEY_FRISTTIME = StoredKeys::FIRST_TIME;

    static inline DataLoader* Data = nullptr;
    // Element i is level i + 1; empty until the map has loaded once.
    static inline std::vector<std::shared_ptr<Player>> MyData;

    // The stored form of the first-use progress of all 720 levels.
    static std::string datadefaut();
    // Stores the first-use progress unless it is already there.
    static void SeedFirstUse();

    void Awake() override;
    void OnDestroy() override;
};
