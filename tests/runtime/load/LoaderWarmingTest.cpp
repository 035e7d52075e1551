/*
 * Checks that what a library shows is rasterised before its first frame, and let go of with its
 * sheet. The tests load libraries from scratch files, put clips on the stage, paint, and read the
 * counters of the drawing cache, where no new miss means that the frame found its pictures ready.
 * Pictures still under way are counted apart from those taken in, so the tests add warming() and
 * warmed to get a total that does not depend on timing. The later tests warm a clip ahead of its
 * use, with a hold that outlives an unload or with too little room, and count the heap trims that
 * follow unloads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desktop/ScratchFolder.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/load/Loader.hpp"
#include "runtime/paint/Painter.hpp"
#include "support/HeadlessPlatform.hpp"

namespace runtime {
namespace {

// A screen of two drawings, one of them shown in a colour of its own, and a clip that needs an argument, whose
// drawing cannot be known ahead.
constexpr const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<g id="back"><rect width="100" height="60" fill="#8FD9F5"/></g>
<g id="sign" transform="translate(50 50)"><circle r="10" fill="currentColor"/></g>
<g id="other"><rect width="10" height="10"/></g>
</svg>)svg";
constexpr const char* kLibrary = R"(<library sheet="warm.svg">
  <clip name="screen"><child use="@back"/><child use="@sign" color="#FF0000" x="20"/></clip>
  <clip name="either" params="which"><child use="@{which}"/></clip>
</library>)";

struct Warming {
    desktop::ScratchFolder assets;
    // Both entries write their file before the folder's path is taken, so the files exist by the
    // time the platform is made.
    headless::HeadlessPlatform platform{
        {(assets.write("warm.svg", kSheet), assets / ""), (assets.write("warm.clips", kLibrary), assets / "")}};
    Runtime runtime{platform};
    std::shared_ptr<Object> owner = std::make_shared<Object>();
    // The load made last. A further load overwrites it, so a test that needs an earlier one has to
    // copy it first.
    Loader::Id id = 0;

    Warming() {
        runtime.setErrorHandler([](std::string_view line) { ADD_FAILURE() << line; });
    }
    // Steps the runtime until the load answers, so some of the warming may already be taken in
    // when this returns. A failed load is reported here and gives null, which callers assert
    // against before they use the library.
    std::shared_ptr<LoadedLibrary> load(const std::string& path = "warm.clips") {
        std::optional<LoadResult> loaded;
        id = runtime.loader().load(path, LoadKind::Library, *owner, [&](const LoadResult& r) { loaded = r; });
        while (!loaded && runtime.step()) {
        }
        EXPECT_TRUE(loaded && loaded->success) << (loaded ? loaded->error : "");
        return loaded ? loaded->library : nullptr;
    }
    const DrawingCache::Counters& counters() { return runtime.painter().cache().counters(); }
};

TEST(LoaderWarming, ALibraryCompletesWithWhatItsScreensShowRasterised) {
    Warming w;
    w.platform.screen().setScale(1.5);
    // A painted frame tells the cache the screen's scale.
    w.runtime.paint();
    const auto library = w.load();
    ASSERT_TRUE(library);
    // The screen shows "back" and "sign", which makes 2. The clip "either" adds nothing, as its
    // drawing is named by its argument.
    EXPECT_EQ(w.runtime.painter().cache().warming() + w.counters().warmed, 2u)
        << "done, taken in or not yet; not what needs an argument";
    w.runtime.stage().addChild(library->create("screen"));
    w.runtime.paint();
    EXPECT_EQ(w.counters().warmed, 2u);
    EXPECT_EQ(w.counters().misses, 0u) << "the first frame found them all, at the screen's scale and colour";
}

TEST(LoaderWarming, TheShapesThatALibraryDrawsAreWarmedWithIt) {
    Warming w;
    // Without a frame before the load nothing would be warmed with the library, and the sum below
    // would be 0.
    w.runtime.paint();
    w.assets.write("panel.clips", R"(<library>
      <clip name="panel">
        <rect width="300" height="200" fill="#3A1F47"/>
        <rect left="4" top="4" width="292" height="180" fill="#FFA552"/>
        <ellipse name="dot" x="150" y="100" width="20" height="20" fill="#FFFFFF"/>
      </clip>
    </library>)");
    const auto library = w.load("panel.clips");
    ASSERT_TRUE(library);
    EXPECT_EQ(w.runtime.painter().cache().warming() + w.counters().warmed, 2u)
        << "the still rectangles as one shape, and the dot";
    w.runtime.stage().addChild(library->create("panel"));
    w.runtime.paint();
    EXPECT_EQ(w.counters().misses, 0u) << "the first frame found them drawn";
}

TEST(LoaderWarming, UnloadingTheLastLibraryOfASheetLetsGoOfItsDrawings) {
    Warming w;
    w.runtime.paint();
    auto library = w.load();
    ASSERT_TRUE(library);
    w.runtime.stage().addChild(library->create("screen"));
    w.runtime.paint();
    ASSERT_GT(w.counters().bytes, 0u);

    // The clips on the stage and the library itself go first, so that nothing in the test still
    // uses the sheet when it is unloaded.
    w.runtime.stage().removeChildren();
    library.reset();
    w.runtime.loader().unload(w.id);
    EXPECT_EQ(w.runtime.loader().sheets().size(), 0u);
    EXPECT_EQ(w.counters().entries, 0u) << "nothing drawn from a forgotten sheet stays";
    EXPECT_EQ(w.counters().bytes, 0u);

    // Loaded again, the sheet is parsed anew and drawn again.
    library = w.load();
    w.runtime.stage().addChild(library->create("screen"));
    w.runtime.paint();
    EXPECT_EQ(w.counters().entries, 2u);
}

TEST(LoaderWarming, AClipWarmedAheadIsShownWithoutRasterisingThroughAnUnloadWhileHeld) {
    Warming w;
    // A screen with a dimmer and a panel drawn by the library as well as the sheet's drawings.
    w.assets.write("ahead.clips", R"(<library sheet="warm.svg">
      <clip name="screen">
        <child use="@back"/><child use="@sign" color="#FF0000" x="20"/>
        <rect width="100" height="100" fill="#3A1F47" alpha="0.35"/>
        <rect left="20" top="20" width="60" height="40" radius="8" fill="#FFA552" alpha="1:0 5:1"/>
      </clip>
      <clip name="either" params="which"><child use="@{which}"/></clip>
    </library>)");
    // Loaded before any frame, so that nothing was warmed with it.
    auto library = w.load("ahead.clips");
    ASSERT_TRUE(library);
    w.runtime.paint();
    EXPECT_TRUE(library->shownBy("either").empty()) << "what it shows depends on its argument";
    EXPECT_TRUE(library->shownBy("missing").empty());

    // Not used again by name, but it has to live to the end of the test: it is what keeps the
    // sheet once the library is unloaded.
    const Loader::Hold hold = w.runtime.loader().warmAhead(library->shownBy("screen"));
    w.runtime.loader().unload(w.id);
    EXPECT_EQ(w.runtime.loader().sheets().size(), 1u) << "the hold keeps the sheet parsed";
    EXPECT_EQ(w.runtime.painter().cache().warming() + w.counters().warmed, 4u) << "two drawings and two shapes";
    w.runtime.stage().addChild(library->create("screen"));
    // Until the panel has faded in.
    for (int frame = 0; frame < 6; ++frame) {
        // The panel's alpha has its keys at frame 1, with 0, and at frame 5, with 1, so a single
        // step would not show the whole fade.
        ASSERT_TRUE(w.runtime.step());
    }
    // Still the 4 from before the first step: the fade changes the panel's opacity without asking
    // for another picture.
    EXPECT_EQ(w.counters().warmed, 4u);
    EXPECT_EQ(w.counters().misses, 0u) << "every frame found them all, at the screen's scale and colour";
}

TEST(LoaderWarming, AWarmAheadTurnedDownForRoomIsTriedAgainOnceAFrameHasPassed) {
    Warming w;
    w.assets.write("later.clips", R"(<library sheet="warm.svg">
      <clip name="screen"><child use="@back"/><child use="@sign" color="#FF0000" x="20"/></clip>
      <clip name="sign"><child use="@sign" color="#FF0000" x="20"/></clip>
      <clip name="next"><child use="@other"/></clip>
    </library>)");
    auto library = w.load("later.clips");
    ASSERT_TRUE(library);
    w.runtime.stage().addChild(library->create("screen"));
    w.runtime.paint();
    // What the frame showed fills the cache, and it is kept until the next frame begins.
    DrawingCache& cache = w.runtime.painter().cache();
    // Leaves 100 bytes spare, less than the 10 by 10 square of "other" takes, so warming it is
    // refused while the drawings on the screen hold the rest.
    cache.setByteBound(w.counters().bytes + 100);
    const Loader::Hold hold = w.runtime.loader().warmAhead(library->shownBy("next"));
    // The refusal shows only once the warming has been tried, some steps later. The limit on the
    // clock turns a refusal that never comes into a failure and not an endless loop.
    while (w.counters().refused == 0) {
        ASSERT_LT(w.platform.clock().now(), 1000) << "the warm ahead is turned down for want of room";
        ASSERT_TRUE(w.runtime.step());
    }
    // The screen changes: its backdrop is no longer asked for and may go.
    w.runtime.stage().removeChildren();
    // This clip shows "sign" in the same red as before, so that picture stays in use. Only "back",
    // 100 by 60 units, is freed, and that is ample for the small square.
    w.runtime.stage().addChild(library->create("sign"));
    const platform::Milliseconds changed = w.platform.clock().now();
    while (w.platform.clock().now() < changed + 100) {
        ASSERT_TRUE(w.runtime.step());
    }
    w.runtime.stage().addChild(library->create("next"));
    // Compared with a count taken here and not with 0, because the first screen was loaded before
    // any frame and so was painted without being warmed.
    const std::uint64_t misses = w.counters().misses;
    w.runtime.paint();
    EXPECT_EQ(w.counters().misses, misses) << "the next screen's drawing was warmed once a frame had passed";
}

TEST(LoaderWarming, UnloadsGiveTheHeapBackOnceTheirScreenHadTimeToGo) {
    Warming w;
    ASSERT_TRUE(w.load());
    const Loader::Id first = w.id;
    ASSERT_TRUE(w.load());
    w.runtime.loader().unload(first);
    w.runtime.loader().unload(w.id);
    HeapTrimmer& trimmer = w.runtime.loader().trimmer();
    // Waits before counting, so that a trim asked for too early would have finished and would show
    // in the count.
    trimmer.waitIdle();
    EXPECT_EQ(trimmer.trims(), 0u) << "not while the screen may still be shown";

    const platform::Milliseconds until = w.platform.clock().now() + 1000;
    w.platform.input().at(until, platform::Completion([] {}));
    while (w.platform.clock().now() < until && w.runtime.step()) {
    }
    trimmer.waitIdle();
    EXPECT_EQ(trimmer.trims(), 1u) << "one for the unloads that came together";
}

} // namespace
} // namespace runtime
