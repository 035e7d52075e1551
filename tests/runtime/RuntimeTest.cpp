/*
 * Drives a complete headless runtime and checks what comes out of it: load results, screen pixels,
 * painted frame counts and reported errors. A test first queues input, canned HTTP answers or
 * display objects, then steps time with runFor or runUntil, and only then looks at the outcome.
 * Loads, touches and painting all take effect while time is being stepped, so a check made before
 * stepping would see the old state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/load/Loader.hpp"
#include "runtime/paint/Painter.hpp"
#include "runtime/raster/Picture.hpp"
#include "support/Stepping.hpp"

namespace runtime {
namespace {

struct RuntimeTest : ::testing::Test, headless::Stepping {
    // Held by the fixture for the whole test, because a listener stops being called once its owner
    // is gone.
    std::shared_ptr<Object> owner = std::make_shared<Object>();

    // Turns the callback style of the loader into a plain call by stepping the runtime until the
    // callback has stored its result. If no answer comes, the expectation fails and a default
    // LoadResult is returned, so callers still get a value they can inspect.
    LoadResult load(const std::string& url, LoadKind kind) {
        std::optional<LoadResult> result;
        runtime.loader().load(url, kind, *owner, [&](const LoadResult& done) { result = done; });
        EXPECT_FALSE(result) << "a load answers later, never from inside load()";
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        return result.value_or(LoadResult{});
    }
    // Takes a new snapshot on each call, so it shows the screen as last stepped. Pixels read as
    // alpha, red, green, blue from the high byte down: opaque black is 0xFF000000.
    std::uint32_t pixelAt(int x, int y) { return platform.screen().snapshot().pixel(x, y); }
};

TEST_F(RuntimeTest, ALibraryButtonShowsAndAnswersATap) {
    // The name has a query and no file extension, and the library must still be found.
    const LoadResult widgets = load("art/widgets?3", LoadKind::Library);
    ASSERT_TRUE(widgets.success) << widgets.error;
    auto& domain = runtime.loader().domains().domain("current_domain");
    // The cast gives null if the library made something other than a button, and the assertion
    // below then ends the test before it is used.
    auto button = std::dynamic_pointer_cast<SimpleButton>(domain.create("wide_button"));
    ASSERT_TRUE(button);
    button->setX(700);
    button->setY(400);
    runtime.stage().addChild(button);
    int taps = 0;
    button->addEventListener(TouchEvent::TOUCH_TAP, *owner, [&](Event&) { ++taps; });

    runFor(100);
    // Taken while the button is up, as the reference for the pressed and released states below.
    const std::uint32_t teal = pixelAt(700, 400);
    EXPECT_EQ(teal >> 24, 0xFFu) << "the plate is opaque";
    EXPECT_EQ(pixelAt(100, 100), 0xFF000000u) << "the background";

    // The delay of 10 falls well within the 100 stepped next, so the press is delivered and
    // painted before the pixel is read.
    platform.input().after(10).touchBegin(1, 700, 400);
    runFor(100);
    EXPECT_NE(pixelAt(700, 398), teal) << "the down state is darker and lower";
    // Same finger and same place as the press, which is what makes the pair count as one tap.
    platform.input().after(10).touchEnd(1, 700, 400);
    runFor(100);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(pixelAt(700, 400), teal);
}

TEST_F(RuntimeTest, LoadsFailWithTheFileNamedAndPathsStayInTheAssets) {
    // Climbing out of the assets, absolute paths and file addresses must end like a missing file:
    // as a failed result with a message, not as an exception.
    for (const char* url :
         {"../CMakeLists.txt", "/etc/passwd", "file:///etc/passwd", "art/missing.clips", "art/sets/street.svg"}) {
        const LoadResult result = load(url, LoadKind::Library);
        EXPECT_FALSE(result.success) << url;
        EXPECT_FALSE(result.error.empty()) << url;
    }
    const LoadResult text = load("art/sets.clips?v=2", LoadKind::Text);
    ASSERT_TRUE(text.success) << text.error;
    EXPECT_NE(text.bytes->find("set_street"), std::string::npos);
}

TEST_F(RuntimeTest, TextsAndPicturesComeOverHttpAndFailuresSayWhy) {
    Image red(3, 2);
    red.fill(0xFFFF0000);
    // The folder may not exist yet, and the picture is written into it next.
    std::filesystem::create_directories(platform.files().documentsFolder());
    const std::string png = platform.files().documentsFolder() + "/red.png";
    writePng(red, png);
    std::ifstream file(png, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Answers are registered under the full address, query included, and hold the status, the body
    // and the error text.
    platform.http().answer("https://example.test/red.png?v=1", {200, bytes, ""});
    platform.http().answer("https://example.test/hello.txt", {200, "bonjour", ""});
    platform.http().answer("https://example.test/gone.txt", {404, "", "HTTP 404"});

    const LoadResult picture = load("https://example.test/red.png?v=1", LoadKind::Picture);
    ASSERT_TRUE(picture.success) << picture.error;
    EXPECT_EQ(picture.picture->width(), 3);
    // The last pixel of a 3 by 2 picture, so a wrong size or row order of reading would show here.
    EXPECT_EQ(picture.picture->getPixel32(2, 1), 0xFFFF0000u);
    const LoadResult text = load("https://example.test/hello.txt", LoadKind::Text);
    ASSERT_TRUE(text.success) << text.error;
    EXPECT_EQ(*text.bytes, "bonjour");
    const LoadResult gone = load("https://example.test/gone.txt", LoadKind::Text);
    EXPECT_FALSE(gone.success);
    EXPECT_NE(gone.error.find("404"), std::string::npos);
    // The request itself succeeds with status 200; the load fails because the body "bonjour" is
    // not a picture, and the message has to name the address.
    const LoadResult notAPicture = load("https://example.test/hello.txt", LoadKind::Picture);
    EXPECT_FALSE(notAPicture.success);
    EXPECT_NE(notAPicture.error.find("hello.txt"), std::string::npos) << notAPicture.error;
}

TEST_F(RuntimeTest, AFrameWhereNothingChangesPaintsNothing) {
    auto field = std::make_shared<TextField>();
    field->setWidth(600);
    field->setHeight(200);
    field->setStyle(TextStyle{.size = 40, .color = 0xFFFFFF, .wrap = true});
    field->setText("Touche pour sauter, et évite les cônes !");
    runtime.stage().addChild(field);
    runFor(100);
    EXPECT_GT(field->numLines(), 1);
    // Both counts are taken after the field's first paint, so what follows measures only an idle
    // second.
    const auto painted = platform.screen().presented().size();
    const auto frames = runtime.painter().counters().frames;
    runFor(1000);
    EXPECT_EQ(runtime.painter().counters().frames, frames) << "nothing changed, nothing painted";
    EXPECT_GT(platform.screen().presented().size(), painted) << "each frame still presents, with no part";
    field->setX(10);
    runFor(100);
    // A single move costs exactly one painted frame, although time runs on for 100.
    EXPECT_EQ(runtime.painter().counters().frames, frames + 1);
}

TEST_F(RuntimeTest, AnErrorInOneEventIsCaughtAndTheLoopGoesOn) {
    std::vector<std::string> errors;
    // Copies each line into a string, so the list does not depend on how long the caller's text
    // lives.
    runtime.setErrorHandler([&](std::string_view line) { errors.emplace_back(line); });
    runtime.stage().addEventListener(TouchEvent::TOUCH_BEGIN, *owner, [](Event&) { throw std::runtime_error("boom"); });
    int ended = 0;
    // The tap sends a begin, whose listener throws, and then an end. Counting the end shows that
    // the events after the error are still delivered.
    runtime.stage().addEventListener(TouchEvent::TOUCH_END, *owner, [&](Event&) { ++ended; });
    platform.input().after(10).tap(5, 5);
    runFor(100);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(ended, 1);
}

} // namespace
} // namespace runtime
