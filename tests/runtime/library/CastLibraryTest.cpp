/*
 * Expands the shared cast with its real assets and checks that the documented arguments build,
 * that unknown ones are refused, and which pose ends stopped. The tests share one library through
 * cast(), apart from the scene test, which builds its own over a source that adds one in-memory
 * file to the assets. The pose test gathers a rig's parts with collectParts and asks stopsAtItsEnd
 * of each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "runtime/library/AssetsSource.hpp"
#include "runtime/library/ClipLibrary.hpp"

// The shared cast as the game uses it: each documented character, pose and face must build, since the library checks
// only what needs no argument when it loads.
namespace runtime::library {
namespace {

constexpr std::array characters{
    "heart",   "stomach",  "pituitary", "kidney",   "intestine", "intestine_love",   "lungs",
    "brain",   "thymus",   "ovaries",   "prostate", "kidneys",   "ovaries_prostate", "liver",
    "bladder", "pancreas", "tooth"};
constexpr std::array poses{"idle",  "walk",  "run",     "jump",  "fall",  "wave",  "cheer",   "dance", "dance2", "sad",
                           "sleep", "sit",   "talk",    "point", "think", "shock", "laugh",   "angry", "eat",    "hold",
                           "phone", "write", "balance", "kick",  "dizzy", "shrug", "breathe", "shy"};
constexpr std::array faces{"happy", "calm",  "glad", "love",       "sad",  "cry", "angry", "shock", "sleep", "worried",
                           "sick",  "dizzy", "wink", "determined", "blow", "yum", "talk",  "chew",  "ponder"};

// Built on first use, so a fault in loading throws inside the test that asked and not before the
// tests start. Later calls reuse the same library.
ClipLibrary& cast() {
    static ClipLibrary library("art/cast.clips", std::make_shared<test::AssetsSource>());
    return library;
}

// Throws std::bad_variant_access if the child is not an instance. The reference does not keep the
// clip alive, so callers hold on to the expanded parent.
const ResolvedClip& clipOf(const ResolvedChild& child) {
    return *std::get<Instance>(child.content).clip;
}

// A clip can stop by a stop frame or by a Stop action in its last frame's script. stopsAt does not
// count the script's, so both are asked.
bool stopsAtItsEnd(const ResolvedClip& clip) {
    const auto& actions = clip.scriptAt(clip.frames);
    return clip.stopsAt(clip.frames) || std::any_of(actions.begin(), actions.end(), [](const ScriptAction& action) {
               return action.kind == ScriptAction::Kind::Stop;
           });
}

// The clips inside `children` that play in step with a pose of `frames` frames: the rig's own parts.
void collectParts(const std::vector<ResolvedChild>& children, int frames, std::vector<const ResolvedClip*>& parts) {
    for (const ResolvedChild& child : children) {
        if (const auto* group = std::get_if<Group>(&child.content)) {
            collectParts(group->children, frames, parts);
        } else if (const auto* instance = std::get_if<Instance>(&child.content)) {
            // Equal length is the only test for a part. A clip of another length is left out, but
            // its children are still searched, and a clip used twice is listed twice.
            if (instance->clip->frames == frames) {
                parts.push_back(instance->clip.get());
            }
            collectParts(instance->clip->children, frames, parts);
        }
    }
}

TEST(CastLibrary, EveryCharacterTakesEveryPose) {
    for (const char* who : characters) {
        for (const char* pose : poses) {
            // 17 characters by 28 poses make 476 expansions. EXPECT_NO_THROW carries on after a
            // failure, so one run names every pair that fails.
            EXPECT_NO_THROW(cast().expand("actor", {{"who", who}, {"pose", pose}})) << who << " " << pose;
        }
    }
}

TEST(CastLibrary, EveryFaceAndWhatTheCallerGives) {
    for (const char* face : faces) {
        EXPECT_NO_THROW(cast().expand("actor", {{"who", "kidneys"}, {"face", face}})) << face;
        EXPECT_NO_THROW(cast().expand("portrait", {{"who", "brain"}, {"face", face}})) << face;
    }
    EXPECT_NO_THROW(cast().expand("actor", {{"who", "thymus"},
                                            {"pose", "walk"},
                                            {"hold", "art/cast.svg#phone"},
                                            {"holdScale", "1.5"},
                                            {"holdY", "-10"},
                                            {"hat", "art/cast.svg#glasses"},
                                            {"hatScale", "0.8"},
                                            {"shadow", "0"}}));
    // The library has already loaded by now: an unknown pose or face is refused only when a caller
    // expands with it.
    EXPECT_THROW(cast().expand("actor", {{"who", "heart"}, {"pose", "swim"}}), LoadError);
    EXPECT_THROW(cast().expand("actor", {{"who", "heart"}, {"face", "smug"}}), LoadError);
}

// The assets, and one scene of the game's that casts the day's organ by its record.
class WithAScene final : public LibrarySource {
public:
    std::string read(std::string_view path) override {
        // Only this one path is answered from memory, so the include below reads the real cast.
        // Its export lets the test expand "actor" directly through the scene's library.
        return path == "scene.clips" ? R"(<library><include path="art/cast.clips" export="true"/>
                          <clip name="scene" params="day"><child use="actor" who="{day.who}" pose="wave"/></clip></library>)"
                                     : m_assets.read(path);
    }
    bool hasDrawing(std::string_view sheet, std::string_view id) override { return m_assets.hasDrawing(sheet, id); }

private:
    test::AssetsSource m_assets;
};

TEST(CastLibrary, TheDaysNameTheirOrgans) {
    ClipLibrary scene("scene.clips", std::make_shared<WithAScene>());
    // The order is part of the test: index 0 is checked against record day1, so "kidneys" at index
    // 2 must be the organ of day3.
    constexpr std::array organs{"stomach", "pituitary", "kidneys", "intestine",       "intestine_love",
                                "lungs",   "brain",     "thymus",  "ovaries_prostate"};
    for (std::size_t day = 0; day < organs.size(); ++day) {
        const auto cast = scene.expand("scene", {{"day", "day" + std::to_string(day + 1)}});
        const auto direct = scene.expand("actor", {{"who", organs[day]}, {"pose", "wave"}});
        // This compares pointers, not contents. It holds because the record's organ and the one
        // named directly give the same arguments, and so one shared description.
        EXPECT_EQ(std::get<Instance>(cast->children.at(0).content).clip, direct) << "day " << day + 1;
    }
}

TEST(CastLibrary, OnlyTheFallStopsAndAllOfItStops) {
    for (const char* pose : poses) {
        const auto actor = cast().expand("actor", {{"who", "heart"}, {"pose", pose}});
        const ResolvedClip& rig = clipOf(actor->children.at(0));
        std::vector<const ResolvedClip*> parts{&rig};
        collectParts(rig.children, rig.frames, parts);
        // A minimum, so that the loop below cannot pass by looking at the rig alone.
        ASSERT_GE(parts.size(), 3u) << pose << ": the rig and its two arms";
        for (const ResolvedClip* part : parts) {
            // Checked both ways: in "fall" each part must stop, and in the other poses a single
            // part that stops is a failure.
            EXPECT_EQ(stopsAtItsEnd(*part), std::string(pose) == "fall") << pose;
        }
    }
}

} // namespace
} // namespace runtime::library
