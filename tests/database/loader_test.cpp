/*
 * Feeds data texts held in memory to loadCatalogue, with no disk or compression involved, and
 * checks the catalogue or the error that comes back. A text is two calendar lists, then the
 * information, band and solo lists, each closed by a "*" line, then the records. text() adds the
 * line ends, catalogueText() puts the lists in that order, and loaded() expects success and
 * unwraps the catalogue. The failure tests call loadCatalogue themselves because they need the
 * error.
 */
#include "database/loader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using database::Catalogue;
using database::loadCatalogue;

namespace {

// Lines joined with CR LF, the last one too, as the data text always ends.
std::string text(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\r\n";
    return out;
}

// A data text with empty calendars and information list, the given band and solo lists
// and records.
std::string catalogueText(const std::vector<std::string>& band,
                          const std::vector<std::string>& solo,
                          const std::vector<std::string>& records,
                          const std::vector<std::string>& info = {}) {
    // These two lines close the empty calendars. info is written first although it is the last
    // parameter, because the order in the text decides which list becomes lists[0], lists[1] and
    // lists[2].
    std::vector<std::string> lines{"*", "*"};
    for (auto* list : {&info, &band, &solo}) {
        lines.insert(lines.end(), list->begin(), list->end());
        lines.push_back("*");
    }
    lines.insert(lines.end(), records.begin(), records.end());
    return text(lines);
}

Catalogue loaded(const std::string& data) {
    auto outcome = loadCatalogue(data);
    // An ASSERT_ macro cannot be used in a function that returns a value, so a failed load is only
    // recorded here and the caller carries on.
    EXPECT_TRUE(outcome.ok()) << outcome.error;
    return outcome.catalogue;
}

}  // namespace

TEST(Loader, CalendarListsKeepTheirLinesInOrder) {
    auto c = loaded(text({"700412Kessick Arms", "711231New Year show", "*", "*", "*", "*", "*"}));
    EXPECT_EQ(c.calendar[0],
              (std::vector<std::string>{"700412Kessick Arms", "711231New Year show"}));
    EXPECT_TRUE(c.calendar[1].empty());
}

using database::EntryKind;

struct MarkerCase {
    // Index into the catalogue's lists: 0 information, 1 band, 2 solo.
    int list;
    std::string line;
    std::string title;
    int level;
    EntryKind kind;
};

std::ostream& operator<<(std::ostream& os, const MarkerCase& c) { return os << c.line; }

class LoaderMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(LoaderMarker, GivesLevelKindTitleAndRecordNumber) {
    const auto& p = GetParam();
    std::vector<std::string> lists[3];
    lists[p.list].push_back(p.line);
    auto c = loaded(catalogueText(lists[1], lists[2], {}, lists[0]));
    ASSERT_EQ(c.lists[p.list].size(), 1u);
    const auto& e = c.lists[p.list][0];
    EXPECT_EQ(e.title, p.title);
    EXPECT_EQ(e.level, p.level);
    EXPECT_EQ(e.kind, p.kind);
    // Each case starts with 012, which must be read as decimal; octal would give 10. The text
    // holds no records at all, so an entry may name a record that is absent.
    EXPECT_EQ(e.record, 12);
}

// In all three lists "|" makes a level 1 heading, "^" a level 2 heading and "\" a level 3 leaf;
// without a marker the entry is a level 2 leaf. In the band line "012.\Bonus", 012 is the record,
// "." the flag, "\" the marker and "Bonus" the title, while in the information list "012.Dot"
// keeps its dot.
INSTANTIATE_TEST_SUITE_P(
    EveryMarkerInEveryList, LoaderMarker,
    ::testing::Values(
        // The information list has no flag column: the fourth character is the marker.
        // The information list's leaves are articles, the other lists' songs.
        MarkerCase{0, "012|Pell Danvoy", "Pell Danvoy", 1, EntryKind::Heading},
        MarkerCase{0, "012^Gear", "Gear", 2, EntryKind::Heading},
        MarkerCase{0, "012\\Drums", "Drums", 3, EntryKind::Article},
        MarkerCase{0, "012Profile", "Profile", 2, EntryKind::Article},
        MarkerCase{0, "012.Dot", ".Dot", 2, EntryKind::Article},
        MarkerCase{1, "012.|Wolf Hour", "Wolf Hour", 1, EntryKind::Heading},
        MarkerCase{1, "012 ^Side A", "Side A", 2, EntryKind::Heading},
        MarkerCase{1, "012.\\Bonus", "Bonus", 3, EntryKind::Song},
        MarkerCase{1, "012 Kestrel Moon", "Kestrel Moon", 2, EntryKind::Song},
        MarkerCase{2, "012 |Corin Halvard", "Corin Halvard", 1, EntryKind::Heading},
        MarkerCase{2, "012x^Northbound", "Northbound", 2, EntryKind::Heading},
        MarkerCase{2, "012.\\Lighthouse Keeper", "Lighthouse Keeper", 3, EntryKind::Song},
        // An unmarked title that begins with a letter keeps it.
        MarkerCase{2, "012.Kettle", "Kettle", 2, EntryKind::Song}));

TEST(Loader, FlaggedBandEntriesFormTheGameSongList) {
    // Only "." in the fourth column flags an entry, so 002, 003, 005 and 006 are taken over while
    // 004 and 007 stay out.
    auto c = loaded(catalogueText({"002.|Wolf Hour", "003.Kestrel Moon", "004 Not In Game",
                                   "005.\\Bonus", "006.^Side B", "007,Comma Is No Flag"},
                                  {}, {}));
    ASSERT_EQ(c.lists[4].size(), 4u);
    // Headings carry no record number; songs are level-2 leaves whatever their marker.
    EXPECT_EQ(c.lists[4][0].title, "Wolf Hour");
    EXPECT_EQ(c.lists[4][0].level, 1);
    EXPECT_EQ(c.lists[4][0].kind, EntryKind::Heading);
    EXPECT_EQ(c.lists[4][0].record, std::nullopt);
    EXPECT_EQ(c.lists[4][1].title, "Kestrel Moon");
    EXPECT_EQ(c.lists[4][1].record, 3);
    EXPECT_EQ(c.lists[4][2].title, "Bonus");
    EXPECT_EQ(c.lists[4][2].level, 2);
    EXPECT_EQ(c.lists[4][2].kind, EntryKind::Song);
    EXPECT_EQ(c.lists[4][3].title, "Side B");
    // A "^" heading is level 2 in the band list but level 1 here.
    EXPECT_EQ(c.lists[4][3].level, 1);
    // The band list itself keeps all six entries, and the comma is still dropped as the flag
    // column.
    EXPECT_EQ(c.lists[1][5].title, "Comma Is No Flag");
    EXPECT_TRUE(c.soloQuote.empty());
}

TEST(Loader, FlaggedSoloEntriesFillSoloQuote) {
    auto c =
        loaded(catalogueText({},
                             {"005.|Corin Halvard", "006.^Northbound", "007.\\Lighthouse Keeper",
                              "008 \\Not Quoted", "009.Plain Title"},
                             {}));
    // Entry 008 has a blank flag and is left out. Headings get a leading space in the text, leaves
    // do not, and itemData carries the record number.
    ASSERT_EQ(c.soloQuote.size(), 4u);
    EXPECT_EQ(c.soloQuote[0].text, " Corin Halvard");
    EXPECT_EQ(c.soloQuote[0].itemData, 5);
    EXPECT_EQ(c.soloQuote[1].text, " Northbound");
    EXPECT_EQ(c.soloQuote[2].text, "Lighthouse Keeper");
    EXPECT_EQ(c.soloQuote[2].itemData, 7);
    EXPECT_EQ(c.soloQuote[3].text, "Plain Title");
    EXPECT_TRUE(c.lists[4].empty());
}

struct RecordCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> records;
    // Numbers of the records that are exactly "#", each as three digits and a space.
    std::string noTextList;
};

std::ostream& operator<<(std::ostream& os, const RecordCase& c) { return os << c.name; }

class LoaderRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(LoaderRecords, BuildTheRecordTexts) {
    const auto& p = GetParam();
    auto c = loaded(catalogueText({}, {}, p.lines));
    for (std::size_t k = 0; k < p.records.size(); ++k)
        EXPECT_EQ(c.records[k], p.records[k]) << "record " << k;
    // The slot after the last expected record must be empty, which catches an extra record made
    // from trailing lines.
    EXPECT_EQ(c.records[p.records.size()], "");
    EXPECT_EQ(c.noTextList, p.noTextList);
}

// A record runs until a line whose last character is a backquote; that one is dropped and the
// lines are joined with CR LF. "~10`Text" does not end in one, so the next line "`" closes the
// record and leaves "~10`Text\r\n". A leading "$" turns into a tab from the second line on.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderRecords,
    ::testing::Values(
        RecordCase{"OneLine", {"~50`Hello`"}, {"~50`Hello"}, ""},
        RecordCase{"InnerBackquotesStay",
                   {"&3Word by Orlan`Notes`Lyric one", "Lyric two`"},
                   {"&3Word by Orlan`Notes`Lyric one\r\nLyric two"},
                   ""},
        RecordCase{"OnlyABackquoteEndsIt", {"~10`Text", "`"}, {"~10`Text\r\n"}, ""},
        RecordCase{"DollarBecomesTabExceptOnTheFirstLine",
                   {"$~1`a", "$b", "c$d", "$e`"},
                   {"$~1`a\r\n\tb\r\nc$d\r\n\te"},
                   ""},
        RecordCase{"EmptyLinesInside", {"&1``one", "", "two`"}, {"&1``one\r\n\r\ntwo"}, ""},
        // Between records an empty line is the first line of the next one.
        RecordCase{"EmptyLineBetweenRecords", {"~1`a`", "", "~1`b`"}, {"~1`a", "\r\n~1`b"}, ""},
        // After the last record, as an editor leaves them, empty lines are no record at all.
        RecordCase{
            "EmptyLinesAfterTheLastRecord", {"~1`a`", "#`", "", "", ""}, {"~1`a", "#"}, "001 "},
        RecordCase{"OnlyEmptyLinesAfterTheLists", {"", ""}, {}, ""},
        RecordCase{"NoTextRecordsAreListedZeroFilled",
                   {"~1`a`", "#`", "#`", "~1`b`", "~1`c`", "~1`d`", "~1`e`", "#`", "##`", "#", "`"},
                   {"~1`a", "#", "#", "~1`b", "~1`c", "~1`d", "~1`e", "#", "##", "#\r\n"},
                   "001 002 007 "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Loader, HoldsSixHundredAndOneRecords) {
    std::vector<std::string> records(601, "#`");
    // With the table full, the empty line after the last record must not be counted as a 602nd
    // one.
    for (const char* after : {"", "\r\n"}) {
        auto c = loaded(catalogueText({}, {}, records) + after);
        EXPECT_EQ(c.records[600], "#");
        EXPECT_EQ(c.noTextList.size(), 601u * 4);
        EXPECT_EQ(c.noTextList.substr(c.noTextList.size() - 4), "600 ");
    }
}

struct FailureCase {
    const char* name;
    std::string text;
    std::string mustSay;  // part of the description a person reads
};

std::ostream& operator<<(std::ostream& os, const FailureCase& c) { return os << c.name; }

class LoaderFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LoaderFailure, IsReportedWithWhereItWentWrong) {
    const auto& p = GetParam();
    auto outcome = loadCatalogue(p.text);
    ASSERT_FALSE(outcome.ok());
    EXPECT_NE(outcome.error.find(p.mustSay), std::string::npos) << outcome.error;
    // Nothing half-loaded is handed back.
    EXPECT_TRUE(outcome.catalogue.lists[0].empty());
    EXPECT_TRUE(outcome.catalogue.calendar[0].empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderFailure,
    ::testing::Values(
        FailureCase{"EmptyText", "", "ends inside the list of live events"},
        FailureCase{"EndsInCalendar", text({"*", "700101x"}), "ends inside the list of releases"},
        FailureCase{"EndsInCatalogue", text({"*", "*", "000Info", "*", "001 Song"}),
                    "ends inside the Orlan list"},
        FailureCase{"NumberNotANumber", text({"*", "*", "000|Tavro", "0x1Oops", "*"}), "Line 4"},
        FailureCase{"ShortCatalogueLine", text({"*", "*", "*", "12", "*"}), "\"12\""},
        FailureCase{"EndsInsideRecord", text({"*", "*", "*", "*", "*", "~1`a`", "&1`no end"}),
                    "inside record 1 (begun at line 7)"},
        FailureCase{"EmptyLinesAfterARecordLeftOpen",
                    text({"*", "*", "*", "*", "*", "~1`a`", "&1`no end", "", ""}),
                    "inside record 1 (begun at line 7)"},
        FailureCase{"SignedNumber", text({"*", "*", "000|Tavro", "-12Oops", "*"}),
                    "starts with \"-12\""},
        FailureCase{"NumberAfterABlank", text({"*", "*", "000|Tavro", " 12Oops", "*"}),
                    "starts with \" 12\""},
        FailureCase{"TooManyRecords", catalogueText({}, {}, std::vector<std::string>(602, "#`")),
                    "Line 607 of the data text starts record 601"}),
    [](const auto& info) { return std::string(info.param.name); });
