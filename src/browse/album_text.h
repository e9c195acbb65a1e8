#pragma once
// The album page's composed texts: release dates, chart lines with certifications, and
// whether each country label shows the bright or the dark green.

#include <array>
#include <string>
#include <string_view>

#include "database/records.h"
#include "platform/screen/colour.h"

namespace browse {

struct Figure {
    std::string text;
    bool known = false;  // the label is bright green
    platform::Rgb labelColour() const {
        return known ? platform::colours::kGreen : platform::colours::kDarkGreen;
    }
    bool operator==(const Figure&) const = default;
};

// "-" is no date; DDMMYY is day, month name and 19YY. With sometime, "Some95" is the
// one vague date the US releases use. A date cut short by the end of its record shows as
// no date; any other six characters are shown as they stand.
Figure releaseDate(std::string_view date, bool sometime = false);

// UK, US, Japan, Australia: the peak, the weeks on the chart, then the certification.
std::array<Figure, 4> chartFigures(std::string_view chart,
                                   const std::array<std::string_view, 4>& certifications);

struct AlbumTexts {
    Figure ukDate, usDate;
    std::array<Figure, 4> charts;
};
AlbumTexts albumTexts(const database::AlbumRecord& album);

}  // namespace browse
