/*
 * Checks that a save on disk is replaced whole or not at all. Both tests swap the platform's file
 * calls for a subclass of FileCalls: one stops a forked child at a chosen call so that the parent
 * can kill it there, the other makes one kind of call fail. Afterwards the save text is compared
 * with the known texts, restart() drops the state in memory, and loading and saving again must
 * work without leaving a draft behind.
 */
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
// A fixed seed makes each run with the same standard library stop at the same calls, so a failure
// can be repeated.
constexpr unsigned SEED = 20261230;

/// Counts the calls that replace a file; at the chosen one it tells the parent which save is under way, through a
/// pipe, and waits there to be killed.
class StoppingCalls final : public desktop::FileCalls {
public:
    // Keeps a reference to the caller's save counter, not a copy, so the number sent is the one
    // current at the stop. The counter must outlive this object.
    StoppingCalls(int stopAt, int pipe, const int& save) : m_stopAt(stopAt), m_pipe(pipe), m_save(save) {}

    int open(const char* path, int flags, mode_t mode) override {
        reached();
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int descriptor, const void* data, std::size_t size) override {
        reached();
        // Returns a short count for anything over 64 bytes, so the caller has to loop: 150 bytes
        // take three writes of 64, 64 and 22.
        return FileCalls::write(descriptor, data, std::min(size, CHUNK));
    }
    int fsync(int descriptor) override {
        reached();
        return FileCalls::fsync(descriptor);
    }
    int rename(const char* from, const char* to) override {
        reached();
        return FileCalls::rename(from, to);
    }

private:
    // Runs ahead of the real call, so stopping at call n leaves n - 1 calls done and the nth not
    // begun.
    void reached() {
        if (++m_calls != m_stopAt) {
            return;
        }
        // Uses the system's write directly, so the report is neither counted nor cut into chunks.
        if (::write(m_pipe, &m_save, sizeof m_save) != static_cast<ssize_t>(sizeof m_save)) {
            ::_exit(2);
        }
        // pause() returns after a handled signal, so the loop holds the process in place until it
        // is killed.
        for (;;) {
            ::pause();
        }
    }

    int m_calls = 0;
    int m_stopAt;
    int m_pipe;
    const int& m_save;
};

/// A disk that fails in one way, chosen by the case.
class FailingCalls final : public desktop::FileCalls {
public:
    enum class Fault { FullMidWrite, FullAtOnce, ReadOnly, SyncFails, RenameFails };
    explicit FailingCalls(Fault fault) : m_fault(fault) {}

    int open(const char* path, int flags, mode_t mode) override {
        // Only an open that may create a file fails; plain reading still works, as on a real
        // read-only disk.
        if (m_fault == Fault::ReadOnly && (flags & O_CREAT) != 0) {
            return failWith(EROFS);
        }
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int descriptor, const void* data, std::size_t size) override {
        if (m_fault == Fault::FullAtOnce) {
            // Reports no progress without setting an error, a case the caller must treat as a
            // failure or it would loop for ever.
            return 0;
        }
        if (m_fault == Fault::FullMidWrite) {
            // A short write, then no space: the draft holds half a save.
            if (m_written > 0) {
                return failWith(ENOSPC);
            }
            // A 300-byte write stores 150 bytes, and the next call fails. The count is never
            // reset, so later saves through this object fail at their first write.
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

TEST_F(SaveDiskTest, AKillAtAnyCallLeavesTheOldSaveOrTheNewWhole) {
    // texts[n] is the complete save with n friends, so a friend count names a save and an index
    // gives its exact text.
    std::vector<std::string> texts;
    for (int friends = 0; friends <= SAVES_PER_CHILD; ++friends) {
        texts.push_back(saveWith(friends));
    }
    // A save takes an open, its writes, a sync, a rename, then the folder's open and sync; the log's write follows.
    const int callsPerSave = 2 * (3 + static_cast<int>(texts.back().size() / CHUNK + 1) + 2);
    std::mt19937 draw(SEED);
    // For a 300-byte save the estimate is 2 * (3 + 5 + 2) = 20 calls, so stops are drawn from 1 to
    // 60. The child makes four saves, one more than the range covers, which leaves room for the
    // estimate to be too high.
    std::uniform_int_distribution<int> stopAt(1, callsPerSave * (SAVES_PER_CHILD - 1));
    std::set<int> savesHit;

    for (int kill = 0; kill < KILLS; ++kill) {
        restart();
        // Puts the save with no friends on disk, the old state for a kill during the child's first
        // save.
        ASSERT_TRUE(save().saveGame());
        ASSERT_EQ(saveText(), texts[0]);
        const int target = stopAt(draw);
        SCOPED_TRACE("stopped at call " + std::to_string(target));

        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            int current = 0;
            // Installed after the fork, so only the child is stopped and the parent's own file
            // calls stay ordinary.
            platform.files().useFileCalls(std::make_shared<StoppingCalls>(target, pipe[1], current));
            for (current = 1; current <= SAVES_PER_CHILD; ++current) {
                CCtrlMyData::getInstance().nbFriends = current;
                save().saveGame();
            }
            ::_exit(1);
        }
        ::close(pipe[1]);
        int underWay = -1;
        // Blocks until the child reports or exits. The parent has closed its own write end, so a
        // child that exits without a report gives end of file here instead of a wait without end.
        const bool stopped = ::read(pipe[0], &underWay, sizeof underWay) == static_cast<ssize_t>(sizeof underWay);
        ::close(pipe[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(stopped) << "the child saved everything without reaching the call";
        ASSERT_GE(underWay, 1);
        savesHit.insert(underWay);

        // Read only after waitpid, when the child is gone and can no longer change the file.
        const std::string onDisk = saveText();
        // With save 3 under way the disk must hold exactly texts[2] or texts[3]; a mix or a cut
        // text matches neither.
        EXPECT_TRUE(onDisk == texts[static_cast<std::size_t>(underWay - 1)] ||
                    onDisk == texts[static_cast<std::size_t>(underWay)])
            << "save " << underWay << " under way left: " << onDisk;
        restart();
        ASSERT_TRUE(save().loadSave());
        EXPECT_THAT(CCtrlMyData::getInstance().nbFriends, ::testing::AnyOf(underWay - 1, underWay));
        ASSERT_TRUE(save().saveGame());
        EXPECT_THAT(leftDrafts(), ::testing::IsEmpty()) << "the next save removes what the kill left";
    }
    EXPECT_GE(savesHit.size(), 2u) << "the kills landed in more than one save";
}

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
        // The previous case left 200 points on disk, but the restart loaded nothing, so this
        // writes a fresh save with 100.
        save().saveDay(100, 1);
        const std::string before = saveText();
        ASSERT_THAT(before, HasSubstr("\"point\":100"));

        platform.files().useFileCalls(std::make_shared<FailingCalls>(c.fault));
        // The write fails but the 200 points stay in memory, which the later checks and the final
        // save rely on.
        save().saveDay(200, 2);
        EXPECT_FALSE(save().saveGame()) << "a failed write is never a success";
        EXPECT_EQ(saveText(), before);
        EXPECT_THAT(leftDrafts(), ::testing::IsEmpty());
        const auto logged = takeErrors();
        ASSERT_FALSE(logged.empty());
        EXPECT_THAT(logged.front(), HasSubstr(c.reason));
        EXPECT_EQ(CCtrlMyData::getInstance().getScoreDay("day_1"), 200) << "play goes on in memory";

        // Restores the ordinary file calls, so the save held in memory can reach the disk and the
        // next case starts with a working one.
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
