/*
 * Checks scripted input on a virtual clock that starts at 0: which events wait() returns, where it
 * leaves the clock, and when it throws. The tests script events through the fixture's references
 * and call wait() as an application loop would; kinds() turns the result into letters to compare.
 * The last test also runs the completions itself, since wait() only returns them.
 */
#include <gmock/gmock.h>

#include "support/HeadlessPlatform.hpp"

namespace headless {
namespace {

using platform::InputEvent;
using platform::KeyInput;
using platform::QuitInput;
using platform::TouchInput;

// One letter an event, so that a sequence reads at a glance.
std::string kinds(const std::vector<InputEvent>& events) {
    std::string kinds;
    for (const InputEvent& event : events) {
        // The letters follow the order of the alternatives in InputEvent, so a change of order
        // there needs the same one here.
        kinds += "TKXASRQC"[event.index()];
    }
    return kinds;
}

struct HeadlessInputTest : testing::Test {
    // Declared first because the references below are initialised from it.
    HeadlessPlatform platform;
    HeadlessInput& input = platform.input();
    HeadlessClock& clock = platform.clock();
};

TEST_F(HeadlessInputTest, WaitJumpsToTheEarliestOfTheDeadlineAndTheNextEvent) {
    input.at(1000).tap(10, 20).key(platform::key::ESCAPE);
    // Scheduled last but due first: the agenda goes by time, not by script order.
    input.at(500).text("é");

    struct Step {
        std::optional<platform::Milliseconds> deadline;
        platform::Milliseconds now;
        std::string events;
    };
    for (const Step& step : std::vector<Step>{
             {std::nullopt, 500, "X"},  // the next event comes before any deadline
             {300, 500, ""},            // a passed deadline only polls
             {800, 800, ""},            // a deadline before the next event
             {1000, 1000, "TTK"},       // both at once: the tap's begin and end, then the key, in script order
             {std::nullopt, 1000, "Q"}, // nothing left to wait for
         }) {
        SCOPED_TRACE(step.now);
        EXPECT_EQ(kinds(input.wait(step.deadline)), step.events);
        EXPECT_EQ(clock.now(), step.now);
    }
    // The last row got the idle quit, so this second idle wait in a row throws.
    EXPECT_THROW(input.wait(std::nullopt), std::logic_error) << "a loop that ignores the quit must not hang";
}

TEST_F(HeadlessInputTest, ATapIsABeginAndAnEndAtOnePoint) {
    clock.advance(200);
    input.after(50).tap(30, 40);
    input.at(0).touchMove(3, 1, 2); // the past means at once

    // The move is due at 200 and comes alone; the tap waits until 250.
    EXPECT_EQ(kinds(input.wait(std::nullopt)), "T");
    const std::vector<InputEvent> tap = input.wait(std::nullopt);
    EXPECT_EQ(clock.now(), 250);
    ASSERT_EQ(kinds(tap), "TT");
    const auto& begin = std::get<TouchInput>(tap[0]);
    const auto& end = std::get<TouchInput>(tap[1]);
    EXPECT_EQ(begin.phase, TouchInput::Phase::Begin);
    EXPECT_EQ(end.phase, TouchInput::Phase::End);
    EXPECT_EQ(std::tie(begin.id, begin.x, begin.y), std::tie(end.id, end.x, end.y));
    EXPECT_EQ(end.x, 30);

    input.touchTargetLost(3);
    EXPECT_THAT(input.lostTouches(), testing::ElementsAre(3));
}

TEST_F(HeadlessInputTest, AFrameLoopIsToldToQuitAtTheTimeLimitAndCannotRunPastIt) {
    input.setTimeLimit(100);
    int frames = 0;
    bool quit = false;
    while (!quit) {
        // Waits end at 16, 32 and so on to 96, six frames; the seventh asks for 112, is cut off at
        // 100 and gets the quit.
        for (const InputEvent& event : input.wait(clock.now() + 16)) {
            quit = quit || std::holds_alternative<QuitInput>(event);
        }
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(clock.now(), 100);
    // Asks for 116 with the limit's quit already given, so it throws instead of returning a second
    // one.
    EXPECT_THROW(input.wait(clock.now() + 16), std::logic_error);
}

TEST_F(HeadlessInputTest, ALoopThatOnlyPollsIsStopped) {
    // The deadline is the current time, so no poll makes progress; counting from 0 gives 100001
    // polls, and the last one exceeds the maximum.
    EXPECT_THROW(
        for (int poll = 0; poll <= HeadlessInput::MAX_IDLE_POLLS; ++poll) { input.wait(clock.now()); },
        std::logic_error);
}

TEST_F(HeadlessInputTest, CompletionsComeInTheOrderTheyWereDue) {
    std::vector<std::string> heard;
    platform.http().answer("https://example.org/a", {.status = 200, .body = "a", .error = {}});
    // Never served, as the scheme check comes before the lookup; its request hears an empty body.
    platform.http().answer("file:///etc/passwd", {.status = 200, .body = "secret", .error = {}});
    platform.http().setDelay(100);
    // All four requests are sent at 0 and fall due at 100. Each transfer is held in a variable,
    // since dropping it would cancel the answer.
    auto first = platform.http().send({"https://example.org/a", std::nullopt},
                                      [&](const platform::HttpResponse& answer) { heard.push_back(answer.body); });
    auto unknown = platform.http().send({"https://example.org/b", platform::FormFields{{"k", "v"}}},
                                        [&](const platform::HttpResponse& answer) {
                                            heard.push_back(std::to_string(answer.status) + " " + answer.error);
                                        });
    auto cancelled = platform.http().send({"https://example.org/a", std::nullopt},
                                          [&](const platform::HttpResponse&) { heard.push_back("cancelled"); });
    auto local = platform.http().send({"file:///etc/passwd", std::nullopt},
                                      [&](const platform::HttpResponse& answer) { heard.push_back(answer.body); });
    input.at(100).key('A');
    input.at(50).key('B');

    std::vector<InputEvent> events = input.wait(std::nullopt);
    EXPECT_EQ(kinds(events), "K");
    events = input.wait(std::nullopt);
    EXPECT_EQ(kinds(events), "CCCCK") << "due at one time: in the order they were scheduled";
    cancelled.reset(); // after wait() returned its answer, which must then stay silent
    for (const InputEvent& event : events) {
        if (const auto* completion = std::get_if<platform::Completion>(&event)) {
            (*completion)();
        }
    }
    EXPECT_THAT(heard, testing::ElementsAre("a", "0 no answer for https://example.org/b", ""));
    // The refused and the cancelled request are logged too.
    ASSERT_EQ(platform.http().requests().size(), 4);
    EXPECT_EQ(platform.http().requests()[1].form, (platform::FormFields{{"k", "v"}}));
}

} // namespace
} // namespace headless
