/*
 * Checks the calendar's plain functions without a window: the key made from a month and a day, the
 * text dayText() builds for that key, and the step wrapAtEnd() takes at the ends of the day list.
 * A key such as "0214" selects items of both lists, whose dates are written as year, month and day
 * in two digits each. The expected strings also fix the order of the groups and the blank line
 * that follows the live events.
 */
#include "calendar/day_entries.h"

#include <gtest/gtest.h>

#include "platform/keys/key_codes.h"

namespace {

using calendar::DayMonth;
using calendar::dayText;
using calendar::Lists;
using calendar::wrapAtEnd;
using platform::keys::Down;
using platform::keys::Up;

TEST(DayEntries, KeyIsMonthThenDayInTwoDigits) {
    EXPECT_EQ(calendar::dayKey(2, 14), "0214");
    EXPECT_EQ(calendar::dayKey(12, 1), "1201");
    EXPECT_EQ(calendar::dayKey(1, 31), "0131");
}

struct DayCase {
    const char* name;
    // Live events come first and releases second, the order in which the text shows them.
    Lists lists;
    const char* key;
    bool live = true;
    bool releases = true;
    std::string expected;
};

class DayTextTest : public testing::TestWithParam<DayCase> {};

TEST_P(DayTextTest, ShowsTheTickedGroupsOfTheDay) {
    const DayCase& c = GetParam();
    EXPECT_EQ(dayText(c.lists, c.key, c.live, c.releases), c.expected);
}

// The date decides which groups answer: 0214 is in both lists, 0301 only among the live events and
// 0215 only among the releases.
const Lists kBoth{
    {{"770214X", "810301Spring show", "800214Second live"}, {"690214Y", "770215Next day"}}};

// Characters three to six of an item are held against the key, and the first two become the year
// after "19": "020214a" gives "1902: a", while "771402c", with the day first, gives nothing for
// 0214. Six characters are enough, so "770214" yields a line with empty text. Entries keep the
// order of their list and are not sorted by year.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayTextTest,
    testing::Values(DayCase{"TheExample", {{{}, {"770214X"}}}, "0214", true, true, "1977: X\r\n"},
                    DayCase{"BothGroupsWithABlankLineBetween", kBoth, "0214", true, true,
                            "1977: X\r\n1980: Second live\r\n\r\n1969: Y\r\n"},
                    DayCase{"LiveEventsOnlyEndWithABlankLine", kBoth, "0301", true, true,
                            "1981: Spring show\r\n\r\n"},
                    DayCase{"ReleasesOnlyHaveNoBlankLineBefore", kBoth, "0215", true, true,
                            "1977: Next day\r\n"},
                    DayCase{"LiveEventsUntickedLeaveTheReleases", kBoth, "0214", false, true,
                            "1969: Y\r\n"},
                    DayCase{"ReleasesUntickedLeaveTheLiveEvents", kBoth, "0214", true, false,
                            "1977: X\r\n1980: Second live\r\n\r\n"},
                    DayCase{"BothUnticked", kBoth, "0214", false, false, "Can't find anything!"},
                    DayCase{"ThirtyFirstFebruary",
                            {{{"770228a", "770301b"}, {"780131c", "780302d"}}},
                            "0231",
                            true,
                            true,
                            "Can't find anything!"},
                    DayCase{"ItemsShorterThanTheDateNeverMatch",
                            {{{"", "7", "77021", "x0214"}, {"770214"}}},
                            "0214",
                            true,
                            true,
                            "1977: \r\n"},
                    DayCase{"OneDayKeepsListOrder",
                            {{{"900612C", "700612A", "800612B"}, {"990612Z", "650612Y"}}},
                            "0612",
                            true,
                            true,
                            "1990: C\r\n1970: A\r\n1980: B\r\n\r\n1999: Z\r\n1965: Y\r\n"},
                    DayCase{"OnlyTheMonthAndDayCount",
                            {{{"020214a", "770412b", "771402c"}, {}}},
                            "0214",
                            true,
                            true,
                            "1902: a\r\n\r\n"}),
    [](const testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

struct WrapCase {
    int key;
    // Both numbers are list positions from zero, the day first, so {30, 11} is 31 December.
    DayMonth from;
    // Empty when the key causes no change of month and the list handles it alone.
    std::optional<DayMonth> to;
};

TEST(DayEntries, ArrowsPastTheEndsOfTheDayListMoveTheMonth) {
    // Each month has 31 days here, so only day positions 0 and 30 are ends, even in February. The
    // month goes round from 11 to 0 and back. Up at position 30 and Down at position 0 lead into
    // the list, hence no result.
    const WrapCase cases[] = {
        {Down, {30, 11}, DayMonth{0, 0}},  // 31 December -> 1 January
        {Up, {0, 0}, DayMonth{30, 11}},    // 1 January -> 31 December
        {Down, {30, 1}, DayMonth{0, 2}},   // 31 February -> 1 March
        {Up, {0, 6}, DayMonth{30, 5}},     // 1 July -> 31 June
        {Down, {29, 11}, std::nullopt},    // the day list moves on its own
        {Up, {1, 0}, std::nullopt},
        {Up, {30, 11}, std::nullopt},
        {Down, {0, 0}, std::nullopt},
        {platform::keys::Right, {30, 11}, std::nullopt},
        {platform::keys::PageDown, {30, 11}, std::nullopt},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(wrapAtEnd(c.key, c.from), c.to)
            << "key " << c.key << " day " << c.from.day << " month " << c.from.month;
}

}  // namespace
