/*
 * Drives widgets directly on objects of a headless world, checking that out-of-range values are
 * clamped and that an exception from a button's action ends up in the log instead of reaching the
 * caller.
 */
#include "engine/Button.hpp"
#include "engine/Image.hpp"
#include "engine/Log.hpp"
#include "engine/Slider.hpp"
#include "engine/backend/headless/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(Widgets, SliderAndFillAmountStayInTheirRanges)
{
    eng::HeadlessRunner runner;
    auto& object = runner.GetWorld().Create("bar");
    auto& slider = object.AddComponent<eng::Slider>();
    slider.minValue = 0;
    slider.maxValue = 270;
    slider.SetValue(300);
    EXPECT_FLOAT_EQ(slider.Value(), 270);
    slider.SetValue(-1);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    slider.SetValue(135);
    // 135 is half of the 0 to 270 range.
    EXPECT_FLOAT_EQ(slider.Normalized(), 0.5f);

    auto& image = object.AddComponent<eng::Image>();
    image.sprite = "bar";
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount, 1);
    // While set, the override is what ShownSprite returns, though sprite still holds "bar".
    image.overrideSprite = "bar_full";
    EXPECT_EQ(image.ShownSprite(), "bar_full");
}

TEST(Widgets, AButtonActionThatThrowsIsLoggedAndAnInactiveButtonDoesNothing)
{
    eng::HeadlessRunner runner;
    auto& object = runner.GetWorld().Create("play");
    int clicks = 0;
    auto& button = object.AddComponent<eng::Button>([&] {
        // Counted before the throw, so a final count of 1 shows that the first click ran and the
        // second did not.
        ++clicks;
        throw std::runtime_error("no level");
    });
    eng::Log::SetStderr(false);
    eng::LogCapture capture;
    button.Click();
    button.interactable = false;
    button.Click();
    eng::Log::SetStderr(true);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(capture.Contains("Exception in play.Click: no level"));
}

} // namespace
