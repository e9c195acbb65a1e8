/*
 * Composes the album page's dates and chart lines from the fixed-width fields of a record.
 * albumTexts joins the two release dates with the four countries' chart figures. Each Figure pairs
 * its text with the flag that picks the label's colour, and a field cut short leaves its part
 * empty.
 */
#include "browse/album_text.h"

#include "platform/text/cp1252.h"
#include "platform/text/digits.h"
#include "platform/text/months.h"

namespace browse {

namespace {
// A chart figure as a number: "01" is 1.
std::string figureNumber(std::string_view text) {
    return std::to_string(platform::leadingNumber(text));
}
}  // namespace

Figure releaseDate(std::string_view date, bool sometime) {
    if (date.size() < 6) return {};
    if (sometime && date == "Some95") return {"Sometime in 1995?", true};
    const auto day = platform::digitsValue(date.substr(0, 2));
    const auto month = platform::digitsValue(date.substr(2, 2));
    const auto year = platform::digitsValue(date.substr(4, 2));
    // The month's range guards the index into the name table below. "050695" becomes day 5, the
    // sixth name and 1995: the day loses its zero, the year keeps both characters.
    if (date.size() != 6 || !day || !month || !year || *month < 1 || *month > 12)
        return {std::string(date), true};
    std::string text = std::to_string(*day);
    text += ' ';
    text += platform::kMonthNames[static_cast<std::size_t>(*month - 1)];
    text += " 19";
    text += date.substr(4, 2);
    return {text, true};
}

std::array<Figure, 4> chartFigures(std::string_view chart,
                                   const std::array<std::string_view, 4>& certifications) {
    std::array<Figure, 4> out;
    for (std::size_t country = 0; country < 4; ++country) {
        // Four two-character peaks, then four of weeks: country 2 reads at 4 and 12. The min keeps
        // substr from throwing on a short block.
        std::string_view peak = chart.substr(std::min(chart.size(), 2 * country), 2);
        std::string_view weeks = chart.substr(std::min(chart.size(), 8 + 2 * country), 2);
        Figure& figure = out[country];
        // A block cut short has no figures where it ends, half a figure included.
        figure.known = peak.size() == 2 && peak != "--";
        if (figure.known) figure.text = figureNumber(peak);
        // Weeks and certification are added even without a peak, so a figure can have text while
        // known is false.
        if (weeks.size() == 2 && weeks != "--")
            figure.text += "  (" + figureNumber(weeks) + " weeks on chart)";
        if (!cp1252::trimEnd(certifications[country]).empty()) {
            figure.text += " - ";
            figure.text += certifications[country];
        }
    }
    return out;
}

AlbumTexts albumTexts(const database::AlbumRecord& album) {
    return {releaseDate(album.ukDate), releaseDate(album.usDate, true),
            chartFigures(album.chart, album.certifications)};
}

}  // namespace browse
