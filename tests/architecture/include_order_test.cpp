/*
 * Checks the folder order rule from both ends: the doc's text goes through readFolderRule, and the
 * rule it yields goes with a src folder to includeFaults, whose messages are compared word for
 * word and in order. One test does this for the project's own tree and doc. The fixture's tests do
 * it for a small tree written afresh in the temporary folder before each test, with a doc made to
 * match it. That tree has no fault by itself, so whatever a planted file brings out is due to that
 * file.
 */
#include "architecture/include_order.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using architecture::includeFaults;
using architecture::readFolderRule;

namespace {

// A file that cannot be opened gives an empty string and no error of its own.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts each fault on a line of its own for the failure message; an empty list gives an empty
// string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// A doc in the shape of docs/architecture.md, for a small tree of four layers.
std::string fixtureDoc(const std::string& sidewaysRows) {
    // platform/ is spread over two rows, with platform/list/ above platform/text/ and the rest of
    // platform/, so that one part of a folder can break the order against another part.
    return "# Where the code goes\n\n"
           "## The folders, top to bottom\n\n"
           "| folder | holds |\n"
           "|---|---|\n"
           "| `app/` | the top |\n"
           "| `browse/` `game/` `ui/` | the features |\n"
           "| `database/` | the data |\n"
           "| `platform/list/` | a part of the bottom |\n"
           "| `platform/text/` `platform/` | the bottom and what belongs to no part |\n\n"
           "| feature | may include |\n"
           "|---|---|\n" +
           sidewaysRows + "\n";
}

// The steps run one way only, game to browse to ui, so includes that keep to these rows cannot
// close a cycle.
const std::string kSideways =
    "| `browse` | `ui` |\n| `game` | `browse`, `ui` |\n| `ui` | no feature |\n";

// A small source tree that keeps the fixture's order, in a folder of its own.
class IncludeOrderTree : public ::testing::Test {
  protected:
    // The process id in the name keeps test programs running side by side out of each other's
    // tree; removing the folder first clears what a run that broke off may have left under the
    // same id.
    void SetUp() override {
        root = fs::temp_directory_path() / ("include_order_" + std::to_string(::getpid()));
        fs::remove_all(root);
        // main.cpp includes Qt and a shell header from outside a shell/ folder, yet the tree
        // counts as ordered, so it is not held to the rule for core files.
        write("app/main.cpp", "#include <QApplication>\n#include \"app/shell/program.h\"\n");
        write("app/shell/program.h", "#include <QObject>\n#include \"browse/shell/view.h\"\n");
        write("app/start.cpp", "#include \"app/start.h\"\n#include \"game/play.h\"\n");
        // <queue> begins like a Qt name but for its case, and must not be taken for one.
        write("browse/page.h", "#pragma once\n#include <queue>\n#include \"ui/layout.h\"\n");
        write("browse/shell/view.h", "#include <QWidget>\n#include \"ui/shell/window.h\"\n");
        // The blanks after the # must not hide the include: it is the one step from game/ to
        // database/, and the cycle expected for database/up.cpp needs it.
        write("game/play.h", "#include \"browse/page.h\"\n#  include \"database/store.h\"\n");
        write("ui/layout.h", "#include \"platform/text.h\"\n");
        write("ui/shell/window.h", "#include <QMainWindow>\n");
        write("database/store.h", "#include <vector>\n#include \"platform/text.h\"\n");
        // Read as an include, this line would be a fault, as app/ stands above platform/.
        write("platform/text.h", "// #include \"app/start.h\" is only words here\n");
        write("platform/list/shell/list.h",
              "#include <QWidget>\n#include \"platform/text/cp.h\"\n");
        write("platform/text/cp.h", "#pragma once\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        const fs::path path = root / "src" / file;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is closed by the end of the statement and
        // complete before includeFaults reads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::vector<std::string> faults(const std::string& sideways = kSideways) {
        const architecture::ReadRule read = readFolderRule(fixtureDoc(sideways));
        // A fault in the doc is reported without ending the test, which goes on with the rule as
        // far as it was read.
        EXPECT_TRUE(read.faults.empty()) << joined(read.faults);
        return includeFaults(root / "src", read.rule);
    }

    fs::path root;
};

}  // namespace

TEST(IncludeOrder, TheTreeKeepsTheOrderOfItsArchitectureDoc) {
    const architecture::ReadRule read =
        readFolderRule(fileText(fs::path(TAVRO_SOURCE_DIR) / "docs" / "architecture.md"));
    ASSERT_TRUE(read.faults.empty()) << joined(read.faults);
    // front() and back() below need a list that is not empty, so this check has to end the test
    // when it fails.
    ASSERT_GE(read.rule.layers.size(), 4u);
    EXPECT_EQ(read.rule.layers.front(), std::vector<std::string>{"app"});
    const std::vector<std::string>& bottom = read.rule.layers.back();
    EXPECT_NE(std::find(bottom.begin(), bottom.end(), "platform"), bottom.end());
    const std::vector<std::string> faults =
        includeFaults(fs::path(TAVRO_SOURCE_DIR) / "src", read.rule);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST_F(IncludeOrderTree, AnOrderedTreeHasNoFault) {
    EXPECT_EQ(faults(), std::vector<std::string>{});
}

// Each planted include is caught, named by its file; one that runs against the order
// also closes a cycle with the includes that keep it.
TEST_F(IncludeOrderTree, EachWrongIncludeIsCaught) {
    using Faults = std::vector<std::string>;
    struct Case {
        const char* file;
        const char* text;
        Faults faults;
    };
    // The fault of the include itself comes before the cycles it closes. browse/top.cpp closes
    // two, since app/ reaches browse/ both directly, through program.h, and by way of game/,
    // through start.cpp and play.h.
    const Case cases[] = {
        {"database/up.cpp",
         "#include \"game/play.h\"\n",
         {"src/database/up.cpp includes game/play.h: game/ stands above database/",
          "cycle: database -> game -> database"}},
        {"platform/up.h",
         "#include \"database/store.h\"\n",
         {"src/platform/up.h includes database/store.h: database/ stands above platform/",
          "cycle: database -> platform -> database"}},
        {"platform/text/up.h",
         "#include \"platform/list/shell/list.h\"\n",
         {"src/platform/text/up.h is core and includes the shell header "
          "platform/list/shell/list.h",
          "src/platform/text/up.h includes platform/list/shell/list.h: platform/list/ stands "
          "above platform/text/",
          "cycle: platform/list -> platform/text -> platform/list"}},
        {"browse/top.cpp",
         "#include \"app/start.h\"\n",
         {"src/browse/top.cpp includes app/start.h: app/ stands above browse/",
          "cycle: app -> browse -> app", "cycle: app -> game -> browse -> app"}},
        {"ui/side.cpp",
         "#include \"game/play.h\"\n",
         {"src/ui/side.cpp includes game/play.h: ui/ may not include game/",
          "cycle: browse -> ui -> game -> browse"}},
        {"browse/qt.cpp",
         "#include <QString>\n",
         {"src/browse/qt.cpp is core and includes <QString>"}},
        {"database/qt.h",
         "#include <QtCore/qglobal.h>\n",
         {"src/database/qt.h is core and includes <QtCore/qglobal.h>"}},
        {"game/shell.cpp",
         "#include \"ui/shell/window.h\"\n",
         {"src/game/shell.cpp is core and includes the shell header ui/shell/window.h"}},
        {"media/sound.cpp",
         "#include \"platform/text.h\"\n",
         {"src/media/ is a folder the folder order does not place"}},
        {"ui/odd.cpp",
         "#include \"support/helper.h\"\n",
         {"src/ui/odd.cpp includes support/helper.h, from a folder the folder order does not "
          "place"}},
    };
    for (const Case& c : cases) {
        write(c.file, c.text);
        EXPECT_EQ(faults(), c.faults) << c.file;
        // The planted file goes before the next case, or its faults would be counted there too.
        fs::remove(root / "src" / c.file);
        // remove takes a folder only when it is empty, as media/ is once its file is gone; in the
        // other cases there is no such folder and the call does nothing.
        fs::remove(root / "src" / "media");
    }
    EXPECT_EQ(faults(), Faults{});
}

TEST_F(IncludeOrderTree, AnIncludeRoundACycleIsCaughtEvenWhereTheDocAllowsEachStep) {
    // browse/page.h already includes ui/layout.h, so this closes the round. The rows below allow
    // both steps, which leaves the cycle as the only fault.
    write("ui/back.cpp", "#include \"browse/page.h\"\n");
    EXPECT_EQ(faults("| `browse` | `ui` |\n| `game` | `browse`, `ui` |\n| `ui` | `browse` |\n"),
              std::vector<std::string>{"cycle: browse -> ui -> browse"});
}

TEST(IncludeOrder, ADocWithoutItsTablesIsAFault) {
    EXPECT_FALSE(readFolderRule("# Nothing here\n").faults.empty());
    // Cut just before the second table, the doc keeps its layers, so only the missing table is
    // reported.
    const std::string noSideways = fixtureDoc("").substr(0, fixtureDoc("").find("| feature"));
    EXPECT_EQ(readFolderRule(noSideways).faults,
              std::vector<std::string>{"no table headed \"feature | may include\""});
    // database/ is in the doc but on another row, and the second table may name only folders of
    // the same row.
    EXPECT_EQ(readFolderRule(fixtureDoc("| `ui` | `database` |\n")).faults,
              std::vector<std::string>{"`ui` may include `database`, which is no other folder "
                                       "of its layer"});
}
