#include <gmock/gmock.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <set>

#include "client/progress/ProgressFixture.hpp"
#include "desktop/files/FileCalls.hpp"

namespace client {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

/// At most this much per write, so that a save takes many calls and a kill can land between any two.
constexpr std::size_t CHUNK = 64;
constexpr int SAVES_PER_CHILD = 4;
constexpr int KILLS = 40;
constexpr unsigned SEED = 20261230;

/// A disk that fails in one way, chosen by the case.
class FailingCalls final : public desktop::FileCalls {
public:
    enum class Fault { FullMidWrite, FullAtOnce, ReadOnly, SyncFails, RenameFails };
    explicit FailingCalls(Fault fault) : m_fault(fault) {}

    int open(const char* path, int flags, mode_t mode) override {
        if (m_fault == Fault::ReadOnly && (flags & O_CREAT) != 0) {
            return failWith(EROFS);
        }
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int descriptor, const void* data, std::size_t size) override {
        if (m_fault == Fault::FullAtOnce) {
            return 0;
        }
        if (m_fault == Fault::FullMidWrite) {
            // A short write, then no space: the draft holds half a save.
            if (m_written > 0) {
                return failWith(ENOSPC);
            }
            m_written = size / 2;
            return FileCalls::write(descriptor, data, m_written);
        }
        return FileCalls::write(descriptor, data, size);
    }
    int fsync(int descriptor) override {
        return m_fault == Fault::SyncFails ? failWith(EIO) : FileCalls::fsync(descriptor);
    }
    int rename(const char* from, const char* to) override {
        return m_fault == Fault::RenameFails ? failWith(EIO) : FileCalls::rename(from, to);
    }

private:
    static int failWith(int error) {
        errno = error;
        return -1;
    }

    Fault m_fault;
    std::size_t m_written = 0;
};

struct SaveDiskTest : ProgressTest {
    CSaveManager& save() { return CSaveManager::getInstance(); }
    fs::path saveFolder() { return (fs::path(platform.files().documentsFolder()) / savePath()).parent_path(); }
    std::vector<std::string> leftDrafts() {
        std::vector<std::string> drafts;
        for (const auto& entry : fs::directory_iterator(saveFolder())) {
            if (entry.path().extension() == ".tmp") {
                drafts.push_back(entry.path().filename());
            }
        }
        return drafts;
    }
    /// The save the game writes with this many friends, on the virtual clock that the child shares.
    std::string saveWith(int friends) {
        CCtrlMyData::getInstance().nbFriends = friends;
        return save().createSave();
    }
};

TEST_F(SaveDiskTest, AFailingDiskKeepsThePreviousSaveAndTheGameGoesOn) {
    using Fault = FailingCalls::Fault;
    struct Case {
        const char* name;
        Fault fault;
        const char* reason;
    };
    for (const Case& c :
         {Case{"full mid-write", Fault::FullMidWrite, "No space"}, Case{"full at once", Fault::FullAtOnce, "No space"},
          Case{"read-only", Fault::ReadOnly, "Read-only"}, Case{"sync fails", Fault::SyncFails, "Input/output"},
          Case{"rename fails", Fault::RenameFails, "Input/output"}}) {
        SCOPED_TRACE(c.name);
        restart();
        CCtrlMyData::getInstance().setCurrentDay("day_1");
        save().saveDay(100, 1);
        const std::string before = saveText();
        ASSERT_THAT(before, HasSubstr("\"point\":100"));

        platform.files().useFileCalls(std::make_shared<FailingCalls>(c.fault));
        save().saveDay(200, 2);
        EXPECT_FALSE(save().saveGame()) << "a failed write is never a success";
        EXPECT_EQ(saveText(), before);
        EXPECT_THAT(leftDrafts(), ::testing::IsEmpty());
        const auto logged = takeErrors();
        ASSERT_FALSE(logged.empty());
        EXPECT_THAT(logged.front(), HasSubstr(c.reason));
        EXPECT_EQ(CCtrlMyData::getInstance().getScoreDay("day_1"), 200) << "play goes on in memory";

        platform.files().useFileCalls(std::make_shared<desktop::FileCalls>());
        EXPECT_TRUE(save().saveGame());
        restart();
        ASSERT_TRUE(save().loadSave());
        EXPECT_EQ(CCtrlMyData::getInstance().getScoreDay("day_1"), 200) << "the disk back, the next save has it all";
    }
    EXPECT_FALSE(platform.system().errors().empty()) << "the player was told";
}

} // namespace
} // namespace client
