#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Valtrane/Framework/Tool/DateTime.h"

// Date-times as texts: always Gregorian, ASCII digits, 24-hour clock, whatever the locale.
class DateTimeText {
public:
    // "yyyy:MM:dd  HH:mm:ss": colons inside the date, two spaces before the time.
    static std::string Full(DateTime time);
    // "HH:mm:ss".
    static std::string TimeOfDay(DateTime time);

    // Reads a date with an optional time of day, with white space around allowed:
    //   date: yyyy-M-d, yyyy/M/d or yyyy:M:d (one separator throughout; month and day of one
    //         or two digits);
    //   time: after blanks or a 'T', H:mm or H:mm:ss, seconds optionally with a fraction.
    // So "2024-03-05 07:08:09", "2024/3/5 7:08", "2024:03:05  07:08:09", "2024-03-05T07:08:09.5"
    // and "2024-03-05" (midnight) are read. Nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);
};
