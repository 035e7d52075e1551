/*
 * Expands small in-memory libraries and checks the resolved tree: includes, children that change
 * with the frame, timelines and scripts, repeats and records, shapes and filters, and the sharing
 * of descriptions. Most tests wrap a piece of XML with the library helper, expand a clip and read
 * its children by index. The order of the XML therefore matters, and an element added in the
 * middle shifts the expectations after it.
 */
#include <gtest/gtest.h>

#include "runtime/library/Libraries.hpp"

namespace runtime::library {
namespace {

using test::library;

// Throws std::bad_variant_access when the child holds another kind of content, so reading a value
// also checks its kind.
template <class T>
const T& as(const ResolvedChild& child) {
    return std::get<T>(child.content);
}

TEST(Expansion, IncludesExportAndDiamonds) {
    // Two routes lead to shared.clips: through cast.clips, which does not export it, and through
    // inner.clips and sets.clips, which pass it on with export at each step. One exporting route
    // is enough to make it visible outside.
    const std::map<std::string, std::string, std::less<>> files = {
        {"shared.clips", "<library><clip name='shared'/><sound name='POP' file='sound/pop.ogg'/></library>"},
        {"cast.clips",
         "<library><include path='shared.clips'/><clip name='cast'><child use='shared'/></clip></library>"},
        {"sets.clips", "<library><include path='shared.clips' export='true'/><clip name='set'/></library>"},
        {"inner.clips", "<library><include path='sets.clips' export='true'/><clip name='inner'/></library>"},
    };
    ClipLibrary lib = library(R"(
<include path="cast.clips"/>
<include path="inner.clips" export="true"/>
<clip name="here"><child use="cast"/><child use="set"/><child use="shared"/></clip>)",
                              files);
    EXPECT_EQ(lib.exportedNames(), (std::vector<std::string>{"here", "inner", "set", "shared"}))
        << "shared.clips is reached both ways but loaded once; cast.clips is not exported";
    EXPECT_FALSE(lib.isExported("cast"));
    // Export limits what callers may expand, not what the library may use: "here" has cast as a
    // child, and the library still loads.
    EXPECT_THROW(lib.expand("cast"), LoadError);
    // Sounds travel through nested includes as clips do.
    EXPECT_EQ(lib.sounds().at("POP"), "sound/pop.ogg");
    EXPECT_EQ(lib.root(), nullptr);

    // An included file does not see what includes it.
    EXPECT_THROW(library("<clip name='top'/><include path='up.clips'/>",
                         {{"up.clips", "<library><clip name='up'><child use='top'/></clip></library>"}}),
                 LoadError);
}

TEST(Expansion, ChildrenChangingWithTheFrame) {
    ClipLibrary lib = library(R"(
<clip name="actor" params="who pose"><child use="@{who}" name="{pose}"/></clip>
<clip name="scene" frames="30">
  <child name="hero" use="actor" who="apple" pose="[1:walk 13:wave 20:walk]" x="1:0 12:300"/>
  <child use="[5:@water 10:- 15:@crisps]"/>
</clip>)");
    const auto scene = lib.expand("scene");
    const ResolvedChild& hero = scene->children[0];
    EXPECT_EQ(hero.name, "hero");
    EXPECT_NEAR(hero.placement.x->valueAt(12), 300, 1e-9) << "the group moves as one";
    // The changing argument splits the use into one instance per key, inside a group. The name and
    // the x keys stay on the outer child, so the movement does not restart when the pose changes.
    const auto& poses = as<Group>(hero).children;
    ASSERT_EQ(poses.size(), 3u);
    // A stretch ends on the frame before the next key: 13 - 1 = 12, then 20 - 1 = 19, and the last
    // stays open.
    EXPECT_EQ(poses[0].on, FrameSet::only({{1, 12}}));
    EXPECT_EQ(poses[1].on, FrameSet::only({{13, 19}}));
    EXPECT_EQ(poses[2].on, FrameSet::only({{20, FrameSpan::END}}));
    EXPECT_EQ(as<Instance>(poses[1]).clip->children[0].name, "wave");
    EXPECT_EQ(as<Instance>(poses[0]).clip, as<Instance>(poses[2]).clip) << "same arguments, same description";

    const auto& props = as<Group>(scene->children[1]).children;
    // Three keys give two children: water on 1 to 9, nothing on 10 to 14, crisps from 15. The gap
    // has no child of its own.
    ASSERT_EQ(props.size(), 2u) << "'-' shows nothing";
    EXPECT_EQ(props[0].on, FrameSet::only({{1, 9}})) << "the first value holds before its key";
    EXPECT_EQ(as<Drawing>(props[1]).id, "crisps");
    EXPECT_EQ(props[1].on, FrameSet::only({{15, FrameSpan::END}}));
}

TEST(Expansion, TimelinesLabelsStopsAndScripts) {
    ClipLibrary lib = library(R"(
<clip name="run" labels="1:idle 10:run" stop="1 last">
  <child name="legs" use="@apple" on="run"/>
  <child name="dust" use="@water" on="3-5 9"/>
  <script frame="run"><show child="dust"/><goto frame="idle" stop="true"/></script>
  <script frame="last"><send event="LOOPED" to="parent"/><goto frame="99"/></script>
  <script frame="4"><hide child="legs dust"/><play/></script>
</clip>
<clip name="keys"><child use="@apple" x="3:0 17:5"/><script frame="12"><stop/></script></clip>
<clip name="still"><child use="@apple" x="40"/></clip>)");
    const auto run = lib.expand("run");
    // The goto to frame 99 does not lengthen the clip, or it would have 99 frames.
    EXPECT_EQ(run->frames, 10) << "the last frame mentioned, here by a label";
    // "last" depends on the clip's length, so it can be resolved only once the labels, keys and
    // scripts have given that length, here 10.
    EXPECT_EQ(run->stops, (std::vector<int>{1, 10}));
    // A label holds until the next one begins, so "idle" covers frames 1 to 9.
    EXPECT_EQ(run->labelAt(9), "idle");
    EXPECT_EQ(run->labelAt(10), "run");
    EXPECT_TRUE(run->findChild("legs")->on.contains(10));
    EXPECT_FALSE(run->findChild("legs")->on.contains(9));
    EXPECT_TRUE(run->findChild("dust")->on.contains(9) && !run->findChild("dust")->on.contains(6));

    const auto& atRun = run->scriptAt(10);
    // Both scripts are joined in the order they are written: show and goto from "run", then send
    // and goto from "last". The indices below rely on that order.
    ASSERT_EQ(atRun.size(), 4u) << "frame 10 is both the label and the last frame";
    EXPECT_EQ(atRun[0].children, (std::vector<std::string>{"dust"}));
    EXPECT_EQ(atRun[1].kind, ScriptAction::Kind::GoTo);
    EXPECT_EQ(atRun[1].frame, 1);
    EXPECT_TRUE(atRun[1].stop);
    EXPECT_TRUE(atRun[2].toParent);
    EXPECT_EQ(atRun[3].frame, 10) << "a frame past the end means the last";
    // One hide may name several children, separated by spaces.
    EXPECT_EQ(run->scriptAt(4)[0].children, (std::vector<std::string>{"legs", "dust"}));
    EXPECT_TRUE(run->scriptAt(5).empty());

    // The key at 17 lies beyond the script at 12, and the larger frame decides the length.
    EXPECT_EQ(lib.expand("keys")->frames, 17);
    EXPECT_FALSE(lib.expand("keys")->stopsAt(12)) << "a script's stop is an action, not a stop frame";
    EXPECT_EQ(lib.expand("still")->frames, 1);
    // A plain value without keys still gives a timeline, but one that is not animated.
    EXPECT_FALSE(lib.expand("still")->children[0].placement.x->animated);
}

TEST(Expansion, RepeatsConditionsAndRecordsInALibrary) {
    ClipLibrary lib = library(R"(
<repeat var="fruit" in="apple water" index="i">
  <record name="paint_{fruit}" drawing="@{fruit}" at="{i * 100}"/>
  <clip name="show_{fruit}" params="big=0 paint=paint_{fruit}">
    <child use="{paint.drawing}" x="{paint.at}" scale="2" if="{big}"/>
    <child use="{paint.drawing}" unless="{big}"/>
    <group name="row">
      <repeat var="n" count="3"><box width="{n}" height="1" if="{n % 2}"/></repeat>
    </group>
  </clip>
</repeat>)");
    // The repeat also works around records and clips, with the variable filled into their names:
    // its second pass has i = 1 and makes paint_water, with at = 100, and show_water.
    EXPECT_TRUE(lib.isExported("show_water"));
    const auto small = lib.expand("show_water");
    ASSERT_EQ(small->children.size(), 2u);
    // With big at 0 the first child is dropped and the one marked unless remains. The missing
    // scale tells which of the two was kept.
    EXPECT_FALSE(small->children[0].placement.scale);
    const auto& boxes = as<Group>(small->children[1]).children;
    // The box is kept where n % 2 is not zero. A count runs from 1, so n = 2 drops out and the
    // second box is 3 wide.
    ASSERT_EQ(boxes.size(), 2u) << "n = 1 and 3";
    EXPECT_EQ(as<Box>(boxes[1]).width, 3);

    // "true" counts as set, just as "0" counts as unset above, so now the child with x and scale
    // is the one kept.
    const auto big = lib.expand("show_water", {{"big", "true"}});
    EXPECT_EQ(as<Drawing>(big->children[0]).id, "water");
    EXPECT_EQ(big->children[0].placement.x->valueAt(1), 100);
    // An argument the clip does not declare is refused, not ignored.
    EXPECT_THROW(lib.expand("show_water", {{"size", "1"}}), LoadError);
}

TEST(Expansion, ShapesTextsFiltersAndMasks) {
    ClipLibrary lib = library(R"(
<clip name="parts">
  <rect width="100" height="40"/>
  <ellipse name="ring" width="80" height="60" fill="none" stroke="#3A1F47" strokeWidth="3"/>
  <rect left="-5" top="-6" width="10" height="12" radius="4" fill="#ff000080" tint="#fff"><glow/><shadow alpha="1" distance="9"/></rect>
  <text width="300" height="50" color="#FFF8EC">
    Score: {2 * 21}
  </text>
  <group name="masked" alpha="1:0 3:1" ease="linear"><mask><rect width="10" height="10"/></mask><bevel/><grey/><child use="@apple"/></group>
  <clip name="spot" frames="4" stop="last" x="5"><child use="@apple" rotation="1:0 4:90"/><blur blur="2"/></clip>
  <button name="press"><child use="@plate" y="1:0 3:6"/></button>
</clip>)");
    const auto parts = lib.expand("parts");
    ASSERT_EQ(parts->children.size(), 7u);
    // Only width and height are given, so the rest are defaults. A stroke width of 7 is kept
    // although there is no stroke to draw.
    const Shape& plain = as<Shape>(parts->children[0]);
    EXPECT_EQ(plain.kind, Shape::Kind::Rectangle);
    EXPECT_EQ(std::make_pair(plain.left, plain.top), std::make_pair(0.0, 0.0)) << "a rectangle starts at its origin";
    EXPECT_EQ(plain.fill, (Color{0, 0, 0, 255}));
    EXPECT_TRUE(plain.stroke.isNone());
    EXPECT_EQ(plain.strokeWidth, 7);
    const Shape& ring = as<Shape>(parts->children[1]);
    // Half of 80 by 60, taken to the left and upwards, gives -40 and -30.
    EXPECT_EQ(std::make_pair(ring.left, ring.top), std::make_pair(-40.0, -30.0)) << "an ellipse is centred";
    EXPECT_TRUE(ring.fill.isNone());
    EXPECT_EQ(ring.strokeWidth, 3);
    const ResolvedChild& tinted = parts->children[2];
    EXPECT_EQ(as<Shape>(tinted).radius, 4);
    // The last two of the eight hex digits are the opacity.
    EXPECT_EQ(as<Shape>(tinted).fill.alpha, 0x80);
    EXPECT_EQ(tinted.placement.tintAmount->valueAt(1), 1) << "a tint without amount is whole";
    ASSERT_EQ(tinted.filters.size(), 2u);
    EXPECT_EQ(tinted.filters[0].kind, Filter::Kind::Glow);
    // Filters keep their written order. The shadow takes its distance from the XML, and the blur
    // it does not mention stays at the default.
    EXPECT_EQ(tinted.filters[1].distance, 9);
    EXPECT_EQ(tinted.filters[1].blur, Filter::defaults(Filter::Kind::Shadow).blur);

    const Text& text = as<Text>(parts->children[3]);
    // The line breaks and indentation around the text are trimmed, and the expression inside it is
    // worked out.
    EXPECT_EQ(text.content, "Score: 42");
    EXPECT_EQ(text.color, Color::parse("#FFF8EC"));
    EXPECT_EQ(parts->children[3].color, std::nullopt) << "a text's colour is its own, not a currentColor";

    const ResolvedChild& masked = parts->children[4];
    // Frame 2 lies halfway between the keys 1:0 and 3:1, so linear easing gives 0.5.
    EXPECT_NEAR(masked.placement.alpha->valueAt(2), 0.5, 1e-9) << "the child's default easing";
    ASSERT_TRUE(as<Group>(masked).mask);
    // The mask and the filters are written inside the group but held apart from its children,
    // which leaves the apple alone.
    EXPECT_EQ(as<Group>(masked).children.size(), 1u);
    EXPECT_EQ(masked.filters.size(), 2u);

    const ResolvedChild& spot = parts->children[5];
    const ResolvedClip& own = *as<Instance>(spot).clip;
    EXPECT_EQ(spot.name, "spot");
    // The name belongs to the child in the parent; the description made for it has none.
    EXPECT_TRUE(own.name.empty());
    EXPECT_EQ(own.frames, 4);
    EXPECT_TRUE(own.stopsAt(4));
    EXPECT_EQ(spot.filters.size(), 1u) << "filters of a clip on the spot act on that child";
    EXPECT_EQ(parts->frames, 3) << "the group's keys count, the spot clip's own four frames do not";
    EXPECT_TRUE(as<Instance>(parts->children[6]).clip->button);
}

TEST(Expansion, StillShapesInARowAreDrawnAsOne) {
    ClipLibrary lib = library(R"(
<clip name="panel" frames="4">
  <rect width="100" height="40" x="3" y="4"/>
  <rect width="90" height="30" fill="#ff0000" alpha="0.5"/>
  <ellipse width="10" height="10" stroke="#0000ff" fill="none"/>
  <rect width="5" height="5" x="1:0 4:10"/>
  <rect width="6" height="6"/>
  <rect width="7" height="7" fill="#00ff00" stroke="#0000ff" alpha="0.5"/>
  <rect width="8" height="8"/>
  <rect name="named" width="9" height="9"/>
  <group><rect width="1" height="1" on="2-3"/><rect width="2" height="2" rotation="45"/><rect width="3" height="3"/></group>
  <group><rect width="1" height="1"/><rect width="2" height="2"/></group>
</clip>)");
    const auto panel = lib.expand("panel");
    // Ten elements give eight children: the first three merge into child 0, and the rest each keep
    // a child. Later indices are therefore two lower than in the XML, so the 8 wide rectangle,
    // written seventh, is child 4.
    ASSERT_EQ(panel->children.size(), 8u);
    const auto& joined = as<Shapes>(panel->children[0]).parts;
    ASSERT_EQ(joined.size(), 3u) << "what moves ends the run";
    EXPECT_EQ(std::make_pair(joined[0].left, joined[0].top), std::make_pair(3.0, 4.0)) << "its place is taken in";
    // An alpha of 0.5 on an opaque fill is 127.5, rounded to 128.
    EXPECT_EQ(joined[1].fill, (Color{255, 0, 0, 128})) << "so is the opacity of a shape with one paint";
    EXPECT_EQ(joined[2].kind, Shape::Kind::Ellipse);
    EXPECT_TRUE(panel->children[1].placement.x->animated);
    EXPECT_EQ(as<Shape>(panel->children[2]).width, 6) << "a shape alone stays as it is";
    // Fading the two paints separately would let the fill show through the stroke where they
    // overlap. The shape keeps its alpha as a whole and so cannot join its neighbours.
    EXPECT_EQ(panel->children[3].placement.alpha->valueAt(1), 0.5) << "a stroke and a fill fade together";
    EXPECT_EQ(as<Shape>(panel->children[4]).width, 8);
    // A merged shape could no longer be found by its name, so a named one stays a child.
    EXPECT_EQ(panel->children[5].name, "named");
    // The third rectangle could merge, but it has no still neighbour to merge with.
    EXPECT_EQ(as<Group>(panel->children[6]).children.size(), 3u) << "one comes and goes, one is turned";
    EXPECT_EQ(as<Shapes>(as<Group>(panel->children[7]).children[0]).parts.size(), 2u) << "groups too";
}

TEST(Expansion, DescriptionsAndDrawingQuestionsAreShared) {
    // The test keeps its own pointer to the source, which the library helper would hide, to read
    // the question count at the end.
    auto source = std::make_shared<test::MemorySource>(
        std::map<std::string, std::string, std::less<>>{
            {"test.clips",
             "<library sheet='art/props.svg'><clip name='leaf' params='n=1'><child use='@apple' x='{n}'/></clip>"
             "<clip name='crowd'><repeat var='i' count='1000'><child use='leaf' n='{i % 2}'/></repeat></clip>"
             "</library>"}},
        test::DRAWINGS);
    ClipLibrary lib("test.clips", source);
    const auto crowd = lib.expand("crowd");
    ASSERT_EQ(crowd->children.size(), 1000u);
    // i runs from 1, so index 0 has n = 1 % 2 = 1, index 998 has n = 999 % 2 = 1, and index 1 has
    // n = 0. The thousand children need just two descriptions.
    EXPECT_EQ(as<Instance>(crowd->children[0]).clip, as<Instance>(crowd->children[998]).clip);
    EXPECT_NE(as<Instance>(crowd->children[0]).clip, as<Instance>(crowd->children[1]).clip);
    EXPECT_EQ(crowd, lib.expand("crowd"));
    // Both descriptions show the same apple, yet the source is asked about it once, because the
    // answer is kept.
    EXPECT_EQ(source->questions, 1);
}

} // namespace
} // namespace runtime::library
