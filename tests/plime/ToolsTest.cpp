/*
 * Exercises the small helpers: random draws, rounding, record lookup, clearing of display trees,
 * filters and file storage. The random tests rely on fixed seeds, or on ranges so narrow that one
 * result is possible, so they don't depend on chance. The display tests build small trees and look
 * at what the helpers leave in them. The file test writes through CSave and reads the same path
 * through the platform as well, so an error made alike in saving and loading would still show.
 */
#include <gtest/gtest.h>

#include "PlimeFixture.hpp"
#include "plime/tools/CFilters.hpp"
#include "plime/tools/CRandom.hpp"
#include "plime/tools/CRandomVector.hpp"
#include "plime/tools/CSave.hpp"
#include "plime/tools/CTools.hpp"
#include "plime/tools/IDisposable.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Sprite.hpp"
#include "support/Stepping.hpp"

namespace plime {
namespace {

struct ToolsTest : PlimeTest {
    headless::Stepping run;
};

TEST_F(ToolsTest, SeededGeneratorRepeatsItsSequence) {
    // A fresh generator acts as if seeded with 1: 1 * 9301 + 49297 = 58598, which is divided by
    // 233280. That remainder is the seed of the next draw and leads to 127215.
    CRandom random;
    EXPECT_DOUBLE_EQ(random.rand(), 58598.0 / 233280);
    EXPECT_DOUBLE_EQ(random.rand(), 127215.0 / 233280);
    EXPECT_DOUBLE_EQ(random.rand(), 79852.0 / 233280);
    // Seeds wrap at 2^32, so 2^32 + 7 is kept as 7.
    random.setSeed(4294967296.0 + 7);
    EXPECT_EQ(random.seed(), 7U);
    random.setSeed(4294967295.0); // the largest seed needs the product's 46 bits
    const double drawn = random.rand();
    EXPECT_DOUBLE_EQ(drawn, static_cast<double>((4294967295ULL * 9301 + 49297) % 233280) / 233280);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(random.randInt(3, 3), 3);
        EXPECT_EQ(CTools::randomInt(3, 3), 3);
        // The upper bound is left out, so 0 to 1 can only give 0, though equal bounds give that
        // bound. Fractions are cut from the bounds before the draw: 0.9 and 1.9 act as 0 and 1.
        EXPECT_EQ(CTools::randomInt(0, 1), 0);
        EXPECT_EQ(CTools::randomInt(0.9, 1.9), 0);
        EXPECT_DOUBLE_EQ(CTools::getRandValue(2.5, 1.5), 1.5);
        const int sign = CTools::randomSortFunction();
        EXPECT_TRUE(sign == -1 || sign == 1);
    }
}

TEST_F(ToolsTest, DrawWithoutRepetitionPassesTakenTurnsOn) {
    CRandomVector vector(4, 1);
    // Seed 1 draws 0 first, and a drawn index gives its turn to the next free one.
    std::vector<int> order;
    // -1 says that no index is left and is what ends the loop.
    for (int drawn = vector.rand(); drawn != -1; drawn = vector.rand()) {
        order.push_back(drawn);
    }
    ASSERT_EQ(order.size(), 4U);
    // This form of is_permutation takes the second list's length from the first, so the size has
    // to be checked before it.
    EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), std::vector<int>{0, 1, 2, 3}.begin()));
    CRandomVector again(4, 1);
    for (const int expected : order) {
        EXPECT_EQ(again.rand(), expected);
    }
    EXPECT_EQ(CRandomVector(0).rand(), -1);

    CRandomVector taken(4, 1);
    for (const int index : {0, 1, 3}) {
        // Marks an index as taken without drawing it. With 0, 1 and 3 gone, 2 is the only draw
        // left whatever the seed.
        taken.changeBooleanInVector(index);
    }
    EXPECT_EQ(taken.rand(), 2);
    EXPECT_EQ(taken.rand(), -1);
    taken.resetRandom();
    EXPECT_NE(taken.rand(), -1);

    std::vector<int> list{1, 2, 3, 4, 5, 6};
    CTools::shuffle(list, *std::make_unique<CRandom>());
    EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), std::vector<int>{1, 2, 3, 4, 5, 6}.begin()));
}

TEST_F(ToolsTest, NumberHelpers) {
    struct Case {
        double value;
        int decimals;
        double rounded;
    };
    // Halves go up towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    for (const Case& c : {Case{2.5, 0, 3}, Case{-2.5, 0, -2}, Case{1.005, 1, 1.0}, Case{3.14159, 2, 3.14}}) {
        EXPECT_DOUBLE_EQ(CTools::RoundNumber(c.value, c.decimals), c.rounded) << c.value;
    }
    // The weight belongs to the first value, so 0 yields the second one and 1 the first.
    EXPECT_DOUBLE_EQ(CTools::linearInterpol(10, 20, 0), 20);
    EXPECT_DOUBLE_EQ(CTools::linearInterpol(10, 20, 1), 10);
}

TEST_F(ToolsTest, RecordLookupComparesLoosely) {
    using Record = CTools::Record;
    const std::vector<Record> list{{{"id", std::string("7")}}, {{"id", 8.0}}};
    // Text and number match when they stand for the same value, in either direction. The result
    // points into the list, so the list has to outlive it.
    EXPECT_EQ(CTools::getArrayItemFromId(list, 7.0), &list[0]);
    EXPECT_EQ(CTools::getArrayItemFromId(list, std::string("8")), &list[1]);
    EXPECT_EQ(CTools::getArrayItemFromId(list, 9.0), nullptr);
    const std::vector<Record> firstLacksKey{{{"name", std::string("a")}}, {{"id", 1.0}}};
    // The second record would match, but a first record without the key ends the search with
    // nothing.
    EXPECT_EQ(CTools::getArrayItemFromId(firstLacksKey, 1.0), nullptr);
    EXPECT_EQ(CTools::getArrayItemFromId({}, 1.0), nullptr);

    const int a = 1;
    const int b = 2;
    const std::vector<const int*> pointers{&a, nullptr, &b, &a};
    // Nulls go, and so does index 3, counted in the list as passed in. If the null were dropped
    // first, index 3 would no longer exist and the second &a would stay.
    EXPECT_EQ(CTools::removeObjectNull(pointers, {3}), (std::vector<const int*>{&a, &b}));
}

// Counts through a pointer, so the number of dispose calls can still be read after the container
// has let its views go.
struct View final : runtime::Sprite, IDisposable {
    int* disposed;
    explicit View(int* counter) : disposed(counter) {}
    void dispose() override { ++*disposed; }
};

TEST_F(ToolsTest, ChildrenAreRemovedDisposedAndStopped) {
    auto container = std::make_shared<runtime::Sprite>();
    int disposed = 0;
    container->addChild(std::make_shared<View>(&disposed));
    // A child that can't be disposed stands between two that can: it must be removed too, and it
    // must not keep the last one from being reached.
    container->addChild(std::make_shared<runtime::Sprite>());
    container->addChild(std::make_shared<View>(&disposed));
    CTools::removeChildren(container.get());
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(disposed, 2);
    CTools::removeChildren(nullptr);

    auto outer = std::make_shared<runtime::MovieClip>();
    auto inner = std::make_shared<runtime::MovieClip>();
    auto group = std::make_shared<runtime::Sprite>();
    // The playing clip hangs under a plain sprite, so stopping has to pass through containers that
    // are not clips themselves.
    group->addChild(inner);
    outer->addChild(group);
    inner->play();
    CTools::stopChildren(outer.get());
    EXPECT_FALSE(inner->isPlaying());
}

TEST_F(ToolsTest, FiltersAreAddedReplacedAndRemovedByKind) {
    runtime::Sprite clip;
    CFilters::addBlurFilterOnClip(clip);
    CFilters::addGlowFilterOnClip(&clip);
    // A second glow takes the place of the first at index 1, so five calls leave four filters.
    CFilters::addGlowFilterOnClip(&clip, 0xFF0000);
    CFilters::addDropShadowOnClip(&clip);
    CFilters::desaturateClip(clip);
    ASSERT_EQ(clip.filters().size(), 4U);
    EXPECT_TRUE(std::holds_alternative<runtime::BlurFilter>(clip.filters()[0]));
    EXPECT_EQ(std::get<runtime::GlowFilter>(clip.filters()[1]).color, 0xFF0000U);
    EXPECT_EQ(std::get<runtime::GlowFilter>(clip.filters()[1]).quality, 3);
    const auto& grey = std::get<runtime::ColorMatrixFilter>(clip.filters()[3]).matrix;
    // Read in rows of five, index 5 is red's share in the green output, and index 18 is alpha's
    // share in itself, which keeps transparency unchanged.
    EXPECT_DOUBLE_EQ(grey[5], 0.3);
    EXPECT_DOUBLE_EQ(grey[18], 1);

    CFilters::removeDesaturateClip(clip);
    CFilters::removeDropShadowOnClip(&clip);
    EXPECT_EQ(clip.filters().size(), 2U);
    runtime::Sprite text;
    CFilters::addGlowFilterOnTxt(&text);
    // Here a second call leaves two filters, where addGlowFilterOnClip replaced its earlier glow.
    CFilters::addGlowFilterOnTxt(&text);
    EXPECT_EQ(text.filters().size(), 2U);
    CFilters::cleanClipFX(&clip);
    EXPECT_TRUE(clip.filters().empty());
    CFilters::addGlowFilterOnClip(nullptr);
    CFilters::cleanClipFX(nullptr);
}

TEST_F(ToolsTest, FilesAreWholeUtf8AndFailuresReachTheCaller) {
    // A file that doesn't exist reads as empty text, not as an error.
    EXPECT_EQ(CSave::loadFile("data/plim/mirtel/file"), "");
    CSave::saveFile("data/plim/mirtel/file", "\xC3\xA9");
    EXPECT_EQ(run.platform.files().readDocument("data/plim/mirtel/file"), "\xC3\xA9");
    EXPECT_EQ(CSave::loadFile("data/plim/mirtel/file"), "\xC3\xA9");

    // A folder where the file should be: the write fails, and says so.
    CSave::saveFile("data/blocked/inner", "x");
    EXPECT_THROW(CSave::saveFile("data/blocked", "y"), platform::FileError);
    EXPECT_THROW(CSave::saveFile("../outside", "y"), platform::FileError);
    // The failed write to the folder's path must not harm the file inside it.
    EXPECT_EQ(CSave::loadFile("data/blocked/inner"), "x");
}

} // namespace
} // namespace plime
