/*
 * Checks the captions worked out from a section name and an entry text: title, profile heading,
 * photo caption and whether the thumbnails animate. The section decides which rule applies: the
 * author's section, the one without a photo caption, or the band photo with its year.
 */
#include "browse/info_captions.h"

#include <gtest/gtest.h>

#include "database/band.h"

using namespace browse;

TEST(InfoCaptions, ASingleWordSectionIsTheAuthorsPage) {
    struct Case {
        std::string_view entry;
        std::string_view proBio;
    };
    // The shortening to "FAQ" ignores case but needs the whole entry to match: one question mark
    // at the end and the text stays as it is.
    for (Case c : {Case{"Tavro", "Tavro"},
                   {"Frequently Asked Questions", "FAQ"},
                   {"FREQUENTLY asked QUESTIONS", "FAQ"},
                   {"Frequently Asked Questions?", "Frequently Asked Questions?"}}) {
        InfoCaptions captions = infoCaptions("Tavro", c.entry);
        EXPECT_EQ(captions.title, "Tavro");
        EXPECT_EQ(captions.proBio, c.proBio) << c.entry;
        EXPECT_EQ(captions.photoName,
                  std::string(band::authorName) + " (1842)\r\nWasn't I a sweet kid? :)");
        EXPECT_TRUE(captions.animate);
    }
}

TEST(InfoCaptions, OtherSectionsCaptionTheBandPhoto) {
    InfoCaptions captions = infoCaptions("Corin Halvard", "Frequently Asked Questions");
    EXPECT_EQ(captions.title, "Corin Halvard");
    EXPECT_EQ(captions.photoName, "Corin Halvard (1991)");
    EXPECT_EQ(captions.proBio, "Frequently Asked Questions");  // FAQ is the author's word only
    EXPECT_FALSE(captions.animate);
}

TEST(InfoCaptions, TheUncaptionedSectionInAnyCase) {
    // Case is ignored only in the comparison; the title keeps the section's own spelling.
    for (std::string_view section : {"Band History", "BAND HISTORY", "band history"}) {
        InfoCaptions captions = infoCaptions(section, "The early years");
        EXPECT_EQ(captions.photoName, "") << section;
        EXPECT_EQ(captions.proBio, "The early years");
        EXPECT_EQ(captions.title, section);
    }
}
