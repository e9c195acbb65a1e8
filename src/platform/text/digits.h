#pragma once
// Decimal fields of the data text and the settings file: record numbers, dates, picture
// numbers. One reader for all of them, so that they agree on what a number is.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The value of a field made only of decimal digits (no sign, no blanks); nothing for an
// empty field, any other character, or a value beyond int.
inline std::optional<int> digitsValue(std::string_view field) {
    if (field.empty() || field.front() < '0' || field.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// The number that leads a field after any blanks, as picture numbers are written: "12`"
// and " 7x" give 12 and 7; a field without a leading number gives 0.
inline int leadingNumber(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    if (field.empty() || field.front() < '0' || field.front() > '9') return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() ? value : 0;
}

// A record number as the list of records without text writes it: zeros in front up to
// three digits ("7" gives "007").
inline std::string threeDigits(int number) {
    std::string digits = std::to_string(number);
    if (number >= 0 && digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

}  // namespace platform
