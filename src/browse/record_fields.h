#pragma once
// What two fields of a record light on the main window: the member mask its thumbnails,
// the credits the red marker. The fields themselves come from database/records.h;
// formatting the album's is album_text.h's job.

#include <array>
#include <string_view>

namespace browse {

// The four member thumbnails (MemberPic1..4, left to right) that a mask lights.
std::array<bool, 4> litThumbnails(int mask);

// The red marker beside the lyrics header belongs to songs whose words are the band's own.
bool wordByOrlan(std::string_view credits);

}  // namespace browse
