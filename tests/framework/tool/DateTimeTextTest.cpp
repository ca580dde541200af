/*
 * Checks both directions of the date text code: the fixed layouts it writes, the looser forms it
 * reads back, and the texts it refuses with an empty result rather than an exception.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "Valtrane/Framework/Tool/DateTimeText.h"

namespace {

using namespace std::chrono;

// Builds the value from local calendar days, so no time zone conversion can shift the expected
// times.
DateTime At(int y, unsigned m, unsigned d, microseconds timeOfDay = {}) {
    return local_days(year(y) / month(m) / day(d)) + timeOfDay;
}

TEST(DateTimeTextTest, FullFormatHasColonsInTheDateAndTwoSpaces) {
    // The 999 ms are cut off, not rounded up to second 10.
    EXPECT_EQ(DateTimeText::Full(At(2024, 3, 5, 7h + 8min + 9s + 999ms)), "2024:03:05  07:08:09");
    EXPECT_EQ(DateTimeText::Full(At(5, 1, 2, 23h + 59min + 59s)), "0005:01:02  23:59:59");
    EXPECT_EQ(DateTimeText::Full(At(1970, 1, 1)), "1970:01:01  00:00:00");
    EXPECT_EQ(DateTimeText::TimeOfDay(At(2024, 12, 31, 13h + 4min + 5s)), "13:04:05");
}

TEST(DateTimeTextTest, ParseAcceptsTheDateFormsWithOrWithoutATime) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    const DateTime morning = At(2024, 3, 5, 7h + 8min + 9s);
    // Month, day and hour may have one digit, seconds may be absent, and a fraction is kept: .25
    // becomes 250 ms.
    for (const Case& c :
         {Case{"2024-03-05 07:08:09", morning}, Case{"2024/03/05 07:08:09", morning},
          Case{"2024:03:05  07:08:09", morning}, Case{"2024-03-05T07:08:09", morning},
          Case{"  2024-3-5 7:08:09 ", morning}, Case{"2024-03-05", At(2024, 3, 5)},
          Case{"2024/3/5 7:08", At(2024, 3, 5, 7h + 8min)},
          Case{"2024-03-05 07:08:09.25", morning + 250ms},
          Case{"2024-02-29 23:59:59", At(2024, 2, 29, 23h + 59min + 59s)}}) {
        EXPECT_EQ(DateTimeText::Parse(c.text), c.expected) << c.text;
    }
    // Works without loss because morning has no fraction of a second, which Full would drop.
    EXPECT_EQ(DateTimeText::Parse(DateTimeText::Full(morning)), morning) << "reads its own text";
}

TEST(DateTimeTextTest, ParseRefusesAnythingElse) {
    // Among these are mixed separators, days missing from the calendar such as 29 February 2023, a
    // lone hour, and a point without digits.
    for (const char* text :
         {"", "   ", "yesterday", "24-03-05", "2024-03", "2024-03/05", "2024-13-01", "2023-02-29",
          "2024-04-31", "2024-03-05 24:00:00", "2024-03-05 07:60", "2024-03-05 07:08:60",
          "2024-03-05 07", "2024-03-05T", "2024-03-0507:08", "2024-03-05 07:08:09 x",
          "2024-03-05 07:08:09.", "20240-03-05", "2024-003-05"}) {
        EXPECT_EQ(DateTimeText::Parse(text), std::nullopt) << '"' << text << '"';
    }
}

}  // namespace
