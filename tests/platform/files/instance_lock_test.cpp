#include "platform/files/instance_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using State = platform::InstanceLock::State;

struct LockCase {
    const char* name;
    void (*prepare)(const fs::path& lock);  // what stands in the lock file's place
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class InstanceLockFile : public testing::TestWithParam<LockCase> {
  protected:
    fs::path folder =
        fs::temp_directory_path() / ("tavro_lock_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path lock = folder / "tavro.lock";

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

// Whatever stands in the lock file's place, one copy holds the lock and the next is told
// so, until the first lets go.
TEST_P(InstanceLockFile, OneCopyHoldsItWhateverStandsInTheFilesPlace) {
    ASSERT_NO_FATAL_FAILURE(GetParam().prepare(lock));
    {
        const platform::InstanceLock first(lock.string());
        EXPECT_EQ(first.state(), State::Held);
        EXPECT_EQ(platform::InstanceLock(lock.string()).state(), State::HeldElsewhere);
    }
    EXPECT_EQ(platform::InstanceLock(lock.string()).state(), State::Held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstanceLockFile,
    testing::Values(
        LockCase{"NoFileYet", [](const fs::path&) {}},
        LockCase{"ALeftoverFile", [](const fs::path& lock) { std::ofstream(lock) << "4242\n"; }},
        LockCase{"AFolder", [](const fs::path& lock) { fs::create_directory(lock); }},
        LockCase{"ALinkLoop",
                 [](const fs::path& lock) { fs::create_symlink(lock.filename(), lock); }},
        LockCase{"ALinkIntoAMissingFolder",
                 [](const fs::path& lock) {
                     fs::create_symlink(lock.parent_path() / "gone" / "tavro.lock", lock);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain file where the settings folder should be: there is nothing to lock, and the
// program is left to run.
TEST(InstanceLock, IsUnavailableWithoutAFolder) {
    const fs::path blocker =
        fs::temp_directory_path() / ("tavro_lock_blocker_" + std::to_string(::getpid()));
    std::ofstream(blocker) << "";
    EXPECT_EQ(platform::InstanceLock((blocker / "tavro.lock").string()).state(),
              State::Unavailable);
    fs::remove(blocker);
}

}  // namespace
