// The data text that ships with Tavro, read through the real loader: everything the
// windows take for granted about it holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "database/band.h"
#include "browse/record_fields.h"
#include "database/catalogue.h"
#include "platform/cp1252.h"
#include "database/loader.h"
#include "game/quote_lines.h"

using database::Catalogue;
using Entry = platform::OutlineEntry;

namespace {

constexpr int kMaxHops = 3;

const database::LoadOutcome& shipped() {
    static const database::LoadOutcome outcome = [] {
        std::ifstream in(TAVRO_ASSETS_DIR "/data/tavro.txt", std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return database::loadCatalogue(bytes.str());
    }();
    return outcome;
}

const Catalogue& catalogue() { return shipped().catalogue; }

bool digits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int number(std::string_view text) { return std::stoi(std::string(text)); }

// The record an entry shows, following references hop by hop; empty when a hop leaves
// the table or there are too many of them.
std::string_view shownRecord(const Catalogue& c, int recordNumber) {
    if (recordNumber < 0 || recordNumber >= database::kRecordSlots) return {};
    std::string_view text = c.records[recordNumber];
    for (int hops = 0; !text.empty() && text.front() == '^'; ++hops) {
        if (hops == kMaxHops || text.size() < 4 || !digits(text.substr(text.size() - 3))) return {};
        int target = number(text.substr(text.size() - 3)) - 2;
        if (target < 0 || target >= database::kRecordSlots) return {};
        text = c.records[target];
    }
    return text;
}

char tag(std::string_view record) { return record.empty() ? '\0' : record.front(); }

// What the entry's place in its list says its record must be.
char expectedTag(int list, const Entry& e) {
    if (list == database::Band) return e.level == 1 ? '|' : '&';
    if (list == database::Solo) return e.level == 1 ? '#' : e.level == 2 ? '|' : '&';
    return '\0';  // the information list mixes every kind
}

bool validDate(std::string_view date, bool sometime) {
    if (date == "-" || (sometime && date == "Some95")) return true;
    if (date.size() != 6 || !digits(date)) return false;
    int day = number(date.substr(0, 2)), month = number(date.substr(2, 2));
    return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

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
    std::size_t end = record.find('`', 2);
    return end == std::string_view::npos ? std::string_view{} : record.substr(2, end - 2);
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

}  // namespace

TEST(ShippedData, LoadsWithoutError) {
    const auto& outcome = shipped();
    ASSERT_TRUE(outcome.ok()) << outcome.error;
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
        bool albumOrGroupAbove = false;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            std::string_view shown = shownRecord(c, e.itemData);
            std::string where = "list " + std::to_string(list) + " entry " + std::to_string(i) + " \"" + e.text + "\"";
            ASSERT_NE(std::string_view("~|&#@").find(tag(shown)), std::string_view::npos)
                << where << " leads to \"" << shown.substr(0, 20) << "\"";
            EXPECT_EQ(shown, database::resolveRecord(c.records, e.itemData)) << where;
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
    for (int k = 0; k < database::kRecordSlots; ++k) {
        std::string_view record = c.records[k];
        std::string where = "record " + std::to_string(k);
        if (tag(record) == '~' || tag(record) == '|') {
            ASSERT_GE(record.size(), 2u) << where;
            EXPECT_TRUE(isHexDigit(record[1])) << where;
            std::string_view picture = pictureField(record);
            ASSERT_TRUE(digits(picture)) << where << ": picture number \"" << picture << "\"";
            EXPECT_LE(number(picture), tag(record) == '~' ? 5 : 39) << where;
        }
        if (tag(record) != '|') continue;
        ++albums;
        browse::AlbumRecord album = browse::splitAlbum(record);
        EXPECT_TRUE(validDate(album.ukDate, false)) << where << ": UK date " << album.ukDate;
        EXPECT_TRUE(validDate(album.usDate, true)) << where << ": US date " << album.usDate;
        EXPECT_TRUE(validChart(album.chart)) << where << ": chart " << album.chart;
        // The four certifications each end with their own backquote.
        std::size_t afterChart = 2 + pictureField(record).size() + 1 + album.ukDate.size() + album.usDate.size() + 16;
        std::string_view rest = record.substr(std::min(afterChart, record.size()));
        EXPECT_GE(std::count(rest.begin(), rest.end(), '`'), 4) << where;
    }
    EXPECT_GT(albums, 0);
}

TEST(ShippedData, InformationListHasItsFixedEntries) {
    const auto& info = catalogue().lists[database::Information];
    ASSERT_GT(info.size(), 16u);
    for (const band::Member& m : band::members) {
        const Entry& section = info[m.profileSection];
        EXPECT_EQ(section.text, m.fullName);
        EXPECT_EQ(section.level, 1) << m.fullName;
        // A section named by more than one word captions its photographs with that name.
        EXPECT_NE(section.text.find(' '), std::string::npos) << m.fullName;
    }
    EXPECT_EQ(info[13].level, 1);
    EXPECT_EQ(info[13].text.find(' '), std::string::npos) << info[13].text;
    EXPECT_EQ(info[14].level, 2);
    EXPECT_EQ(tag(shownRecord(catalogue(), info[14].itemData)), '~') << "the start-up article";
    bool faq = false, uncaptioned = false;
    for (std::size_t i = 14; i < info.size() && info[i].level > 1; ++i)
        faq = faq || cp1252::upper(info[i].text) == "FREQUENTLY ASKED QUESTIONS";
    for (const Entry& e : info)
        uncaptioned = uncaptioned || (e.level == 1 && cp1252::upper(e.text) == band::uncaptionedSection);
    EXPECT_TRUE(faq) << "no Frequently Asked Questions under " << info[13].text;
    EXPECT_TRUE(uncaptioned) << "no section " << band::uncaptionedSection;
}

TEST(ShippedData, ProfilesAgreeWithTheBandTable) {
    const Catalogue& c = catalogue();
    const auto& info = c.lists[database::Information];
    ASSERT_GT(info.size(), 11u);
    for (const band::Member& m : band::members) {
        // The member's thumbnail opens the entry just under the member's section.
        const Entry& profile = info[m.profileSection + 1];
        std::string_view record = shownRecord(c, profile.itemData);
        ASSERT_EQ(tag(record), '~') << m.fullName;
        browse::InfoRecord article = browse::splitInfo(record);
        EXPECT_EQ(profile.level, 2) << m.fullName;
        EXPECT_EQ(article.mask, m.maskBit) << m.fullName;
        EXPECT_EQ(article.photo, m.photo) << m.fullName;
        EXPECT_NE(article.text.find(m.fullName), std::string_view::npos) << m.fullName;
        EXPECT_NE(article.text.find(std::to_string(m.birthYear)), std::string_view::npos) << m.fullName;
    }
}

TEST(ShippedData, EveryGameSongHasALineToQuote) {
    const Catalogue& c = catalogue();
    const auto& game = c.lists[database::GameSongs];
    ASSERT_FALSE(game.empty());
    // The board draws songs until it meets one; a song at the top would be all it ever drew.
    EXPECT_EQ(game.front().level, 1) << game.front().text;
    ASSERT_FALSE(c.soloQuote.empty());
    EXPECT_EQ(c.soloQuote.front().text.substr(0, 1), " ") << "solo songs would join the last band album";
    auto check = [&](const std::string& title, int recordNumber) {
        ASSERT_GE(recordNumber, 0);
        ASSERT_LT(recordNumber, database::kRecordSlots);
        const std::string& record = c.records[recordNumber];
        EXPECT_EQ(tag(record), '&') << title;
        EXPECT_FALSE(game::quotableLines(record, title).empty()) << title << " has no line the game may quote";
    };
    for (const Entry& e : game)
        if (e.level == 2) check(e.text, e.itemData);
    for (const auto& line : c.soloQuote)
        if (line.text.substr(0, 1) != " ") check(std::string(cp1252::trimEnd(line.text)), line.itemData);
}

TEST(ShippedData, CalendarLinesAreDated) {
    for (int list : {0, 1}) {
        for (const std::string& line : catalogue().calendar[list]) {
            ASSERT_GT(line.size(), 6u) << line;
            EXPECT_TRUE(digits(line.substr(0, 6))) << line;
            EXPECT_TRUE(validDate(line.substr(4, 2) + line.substr(2, 2) + line.substr(0, 2), false)) << line;
        }
    }
}
