#pragma once

#include "engine/Behaviour.hpp"

#include <string>

// A short notice over every screen saying what the share sheet did; it goes
// by itself after a few seconds (of real time: a paused game still shows it).
class ShareNotice : public eng::Behaviour {
public:
    static constexpr const char* OBJECT = "ShareNotice";
    static constexpr float SHOW_SECONDS = 2.5f;
    static constexpr int ORDER = 90;

    // Replaces a notice still showing.
    static void Show(const std::string& title, const std::string& message);

    void Update() override;

private:
    float shownFor = 0;
};
