#pragma once

#include <cstdint>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_value;

namespace engine {

// A value as the store keeps it; the alternative is its kind.
using StoredValue = std::variant<std::int32_t, float, std::string>;

// The kind column's numbers, in files already written: never renumber.
enum class StoredKind : std::int64_t { Int = 1, Float = 2, Text = 3 };

// Replaces `value` by what an entry of `kind` holds, read as `value`'s kind, and tells whether
// it could be. Whatever the kind it was stored under (another tool may have written it), a
// number is taken where it is one exactly: an integer from an integer of 32 bits, a whole real
// or its decimal text; a float from a number or a number's text in the float range; a text
// from any value of the text kind or any text. NULL, which NaN is stored as, counts as taken
// and leaves `value` as it was.
bool TakeStored(std::int64_t kind, sqlite3_value* stored, StoredValue& value);

// "'5000.5' stored as a float": what an entry holds, for a line about it.
std::string DescribeStored(std::int64_t kind, sqlite3_value* stored);
// "an integer of 32 bits": what a read of `value`'s kind takes.
const char* KindName(const StoredValue& value);

// Gives the connection the SQL function stored_int(value): the integer that GetInt would read
// from the value, or NULL when it would read none. A raise compares with it, so that the one
// rule decides both.
void RegisterStoredInt(sqlite3* database);

}  // namespace engine
