/*
 * Tries the services of a headless device: clock, screen, sensors, files and system log. Each test
 * builds its own objects, sets a service up through its scripting methods, then uses it as an
 * application would and compares what came back or was recorded. No test waits on real time, as
 * the clock moves only when told to or through wait().
 */
#include <cairo.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "support/HeadlessPlatform.hpp"

namespace headless {
namespace {

using testing::ElementsAre;

TEST(HeadlessPlatform, ChanceAndDateAreTheSameOnEveryRun) {
    HeadlessPlatform first;
    HeadlessPlatform second;
    std::vector<double> drawn;
    for (int i = 0; i < 1000; ++i) {
        drawn.push_back(first.clock().random());
        // Both devices start from the same default seed, so the draws agree one by one.
        ASSERT_EQ(drawn.back(), second.clock().random());
        ASSERT_GE(drawn.back(), 0);
        ASSERT_LT(drawn.back(), 1);
    }
    second.clock().setSeed(7);
    EXPECT_NE(second.clock().random(), first.clock().random());

    first.clock().setEpoch(1'000'000);
    first.clock().advance(1500.7);
    // 1'000'000 + 1500.7 is 1'001'500.7: the date drops the fraction, where rounding would give
    // 1'001'501.
    EXPECT_EQ(first.clock().date(), 1'001'500);
    EXPECT_THROW(first.clock().advanceTo(1000), std::logic_error);
}

TEST(HeadlessPlatform, TheScreenKeepsItsPixelsAndRecordsWhatWasPresented) {
    HeadlessPlatform device;
    HeadlessScreen& screen = device.screen();
    EXPECT_EQ(screen.size(), (platform::Size{1400, 768}));
    EXPECT_THROW(screen.present({}), std::logic_error) << "a present() needs its canvas()";

    screen.setScale(0.5);
    platform::Canvas canvas = screen.canvas();
    EXPECT_EQ(canvas.size, (platform::Size{700, 384}));
    EXPECT_TRUE(canvas.blank);
    // The stride counts pixels, not bytes: this is x 2, y 3, the one pixel covered by the rect
    // below.
    canvas.pixels[3 * canvas.stride + 2] = 0xFF336699;
    const platform::PixelRect changed{2, 3, 1, 1};
    screen.present({&changed, 1});
    // This canvas() also permits the empty present() that follows; without it that call would
    // throw.
    EXPECT_FALSE(screen.canvas().blank);
    screen.present({});

    EXPECT_EQ(screen.snapshot().pixel(2, 3), 0xFF336699);
    // The refused present() at the start left no entry.
    ASSERT_EQ(screen.presented().size(), 2);
    EXPECT_EQ(screen.presented()[0][0].y, 3);
    EXPECT_TRUE(screen.presented()[1].empty());

    // Next to the documents folder, not in it, so the test removes the file itself.
    const std::string png = device.files().documentsFolder() + ".png";
    screen.writePng(png);
    cairo_surface_t* read = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(read), 700);
    cairo_surface_destroy(read);
    std::filesystem::remove(png);

    screen.setSize({1024, 768});
    screen.setFullScreen(true);
    // All were posted without the clock moving, so one wait() returns the three; the repaint comes
    // from setScale().
    const auto told = device.input().wait(std::nullopt);
    EXPECT_EQ(told.size(), 3) << "repaint, then two screen changes";
    EXPECT_TRUE(screen.canvas().blank);
}

TEST(HeadlessPlatform, SensorsReadWhatWasScriptedForTheVirtualTime) {
    HeadlessPlatform device;
    EXPECT_FALSE(device.microphone().open()) << "unavailable by default";
    EXPECT_FALSE(device.tilt().open());

    device.microphone().setAvailable(true);
    // The entries need not be in time order. Each level holds until the next one starts: 5 up to
    // 999, 80 from 1000 to 1499, 0 from 1500.
    device.microphone().setLevels(Timed<double>({{1000, 80}, {0, 5}, {1500, 0}}));
    device.tilt().setSupported(true);
    device.tilt().setReadings(Timed<platform::Acceleration>({{200, {0.5, 0, -1}}}));
    auto recording = device.microphone().open();
    auto sensor = device.tilt().open();
    EXPECT_EQ(device.microphone().openRecordings(), 1);
    EXPECT_EQ(device.tilt().openSensors(), 1);

    std::vector<double> levels;
    std::vector<double> tilts;
    for (const platform::Milliseconds at : {0, 999, 1000, 1499, 1500}) {
        device.clock().advanceTo(at);
        levels.push_back(recording->activityLevel());
        tilts.push_back(sensor->read().x);
    }
    EXPECT_THAT(levels, ElementsAre(5, 5, 80, 80, 0));
    // The only reading starts at 200, so the sensor gives 0 before it and 0.5 afterwards.
    EXPECT_THAT(tilts, ElementsAre(0, 0.5, 0.5, 0.5, 0.5));
    recording.reset();
    sensor.reset();
    EXPECT_EQ(device.microphone().openRecordings(), 0);
    EXPECT_EQ(device.tilt().openSensors(), 0);
}

TEST(HeadlessPlatform, FilesReadTheShippedAssetsAndKeepDocumentsApart) {
    std::string documents;
    {
        // The inner scope ends the device's life, so that the check after it can see the folder
        // gone.
        HeadlessPlatform device;
        EXPECT_THAT(device.files().readAsset("art/widgets.clips"), testing::HasSubstr("<library"));
        EXPECT_EQ(device.files().readDocument("save.json"), std::nullopt) << "a fresh folder for each test";
        device.files().writeDocument("game/save.json", "{}");
        device.files().offerToSave("trophies.txt", "all");
        // An offered file can be read back as a document.
        EXPECT_EQ(device.files().readDocument("trophies.txt"), "all");
        ASSERT_EQ(device.files().offers().size(), 1);
        EXPECT_EQ(device.files().offers()[0].name, "trophies.txt");
        documents = device.files().documentsFolder();
        EXPECT_TRUE(std::filesystem::exists(documents + "/game/save.json"));
    }
    EXPECT_FALSE(std::filesystem::exists(documents));
}

TEST(HeadlessPlatform, TheSystemRecordsWhatTheApplicationAsks) {
    HeadlessSystem system;
    EXPECT_EQ(system.locale(), "fr_FR");
    EXPECT_TRUE(system.openPage("https://example.org"));
    system.setPagesOpen(false);
    // A page that fails to open is still recorded, as pages() shows below.
    EXPECT_FALSE(system.openPage("help/index.html"));
    system.trace("loaded");
    system.reportError("missing clip");
    EXPECT_THAT(system.pages(), ElementsAre("https://example.org", "help/index.html"));
    EXPECT_THAT(system.traces(), ElementsAre("loaded"));
    EXPECT_THAT(system.errors(), ElementsAre("missing clip"));
}

} // namespace
} // namespace headless
