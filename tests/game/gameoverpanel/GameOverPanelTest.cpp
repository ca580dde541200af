#include <gtest/gtest.h>

#include <string>

#include "Scripts/GameOverPanel/GameOverPanel.h"

namespace {

struct ClockCase {
    float seconds;
    const char* shown;
};

// Whole seconds, cut down rather than rounded up (59.99 s is not yet a minute), with two digits
// of seconds and as many of minutes as it takes.
TEST(GameOverPanelTest, TimePlayedReadsAsMinutesAndSeconds) {
    const ClockCase cases[] = {
        {0, "0:00"},  {0.99f, "0:00"},   {9, "0:09"},     {59.99f, "0:59"},
        {60, "1:00"}, {754.5f, "12:34"}, {3600, "60:00"}, {-3, "0:00"},
    };
    for (const ClockCase& c : cases)
        EXPECT_EQ(GameOverPanel::Clock(c.seconds), c.shown) << c.seconds;
}

}  // namespace
