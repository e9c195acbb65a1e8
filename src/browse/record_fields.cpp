/*
 * Tests a mask's bits against the member table to light the thumbnails, and matches the whole
 * credits text regardless of case.
 */
#include "browse/record_fields.h"

#include "database/band.h"
#include "platform/text/cp1252.h"

namespace browse {

std::array<bool, 4> litThumbnails(int mask) {
    std::array<bool, 4> lit{};
    for (const band::Member& member : band::members)
        lit[member.thumbnail - 1] = (mask & member.maskBit) != 0;
    return lit;
}

bool wordByOrlan(std::string_view credits) { return cp1252::upper(credits) == "WORD BY ORLAN"; }

}  // namespace browse
