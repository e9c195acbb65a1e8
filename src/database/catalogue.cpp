/*
 * Turns a record number or a record's text into the text to show, hopping through the table until
 * the text is no longer a reference. The view returned may point into the table or the caller's
 * text, so it must not outlive them.
 */
#include "database/catalogue.h"

#include "database/records.h"

namespace database {

namespace {
constexpr std::string_view kNothing = "#";
}  // namespace

std::string_view resolveReferences(const std::vector<std::string>& records, std::string_view text) {
    // More hops than records means a cycle.
    for (std::size_t hops = 0; recordKind(text) == RecordKind::Reference; ++hops) {
        const std::optional<int> target = referenceTarget(text);
        // A reference ending in 001 gives -1, so the lower bound matters as much as the upper one.
        if (!target || *target < 0 || *target >= static_cast<int>(records.size()) ||
            hops > records.size())
            return kNothing;
        text = records[static_cast<std::size_t>(*target)];
    }
    return text;
}

std::string_view resolveRecord(const std::vector<std::string>& records, int number) {
    if (number < 0 || number >= static_cast<int>(records.size())) return kNothing;
    return resolveReferences(records, records[number]);
}

}  // namespace database
