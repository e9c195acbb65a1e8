// The calendar lines that ship with Tavro: each a real date and its text, each list in date
// order, something on nearly every day of the year, and in step with the catalogue wherever
// both give a date or a chart place; every live night with a few words of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browse/album_text.h"
#include "calendar/day_entries.h"
#include "database/band.h"
#include "database/catalogue.h"
#include "database/records.h"
#include "platform/text/digits.h"
#include "shipped_catalogue.h"

namespace {

using database::Catalogue;

constexpr int kFirstLiveYear = 1969;
constexpr int kLastLiveYear = 1996;

const Catalogue& catalogue() { return testing_support::shippedData().catalogue; }
const std::vector<std::string>& liveEvents() { return catalogue().calendar[calendar::LiveEvents]; }
const std::vector<std::string>& releases() { return catalogue().calendar[calendar::Releases]; }

std::string_view textOf(const std::string& line) { return std::string_view(line).substr(6); }
int yearOf(const std::string& line) {
    return 1900 + platform::digitsValue(line.substr(0, 2)).value_or(0);
}
// "ddmmyy", as the album records write a date.
std::string albumDateOf(const std::string& line) {
    return line.substr(4, 2) + line.substr(2, 2) + line.substr(0, 2);
}

bool realDate(int year, int month, int day) {
    static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= kLengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

struct Release {
    std::string title;
    std::string_view ukDate, usDate;
    std::string_view chart;  // four peaks then four week counts
};

// Every album, EP and single of the band and solo lists.
std::vector<Release> catalogueReleases() {
    std::vector<Release> out;
    for (int list : {database::Band, database::Solo}) {
        for (const auto& entry : catalogue().lists[list]) {
            if (!entry.record) continue;
            std::string_view record = database::resolveRecord(catalogue().records, *entry.record);
            if (database::recordKind(record) != database::RecordKind::Album) continue;
            const database::AlbumRecord album = database::splitAlbum(record);
            out.push_back({entry.title, album.ukDate, album.usDate, album.chart});
        }
    }
    return out;
}

bool isRelease(const std::vector<Release>& all, std::string_view title) {
    for (const Release& r : all)
        if (r.title == title) return true;
    return false;
}

}  // namespace

TEST(ShippedCalendar, EveryLineIsARealDateFollowedByItsTextInDateOrder) {
    ASSERT_TRUE(testing_support::shippedData().ok()) << testing_support::shippedData().error;
    for (const auto& list : catalogue().calendar) {
        std::string previous;
        for (const std::string& line : list) {
            ASSERT_GT(line.size(), 7u) << line;
            const auto yy = platform::digitsValue(line.substr(0, 2));
            const auto mm = platform::digitsValue(line.substr(2, 2));
            const auto dd = platform::digitsValue(line.substr(4, 2));
            ASSERT_TRUE(yy && mm && dd) << line;
            EXPECT_TRUE(realDate(1900 + *yy, *mm, *dd)) << line;
            // The window shows the text right after "19yy: ".
            EXPECT_NE(line[6], ' ') << line;
            // A day's years show in list order, so each list runs from the earliest date.
            EXPECT_GE(line.substr(0, 6), previous) << line;
            previous = line.substr(0, 6);
        }
    }
}

TEST(ShippedCalendar, LiveEventsForEveryYearOfTheBandAndSomethingOnNearlyEveryDay) {
    EXPECT_GE(liveEvents().size(), 600u);
    std::set<int> years;
    for (const std::string& line : liveEvents()) {
        EXPECT_GE(yearOf(line), kFirstLiveYear) << line;
        EXPECT_LE(yearOf(line), kLastLiveYear) << line;
        years.insert(yearOf(line));
    }
    for (int year = kFirstLiveYear; year <= kLastLiveYear; ++year)
        EXPECT_TRUE(years.count(year)) << "no live event in " << year;

    std::set<std::string> days;
    for (const auto& list : catalogue().calendar)
        for (const std::string& line : list) days.insert(line.substr(2, 4));
    std::string empty;
    for (int month = 1; month <= calendar::kMonths; ++month)
        for (int day = 1; day <= calendar::kDays; ++day)
            if (realDate(1996, month, day) && !days.count(calendar::dayKey(month, day)))
                empty += " " + calendar::dayKey(month, day);
    EXPECT_GE(days.size(), 340u) << "days (mmdd) with nothing:" << empty;
}

// A live event reads "<town>, <venue> - <what happened that night>", and no two nights are
// told in the same words.
TEST(ShippedCalendar, EveryLiveEventSaysWhatHappenedInWordsOfItsOwn) {
    constexpr std::string_view kSeparator = " - ";
    constexpr std::size_t kFewestWords = 3;
    std::set<std::string_view> told;
    for (const std::string& line : liveEvents()) {
        const std::string_view text = textOf(line);
        const std::size_t separator = text.find(kSeparator);
        if (separator == std::string_view::npos) {
            ADD_FAILURE() << "nothing said after the venue: " << line;
            continue;
        }
        EXPECT_GT(separator, 0u) << "no venue: " << line;
        const std::string_view words = text.substr(separator + kSeparator.size());
        EXPECT_GE(static_cast<std::size_t>(std::count(words.begin(), words.end(), ' ')) + 1,
                  kFewestWords)
            << line;
        EXPECT_TRUE(told.insert(words).second) << "told like another night: " << line;
    }
}

// A release line reads "<kind>: <title> (UK)" or "(US)", then " - " and a comment if any.
TEST(ShippedCalendar, EveryReleaseDateOfTheCatalogueHasItsLineOnThatDay) {
    const std::vector<Release> all = catalogueReleases();
    ASSERT_GT(all.size(), 30u);
    for (const Release& release : all) {
        const std::pair<std::string_view, std::string_view> dates[] = {{"UK", release.ukDate},
                                                                       {"US", release.usDate}};
        for (const auto& [country, date] : dates) {
            const std::string what = release.title + " (" + std::string(country) + ")";
            const std::string marker = ": " + what;
            for (const std::string& line : liveEvents())
                EXPECT_EQ(textOf(line).find(marker), std::string_view::npos)
                    << "a release among the live events: " << line;
            std::vector<std::string> dated;
            for (const std::string& line : releases())
                if (textOf(line).find(marker) != std::string_view::npos)
                    dated.push_back(albumDateOf(line));
            if (date == "-" || date == "Some95") {
                EXPECT_TRUE(dated.empty()) << what << " has no date in the catalogue";
            } else {
                EXPECT_EQ(dated, std::vector<std::string>{std::string(date)}) << what;
            }
        }
    }
    // And no release line names something the catalogue does not hold.
    const std::regex releaseLine(R"(^[^:]*: (.+) \((UK|US)\)( - .*)?$)");
    for (const std::string& line : releases()) {
        std::smatch m;
        const std::string text(textOf(line));
        if (!std::regex_match(text, m, releaseLine)) continue;
        EXPECT_TRUE(isRelease(all, m[1].str())) << line;
    }
}

// "<title> reaches number N in the UK" (or "peaks at number N"), in the US, Japan or
// Australia, is the peak the album page shows for that country.
TEST(ShippedCalendar, ChartPeaksAgreeWithTheCatalogue) {
    const std::vector<Release> all = catalogueReleases();
    const std::regex peak(
        R"((?:reaches|peaks at) number (\d+) in (the UK|the US|Japan|Australia))");
    const std::vector<std::string> countries{"the UK", "the US", "Japan", "Australia"};
    int checked = 0;
    for (const auto& list : catalogue().calendar) {
        for (const std::string& line : list) {
            const std::string text(textOf(line));
            for (std::sregex_iterator it(text.begin(), text.end(), peak), end; it != end; ++it) {
                // The words just before name the release, the longest title that fits.
                const std::string before = text.substr(0, static_cast<std::size_t>(it->position()));
                const Release* release = nullptr;
                for (const Release& r : all)
                    if (before.ends_with(r.title + " ") &&
                        (!release || r.title.size() > release->title.size()))
                        release = &r;
                ASSERT_TRUE(release) << "no release named before the chart place: " << line;
                std::size_t country = 0;
                while (countries[country] != (*it)[2].str()) ++country;
                EXPECT_EQ(platform::digitsValue(release->chart.substr(2 * country, 2)),
                          platform::digitsValue((*it)[1].str()))
                    << line;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 50);
}

TEST(ShippedCalendar, BirthdaysAgreeWithTheBandTable) {
    for (const band::Member& m : band::members) {
        std::vector<std::string> born;
        for (const std::string& line : releases())
            if (textOf(line).starts_with(std::string(m.fullName) + " is born"))
                born.push_back(albumDateOf(line));
        // band.h writes "dd/mm".
        const std::string expected = std::string(m.birthday.substr(0, 2)) +
                                     std::string(m.birthday.substr(3, 2)) +
                                     std::to_string(m.birthYear % 100);
        EXPECT_EQ(born, std::vector<std::string>{expected}) << m.fullName;
    }
}

// "16 August 1969" in an article, an album page or a song's comments is a day the almanac
// has something on.
TEST(ShippedCalendar, EveryFullDateInTheCatalogueTextsHasACalendarLine) {
    std::set<std::string> dated;
    for (const auto& list : catalogue().calendar)
        for (const std::string& line : list) dated.insert(albumDateOf(line));
    const std::regex fullDate(R"(\b(\d{1,2}) [A-Z][a-z]+ 19(\d\d)\b)");
    int found = 0;
    for (const std::string& record : catalogue().records) {
        for (std::sregex_iterator it(record.begin(), record.end(), fullDate), end; it != end;
             ++it) {
            const std::string day = ((*it)[1].length() == 1 ? "0" : "") + (*it)[1].str();
            // The album pages' own way of writing a date tells which month the word names.
            std::optional<std::string> date;
            for (int month = 1; month <= calendar::kMonths && !date; ++month) {
                const std::string ddmmyy =
                    day + calendar::dayKey(month, 1).substr(0, 2) + (*it)[2].str();
                if (browse::releaseDate(ddmmyy).text == it->str()) date = ddmmyy;
            }
            if (!date) continue;
            ++found;
            EXPECT_TRUE(dated.count(*date)) << "\"" << it->str() << "\" has no calendar line";
        }
    }
    EXPECT_GT(found, 5);
}
