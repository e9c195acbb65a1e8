// The sources of the shipped data text: they build into exactly the text that ships, and
// the build refuses what a fan would catch, a misspelt or unknown name or a miscounted
// visit, each planted here in a copy of the real sources; no other shipped text uses a real
// name the build refuses.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(TAVRO_ASSETS_DIR) / "data" / "src";
const fs::path kTool = fs::path(TAVRO_SOURCE_DIR) / "tools" / "data" / "build_data.py";

// Binary mode keeps every byte, line ends included, so two texts can be compared exactly. A file
// that cannot be opened gives an empty string rather than an error; plant() then fails because its
// search finds nothing.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream's destructor flushes and closes the file on return, so a tool started afterwards
// reads all the bytes.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct Built {
    // Stays -1 when the command did not end by exiting, which matches neither the 0 nor the 1 that
    // the tests expect.
    int status = -1;     // the tool's exit code
    std::string errors;  // what it wrote to standard error
    std::string text;    // the data text, if it wrote one
};

// Gives each test its own copy of the sources in a new temporary folder. GoogleTest builds a fresh
// fixture object for every test, so a planted fault reaches neither the real sources nor another
// test.
class ShippedSources : public ::testing::Test {
  protected:
    fs::path root;

    ShippedSources() {
        std::string name = (fs::temp_directory_path() / "tavro_sources_XXXXXX").string();
        // mkdtemp() overwrites the X's in place, hence the writable buffer. ASSERT_ macros cannot
        // be used in a constructor, so a failure is thrown instead.
        if (!::mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
        root = name;
        // Without the recursive option the songs subfolder would be left out of the copy.
        fs::copy(kSources, root / "src", fs::copy_options::recursive);
    }
    ~ShippedSources() override {
        // The error_code overload reports a failed removal instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Replaces the first `from` in a source file of the copy.
    void plant(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = readFile(root / "src" / file);
        const std::size_t at = text.find(from);
        // This returns from plant() alone and not from the test that called it, so callers wrap
        // the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(at, std::string::npos) << file << " no longer holds \"" << from << "\"";
        writeFile(root / "src" / file, text.replace(at, from.size(), to));
    }

    // Runs the real tool on the copy through the shell and collects its exit code, its messages
    // and its output. Call it once per test: the folder starts without tavro.txt, so finding one
    // afterwards shows that this run wrote it, while a second call could pick up the text of the
    // first.
    Built build() {
        const fs::path out = root / "tavro.txt";
        const fs::path errors = root / "errors.txt";
        // The build is a fraction of a second; a minute is for a machine under load.
        const std::string command = "timeout 60 python3 '" + kTool.string() + "' --src '" +
                                    (root / "src").string() + "' --out '" + out.string() +
                                    "' >/dev/null 2>'" + errors.string() + "'";
        // The result is a wait status, not an exit code, and has to be unpacked. A run cut short
        // by timeout exits with 124, so a hang also fails the tests.
        const int status = std::system(command.c_str());
        Built built;
        built.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        built.errors = readFile(errors);
        if (fs::exists(out)) built.text = readFile(out);
        return built;
    }
};

TEST_F(ShippedSources, BuildIntoTheDataTextThatShips) {
    const Built built = build();
    ASSERT_EQ(built.status, 0) << built.errors;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both whole texts on a mismatch.
    EXPECT_TRUE(built.text == readFile(fs::path(TAVRO_ASSETS_DIR) / "data" / "tavro.txt"))
        << "assets/data/tavro.txt is not what tools/data/build_data.py makes of the sources";
}

// The real names the data build refuses stay out of the help, the program's own words, the
// pictures' words and the benchmark and fuzzing texts as well.
TEST(ShippedTexts, NameNoneOfTheRealNamesTheDataRefuses) {
    std::vector<std::string> real;
    std::istringstream names(readFile(kSources / "names.txt"));
    for (std::string line; std::getline(names, line);)
        if (line.starts_with("REAL ")) real.push_back(line.substr(5));
    // With no names to look for, the loops below would pass without checking anything.
    ASSERT_FALSE(real.empty());
    const fs::path source(TAVRO_SOURCE_DIR);
    // The tests folder is not among those searched, so the table of planted faults further down
    // may spell out a real name.
    std::vector<fs::path> files{fs::path(TAVRO_ASSETS_DIR) / "help" / "TAVRO.HLP"};
    for (const char* folder : {"src", "tools/pictures", "bench", "fuzz"})
        for (const auto& entry : fs::recursive_directory_iterator(source / folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    // isalpha() is undefined for negative values, which a plain char can hold for bytes beyond
    // ASCII.
    auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (const fs::path& file : files) {
        const std::string text = readFile(file);
        for (const std::string& name : real)
            for (std::size_t at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + 1)) {
                // Only whole words count: "Ardley" is found in "Ardley's" but not in "Ardleyham".
                // The tests for the start and the end of the text come first, so neither neighbour
                // is read out of bounds.
                const std::size_t end = at + name.size();
                if ((at == 0 || !isLetter(text[at - 1])) &&
                    (end == text.size() || !isLetter(text[end])))
                    ADD_FAILURE() << file << " names " << name;
            }
    }
}

struct Fault {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* refusal;  // part of the build's message
};

class PlantedFault : public ShippedSources, public ::testing::WithParamInterface<Fault> {};

TEST_P(PlantedFault, IsRefused) {
    const Fault& fault = GetParam();
    // If the source text has changed and the fault cannot be planted, the test stops here instead
    // of building unspoilt sources.
    ASSERT_NO_FATAL_FAILURE(plant(fault.file, fault.from, fault.to));
    const Built built = build();
    // Python also exits with 1 on an uncaught exception, so the status alone does not prove a
    // refusal; the message checked next does.
    EXPECT_EQ(built.status, 1) << built.errors;
    EXPECT_NE(built.errors.find(fault.refusal), std::string::npos) << built.errors;
    EXPECT_TRUE(built.text.empty()) << "a data text was written all the same";
}

// Each `from` must stand word for word in the shipped source, and only its first occurrence is
// replaced, so editing a quoted sentence there means editing its row here too. Most rows spoil one
// name or count; TwoSpellingsListed instead adds a second, nearly equal PLACE line to the list
// itself.
const Fault kFaults[] = {
    {"PlaceMisspeltInALyric", "songs/00_wolf_hour.txt", "Smoke over Kessick, soot",
     "Smoke over Kesick, soot", "\"Kesick\" is a letter away from \"Kessick\""},
    {"SurnameMisspeltAtTheStartOfASentence", "info.txt", "Mabry Quellan's first electric",
     "Mabry Quellen's first electric", "\"Quellen\" is a letter away from \"Quellan\""},
    {"UnlistedNameInsideASentence", "releases.txt", "at the Anchor Rooms in Kessick",
     "at the Anchor Rooms in Nowhereby", "\"Nowhereby\" is no name names.txt lists"},
    {"RetiredRealName", "calendar_other.txt", "is born in Wrenlow", "is born in Ardley",
     "\"Ardley\" is a real name"},
    {"UnlistedPlaceOfALiveEvent", "calendar_live.txt", "1969-08-22 Kessick, The Mariner",
     "1969-08-22 Nowhereby, The Mariner", "\"Nowhereby\" is no place names.txt lists"},
    {"BirthplaceThatIsNoPlace", "calendar_other.txt", "is born in Marrowby", "is born in the lane",
     "born in \"the lane\", which is no listed place"},
    {"WriterMisspelt", "songs/00_wolf_hour.txt", "CREDITS Halvard/Quellan",
     "CREDITS Halvard/Quelan", "\"Quelan\" in the credits is no surname"},
    {"BandCreditWrittenAnotherWay", "songs/00_wolf_hour.txt", "CREDITS Word by Orlan",
     "CREDITS word by orlan", "write \"Word by Orlan\""},
    {"TwoSpellingsListed", "names.txt", "PLACE Marrowby\n", "PLACE Marrowby\nPLACE Marowby\n",
     "are a letter apart"},
    {"FestivalTimesMiscounted", "calendar_live.txt", "the island festival for the fourth time",
     "the island festival for the third time",
     "\"festival for the third time\": the calendar's own lines make it the fourth"},
    {"VisitsMiscounted", "calendar_live.txt", "the fourth visit to the hall",
     "the third visit to the hall",
     "\"the third visit\": the calendar's own lines make it the fourth"},
    {"NightsMiscounted", "calendar_live.txt", "the second Lamplighter night",
     "the third Lamplighter night",
     "\"the third Lamplighter night\": the calendar's own lines make it the second"},
};

// Names each case after its row, as in Cases/PlantedFault.IsRefused/WriterMisspelt, where the
// default would be a bare index.
INSTANTIATE_TEST_SUITE_P(Cases, PlantedFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
