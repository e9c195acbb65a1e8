#include "database/catalogue.h"

#include <charconv>

namespace database {

namespace {
constexpr std::string_view kNothing = "#";

// The three-digit number that ends a reference, or -1 when those are not digits.
int referenceTarget(std::string_view text) {
    if (text.size() < 4) return -1;
    const char* digits = text.data() + text.size() - 3;
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits, digits + 3, number);
    if (error != std::errc{} || end != digits + 3) return -1;
    return static_cast<int>(number) - 2;
}
}  // namespace

std::string_view resolveReferences(const std::vector<std::string>& records, std::string_view text) {
    // More hops than records means a cycle.
    for (std::size_t hops = 0; !text.empty() && text.front() == '^'; ++hops) {
        int target = referenceTarget(text);
        if (target < 0 || target >= static_cast<int>(records.size()) || hops > records.size())
            return kNothing;
        text = records[target];
    }
    return text;
}

std::string_view resolveRecord(const std::vector<std::string>& records, int number) {
    if (number < 0 || number >= static_cast<int>(records.size())) return kNothing;
    return resolveReferences(records, records[number]);
}

}  // namespace database
