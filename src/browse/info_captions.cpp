/*
 * Picks title, heading and photo caption by the section's name: one without a space gets the
 * author's caption and moving thumbnails, another its own name with a year, unless it is the
 * uncaptioned one.
 */
#include "browse/info_captions.h"

#include "database/band.h"
#include "platform/text/cp1252.h"

namespace browse {

std::string authorCaption() {
    return std::string(band::authorName) + " (1842)\r\nWasn't I a sweet kid? :)";
}

InfoCaptions infoCaptions(std::string_view section, std::string_view entry) {
    InfoCaptions out;
    out.title = section;
    out.proBio = entry;
    // Single-word sections are the author's own pages.
    if (section.find(' ') == std::string_view::npos) {
        // An empty section lands here too.
        out.photoName = authorCaption();
        out.animate = true;
        if (cp1252::upper(entry) == "FREQUENTLY ASKED QUESTIONS") out.proBio = "FAQ";
        return out;
    }
    if (cp1252::upper(section) != band::uncaptionedSection)
        out.photoName = std::string(section) + " (1991)";
    return out;
}

}  // namespace browse
