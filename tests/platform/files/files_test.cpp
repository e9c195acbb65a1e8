/*
 * Checks two path helpers: one ends a folder name in a single slash, the other looks a name up in
 * a folder whatever its case.
 */
#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(ProgramFolderName, GetsExactlyOneTrailingSeparator) {
    EXPECT_EQ(platform::withTrailingSeparator("/opt/tavro"), "/opt/tavro/");
    EXPECT_EQ(platform::withTrailingSeparator("/opt/tavro/"), "/opt/tavro/");
    EXPECT_EQ(platform::withTrailingSeparator("/"), "/");
}

TEST(FindNoCase, FindsTheFileWhateverTheCaseOfEitherName) {
    // The process id keeps runs going on at once out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("tavro_nocase_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Tavro.Exe") << "x";
    EXPECT_EQ(platform::findNoCase(folder, "TAVRO.EXE"), folder / "Tavro.Exe");
    EXPECT_EQ(platform::findNoCase(folder, "tavro.exe"), folder / "Tavro.Exe");
    // With no match, even in a folder that does not exist, the path comes back joined as asked,
    // its case unchanged.
    EXPECT_EQ(platform::findNoCase(folder, "TAVRO.TMP"), folder / "TAVRO.TMP");
    EXPECT_EQ(platform::findNoCase(folder / "missing", "A"), folder / "missing" / "A");
    std::filesystem::remove_all(folder);
}
