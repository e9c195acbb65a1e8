#pragma once
// Which birthday greetings start-up owes today. Showing them is the shell's business.

#include <span>
#include <string>
#include <vector>

#include "database/band.h"
#include "platform/clock.h"

namespace app {

// One text per member born on today's day and month, in table order.
std::vector<std::string> birthdayGreetings(const platform::Date& today,
                                           std::span<const band::Member> members = band::members);

}  // namespace app
