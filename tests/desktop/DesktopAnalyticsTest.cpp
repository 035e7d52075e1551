/*
 * Sends events through DesktopAnalytics into a scratch folder and reads the file back, one JSON
 * object per line. Events count only after start(), whose property is then written with them. The
 * fixture supplies a clock with a fixed date and a trace function that collects reported failures
 * in traces.
 */
#include "desktop/analytics/DesktopAnalytics.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "ScratchFolder.hpp"

namespace desktop {
namespace {

std::vector<nlohmann::json> lines(const std::string& path) {
    std::vector<nlohmann::json> read;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        // parse() throws on a malformed line and so fails the test. A raw line break inside a
        // label would split its object in two and show up here.
        read.push_back(nlohmann::json::parse(line));
    }
    return read;
}

/// A fixed date, so that the lines are the same on every run.
struct FixedClock final : platform::Clock {
    static constexpr std::int64_t DATE = 1767225600000;
    platform::Milliseconds now() const override { return 0; }
    std::int64_t date() const override { return DATE; }
    double random() override { return 0; }
};

struct DesktopAnalyticsTest : testing::Test {
    ScratchFolder root;
    FixedClock clock;
    std::vector<std::string> traces;
    std::function<void(std::string_view)> trace = [this](std::string_view line) { traces.emplace_back(line); };
};

TEST_F(DesktopAnalyticsTest, EventsBecomeJsonLinesOnceStarted) {
    const std::string path = root / "state/mirtel-glimba/analytics.jsonl";
    DesktopAnalytics analytics(path, DesktopAnalytics::DEFAULT_LIMIT, clock, trace);
    // Sent before start(), so it must leave no line; the count of two below depends on that.
    analytics.event("GAME", "LOST", "");
    analytics.start("property");
    analytics.screenView("home screen");
    // The quotes and the line break must be escaped on writing and come back unchanged on reading.
    analytics.event("PLAY", "STAR_1", "DAY_\"1\"\n");
    const auto read = lines(path);
    ASSERT_EQ(read.size(), 2u) << "nothing is kept before the start";
    EXPECT_EQ(read[0]["screen"], "home screen");
    EXPECT_EQ(read[1]["category"], "PLAY");
    EXPECT_EQ(read[1]["label"], "DAY_\"1\"\n");
    EXPECT_EQ(read[1]["property"], "property");
    EXPECT_EQ(read[1]["time"], FixedClock::DATE);
    EXPECT_TRUE(traces.empty());
}

TEST_F(DesktopAnalyticsTest, TheFilesStayWithinTheirBound) {
    constexpr std::uintmax_t limit = 1000;
    const std::string path = root / "analytics.jsonl";
    DesktopAnalytics analytics(path, limit, clock, trace);
    analytics.start("p");
    // 200 lines come to far more than the 2000 bytes both files may hold together, so older events
    // have to be dropped.
    for (int i = 0; i < 200; ++i) {
        analytics.event("PLAY", "START", "DAY_" + std::to_string(i));
    }
    EXPECT_LE(std::filesystem::file_size(path), limit);
    // file_size() throws if the file is missing, so this also shows that a second file was begun.
    EXPECT_LE(std::filesystem::file_size(path + ".1"), limit);
    EXPECT_EQ(lines(path).back()["label"], "DAY_199") << "the newest events are kept";
}

TEST_F(DesktopAnalyticsTest, AFileThatCannotBeWrittenIsTracedOnce) {
    // A plain file stands where the folder should be, so creating the log fails whatever rights
    // the user has.
    root.write("blocked", "a file, not a folder");
    DesktopAnalytics analytics(root / "blocked/analytics.jsonl", DesktopAnalytics::DEFAULT_LIMIT, clock, trace);
    analytics.start("p");
    analytics.event("A", "B", "C");
    analytics.event("A", "B", "C");
    EXPECT_EQ(traces.size(), 1u);
}

} // namespace
} // namespace desktop
