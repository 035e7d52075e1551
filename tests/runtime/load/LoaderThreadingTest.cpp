/*
 * Checks that libraries are read away from the thread that runs frames, that a dropped load leaves
 * nothing behind, and that jobs and sheets are shared properly between threads. The loader tests
 * run a whole runtime over scratch files, seen through a gate that keeps one file back. They start
 * a load, step the runtime while the read is stuck, open the gate, and step on until the callback
 * fills an optional. The last two tests use the loading thread and the sheet cache directly,
 * without a runtime.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "desktop/ScratchFolder.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/load/LoadThread.hpp"
#include "runtime/load/Loader.hpp"
#include "support/HeadlessPlatform.hpp"
#include "support/WallClockPlatform.hpp"

namespace runtime {
namespace {

constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<g id="back"><rect width="100" height="60" fill="#8FD9F5"/></g>
</svg>)svg";
constexpr const char* kLibrary =
    R"(<library sheet="slow.svg"><clip name="screen"><child use="@back"/></clip></library>)";
constexpr const char* kOther = R"(<library sheet="slow.svg"><clip name="other"><child use="@back"/></clip></library>)";

/// The assets, read through a gate that holds "slow.clips" back until the test opens it, and that records which
/// threads read. Made on the main thread.
class GatedFiles final : public platform::Files {
public:
    explicit GatedFiles(platform::Files& files) : m_files(files), m_open(m_gate.get_future().share()) {}

    std::string readAsset(std::string_view path) const override {
        if (path == "slow.clips") {
            // Waiting here on the main thread would hang the test rather than fail it.
            if (std::this_thread::get_id() == m_main) {
                throw platform::FileError("slow.clips: read on the main thread");
            }
            m_open.wait();
        }
        // Taken only after the wait at the gate, so a read that is held back does not block
        // readers() or the reads of other files. It also covers the read below, so these reach the
        // wrapped files one at a time.
        const std::scoped_lock hold(m_lock);
        m_readers.insert(std::this_thread::get_id());
        return m_files.readAsset(path);
    }
    std::string locateAsset(std::string_view path) const override { return m_files.locateAsset(path); }
    std::optional<std::string> readDocument(std::string_view path) const override { return m_files.readDocument(path); }
    void writeDocument(std::string_view path, std::string_view content) override {
        m_files.writeDocument(path, content);
    }
    void offerToSave(std::string_view name, std::string_view content) override { m_files.offerToSave(name, content); }

    void open() {
        // A promise throws when its value is set twice, and the gate is opened again by the
        // destructor of Gated after a test has opened it.
        if (!m_opened) {
            m_opened = true;
            m_gate.set_value();
        }
    }
    std::set<std::thread::id> readers() const {
        const std::scoped_lock hold(m_lock);
        return m_readers;
    }

private:
    platform::Files& m_files;
    std::thread::id m_main = std::this_thread::get_id();
    // Must stay above m_open: members are initialised in the order they are declared, and m_open
    // takes its future from this promise.
    std::promise<void> m_gate;
    bool m_opened = false;
    // Shared, so that it can be waited on more than once; after the gate has opened, each later
    // wait returns at once.
    std::shared_future<void> m_open;
    mutable std::mutex m_lock;
    mutable std::set<std::thread::id> m_readers;
};

/// The platform reading through the gate, as the runtime must find it when it is made.
platform::Platform& throughGate(headless::WallClockPlatform& platform, GatedFiles& files) {
    platform.useFiles(files);
    return platform;
}

struct Gated {
    desktop::ScratchFolder assets;
    // The comma operators write the three files first and then yield the folder's path. This
    // relies on assets being declared above, which also makes the folder outlive the platform and
    // the runtime.
    headless::WallClockPlatform platform{{(assets.write("slow.svg", kSheet), assets.write("slow.clips", kLibrary),
                                           assets.write("other.clips", kOther), assets / "")}};
    GatedFiles files{platform.headless().files()};
    // Declared after files, because throughGate hands the gate to the platform while the argument
    // of this constructor is evaluated. Being last of the three, the runtime is also destroyed
    // before the gate it reads through.
    Runtime runtime{throughGate(platform, files)};
    std::shared_ptr<Object> owner = std::make_shared<Object>();

    Gated() {
        runtime.setErrorHandler([](std::string_view line) { ADD_FAILURE() << line; });
    }
    // The loading thread finishes its read before the runtime goes.
    ~Gated() { files.open(); }
    // The callback writes through the reference, so the answer must stay alive for as long as the
    // runtime is stepped. It is empty until the load answers, whether with success or failure.
    Loader::Id load(const std::string& url, std::optional<LoadResult>& answer) {
        return runtime.loader().load(url, LoadKind::Library, *owner, [&answer](const LoadResult& r) { answer = r; });
    }
    ClassDomain& domain() { return runtime.loader().domains().domain("current_domain"); }
};

// Frames go on while a library is read and parsed, and nothing of it is read on the thread that runs them.
TEST(LoaderThreading, OnARealClockTheLoopGoesOnWhileALibraryLoads) {
    Gated g;
    std::optional<LoadResult> answer;
    g.load("slow", answer);
    // The gate is still shut, so a step that waited for the read would hang here.
    for (int step = 0; step < 20; ++step) {
        ASSERT_TRUE(g.runtime.step());
    }
    EXPECT_FALSE(answer) << "the file is still held back";
    EXPECT_EQ(g.domain().libraryCount(), 0u) << "a library joins its domain as its load is taken in";

    g.files.open();
    // A step that returns false also ends the loop, so the assertion below has to check that an
    // answer came at all.
    while (!answer && g.runtime.step()) {
    }
    ASSERT_TRUE(answer && answer->success) << (answer ? answer->error : "");
    EXPECT_EQ(g.domain().libraryCount(), 1u);
    EXPECT_TRUE(g.domain().create("screen"));
    EXPECT_FALSE(g.files.readers().contains(std::this_thread::get_id()));
}

// Loads are read in order, so the second one's answer means the first was read and then dropped.
TEST(LoaderThreading, ALoadCancelledWhileItIsReadNeverAnswersNorJoinsItsDomain) {
    for (const bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unloaded" : "cancelled");
        // Each round needs its own fixture: the gate opens only once, and the count of 1 below
        // expects a domain that starts empty.
        Gated g;
        std::optional<LoadResult> slow;
        std::optional<LoadResult> other;
        const Loader::Id id = g.load("slow", slow);
        g.runtime.step();
        unload ? g.runtime.loader().unload(id) : g.runtime.loader().cancel(id);
        g.load("other", other);
        g.files.open();
        while (!other && g.runtime.step()) {
        }
        ASSERT_TRUE(other && other->success);
        EXPECT_FALSE(slow);
        EXPECT_EQ(g.domain().libraryCount(), 1u);
        EXPECT_FALSE(g.domain().hasDefinition("screen"));
    }
}

TEST(LoadThread, RunsJobsInOrderAwayFromTheCallerAndHandsBackWhatTheyThrow) {
    LoadThread thread;
    std::vector<int> order;
    std::vector<std::future<std::thread::id>> ran;
    for (int i = 0; i < 3; ++i) {
        ran.push_back(thread.run([&order, i] {
            order.push_back(i);
            return std::this_thread::get_id();
        }));
    }
    auto failed = thread.run([]() -> int { throw std::runtime_error("unreadable"); });
    // The future keeps what the job threw and throws it again here, on the caller's thread.
    EXPECT_THROW(failed.get(), std::runtime_error);
    for (auto& each : ran) {
        EXPECT_NE(each.get(), std::this_thread::get_id());
    }
    // Read without a lock: each get() above returned after its job had pushed its number, and that
    // orders the writes before this read.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(SheetCache, ThreadsAskingForOneSheetShareOneParse) {
    desktop::ScratchFolder assets;
    headless::HeadlessPlatform platform{{(assets.write("slow.svg", kSheet), assets / "")}};
    SheetCache sheets(platform.files());
    LoadThread thread;
    auto away = thread.run([&sheets] { return sheets.sheet("slow.svg"); });
    // Either thread may ask first. The same sheet and a cache size of 1 are expected both ways.
    const auto here = sheets.sheet("slow.svg");
    EXPECT_EQ(away.get(), here);
    EXPECT_EQ(sheets.size(), 1u);
}

} // namespace
} // namespace runtime
