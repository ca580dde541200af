/*
 * Formats floating-point numbers: both forms start from the same locale-free shortest text, and
 * the localized one then swaps in the C locale's decimal point.
 */
#include "Valtrane/Framework/Extensions/ValueText.h"

#include <charconv>
#include <clocale>

namespace {

template <class Real>
std::string Shortest(Real value) {
    // The shortest form of a double takes at most 24 characters, so the conversion fits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string WithLocalePoint(std::string text) {
    const std::string_view point = std::localeconv()->decimal_point;
    const std::size_t dot = text.find('.');
    // Text without a point, such as "1e+20", stays as it is.
    if (dot != std::string::npos && point != ".") text.replace(dot, 1, point);
    return text;
}

}  // namespace

std::string ValueText::Invariant(float value) {
    return Shortest(value);
}

std::string ValueText::Invariant(double value) {
    return Shortest(value);
}

std::string ValueText::Localized(float value) {
    return WithLocalePoint(Shortest(value));
}

std::string ValueText::Localized(double value) {
    return WithLocalePoint(Shortest(value));
}
