/*
 * Builds the format's example libraries and the repository's widget libraries, expands clips from
 * them and checks the frames, placements, defaults and sharing that result. The examples live in
 * memory with a listed set of drawings, while the widget tests read the real assets. drawingOf and
 * clipOf unwrap a child's content and throw std::bad_variant_access when it is of another kind,
 * which ends the test.
 */
#include <gtest/gtest.h>

#include "runtime/library/AssetsSource.hpp"
#include "runtime/library/ClipLibrary.hpp"
#include "runtime/library/Libraries.hpp"

namespace runtime::library {
namespace {

using test::library;

const Drawing& drawingOf(const ResolvedChild& child) {
    return std::get<Drawing>(child.content);
}
const ResolvedClip& clipOf(const ResolvedChild& child) {
    return *std::get<Instance>(child.content).clip;
}

TEST(DocumentedLibraries, TheSketchOfTheFormat) {
    // The included cast is given as an empty library, so the include resolves without the real
    // assets.
    ClipLibrary sketch(
        "MJ/boost/mj_reboost.clips",
        std::make_shared<test::MemorySource>(
            std::map<std::string, std::string, std::less<>>{
                {"art/cast.clips", "<library/>"}, {"MJ/boost/mj_reboost.clips", R"(<library sheet="MJ/boost/boost.svg">
  <include path="art/cast.clips"/>

  <clip name="ITEM_POSITIONS" frames="36" stop="19 28 36">
    <child name="item_cont" use="items" y="1:-420 10:-300~outBack 36:0" alpha="1:0 10:1"/>
    <script frame="10"><stop/><send event="PLAY_ITEM_1"/></script>
  </clip>

  <clip name="items" stop="all">
    <child use="[1:@apple 2:@water 3:@crisps]"/>
  </clip>
</library>)"}},
            std::set<std::string, std::less<>>{"MJ/boost/boost.svg#apple", "MJ/boost/boost.svg#water",
                                               "MJ/boost/boost.svg#crisps"}));
    const auto positions = sketch.expand("ITEM_POSITIONS");
    EXPECT_EQ(positions->frames, 36);
    EXPECT_EQ(positions->stops, (std::vector<int>{19, 28, 36}));
    ASSERT_EQ(positions->children.size(), 1u);
    const ResolvedChild& item = positions->children[0];
    EXPECT_EQ(item.name, "item_cont");
    // Frame 10 is itself a key, so the outBack easing leading to it does not affect the value
    // there.
    EXPECT_NEAR(item.placement.y->valueAt(10), -300, 1e-9);
    // The last alpha key is at frame 10, and its value holds from there on.
    EXPECT_NEAR(item.placement.alpha->valueAt(20), 1, 1e-9);
    EXPECT_FALSE(item.placement.x) << "no key, so the timeline leaves x alone";
    const auto& script = positions->scriptAt(10);
    ASSERT_EQ(script.size(), 2u);
    EXPECT_EQ(script[0].kind, ScriptAction::Kind::Stop);
    EXPECT_EQ(script[1].kind, ScriptAction::Kind::Send);
    EXPECT_EQ(script[1].event, "PLAY_ITEM_1");
    EXPECT_FALSE(script[1].toParent);

    const ResolvedClip& items = clipOf(item);
    EXPECT_EQ(&items, sketch.expand("items").get()) << "one description, shared";
    EXPECT_EQ(items.frames, 3) << "the last frame it mentions";
    EXPECT_TRUE(items.stopsAt(2));
    // A use that changes with the frame becomes a group with one child per key, each shown for its
    // own stretch: frame 1, frame 2, then 3 onwards.
    const auto& stretches = std::get<Group>(items.children[0].content).children;
    ASSERT_EQ(stretches.size(), 3u);
    // "@water" names no sheet, so the library's own sheet attribute supplies it.
    EXPECT_EQ(drawingOf(stretches[1]).sheet, "MJ/boost/boost.svg");
    EXPECT_EQ(drawingOf(stretches[1]).id, "water");
    EXPECT_EQ(stretches[1].on, FrameSet::only({{2, 2}}));
    // No later key closes the last stretch, so it runs to END and not to frame 3, though the clip
    // has only three frames.
    EXPECT_EQ(stretches[2].on, FrameSet::only({{3, FrameSpan::END}}));
}

TEST(DocumentedLibraries, TheParametersExample) {
    ClipLibrary lib = library(R"(
<record name="stomach" body="art/cast.svg#stomach_body" shoes="#5B8DEF"/>
<record name="brain" from="stomach" body="art/cast.svg#brain_body"/>
<clip name="hop" params="who height=40 hat=">
  <child use="{who.body}" y="1:0 8:{-height} 16:0"/>
  <child use="{hat}" if="{hat}" y="-300"/>
</clip>
<clip name="stomach_hop" from="hop" who="stomach"/>
<clip name="row">
  <repeat var="who" in="stomach brain" index="i">
    <child use="hop" who="{who}" x="{i * 200}" phase="{i * 5}" color="{stomach.shoes}"/>
  </repeat>
</clip>)");
    const auto hop = lib.expand("stomach_hop");
    // These compare pointers. Defaults are filled in before the shared description is looked up,
    // so the three spellings all come to who=stomach, height=40 and an empty hat.
    EXPECT_EQ(hop, lib.expand("hop", {{"who", "stomach"}})) << "from is the same clip with the same arguments";
    EXPECT_EQ(hop, lib.expand("hop", {{"who", "stomach"}, {"height", "40"}})) << "defaults belong to the key";
    EXPECT_NE(hop, lib.expand("hop", {{"who", "stomach"}, {"height", "60"}}));
    ASSERT_EQ(hop->children.size(), 1u) << "an empty hat drops its child";
    EXPECT_EQ(drawingOf(hop->children[0]).id, "stomach_body");
    // The default height of 40 passes through {-height} at key 8.
    EXPECT_NEAR(hop->children[0].placement.y->valueAt(8), -40, 1e-9);
    EXPECT_EQ(hop->frames, 16);

    const auto hatted = lib.expand("hop", {{"who", "brain"}, {"hat", "art/cast.svg#hat"}});
    ASSERT_EQ(hatted->children.size(), 2u);
    EXPECT_EQ(drawingOf(hatted->children[0]).id, "brain_body");

    const auto row = lib.expand("row");
    ASSERT_EQ(row->children.size(), 2u);
    // The index runs from 0, so brain, the second record, has i = 1: x is 1 * 200 and phase is 1 *
    // 5.
    EXPECT_EQ(row->children[1].placement.x->valueAt(1), 200);
    EXPECT_EQ(row->children[1].phase, 5);
    EXPECT_EQ(row->children[0].color, Color::parse("#5B8DEF"));
    // x, phase and color belong to the child that uses the clip, not to the clip's parameters, so
    // they do not split the shared description.
    EXPECT_EQ(&clipOf(row->children[0]), hop.get());
    EXPECT_EQ(drawingOf(clipOf(row->children[1]).children[0]).id, "brain_body") << "a record copied, then changed";
}

TEST(DocumentedLibraries, TheButtonExample) {
    ClipLibrary lib = library(R"(
<button name="wide_button">
  <child use="@plate" y="1:0 2:0 3:6"/>
  <group y="1:0 2:0 3:6"><text name="txt" x="-200" y="-34" width="400" height="68" align="center"/></group>
</button>)");
    // The XML gives neither labels nor stops: the button element itself brings "over" on frame 2,
    // "down" on frame 3 and the stops checked here.
    const auto button = lib.expand("wide_button");
    EXPECT_TRUE(button->button);
    EXPECT_EQ(button->frames, 3);
    EXPECT_EQ(button->frameOf("down"), 3);
    EXPECT_EQ(button->labelAt(2), "over");
    EXPECT_TRUE(button->stopsAt(1) && button->stopsAt(3));
    // The text sits inside an unnamed group, so findChild has to look through groups.
    const ResolvedChild* txt = button->findChild("txt");
    ASSERT_TRUE(txt);
    const Text& text = std::get<Text>(txt->content);
    EXPECT_EQ(text.align, Text::Align::Center);
    // The XML sets none of the values from here on, so they are the defaults of a text. The
    // outline keeps a width of 4 even though it has no paint.
    EXPECT_EQ(text.size, 40);
    EXPECT_EQ(text.font, "Souses");
    EXPECT_EQ(text.outlineWidth, 4);
    EXPECT_TRUE(text.outline.isNone());
}

// Holds no state: it only turns each path listed below into a test of its own.
class RepositoryLibraries : public ::testing::TestWithParam<const char*> {};

TEST_P(RepositoryLibraries, LoadAndExpandWithTheirDrawings) {
    // Loading is the main check, since a fault found there throws out of the constructor and fails
    // the test.
    ClipLibrary lib(GetParam(), std::make_shared<test::AssetsSource>());
    EXPECT_FALSE(lib.exportedNames().empty());
}

INSTANTIATE_TEST_SUITE_P(Assets, RepositoryLibraries, ::testing::Values("art/widgets.clips", "art/sets.clips"));

TEST(DocumentedLibraries, TheSharedWidgets) {
    ClipLibrary widgets("art/widgets.clips", std::make_shared<test::AssetsSource>());
    EXPECT_TRUE(widgets.isExported("round_button"));
    EXPECT_THROW(widgets.expand("round_button"), LoadError) << "icon has no default";
    const auto play = widgets.expand("round_button", {{"icon", "play"}, {"size", "52"}});
    // The second child must be a group, whose first part carries the colour and whose second shows
    // the icon chosen by the argument.
    const auto& cap = std::get<Group>(play->children[1].content).children;
    EXPECT_EQ(drawingOf(cap[1]).id, "icon_play");
    EXPECT_EQ(cap[0].color, Color::parse("#2EC4B6"));
    EXPECT_EQ(play->children[1].placement.scale->valueAt(1), 0.5);
    // With size 52 the offset on frame 3 is 3.12. The tolerance allows for rounding in the
    // expression.
    EXPECT_NEAR(play->children[1].placement.y->valueAt(3), 52 * 0.06, 1e-12);
    EXPECT_THROW(widgets.expand("round_button", {{"icon", "nothing"}}), LoadError) << "unknown drawing";

    const auto panel = widgets.expand("panel", {{"width", "600"}, {"height", "300"}, {"look", "plum"}});
    const auto& inner = clipOf(panel->children[0]);
    ASSERT_EQ(inner.children.size(), 1u) << "a panel's four still rectangles are drawn as one shape";
    const auto& body = std::get<Shapes>(inner.children[0].content).parts;
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[2].fill, Color::parse("#5C3A75"));
    // Half the width of 600 puts the left edge at -300, and this part begins 3.5 further in, at
    // -296.5.
    EXPECT_EQ(body[2].left, -300 + 3.5);

    const auto pop = widgets.expand("pop_in", {{"what", "star_switch"}, {"delay", "6"}});
    EXPECT_EQ(pop->frames, 18);
    EXPECT_TRUE(pop->stopsAt(18) && !pop->stopsAt(17));

    const auto award = widgets.expand("star_award");
    EXPECT_EQ(award->children.size(), 7u) << "one star, five rays, the lit star";
    // The star is at index 0, so index 5 is the fifth ray: 5 * 72 + 36 = 396, kept as it is and
    // not wrapped to 36.
    EXPECT_EQ(award->children[5].placement.rotation->valueAt(1), 5 * 72 + 36) << "count runs from 1";
    // The lit star is absent at the start and present by frame 18.
    EXPECT_TRUE(award->children[6].on.contains(18) && !award->children[6].on.contains(1));

    const auto wide = widgets.expand("wide_button", {{"label", "Jouer"}});
    const ResolvedChild* txt = wide->findChild("txt");
    ASSERT_TRUE(txt);
    // The label argument ends up as the content of the text.
    EXPECT_EQ(std::get<Text>(txt->content).content, "Jouer");
    EXPECT_EQ(std::get<Text>(txt->content).valign, Text::VAlign::Middle);
    EXPECT_TRUE(std::get<Text>(txt->content).shrink);
}

} // namespace
} // namespace runtime::library
