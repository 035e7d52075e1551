/*
 * Checks the real art against lists of names written out here. The drawing lists are looked up on
 * their sheets, and the table of promised clips is expanded with sample arguments to see that each
 * builds, moves, and stops or loops as stated. Two further tests look inside expanded clips, at
 * the fading of the one-shot effects and at the layout of the speech bubble. Libraries are loaded
 * on first use and shared between the tests through libraryAt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "runtime/library/AssetsSource.hpp"
#include "runtime/library/ClipLibrary.hpp"

// The props, furniture and effects as scenes use them: every documented drawing exists and every documented clip
// builds, since a library checks only what needs no argument when it loads.
namespace runtime::library {
namespace {

// Ids as they stand on art/props.svg, without the sheet. The array takes its size from the list,
// so a name can be added without changing a count.
constexpr std::array props{
    "balanced_plate", "crisps",      "sweets",         "pillow",      "phone",       "energy_drink",
    "water",          "salt",        "soda",           "vegetables",  "burger",      "doughnut",
    "friend_talk",    "storm_cloud", "padlock",        "fresh_air",   "cigarette",   "exhaust",
    "helmet",         "alcohol",     "night_screen",   "soap",        "germ_virus",  "germ_bacterium",
    "nurse_advice",   "rumours",     "measuring_tape", "apple",       "banana",      "banana_peel",
    "carrot",         "broccoli",    "sandwich",       "cake",        "lunch_tray",  "water_glass",
    "school_bag",     "book",        "pencil",         "paper_sheet", "folded_note", "paper_plane",
    "love_letter",    "football",    "volleyball",     "skateboard",  "scooter",     "headphones",
    "balloon",        "medal",       "teddy",          "flower",      "alarm_clock", "traffic_cone",
    "umbrella",       "torch",       "moon",           "sun",         "white_cell",  "gut_bacterium",
    "oxygen_bubble",  "butterfly",   "pigeon",         "cat",         "snail",       "party_hat",
    "nightcap",       "chef_hat",    "sunglasses"};
// Ids on art/furniture.svg, a sheet of its own; a name placed in the wrong list fails the lookup.
constexpr std::array furniture{"bed",   "duvet",       "bedside_table", "school_desk", "teacher_desk", "canteen_table",
                               "chair", "bench",       "sofa",          "blackboard",  "goal",         "volleyball_net",
                               "sink",  "bus_shelter", "school_bus",    "bus_wheel",   "dj_desk",      "speaker"};

using Args = std::map<std::string, std::string, std::less<>>;

struct Promised {
    const char* library;
    const char* clip;
    // True for a clip that plays through and stops on its last frame, false for one that loops.
    bool once;
    // Arguments as they would be written in a library, so numbers are strings too. Empty means
    // that the clip must build from its defaults alone.
    Args args;
};

// Const and not constexpr, because each row holds a std::map. A clip with a parameter that has no
// default needs a value here, or its expansion fails.
const std::array promised{
    Promised{"art/furniture.clips", "prop_school_bus", false, {}},
    Promised{"art/furniture.clips", "prop_school_bus_parked", false, {}},
    Promised{"art/furniture.clips", "prop_speaker", false, {}},
    Promised{"art/effects.clips", "fx_sparkles", false, {{"radius", "90"}}},
    Promised{"art/effects.clips", "fx_confetti", false, {{"width", "1200"}, {"height", "768"}}},
    Promised{"art/effects.clips", "fx_hearts", false, {}},
    Promised{"art/effects.clips", "fx_zzz", false, {}},
    Promised{"art/effects.clips", "fx_notes", false, {}},
    Promised{"art/effects.clips", "fx_sweat", false, {}},
    Promised{"art/effects.clips", "fx_steam", false, {}},
    Promised{"art/effects.clips", "fx_dizzy", false, {}},
    Promised{"art/effects.clips", "fx_anger", false, {}},
    Promised{"art/effects.clips", "fx_dust", true, {}},
    Promised{"art/effects.clips", "fx_impact", true, {}},
    Promised{"art/effects.clips", "fx_question", false, {}},
    Promised{"art/effects.clips", "fx_exclaim", false, {}},
    Promised{"art/effects.clips", "fx_bulb", false, {}},
    Promised{"art/effects.clips", "fx_rain", false, {}},
    Promised{"art/effects.clips", "fx_speed", false, {}},
    Promised{"art/effects.clips", "fx_rays", false, {{"colour", "#FF9ED2"}}},
    Promised{"art/effects.clips", "thought", false, {{"what", "art/props.svg#pillow"}}},
    Promised{"art/effects.clips", "say", false, {{"what", "art/props.svg#apple"}, {"size", "0.5"}, {"side", "-1"}}},
};

// Loads each library once and keeps it until the program ends. The returned reference stays valid
// when other libraries are added, since a std::map does not move its elements.
ClipLibrary& libraryAt(std::string_view path) {
    static std::map<std::string, ClipLibrary, std::less<>> loaded;
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        // The key and the library's own path are two separate strings. If loading throws, nothing
        // is stored, and the next call for that path tries again.
        found = loaded.try_emplace(std::string(path), std::string(path), std::make_shared<test::AssetsSource>()).first;
    }
    return found->second;
}

// A clip can stop in two ways, by its set of stop frames or by a stop action in a script, and
// either counts. Frames are numbered from 1, so clip.frames is itself the last frame; a stop on an
// earlier frame alone gives false.
bool stopsAtItsEnd(const ResolvedClip& clip) {
    const auto& actions = clip.scriptAt(clip.frames);
    return clip.stopsAt(clip.frames) || std::any_of(actions.begin(), actions.end(), [](const ScriptAction& action) {
               return action.kind == ScriptAction::Kind::Stop;
           });
}

TEST(PropsLibrary, EveryDocumentedDrawingIsOnItsSheet) {
    test::AssetsSource assets;
    // EXPECT lets the loop go on, so one run lists all the missing names.
    for (const char* name : props) {
        EXPECT_TRUE(assets.hasDrawing("art/props.svg", name)) << name;
    }
    for (const char* name : furniture) {
        EXPECT_TRUE(assets.hasDrawing("art/furniture.svg", name)) << name;
    }
}

TEST(PropsLibrary, EveryDocumentedClipBuildsAndOnlyTheOnceClipsStop) {
    for (const Promised& clip : promised) {
        SCOPED_TRACE(clip.clip);
        // Declared outside the assertion because the macro runs its statement in a block of its
        // own, and the result is needed after it.
        std::shared_ptr<const ResolvedClip> built;
        // Fatal on purpose: after a failed expansion `built` is null and the checks below would
        // dereference it.
        ASSERT_NO_THROW(built = libraryAt(clip.library).expand(clip.clip, clip.args));
        // Compared both ways: a looping effect that stops fails just as a one-shot that does not
        // stop.
        EXPECT_EQ(stopsAtItsEnd(*built), clip.once);
        EXPECT_GT(built->frames, 1) << "an effect that does not move";
    }
}

// A clip that plays once must leave nothing on screen where it stops.
TEST(PropsLibrary, TheOnceEffectsVanishOnTheirLastFrame) {
    for (const char* name : {"fx_dust", "fx_impact"}) {
        const auto clip = libraryAt("art/effects.clips").expand(name);
        // With no children the loop below would check nothing and the test would pass.
        ASSERT_FALSE(clip->children.empty()) << name;
        for (const ResolvedChild& child : clip->children) {
            // A child without an alpha of its own would still be visible at the end, and there
            // would be no track to read on the next line.
            ASSERT_TRUE(child.placement.alpha) << name;
            EXPECT_EQ(child.placement.alpha->valueAt(clip->frames), 0) << name;
        }
    }
}

// Run once for each side, as 1 and -1, to show that the side moves the content and mirrors the
// bubble but leaves height and size alone.
TEST(PropsLibrary, BubblesHoldTheirContentAboveTheTailOnEitherSide) {
    for (const char* side : {"1", "-1"}) {
        const auto bubble = libraryAt("art/effects.clips")
                                .expand("say", {{"what", "art/props.svg#apple"}, {"size", "0.5"}, {"side", side}});
        // The path down is fixed by how "say" is drawn: its first child is an instance, and the
        // first child of that clip is a group. at() and std::get throw if this changes, which
        // fails the test instead of reading the wrong thing. `bubble` owns what the references
        // point into and must outlive them.
        const ResolvedClip& part = *std::get<Instance>(bubble->children.at(0).content).clip;
        const auto& inside = std::get<Group>(part.children.at(0).content).children;
        // Order matters as well as number: the bubble comes first and its content second, so the
        // content is drawn over it.
        ASSERT_EQ(inside.size(), 2u);
        const ResolvedChild& what = inside[1];
        EXPECT_EQ(std::get<Drawing>(what.content).id, "apple");
        // 70 to the right for side 1 and 70 to the left for side -1, while y below is the same for
        // both; a negative y is above the origin.
        EXPECT_EQ(what.placement.x->valueAt(1), 70 * std::stod(side));
        EXPECT_EQ(what.placement.y->valueAt(1), -140);
        EXPECT_EQ(what.placement.scale->valueAt(1), 0.5);
        EXPECT_EQ(inside[0].placement.scaleX->valueAt(1), std::stod(side)) << "the bubble leans with the side";
    }
}

} // namespace
} // namespace runtime::library
