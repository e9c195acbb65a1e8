#include "browse/album_text.h"

#include "database/cp1252.h"

namespace browse {

namespace {
constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};

bool twoDigits(std::string_view text) {
    return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9';
}

int twoDigitValue(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

// A chart figure as a number: "01" is 1.
std::string figureNumber(std::string_view text) { return std::to_string(fieldNumber(text)); }
}  // namespace

Figure releaseDate(std::string_view date, bool sometime) {
    if (date.empty() || date == "-") return {};
    if (sometime && date == "Some95") return {"Sometime in 1995?", true};
    std::string_view day = date.substr(0, 2), month = date.substr(2, 2), year = date.substr(4);
    if (date.size() != 6 || !twoDigits(day) || !twoDigits(month) || !twoDigits(year) ||
        twoDigitValue(month) < 1 || twoDigitValue(month) > 12)
        return {std::string(date), true};
    std::string text = std::to_string(twoDigitValue(day));
    text += ' ';
    text += kMonths[twoDigitValue(month) - 1];
    text += " 19";
    text += year;
    return {text, true};
}

std::array<Figure, 4> chartFigures(std::string_view chart,
                                   const std::array<std::string_view, 4>& certifications) {
    std::array<Figure, 4> out;
    for (std::size_t country = 0; country < 4; ++country) {
        std::string_view peak = chart.substr(std::min(chart.size(), 2 * country), 2);
        std::string_view weeks = chart.substr(std::min(chart.size(), 8 + 2 * country), 2);
        Figure& figure = out[country];
        // A block cut short has no figures where it ends.
        figure.known = peak != "--" && !peak.empty();
        if (figure.known) figure.text = figureNumber(peak);
        if (weeks != "--" && !weeks.empty())
            figure.text += "  (" + figureNumber(weeks) + " weeks on chart)";
        if (!cp1252::trimEnd(certifications[country]).empty()) {
            figure.text += " - ";
            figure.text += certifications[country];
        }
    }
    return out;
}

AlbumTexts albumTexts(const AlbumRecord& album) {
    return {releaseDate(album.ukDate), releaseDate(album.usDate, true),
            chartFigures(album.chart, album.certifications)};
}

}  // namespace browse
