// The data text that ships with Tavro, read through the real loader: everything the
// windows take for granted about it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "database/band.h"
#include "database/catalogue.h"
#include "database/loader.h"
#include "database/records.h"
#include "game/quote_lines.h"
#include "platform/text/cp1252.h"
#include "shipped_catalogue.h"

using database::Catalogue;
using Entry = database::Entry;

namespace {

// Every call gives the same outcome object, loaded once on first use and kept until the process
// ends, so views and pointers into its records stay good from one test to the next and can be
// compared with each other.
const database::LoadOutcome& shipped() { return testing_support::shippedData(); }

// Does not look at whether loading succeeded. Each test that indexes into the catalogue first
// asserts ok() or that the list it reads is long enough, and a new test has to do the same.
const Catalogue& catalogue() { return shipped().catalogue; }

// Empty text is refused as well as signs and spaces, so a field that passes can go to number(),
// which needs at least one digit.
bool digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// std::stoi throws when there is no number to read or it does not fit an int, so callers put the
// text through digits() first.
int number(std::string_view text) { return std::stoi(std::string(text)); }

// The record an entry shows, references followed.
std::string_view shownRecord(const Catalogue& c, int recordNumber) {
    // The result serves as an identity as well as text: the tests for singles and for repeated
    // songs take two entries to be the same song when their views start at the same address.
    return database::resolveRecord(c.records, recordNumber);
}

// front() on an empty view is undefined, hence the test. The '\0' given instead equals no record
// kind, so an empty record fails the kind checks.
char tag(std::string_view record) { return record.empty() ? '\0' : record.front(); }

// The entries right below `heading` that are deeper than it.
std::vector<std::size_t> tracksUnder(const std::vector<Entry>& entries, std::size_t heading) {
    std::vector<std::size_t> tracks;
    // Stops at the first entry as shallow as the heading. With levels 1 2 2 1, heading 0 gives
    // entries 1 and 2, and heading 3 gives none. Entries nested deeper than one level below the
    // heading are included too.
    for (std::size_t i = heading + 1;
         i < entries.size() && entries[i].level > entries[heading].level; ++i)
        tracks.push_back(i);
    return tracks;
}

// The first entry of `list` titled `title` whose record is an album record; -1 if none.
int releaseEntry(const Catalogue& c, int list, std::string_view title) {
    const auto& entries = c.lists[list];
    // The title alone would not do: a single shares its title with a song on its album, and the
    // album comes earlier in the list, so the song would be found first. Requiring an album record
    // passes over that song.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].title == title && tag(shownRecord(c, entries[i].record.value())) == '|')
            return static_cast<int>(i);
    return -1;
}

// The record number of the song `song` listed under the release `release` of `list`.
int songOf(const Catalogue& c, int list, std::string_view release, std::string_view song) {
    // Both a missing release and a missing song give -1. The number is returned as the entry holds
    // it, so it may be that of a reference; the caller follows it with shownRecord().
    const int heading = releaseEntry(c, list, release);
    if (heading < 0) return -1;
    for (std::size_t i : tracksUnder(c.lists[list], static_cast<std::size_t>(heading)))
        if (c.lists[list][i].title == song) return c.lists[list][i].record.value();
    return -1;
}

// What the entry's place in its list says its record must be.
char expectedTag(int list, const Entry& e) {
    // The solo list has one level more than the band list: groups at level 1, releases at level 2
    // and songs below, where the band list starts with releases at level 1.
    if (list == database::Band) return e.level == 1 ? '|' : '&';
    if (list == database::Solo) return e.level == 1 ? '#' : e.level == 2 ? '|' : '&';
    return '\0';  // the information list mixes every kind
}

// Dates are "ddmmyy": "160869" is read as day 16, month 8. A lone "-" stands for no date, and
// `sometime` also admits "Some95", which the caller allows for the US date but not the UK one.
bool validDate(std::string_view date, bool sometime) {
    if (date == "-" || (sometime && date == "Some95")) return true;
    if (date.size() != 6 || !digits(date)) return false;
    int day = number(date.substr(0, 2)), month = number(date.substr(2, 2));
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

// Sixteen characters make eight pairs, four peaks and then four week counts, each either two
// digits or "--". A pair such as "5-" or " 5" fails.
bool validChart(std::string_view chart) {
    if (chart.size() != 16) return false;
    for (std::size_t i = 0; i < 16; i += 2) {
        std::string_view pair = chart.substr(i, 2);
        if (pair != "--" && !digits(pair)) return false;
    }
    return true;
}

// Field 1 of a "~" or "|" record, which must be a plain number.
std::string_view pictureField(std::string_view record) {
    // The number starts after the tag and the one character that follows it, and runs to the first
    // backquote: "|a12`" gives "12". Without a backquote the result is empty, which digits() then
    // refuses.
    std::size_t end = record.find('`', 2);
    return end == std::string_view::npos ? std::string_view{} : record.substr(2, end - 2);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

TEST(ShippedData, LoadsWithoutError) {
    const auto& outcome = shipped();
    ASSERT_TRUE(outcome.ok()) << outcome.error;
    // Several tests below only loop over entries and would pass on an empty list without checking
    // anything, so this test insists that there is something in each.
    for (int list : {0, 1})
        EXPECT_FALSE(outcome.catalogue.calendar[list].empty()) << "calendar " << list;
    for (int list : {database::Information, database::Band, database::Solo, database::GameSongs})
        EXPECT_FALSE(outcome.catalogue.lists[list].empty()) << "list " << list;
    EXPECT_FALSE(outcome.catalogue.soloQuote.empty());
}

TEST(ShippedData, EveryEntryShowsARecordOfItsKind) {
    const Catalogue& c = catalogue();
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    for (int list : {database::Information, database::Band, database::Solo}) {
        const auto& entries = c.lists[list];
        // Starts afresh for each list and stays true once set, so the check at the end of the loop
        // fails just for entries that stand before the first album or group of their list.
        bool albumOrGroupAbove = false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            std::string_view shown = shownRecord(c, e.record.value());
            std::string where = "list " + std::to_string(list) + " entry " + std::to_string(i) +
                                " \"" + e.title + "\"";
            // Neither '^' nor the '\0' of an empty record is among these tags, so a reference left
            // unresolved and an empty record both stop the test here.
            ASSERT_NE(std::string_view("~|&#@").find(tag(shown)), std::string_view::npos)
                << where << " leads to \"" << shown.substr(0, 20) << "\"";
            // A broken or looping reference resolves to "#"; none is meant to.
            const bool inTable = e.record.value() >= 0 && e.record.value() < database::kRecordSlots;
            // A group's own record starts with "#" too, so the comparison is made only where the
            // entry's record is a reference. The range test comes first because the number is then
            // used as an index.
            if (inTable && tag(c.records[static_cast<std::size_t>(e.record.value())]) == '^') {
                EXPECT_NE(shown, "#") << where;
            }
            // expectedTag() gives '\0' for the information list, which counts as false and skips
            // the comparison.
            if (char expected = expectedTag(list, e)) {
                EXPECT_EQ(tag(shown), expected) << where;
            }
            // Going to an entry opens the album or group above it.
            albumOrGroupAbove = albumOrGroupAbove || tag(shown) == '|' || tag(shown) == '#';
            EXPECT_TRUE(albumOrGroupAbove) << where;
        }
    }
}

TEST(ShippedData, AlbumAndInformationFieldsParse) {
    const Catalogue& c = catalogue();
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    int albums = 0;
    // Goes through the whole record table and not the lists, so a record that no entry shows is
    // checked as well.
    for (int k = 0; k < database::kRecordSlots; ++k) {
        std::string_view record = c.records[k];
        std::string where = "record " + std::to_string(k);
        if (tag(record) == '~' || tag(record) == '|') {
            // These two conditions are asserted and not merely expected because later lines depend
            // on them: record[1] needs a second character, and number() throws on a field without
            // digits.
            ASSERT_GE(record.size(), 2u) << where;
            EXPECT_TRUE(isHexDigit(record[1])) << where;
            std::string_view picture = pictureField(record);
            ASSERT_TRUE(digits(picture)) << where << ": picture number \"" << picture << "\"";
            EXPECT_LE(number(picture), tag(record) == '~' ? 5 : 39) << where;
        }
        if (tag(record) != '|') continue;
        ++albums;
        database::AlbumRecord album = database::splitAlbum(record);
        EXPECT_TRUE(validDate(album.ukDate, false)) << where << ": UK date " << album.ukDate;
        EXPECT_TRUE(validDate(album.usDate, true)) << where << ": US date " << album.usDate;
        EXPECT_TRUE(validChart(album.chart)) << where << ": chart " << album.chart;
        // The four certifications each end with their own backquote.
        std::size_t afterChart =
            2 + pictureField(record).size() + 1 + album.ukDate.size() + album.usDate.size() + 16;
        // With a two-digit picture number and two six-character dates the chart ends at 2 + 2 + 1
        // + 6 + 6 + 16 = 33; a "-" for one date makes it 28. std::min keeps substr() from throwing
        // on a shorter record, which then leaves nothing to count and fails below.
        std::string_view rest = record.substr(std::min(afterChart, record.size()));
        EXPECT_GE(std::count(rest.begin(), rest.end(), '`'), 4) << where;
    }
    EXPECT_GT(albums, 0);
}

TEST(ShippedData, InformationListHasItsFixedEntries) {
    const auto& info = catalogue().lists[database::Information];
    // Entries are read by fixed position below, 13 and 14 among them, so adding or removing an
    // entry near the top of the list shifts what those positions hold and fails this test.
    ASSERT_GT(info.size(), 16u);
    for (const band::Member& m : band::members) {
        const Entry& section = info[m.profileSection];
        EXPECT_EQ(section.title, m.fullName);
        EXPECT_EQ(section.level, 1) << m.fullName;
        // A section named by more than one word captions its photographs with that name.
        EXPECT_NE(section.title.find(' '), std::string::npos) << m.fullName;
    }
    EXPECT_EQ(info[13].level, 1);
    EXPECT_EQ(info[13].title.find(' '), std::string::npos) << info[13].title;
    EXPECT_EQ(info[14].level, 2);
    EXPECT_EQ(tag(shownRecord(catalogue(), info[14].record.value())), '~')
        << "the start-up article";
    bool faq = false, uncaptioned = false;
    // Starts at the first entry under section 13 and ends at the next level 1 entry, so the
    // questions must belong to that section. The uncaptioned section, by contrast, may be anywhere
    // in the list.
    for (std::size_t i = 14; i < info.size() && info[i].level > 1; ++i)
        faq = faq || cp1252::upper(info[i].title) == "FREQUENTLY ASKED QUESTIONS";
    for (const Entry& e : info)
        uncaptioned =
            uncaptioned || (e.level == 1 && cp1252::upper(e.title) == band::uncaptionedSection);
    EXPECT_TRUE(faq) << "no Frequently Asked Questions under " << info[13].title;
    EXPECT_TRUE(uncaptioned) << "no section " << band::uncaptionedSection;
}

TEST(ShippedData, ProfilesAgreeWithTheBandTable) {
    const Catalogue& c = catalogue();
    const auto& info = c.lists[database::Information];
    ASSERT_GT(info.size(), 11u);
    for (const band::Member& m : band::members) {
        // The member's thumbnail opens the entry just under the member's section.
        const Entry& profile = info[m.profileSection + 1];
        std::string_view record = shownRecord(c, profile.record.value());
        ASSERT_EQ(tag(record), '~') << m.fullName;
        database::InfoRecord article = database::splitInfo(record);
        EXPECT_EQ(profile.level, 2) << m.fullName;
        // The whole mask must equal the member's bit; an article that carries further bits beside
        // it fails.
        EXPECT_EQ(article.mask, m.maskBit) << m.fullName;
        EXPECT_EQ(article.photo, m.photo) << m.fullName;
        EXPECT_NE(article.text.find(m.fullName), std::string_view::npos) << m.fullName;
        EXPECT_NE(article.text.find(std::to_string(m.birthYear)), std::string_view::npos)
            << m.fullName;
    }
}

TEST(ShippedData, EveryGameSongHasALineToQuote) {
    const Catalogue& c = catalogue();
    const auto& game = c.lists[database::GameSongs];
    ASSERT_FALSE(game.empty());
    // The board draws songs until it meets one; a song at the top would be all it ever drew.
    EXPECT_EQ(game.front().level, 1) << game.front().title;
    ASSERT_FALSE(c.soloQuote.empty());
    // In this list a line that begins with a space is a heading and any other line is a song, so
    // the first line has to be a heading.
    EXPECT_EQ(c.soloQuote.front().text.substr(0, 1), " ")
        << "solo songs would join the last band album";
    // A failed ASSERT inside the lambda leaves the lambda alone, so the remaining songs are still
    // checked.
    auto check = [&](const std::string& title, int recordNumber) {
        ASSERT_GE(recordNumber, 0);
        ASSERT_LT(recordNumber, database::kRecordSlots);
        // The record is read directly, without following references, so a game song whose number
        // leads to a '^' record fails the tag check.
        const std::string& record = c.records[recordNumber];
        EXPECT_EQ(tag(record), '&') << title;
        EXPECT_FALSE(game::quotableLines(record, title).empty())
            << title << " has no line the game may quote";
    };
    for (const Entry& e : game)
        if (e.level == 2) check(e.title, e.record.value());
    for (const auto& line : c.soloQuote)
        if (line.text.substr(0, 1) != " ")
            check(std::string(cp1252::trimEnd(line.text)), line.itemData);
}

TEST(ShippedData, TheInformationListHoldsNoRelease) {
    const Catalogue& c = catalogue();
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    // A release there would be captioned as an article and would open onto nothing.
    for (const Entry& e : c.lists[database::Information])
        EXPECT_NE(tag(shownRecord(c, e.record.value())), '|') << e.title;
}

TEST(ShippedData, EveryReleaseOpensOntoItsSongs) {
    const Catalogue& c = catalogue();
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    for (int list : {database::Band, database::Solo}) {
        const auto& entries = c.lists[list];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Groups of the solo list are passed over here. A release placed deeper than another
            // one is caught below, since everything under a release has to show a song.
            if (tag(shownRecord(c, entries[i].record.value())) != '|') continue;
            const std::vector<std::size_t> tracks = tracksUnder(entries, i);
            EXPECT_FALSE(tracks.empty())
                << "list " << list << " \"" << entries[i].title << "\" has no songs";
            for (std::size_t t : tracks)
                EXPECT_EQ(tag(shownRecord(c, entries[t].record.value())), '&')
                    << entries[i].title << " / " << entries[t].title;
        }
    }
}

TEST(ShippedData, EverySingleSitsWithItsSongsAfterTheAlbums) {
    const Catalogue& c = catalogue();
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    struct Single {
        std::string_view title;
        int list;
        std::string_view album;  // where the A-side comes from
    };
    const Single singles[] = {
        {"Kestrel Moon", database::Band, "Wolf Hour"},
        {"Ironside Girl", database::Band, "Wolf Hour"},
        {"Harbourside", database::Band, "Saltwater Engine"},
        {"Seven Bells", database::Band, "Saltwater Engine"},
        {"Running on Cinders", database::Band, "Lantern Road"},
        {"Blue Meridian", database::Band, "Lantern Road"},
        {"Foxglove", database::Band, "Paper Kingdoms"},
        {"The Cartographer", database::Band, "Paper Kingdoms"},
        {"Slow Train to Wrenlow", database::Band, "Paper Kingdoms"},
        {"Last Ferry Home", database::Band, "Night Ferry"},
        {"Mirror Water", database::Band, "Glass Harbour"},
        {"Tin Crown", database::Band, "Glass Harbour"},
        {"Hollow Season", database::Band, "The Long Thaw"},
        {"Semaphore", database::Band, "The Long Thaw"},
        {"Ghost Orchard", database::Band, "Copper Skies"},
        {"Northern Glass", database::Band, "Copper Skies"},
        {"Weatherglass", database::Band, "Copper Skies"},
        {"Seven Bells (Live)", database::Band, "Live at the Hall"},
        {"Stone Circle Dance", database::Band, "Weathervane"},
        {"Velvet Static", database::Band, "Weathervane"},
        {"Drifting Compass", database::Band, "Weathervane"},
        {"Lighthouse Keeper", database::Solo, "Northbound"},
        {"Summer of Wires", database::Solo, "Tidewater"},
    };
    // Any band release whose title is not in the table above counts as an album. A new single
    // therefore needs a row there, or it pushes lastAlbum past firstSingle: with albums at 0 and
    // 12 and singles from 24 the check is 12 < 24, but an unlisted single at 30 makes it 30 < 24.
    // If no single is found, firstSingle stays -1 and the check fails too.
    int lastAlbum = -1, firstSingle = -1;
    const auto& band = c.lists[database::Band];
    for (std::size_t i = 0; i < band.size(); ++i) {
        if (tag(shownRecord(c, band[i].record.value())) != '|') continue;
        const bool isSingle =
            std::any_of(std::begin(singles), std::end(singles),
                        [&](const Single& s) { return s.title == band[i].title; });
        if (!isSingle) lastAlbum = static_cast<int>(i);
        if (isSingle && firstSingle < 0) firstSingle = static_cast<int>(i);
    }
    EXPECT_LT(lastAlbum, firstSingle) << "the band's singles follow its albums";
    for (const Single& single : singles) {
        const std::string where(single.title);
        const int heading = releaseEntry(c, single.list, single.title);
        const int album = releaseEntry(c, single.list, single.album);
        ASSERT_GE(heading, 0) << where << " is no release of list " << single.list;
        ASSERT_GE(album, 0) << single.album;
        EXPECT_GT(heading, album) << where << " comes before its album";
        const auto& entries = c.lists[single.list];
        // An equal level puts the single beside its album and not among the album's songs.
        EXPECT_EQ(entries[heading].level, entries[album].level) << where;
        const std::vector<std::size_t> tracks =
            tracksUnder(entries, static_cast<std::size_t>(heading));
        ASSERT_GE(tracks.size(), 2u) << where << " lacks its B-side";
        // The A-side is the album's song itself, not a second copy of it.
        const Entry& aSide = entries[tracks.front()];
        EXPECT_EQ(aSide.title, single.title);
        const int albumSong = songOf(c, single.list, single.album, single.title);
        ASSERT_GE(albumSong, 0) << where << " is not a song of " << single.album;
        EXPECT_EQ(tag(c.records[static_cast<std::size_t>(aSide.record.value())]), '^') << where;
        // Compares addresses, not text: a second record with the very same words would fail,
        // because both entries must lead to one record in the table.
        EXPECT_EQ(shownRecord(c, aSide.record.value()).data(), shownRecord(c, albumSong).data())
            << where;
    }
}

TEST(ShippedData, NoSongIsInTheGameTwice) {
    const Catalogue& c = catalogue();
    ASSERT_TRUE(shipped().ok()) << shipped().error;
    std::vector<const char*> songs;  // the records the game quotes, references followed
    // Band and solo songs go into one vector, so a song present in both parts is found as well as
    // one repeated within a part.
    for (const Entry& e : c.lists[database::GameSongs])
        if (e.level == 2) songs.push_back(shownRecord(c, e.record.value()).data());
    for (const auto& line : c.soloQuote)
        if (line.text.substr(0, 1) != " ") songs.push_back(shownRecord(c, line.itemData).data());
    // adjacent_find sees only neighbours, so sorting must come first to bring equal pointers
    // together. Two songs with the same title but separate records do not count as a repeat.
    std::sort(songs.begin(), songs.end());
    EXPECT_EQ(std::adjacent_find(songs.begin(), songs.end()), songs.end());
}
