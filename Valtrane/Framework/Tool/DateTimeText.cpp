/*
 * Turns date-times into fixed texts and reads them back from several layouts. Writing splits the
 * value into a calendar date and a time of day through ReadingOf. Reading moves one Scanner from
 * left to right: Parse hands it to ReadDate and then to ReadTimeOfDay, and each continues where
 * the last one stopped. A step that fails does not give back what it consumed, so Parse gives up
 * at the first failure.
 */
#include "Valtrane/Framework/Tool/DateTimeText.h"

#include <cstdio>

namespace {

using namespace std::chrono;

// Reads a date-time from left to right; every step fails once one has failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // True when there was at least one.
    bool Blanks() {
        const std::size_t start = at_;
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
        return at_ > start;
    }
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    // The end of the text reads as '\0', which is no digit and no separator, so callers need no
    // bounds check of their own.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    // A number of minDigits to maxDigits digits; -1 when there is none.
    int Number(int minDigits, int maxDigits) {
        int value = 0, digits = 0;
        // Stops at maxDigits and leaves further digits in place: in "2024-123-1" the month reads
        // as 12, and the remaining 3 then fails as a separator.
        while (digits < maxDigits && IsDigit(Peek())) {
            value = value * 10 + (text_[at_++] - '0');
            ++digits;
        }
        return digits >= minDigits ? value : -1;
    }
    // Digits after a decimal point, as a fraction of a second.
    // Digits beyond microseconds are dropped.
    microseconds Fraction() {
        std::int64_t micros = 0, scale = 100000;
        const std::size_t start = at_;
        // The first digit counts 100000 microseconds, so "5" gives 500000. After six digits scale
        // is 0 and further ones add nothing: "1234567" gives 123456.
        for (; IsDigit(Peek()); ++at_, scale /= 10) micros += (text_[at_] - '0') * scale;
        if (at_ == start) failed_ = true;
        return microseconds(micros);
    }
    bool AtEnd() const { return at_ == text_.size(); }
    bool Failed() const { return failed_; }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

std::optional<year_month_day> ReadDate(Scanner& scan) {
    const int y = scan.Number(4, 4);
    const char separator = scan.Peek();
    if (y < 0 || (separator != '-' && separator != '/' && separator != ':')) return std::nullopt;
    // The separator found after the year is required again after the month, so "2024-03/05" is
    // refused.
    scan.Take(separator);
    const int m = scan.Number(1, 2);
    if (m < 0 || !scan.Take(separator)) return std::nullopt;
    const int d = scan.Number(1, 2);
    if (d < 0) return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(m)),
                              day(static_cast<unsigned>(d))};
    // Checks the day against the month and leap years: "2023-02-29" gives nothing.
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::optional<microseconds> ReadTimeOfDay(Scanner& scan) {
    const int h = scan.Number(1, 2);
    if (h < 0 || h > 23 || !scan.Take(':')) return std::nullopt;
    const int m = scan.Number(2, 2);
    if (m < 0 || m > 59) return std::nullopt;
    microseconds time = hours(h) + minutes(m);
    // Seconds are optional; whatever stands here instead of a colon is left for Parse to judge.
    if (!scan.Take(':')) return time;
    const int s = scan.Number(2, 2);
    if (s < 0 || s > 59) return std::nullopt;
    time += seconds(s);
    if (scan.Take('.')) time += scan.Fraction();
    return time;
}

struct Reading {
    year_month_day date;
    hh_mm_ss<seconds> clock;
};

Reading ReadingOf(DateTime time) {
    // Flooring goes to the start of the day before 1970 too: one hour before the epoch is day -1
    // at 23:00, where truncation would give day 0 and a negative time.
    const auto date = floor<days>(time);
    return {year_month_day{date}, hh_mm_ss{floor<seconds>(time - date)}};
}

std::string TimeOfDayText(const hh_mm_ss<seconds>& clock) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

}  // namespace

std::string DateTimeText::Full(DateTime time) {
    const Reading reading = ReadingOf(time);
    char date[24];
    std::snprintf(date, sizeof date, "%04d:%02u:%02u  ", static_cast<int>(reading.date.year()),
                  static_cast<unsigned>(reading.date.month()),
                  static_cast<unsigned>(reading.date.day()));
    return date + TimeOfDayText(reading.clock);
}

std::string DateTimeText::TimeOfDay(DateTime time) {
    return TimeOfDayText(ReadingOf(time).clock);
}

std::optional<DateTime> DateTimeText::Parse(std::string_view text) {
    Scanner scan(text);
    scan.Blanks();
    const std::optional<year_month_day> date = ReadDate(scan);
    if (!date) return std::nullopt;
    DateTime result = local_days(*date);
    const bool iso = scan.Take('T');
    const bool separated = iso || scan.Blanks();
    // A 'T' demands a time, so "2024-03-05T" is refused, while a date followed by blanks alone is
    // read as midnight.
    if (iso || !scan.AtEnd()) {
        if (!separated) return std::nullopt;
        const auto time = ReadTimeOfDay(scan);
        if (!time) return std::nullopt;
        result += *time;
        scan.Blanks();
    }
    // A point with no digits, as in "07:08:09.", reaches the end of the text and shows only in
    // Failed().
    if (scan.Failed() || !scan.AtEnd()) return std::nullopt;
    return result;
}
