/*
 * Checks how a catalogue record becomes the description of a page, without a window. The helper
 * passes pageView one record of the small table along with the whole table, which references need
 * to find their targets. The result names the page, title, mask and captions only where they are
 * to change, and its content holds the article, album or song. The later tests cover the small
 * calculations behind the header, the photo and the title size.
 */
#include "browse/page_view.h"

#include <gtest/gtest.h>

#include "browse/info_captions.h"
#include "database/catalogue.h"

using namespace browse;

namespace {

// Records 0..8: an article, an album, songs, a page switch, a heading, references.
const std::vector<std::string> kRecords = {
    "~A2`The article.",                                     // 0
    "|F7`281077Some9501------12------Gold````Album text.",  // 1
    "&3Word by Orlan`Taken live.`Line one\r\nline two  ",   // 2
    "&1Quellan``Only lyrics",                               // 3
    "&2Halvard`Only comments.`",                            // 4
    "@",                                                    // 5
    "#",                                                    // 6
    "^004",                                                 // 7: record 2
    "^008",                                                 // 8: record 6
    "&0```",                                                // 9: nothing at all
};

// The record number is a plain index into kRecords and is not checked, so it must be from 0 to 9.
PageView view(int list, int record, bool graphics = true,
              std::string_view section = "Corin Halvard", std::string_view text = "Entry") {
    return pageView({list, text, section, kRecords[static_cast<size_t>(record)]}, kRecords,
                    graphics);
}

}  // namespace

// The record starts "~A2": the tag, then the mask as a hexadecimal digit, A being 10, then photo
// number 2. In this list the title is the section, not the entry.
TEST(PageView, AnArticleOfTheInformationList) {
    const PageView v = view(database::Information, 0);
    EXPECT_EQ(v.tags, "~");
    EXPECT_EQ(v.page, 0);
    EXPECT_EQ(v.mask, 10);
    EXPECT_EQ(v.title, "Corin Halvard");
    EXPECT_EQ(v.captions, infoCaptions("Corin Halvard", "Entry"));
    EXPECT_EQ(std::get<InfoView>(v.content), (InfoView{"The article.", 2}));
}

TEST(PageView, AnArticleOfTheBandListNamesItselfAndKeepsTheCaptions) {
    const PageView v = view(database::Band, 0);
    EXPECT_EQ(v.title, "Entry");
    // No captions means leave the present ones alone, which differs from captions that are empty.
    EXPECT_FALSE(v.captions);
}

// With graphics off the picture number is absent rather than zero, although the records still name
// photo 2 and cover 7.
TEST(PageView, WithoutGraphicsNoPictureIsCopied) {
    EXPECT_EQ(std::get<InfoView>(view(database::Solo, 0, false).content).photo, std::nullopt);
    EXPECT_EQ(std::get<AlbumView>(view(database::Band, 1, false).content).cover, std::nullopt);
    EXPECT_EQ(std::get<AlbumView>(view(database::Band, 1, true).content).cover, 7);
}

TEST(PageView, AnAlbumWithItsBoxesAndLabelColours) {
    for (int list : {database::Information, database::Band, database::Solo}) {
        const PageView v = view(list, 1);
        EXPECT_EQ(v.page, 1);
        EXPECT_EQ(v.mask, 15);
        EXPECT_EQ(v.title, "Entry") << list;
        // Only the information list sets the heading and photo caption as well.
        EXPECT_EQ(v.captions.has_value(), list == database::Information) << list;
        const AlbumView& album = std::get<AlbumView>(v.content);
        // The text pairs with a flag for the label colour. "281077" becomes 28 October 1977, and
        // "Some95" becomes "Sometime in 1995?", which counts as a figure too.
        EXPECT_EQ(album.boxes[0], (Figure{"28 October 1977", true}));
        EXPECT_EQ(album.boxes[1], (Figure{"Sometime in 1995?", true}));
        EXPECT_EQ(album.boxes[2], (Figure{"1  (12 weeks on chart) - Gold", true}));
        // The dashes in the record stand for missing chart figures, so the boxes after the UK one
        // equal a default Figure: no text and a dark label.
        for (size_t k = 3; k < 6; ++k) EXPECT_EQ(album.boxes[k], Figure{}) << k;
        EXPECT_EQ(album.text, "Album text.");
    }
}

// When a song has both texts the lyrics show first. The marker is on for the credits "Word by
// Orlan" and off for a bare name or for empty credits.
TEST(PageView, SongsChooseTheirHeaderAndWhichBoxShows) {
    struct Case {
        int record;
        int header;
        bool lyricsShown, commentsShown, marker;
    };
    for (const Case& c : {Case{2, 0, true, false, true},
                          {3, 2, true, false, false},
                          {4, 3, false, true, false},
                          {9, 4, false, false, false}}) {
        const PageView v = view(database::Band, c.record);
        EXPECT_EQ(v.page, 2);
        const SongView& song = std::get<SongView>(v.content);
        EXPECT_EQ(song.header, c.header) << c.record;
        EXPECT_EQ(song.lyricsShown, c.lyricsShown) << c.record;
        EXPECT_EQ(song.commentsShown, c.commentsShown) << c.record;
        EXPECT_EQ(song.marker, c.marker) << c.record;
    }
    // Both texts are delivered even though only the lyrics are shown at first, and the blanks at
    // the end of the lyrics are kept.
    const PageView both = view(database::Band, 2);
    const SongView& song = std::get<SongView>(both.content);
    EXPECT_EQ(song.credits, "Word by Orlan");
    EXPECT_EQ(song.comments, "Taken live.");
    EXPECT_EQ(song.lyrics, "Line one\r\nline two  ");
}

// The tags collect the first character of each record passed on the way. A reference number is two
// more than the table index: "^004" leads to record 2, a song, so the tags read "^&", and "^008"
// leads to record 6, a heading.
TEST(PageView, PageSwitchesHeadingsAndReferences) {
    const PageView sw = view(database::Information, 5);
    EXPECT_EQ(sw.tags, "@");
    EXPECT_EQ(sw.page, 0);
    EXPECT_FALSE(sw.title || sw.mask || sw.captions);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sw.content));

    const PageView heading = view(database::Band, 6);
    EXPECT_EQ(heading.tags, "#");
    EXPECT_FALSE(heading.page || heading.title || heading.mask);

    const PageView song = view(database::Band, 7);
    EXPECT_EQ(song.tags, "^&");
    EXPECT_EQ(std::get<SongView>(song.content).credits, "Word by Orlan");
    EXPECT_EQ(view(database::Band, 8).tags, "^#");
}

// Header 1 is not among the results because it is the comments side of header 0, reached only by a
// press.
TEST(SongHeader, HeaderOfEachCase) {
    EXPECT_EQ(songHeader(true, true), 0);
    EXPECT_EQ(songHeader(true, false), 2);
    EXPECT_EQ(songHeader(false, true), 3);
    EXPECT_EQ(songHeader(false, false), 4);
}

// Half of 7020 is 3510, and that position already belongs to the right side. Headers 2 to 4 give
// no side at all, which is different from side 0.
TEST(HeaderSide, TheLeftHalfOfALiveHeaderGivesTheLyrics) {
    struct Case {
        int header, x;
        std::optional<int> side;
    };
    for (const Case& c : {Case{0, 0, 0},
                          {0, 3509, 0},
                          {0, 3510, 1},
                          {1, 3509, 0},
                          {1, 7019, 1},
                          {2, 0, std::nullopt},
                          {3, 5000, std::nullopt},
                          {4, 10, std::nullopt}})
        EXPECT_EQ(headerSide(c.header, c.x, 7020), c.side) << c.header << " " << c.x;
}

// The box is fixed in pixels, so the same pixel must give the same answer at 15 and at 12 twips
// per pixel: x = 82 is passed as 1230 or as 984 twips. The first pixels outside are 81 and 130
// across, 27 and 204 down.
TEST(PhotoHitBox, StrictlyInsideItsPixels) {
    struct Case {
        int xPixel, yPixel;
        bool inside;
    };
    for (const Case& c : {Case{82, 28, true},
                          {129, 203, true},
                          {81, 100, false},
                          {130, 100, false},
                          {100, 27, false},
                          {100, 204, false}}) {
        EXPECT_EQ(insidePhotoHitBox(c.xPixel * 15, c.yPixel * 15, 15, 15), c.inside)
            << c.xPixel << "," << c.yPixel;
        EXPECT_EQ(insidePhotoHitBox(c.xPixel * 12, c.yPixel * 12, 12, 12), c.inside);
    }
}

// With 100 units a point, a label of 950 takes 9 points, since 900 is narrower and 1000 is not.
// The size never goes below 1, even where that is still too wide, as with a label of 5.
TEST(FittedTitlePoints, TheLargestSizeNarrowerThanTheLabel) {
    const auto widthAt = [](int points) { return points * 100; };
    EXPECT_EQ(fittedTitlePoints(18, 1801, widthAt), 18);
    EXPECT_EQ(fittedTitlePoints(18, 1800, widthAt), 17);  // equal is too wide
    EXPECT_EQ(fittedTitlePoints(18, 950, widthAt), 9);
    EXPECT_EQ(fittedTitlePoints(18, 5, widthAt), 1);
}
