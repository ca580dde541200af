/*
 * Turns SQLite values into an integer, a float or a text, refusing what does not fit instead of
 * clamping it. TakeStored picks the reader by the alternative that the caller's value holds, not
 * by the stored kind, which matters only to texts. IntegerIn serves both TakeStored and the SQL
 * function stored_int, so a comparison inside a query and a read from C++ accept the same values.
 */
#include "engine/storage/internal/StoredValueReading.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {
namespace {

// The view points into memory that SQLite owns for this value, so it must be copied to outlive it.
// NULL gives an empty view.
std::string_view TextOf(sqlite3_value* stored) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(stored));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(stored)))
                : std::string_view();
}

// Asked before a cast to 32 bits, which is undefined for a double out of range. NaN fails both
// comparisons.
bool InIntRange(double number) {
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

// The whole text read as a number of type Number, or none when any of it is left over.
template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12abc" stops at the a and is refused; so are an empty text and a number too large for the
    // type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<std::int32_t> IntegerIn(sqlite3_value* stored) {
    switch (sqlite3_value_type(stored)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_value_int64(stored);
            // A double rounds integers beyond 2^53, but those lie far outside 32 bits either way.
            if (!InIntRange(static_cast<double>(number))) return std::nullopt;
            return static_cast<std::int32_t>(number);
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_value_double(stored);
            // 5000.0 passes as 5000, while 5000.5 is cut to 5000, differs and is refused.
            if (!InIntRange(number) || std::trunc(number) != number) return std::nullopt;
            return static_cast<std::int32_t>(number);
        }
        case SQLITE_TEXT: {
            // Only the text the number itself would be written as: "05", "+5" and " 5" are not.
            const std::string_view text = TextOf(stored);
            const std::optional<std::int32_t> number = ParseWhole<std::int32_t>(text);
            // "-0" parses as 0, which is written "0", so it is refused too.
            if (!number || std::to_string(*number) != text) return std::nullopt;
            return number;
        }
        default:
            return std::nullopt;
    }
}

// Infinities are floats; finite numbers beyond the float range are not.
std::optional<float> FloatOf(double number) {
    if (std::isnan(number)) return std::nullopt;
    if (!std::isinf(number) && std::abs(number) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(number);
}

std::optional<float> FloatIn(sqlite3_value* stored) {
    switch (sqlite3_value_type(stored)) {
        case SQLITE_INTEGER:
            // No 64-bit integer exceeds the float range, but large ones round: 16777217 becomes
            // 16777216.
            return static_cast<float>(sqlite3_value_int64(stored));
        case SQLITE_FLOAT:
            return FloatOf(sqlite3_value_double(stored));
        case SQLITE_TEXT: {
            const std::optional<double> number = ParseWhole<double>(TextOf(stored));
            // The parser also accepts "inf" and "nan"; as texts these are refused, though an
            // infinity stored as a real is taken.
            if (!number || !std::isfinite(*number)) return std::nullopt;
            return FloatOf(*number);
        }
        default:
            return std::nullopt;
    }
}

std::optional<std::string> TextIn(std::int64_t kind, sqlite3_value* stored) {
    // Under the text kind a stored 42 reads as "42"; under another kind only a value that SQLite
    // holds as text will do.
    if (kind != static_cast<std::int64_t>(StoredKind::Text) &&
        sqlite3_value_type(stored) != SQLITE_TEXT)
        return std::nullopt;
    return std::string(TextOf(stored));
}

void StoredInt(sqlite3_context* context, int, sqlite3_value** arguments) {
    if (const std::optional<std::int32_t> number = IntegerIn(arguments[0]))
        sqlite3_result_int64(context, *number);
    else
        sqlite3_result_null(context);
}

}  // namespace

bool TakeStored(std::int64_t kind, sqlite3_value* stored, StoredValue& value) {
    // Settled before the readers run: the number readers would refuse NULL, and TextIn under the
    // text kind would replace the value with an empty text.
    if (sqlite3_value_type(stored) == SQLITE_NULL) return true;
    return std::visit(
        [&](auto& held) {
            using Held = std::decay_t<decltype(held)>;
            std::optional<Held> taken;
            if constexpr (std::is_same_v<Held, std::string>)
                taken = TextIn(kind, stored);
            else if constexpr (std::is_same_v<Held, float>)
                taken = FloatIn(stored);
            else
                taken = IntegerIn(stored);
            // Assigned only on success, so a refused read leaves the caller's value as it was.
            if (taken) held = std::move(*taken);
            return taken.has_value();
        },
        value);
}

std::string DescribeStored(std::int64_t kind, sqlite3_value* stored) {
    std::string text = "'" + std::string(TextOf(stored)) + "' ";
    // The kind comes from the file and may match no case: 7 falls through to the line after the
    // switch.
    switch (static_cast<StoredKind>(kind)) {
        case StoredKind::Int:
            return text + "stored as an integer";
        case StoredKind::Float:
            return text + "stored as a float";
        case StoredKind::Text:
            return text + "stored as a text";
    }
    return text + "stored under the unknown kind " + std::to_string(kind);
}

const char* KindName(const StoredValue& value) {
    // In the order of StoredValue's alternatives, counted from 0, unlike StoredKind, which starts
    // at 1.
    constexpr const char* kNames[] = {"an integer of 32 bits", "a float", "a text"};
    return kNames[value.index()];
}

void RegisterStoredInt(sqlite3* database) {
    // Deterministic lets SQLite reuse a result for equal arguments; the 1 makes it reject calls
    // with any other number of arguments, so StoredInt can read the first unchecked.
    sqlite3_create_function(database, "stored_int", 1,
                            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                            StoredInt, nullptr, nullptr);
}

}  // namespace engine
