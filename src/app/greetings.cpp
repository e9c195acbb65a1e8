/*
 * Writes today as day/month text and picks the members whose stored birthday equals it, adding the
 * age they reach.
 */
#include "app/greetings.h"

#include <cstdio>

#include "platform/text/cp1252.h"

namespace app {

std::vector<std::string> birthdayGreetings(const platform::Date& today,
                                           std::span<const band::Member> members) {
    char ddmm[8];
    // Zero-padded because the match is on text: 3 November gives "03/11". The % 100 keeps both
    // numbers within the buffer.
    std::snprintf(ddmm, sizeof ddmm, "%02d/%02d", today.day % 100, today.month % 100);
    std::vector<std::string> greetings;
    for (const auto& member : members) {
        if (member.birthday != ddmm) continue;
        greetings.push_back("Happy Birthday, " + cp1252::upper(member.fullName) + "! " +
                            std::to_string(today.year - member.birthYear) + " today!");
    }
    return greetings;
}

}  // namespace app
