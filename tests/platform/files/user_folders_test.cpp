/*
 * Checks how platform::baseFolder and platform::homeFolder choose between a value from the
 * environment and a fallback. A table of cases feeds one parameterised test for the base folder.
 * The home folder is compared with the entry the system's account database holds for the user
 * running the tests.
 */
#include "platform/files/user_folders.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

struct BaseCase {
    const char* name;
    const char* value;  // the XDG variable; nullptr: unset
    const char* home;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name, not as
// raw bytes.
void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }

class BaseFolder : public testing::TestWithParam<BaseCase> {};

TEST_P(BaseFolder, TakesAnAbsoluteValueElseTheDefaultUnderHome) {
    const BaseCase& c = GetParam();
    EXPECT_EQ(platform::baseFolder(c.value, c.home, ".config"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseFolder,
    testing::Values(BaseCase{"Absolute", "/srv/mine", "/home/ann", "/srv/mine"},
                    BaseCase{"Unset", nullptr, "/home/ann", "/home/ann/.config"},
                    BaseCase{"Empty", "", "/home/ann", "/home/ann/.config"},
                    // Relative to wherever the program was started: ignored.
                    BaseCase{"Relative", "config", "/home/ann", "/home/ann/.config"},
                    BaseCase{"DotRelative", "./config", "/home/ann", "/home/ann/.config"},
                    BaseCase{"HomeWithItsSeparator", nullptr, "/home/ann/", "/home/ann/.config"},
                    BaseCase{"HomeIsTheRoot", nullptr, "/", "/.config"},
                    // "josé" in Latin-1: the byte that is not UTF-8 stays as it is.
                    BaseCase{"BytesNotUtf8", "/home/jos\xe9/cfg", "/home/jos\xe9",
                             "/home/jos\xe9/cfg"},
                    BaseCase{"HomeNotUtf8", nullptr, "/home/jos\xe9", "/home/jos\xe9/.config"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HomeFolder, IsHomeWhenAbsoluteElseTheAccountsOwn) {
    EXPECT_EQ(platform::homeFolder("/home/jos\xe9"), "/home/jos\xe9");
    // The C library owns this record, so it is not freed; null means the user id has no entry.
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    ASSERT_EQ(account->pw_dir[0], '/') << "this account has no home folder of its own";
    // The cast gives the braced list one element type; a bare nullptr beside string literals would
    // not deduce.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
        SCOPED_TRACE(home ? home : "unset");
        EXPECT_EQ(platform::homeFolder(home), account->pw_dir);
    }
}

}  // namespace
