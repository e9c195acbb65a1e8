#pragma once
// A throwaway program folder for loading data files from, with a cache folder beside it
// that does not exist until the loader makes it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "database/data_file.h"

namespace testing_support {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
  protected:
    fs::path root;
    fs::path programPath;
    fs::path cachePath;
    std::string folder;  // the program folder, ending in "/"
    std::string cache;   // the cache folder, ending in "/"

    DataFolderTest() {
        std::string name = (fs::temp_directory_path() / "tavro_data_XXXXXX").string();
        if (!::mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
        root = name;
        // Traversable by the ordinary user some tests run as.
        fs::permissions(root, fs::perms(0755));
        programPath = root / "program";
        cachePath = root / "cache" / "tavro";
        fs::create_directories(programPath);
        fs::create_directories(root / "cache");
        fs::permissions(root / "cache", fs::perms(0777));
        folder = programPath.string() + "/";
        cache = cachePath.string() + "/";
    }

    ~DataFolderTest() override {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }

    static void writeFile(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << file;
    }
    void write(const std::string& name, const std::string& bytes) {
        writeFile(programPath / name, bytes);
    }

    static std::string readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The text compressed by mscompress, the tool the build uses.
    std::string compressed(const std::string& text) {
        const fs::path plain = root / "plain.txt";
        writeFile(plain, text);
        const std::string command = "mscompress '" + plain.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::string bytes = readFile(root / "plain.txt_");
        fs::remove(plain);
        fs::remove(root / "plain.txt_");
        return bytes;
    }

    database::LoadOutcome load(const std::function<void()>& expanded = {}) {
        return database::loadDataFile(folder, cache, expanded);
    }

    // A temporary file of the loader's, in the given folder.
    static bool hasTempFile(const fs::path& where) {
        std::error_code ec;
        for (auto it = fs::directory_iterator(where, ec); !ec && it != fs::directory_iterator();
             it.increment(ec))
            if (database::isTemporaryFileName(it->path().filename().string())) return true;
        return false;
    }
    bool tempFileLeft() const { return hasTempFile(programPath) || hasTempFile(cachePath); }
};

}  // namespace testing_support
