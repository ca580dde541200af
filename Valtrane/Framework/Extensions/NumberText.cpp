/*
 * Turns text into numbers with std::from_chars, after bringing the text into the narrow form that
 * function accepts. Integers are only trimmed and have their sign checked. Floating-point texts go
 * through Normalised, which reads the C locale's separators and rewrites them, and then through
 * ParseReal, which sorts out values beyond the type's range. Failure is an empty optional
 * throughout.
 */
#include "Valtrane/Framework/Extensions/NumberText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <string>

namespace {

bool IsBlank(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed; the
    // test does not depend on the locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The sign, if any, taken off the front; true for a minus.
bool TakeSign(std::string_view& text) {
    if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

// Copies digits to into, skips separators and returns the position of the first character that is
// neither.
std::size_t TakeDigits(std::string_view text, std::size_t at, std::string& into,
                       std::string_view separator = {}) {
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            // The check for an empty separator matters: every text starts with the empty one, and
            // skipping zero characters would loop forever.
            into += text[at++];
        } else if (!separator.empty() && text.substr(at).starts_with(separator)) {
            at += separator.size();
        } else {
            break;
        }
    }
    return at;
}

// The number rewritten in the form from_chars reads: "-123.45e-6". Empty when it is none.
std::string Normalised(std::string_view text) {
    // With "," and "." as separators, " +1,234.5E-3 " becomes "1234.5e-3". The plus is dropped
    // because from_chars does not accept a leading one.
    text = Trimmed(text);
    std::string out = TakeSign(text) ? "-" : "";
    const std::lconv& locale = *std::localeconv();
    const std::string_view point = locale.decimal_point;
    const std::size_t signLength = out.size();
    std::size_t at = TakeDigits(text, 0, out, locale.thousands_sep);
    std::size_t digits = out.size() - signLength;
    if (text.substr(at).starts_with(point)) {
        out += '.';
        const std::size_t before = out.size();
        // No separator is passed here, so a group separator after the decimal point stops the
        // digits and the text is rejected at the end.
        at = TakeDigits(text, at + point.size(), out);
        digits += out.size() - before;
    }
    // ".5" and "5." both pass with one digit, but a lone "." or a bare sign does not.
    if (digits == 0) return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        out += 'e';
        std::string_view exponent = text.substr(at + 1);
        if (TakeSign(exponent)) out += '-';
        const std::size_t before = out.size();
        const std::size_t used = TakeDigits(exponent, 0, out);
        if (out.size() == before) return {};
        // Counts back from the end because exponent may have lost its sign: for "2e-3" this is 4 -
        // 1 + 1 = 4, the full length.
        at = text.size() - exponent.size() + used;
    }
    return at == text.size() ? out : std::string();
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    const std::string number = Normalised(text);
    if (number.empty()) return std::nullopt;
    Real value{};
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error == std::errc() && stop == end) return value;
    if (error != std::errc::result_out_of_range) return std::nullopt;
    // Out of range either way: too large is no number, too small is (signed) zero. Beyond
    // even long double, only an exponent of thousands gets there, and its sign tells which.
    long double wide = 0;
    const bool wideRead = std::from_chars(number.data(), end, wide).ec == std::errc();
    // As a float, "1e-50" is tiny and gives 0, while "1e50" is not and gives nothing.
    const bool tiny = wideRead ? std::fabs(wide) < 1 : number.find("e-") != std::string::npos;
    if (!tiny) return std::nullopt;
    return number.front() == '-' ? -Real{0} : Real{0};
}

}  // namespace

std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) {
    text = Trimmed(text);
    const bool negative = TakeSign(text);
    // Rejects a second sign: "+-5" leaves "-5" here, which from_chars would otherwise read.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    // The minus is put back before parsing so that -2147483648 fits; its digits alone would be out
    // of range.
    const std::string number = (negative ? "-" : "") + std::string(text);
    std::int32_t value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}
