/*
 * Checks whom a given date greets, in what order and with what age, first on a small made-up table
 * and then on the band's own.
 */
#include "app/greetings.h"

#include <gtest/gtest.h>

#include <array>

using app::birthdayGreetings;

TEST(BirthdayGreetings, GreetEveryMemberBornOnTheDayInTableOrder) {
    const std::array<band::Member, 3> members{{
        {"Ann Lee", "Ann", "05/03", 1950, 1, 2, 0, 1},
        {"Bo Ray", "Bo", "06/03", 1951, 2, 1, 3, 2},
        {"Cy Dunn", "Cy", "05/03", 1961, 3, 4, 7, 3},
    }};
    // The date is year, month, day, the table's text day/month: "05/03" is 5 March. Ages are 1999
    // - 1950 = 49 and 1999 - 1961 = 38.
    EXPECT_EQ(birthdayGreetings({1999, 3, 5}, members),
              (std::vector<std::string>{"Happy Birthday, ANN LEE! 49 today!",
                                        "Happy Birthday, CY DUNN! 38 today!"}));
    // Day and month, not month and day.
    EXPECT_TRUE(birthdayGreetings({1999, 5, 3}, members).empty());
}

TEST(BirthdayGreetings, TheAgeIsTheYearDifferenceWhateverTheDay) {
    const auto& corin = band::members[0];
    // Day and month are cut from the table's own text, around the separator at index 2.
    int day = std::stoi(std::string(corin.birthday.substr(0, 2)));
    int month = std::stoi(std::string(corin.birthday.substr(3, 2)));
    auto greetings = birthdayGreetings({2026, month, day});
    ASSERT_EQ(greetings.size(), 1u);
    EXPECT_EQ(greetings[0], "Happy Birthday, CORIN HALVARD! " +
                                std::to_string(2026 - corin.birthYear) + " today!");
}
