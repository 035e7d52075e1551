/*
 * Checks the runner's art and rules against what the game needs of them: named clips, poses and
 * their closing events, collision boxes, sounds, cinematics and the shipped rule values. Clips
 * come from the game library through the fixture, and are measured either in their own space or in
 * that of the game clip. The last large test joins the two sides: it replays each obstacle's run
 * with the boxes of the art and the speeds of the rules, to prove that a jump can clear it. The
 * constants at the top hold the screen edges and the timing that these checks share.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/load/Loader.hpp"
#include "support/SoundLength.hpp"
#include "support/Stepping.hpp"

namespace client {
namespace {

using runtime::DisplayObject;
using runtime::DisplayObjectContainer;
using runtime::MovieClip;
using runtime::Rect;

// Turns frame counts into seconds in the fairness check; a double, so that the divisions keep
// their fractions.
constexpr double GAME_FPS = 30;
// What a 4:3 screen shows of the design screen, and the widest one (19.5:9).
constexpr double NARROW_RIGHT = 1212;
// The design screen is 768 high and centred on x = 700: at 19.5:9 it is 1664 wide, from -132 to
// 1532. At 4:3 the same sum gives 700 + 512 = 1212 on the right.
constexpr double WIDE_LEFT = 700 - 768 * 19.5 / 9 / 2;
constexpr double WIDE_RIGHT = 700 + 768 * 19.5 / 9 / 2;
// The game's own numbers: where an item starts, is judged and leaves, and how long the jump lasts.
constexpr double JUDGED_AT = -1400;
// Positions of an item along the road, in the space of `spawn_props`: it starts at 0 and moves
// towards negative x.
constexpr double LEAVES_AT = -1700;
constexpr int JUMP_FRAMES = 25;
// At 30 frames a second, 0.35 s takes at least 11 whole frames, and the 0.2 s window below takes
// 6.
constexpr double MIN_SEEN_SECONDS = 0.35;
constexpr double MIN_WINDOW_SECONDS = 0.2;

// The names a rule's pattern may hold besides PROPS_NPC, and the clips whose boxes are checked.
const std::vector<std::string> OBSTACLES = {"PROPS_PLOT", "PROPS_SEWERS", "PROPS_TRASHCAN"};

/// Loads the runner's game library through the real loader, as the controller does.
struct RunnerArtTest : KindArt {
    RunnerArtTest() : KindArt("runner") {}

    // Keeps empty items: "a;b" gives two, "a;" gives "a" and an empty one, and an empty list gives
    // one empty item. The loop ends after the item for which no further separator was found.
    static std::vector<std::string> split(const std::string& list) {
        std::vector<std::string> items;
        for (std::size_t from = 0, to = 0; to != std::string::npos; from = to + 1) {
            to = list.find(';', from);
            items.push_back(list.substr(from, to == std::string::npos ? to : to - from));
        }
        return items;
    }
    /// The ink of a clip without its collision box, in its own space.
    static Rect drawnBounds(const DisplayObjectContainer& clip) {
        // Optional, so that the first part sets the bounds; starting from a zero Rect would
        // stretch them to the origin. A clip with nothing but its box gives an empty Rect.
        std::optional<Rect> drawn;
        for (int i = 0; i < clip.numChildren(); ++i) {
            const auto part = clip.getChildAt(i);
            if (part->name() != "collision_box") {
                const Rect bounds = part->getBounds(&clip);
                drawn = drawn ? drawn->united(bounds) : bounds;
            }
        }
        return drawn.value_or(Rect{});
    }
};

TEST_F(RunnerArtTest, TheGameClipHoldsTheContainersTheButtonAndEveryPoseWithItsBox) {
    const auto mj = gameClip();
    for (const char* name : {"spawn_houses", "spawn_props", "spawn_npc", "spawn_bus"}) {
        EXPECT_EQ(mj->child<DisplayObjectContainer>(name)->numChildren(), 0) << name << " is the game's to fill";
    }
    mj->child<runtime::SimpleButton>("bt_empty");
    const auto character = mj->child<MovieClip>("character_container");
    // Each label with the child that holds its pose, for the poses whose box the game tests; the
    // other labels need to exist and to show none of these children.
    const std::map<std::string, std::string> poses = {{"run1", "character_run_01"},
                                                      {"run2", "character_run_02"},
                                                      {"run3", "character_run_03"},
                                                      {"jump", "character_jump"},
                                                      {"start", ""},
                                                      {"fall", ""},
                                                      {"wave", ""},
                                                      {"idle", ""}};
    for (const auto& [label, pose] : poses) {
        SCOPED_TRACE(label);
        ASSERT_NE(character->frameOfLabel(label), -1);
        character->gotoAndStop(label);
        if (!pose.empty()) {
            character->child<DisplayObjectContainer>(pose)->child("collision_box");
        }
        // A pose left on another label's frames would bring a second collision box with it.
        for (const auto& [other, otherPose] : poses) {
            if (other != label && !otherPose.empty()) {
                EXPECT_FALSE(character->getChildByName(otherPose)) << otherPose << " shows only on " << other;
            }
        }
    }
}

// The closing event is heard on the character, though the pose that plays is its child. Each pose
// gets a fresh character, and the child's frame is noted at the moment the event arrives.
TEST_F(RunnerArtTest, EachPoseSendsItsClosingEventOnItsFrameToTheCharacter) {
    struct Pose {
        const char* label;
        const char* definition;
        const char* child;
        const char* event;
        int frame;
    };
    for (const Pose& pose : {Pose{"start", "CHARACTER_START_6", "character_start", "RUN_1", 12},
                             Pose{"jump", "CHARACTER_JUMP_10", "character_jump", "END_JUMP", JUMP_FRAMES},
                             Pose{"fall", "CHARACTER_FALL_11", "character_fall", "END_FALL", 13},
                             Pose{"wave", "CHARACTER_WAVE_12", "character_wave", "END_HELLO", 21}}) {
        SCOPED_TRACE(pose.label);
        EXPECT_TRUE(domain().hasDefinition(pose.definition));
        const auto character = make("character_container");
        int frameSeen = 0;
        int sent = 0;
        character->gotoAndStop(pose.label);
        const auto shown = character->child<MovieClip>(pose.child);
        character->addEventListener(pose.event, *owner, [&](runtime::Event&) {
            ++sent;
            frameSeen = shown->currentFrame();
        });
        ASSERT_TRUE(runUntil([&] { return sent > 0; }, 3000));
        EXPECT_EQ(frameSeen, pose.frame);
        // Two seconds are 60 frames, more than two rounds of the longest pose of 25, so a pose
        // that looped would send its event again.
        runFor(2000);
        EXPECT_EQ(sent, 1) << "a pose closes once";
    }
}

TEST_F(RunnerArtTest, TwoStretchesOfHousesCoverTheWidestScreenAtEveryStepOfTheScroll) {
    const auto houses = make("BG_HOUSES");
    const auto strip = gameClip()->child("spawn_houses");
    // The view wraps the strip between x and x - W, W being one stretch as the game clip sees it.
    const double width = houses->width() * strip->scaleX();
    ASSERT_GT(width, 0);
    EXPECT_LE(strip->x() - width, WIDE_LEFT);
    EXPECT_GE(strip->x() + width, WIDE_RIGHT);
    EXPECT_LE(strip->x(), WIDE_LEFT) << "the first stretch starts at the strip's x";
}

TEST_F(RunnerArtTest, ObstaclesRestThenPlayTheirKnockOnceAndTheirBoxesMatchTheDrawing) {
    for (const auto& name : OBSTACLES) {
        SCOPED_TRACE(name);
        const auto item = make(name);
        const Rect box = item->child("collision_box")->getBounds(item.get());
        const Rect drawn = drawnBounds(*item);
        // One unit of slack on each side: the box may not stick out of the drawing, or the runner
        // would be hit by empty air.
        EXPECT_GE(box.x, drawn.x - 1);
        EXPECT_LE(box.right(), drawn.right() + 1);
        EXPECT_GE(box.width, 0.6 * drawn.width) << "the box covers what is drawn";
        // The origin is the ground line, so the bottom of the box lies at 0 in the item's own
        // space.
        EXPECT_NEAR(box.bottom(), 0, 2) << "it stands on its origin";
        runFor(500);
        EXPECT_EQ(item->currentFrame(), 1) << "it rests until hit";
        // Frame 1 is the rest, and the knock starts on frame 2; it has to stop on its last frame
        // and not return to the rest.
        item->gotoAndPlay(2);
        runFor(2000);
        EXPECT_FALSE(item->isPlaying());
        EXPECT_EQ(item->currentFrame(), item->totalFrames());
    }
}

TEST_F(RunnerArtTest, AFriendHasItsMoodsAndABoxAndTheBusIsThere) {
    const auto npc = make("PROPS_NPC");
    EXPECT_NE(npc->frameOfLabel("happy"), -1);
    EXPECT_NE(npc->frameOfLabel("angry"), -1);
    for (const char* label : {"happy", "angry"}) {
        npc->gotoAndStop(label);
        // Measured in the friend's own space, not in that of the idle clip which holds the box.
        const Rect box = npc->child<DisplayObjectContainer>("NPC_idle")->child("collision_box")->getBounds(npc.get());
        EXPECT_GT(box.width, 0) << label;
    }
    EXPECT_GT(make("PROPS_BUS")->width(), 0);
}

TEST_F(RunnerArtTest, TheRulesAreTheShippedThreeAndNameOnlyLibraryItems) {
    struct Shipped {
        const char* id;
        int time;
        int items;
        int friends;
        bool firstGame;
    };
    // In the order of the file, as the loop pairs rules and rows by position.
    const std::vector<Shipped> shipped = {
        {"runner_1", 20, 9, 2, true}, {"runner_4", 19, 12, 3, true}, {"runner_7", 19, 14, 4, false}};
    std::size_t index = 0;
    for (auto rule : rules.child("data").child("rules").children("rule")) {
        // Stops before a rule too many would read past the table; the count after the loop catches
        // a rule too few.
        ASSERT_LT(index, shipped.size());
        const Shipped& expected = shipped[index++];
        SCOPED_TRACE(expected.id);
        EXPECT_STREQ(rule.attribute("id").as_string(), expected.id);
        EXPECT_EQ(rule.attribute("firstGame").as_bool(), expected.firstGame);
        EXPECT_EQ(rule.attribute("maxPoint").as_int(), 3000);
        auto vars = variables(rule);
        EXPECT_EQ(std::stoi(vars["time"]), expected.time);
        EXPECT_EQ(vars["textInstruction"], "MJ_RUNNER_INSTRUCTIONS");
        const auto pattern = split(vars["pattern"]);
        EXPECT_EQ(pattern.size(), static_cast<std::size_t>(expected.items));
        EXPECT_EQ(std::count(pattern.begin(), pattern.end(), "PROPS_NPC"), expected.friends);
        // A full greeting pays the full social score.
        EXPECT_EQ(std::stoi(vars["pointByFriendSocial"]) * expected.friends, 3000);
        for (const auto& item : pattern) {
            EXPECT_TRUE(item == "PROPS_NPC" || std::find(OBSTACLES.begin(), OBSTACLES.end(), item) != OBSTACLES.end())
                << item;
        }
    }
    EXPECT_EQ(index, shipped.size());
}

TEST_F(RunnerArtTest, EveryGameSoundIsInTheLibrary) {
    std::vector<std::string> names = {"MUSIQUE_RUNNER_pas_de_boucle",
                                      "COEUR_RUN_01_Correspond_a_4_fois_la_boucle",
                                      "COEUR_RUN_02_Correspond_a_4_fois_la_boucle",
                                      "COEUR_RUN_03_Correspond_a_7_fois_la_boucle",
                                      "CHOC_coeur_plot",
                                      "CHOC_coeur_bouche_degout",
                                      "CHOC_coeur_poubelle",
                                      "BUS_RUNNER_FIN"};
    for (int n = 1; n <= 5; ++n) {
        names.push_back("COEUR_saut_0" + std::to_string(n));
    }
    for (int n = 1; n <= 3; ++n) {
        names.push_back("ORGANE_dis_bonjour0" + std::to_string(n));
        names.push_back("COEUR_dis_bonjour0" + std::to_string(n));
    }
    for (const auto& name : names) {
        const auto path = domain().soundFile(name);
        ASSERT_TRUE(path) << name;
        // Finding the name is not enough: the file behind it must also have a length that can be
        // read.
        EXPECT_TRUE(headless::soundFileLength(platform.files().locateAsset(*path))) << name;
    }
}

/// Plays an item's run past the character frame by frame, as the game moves and tests it, with a jump pressed on
/// each frame in turn, and checks that every obstacle of every rule, at each of its speeds, is fair: seen long
/// enough on a 4:3 screen before the last press that clears it, within a wide enough window of such presses.
TEST_F(RunnerArtTest, EveryObstacleCanBeSeenAndJumpedAtEverySpeed) {
    const auto mj = gameClip();
    const auto character = mj->child<MovieClip>("character_container");
    const auto props = mj->child("spawn_props");
    // One box for each running level, in the space of the game clip, so that it can be compared
    // with the items that `inGame` places.
    std::map<int, Rect> runBoxes;
    for (int level = 1; level <= 3; ++level) {
        character->gotoAndStop("run" + std::to_string(level));
        runBoxes[level] = character->child<DisplayObjectContainer>("character_run_0" + std::to_string(level))
                              ->child("collision_box")
                              ->getBounds(mj.get());
    }
    character->gotoAndStop("jump");
    const auto jump = character->child<MovieClip>("character_jump");
    // Indexed by the jump's frame, which starts at 1; entry 0 stays unused.
    std::vector<Rect> jumpBoxes(JUMP_FRAMES + 1);
    for (int frame = 1; frame <= JUMP_FRAMES; ++frame) {
        jump->gotoAndStop(frame);
        jumpBoxes[frame] = jump->child("collision_box")->getBounds(mj.get());
    }
    // Places an item's own box in the space of the game clip, for an item at `x` on the road,
    // through the offset and scale of `spawn_props`.
    const auto inGame = [&](const Rect& box, double x) {
        return Rect{props->x() + props->scaleX() * (x + box.x), props->y() + props->scaleY() * box.y,
                    props->scaleX() * box.width, props->scaleY() * box.height};
    };

    std::set<std::pair<std::string, int>> checked;
    for (auto rule : rules.child("data").child("rules").children("rule")) {
        const auto vars = variables(rule);
        for (int level = 1; level <= 3; ++level) {
            const int speed = std::stoi(vars.at("speed_" + std::to_string(level)));
            for (const auto& name : split(vars.at("pattern"))) {
                // The same obstacle at the same speed and level is tried once, however many rules
                // repeat it. The key joins the two numbers: speed 20 at level 3 gives 203. The
                // level counts because each has its own running box.
                if (name == "PROPS_NPC" || !checked.insert({name, speed * 10 + level}).second) {
                    continue;
                }
                SCOPED_TRACE(name + " at " + std::to_string(speed) + ", level " + std::to_string(level));
                const auto item = make(name);
                const Rect box = item->child("collision_box")->getBounds(item.get());
                const Rect drawn = drawnBounds(*item);
                // Frames until the item has left, rounded down: at a speed of 20, 1700 / 20 = 85.
                const int last = static_cast<int>(-LEAVES_AT / speed);
                // True if the runner touches the item at some frame when the jump is pressed at
                // frame `press`; -1 stands for no jump at all.
                const auto hits = [&](int press) {
                    for (int n = 1; n <= last; ++n) {
                        // The press frame itself still shows the run. Pressed at 10, the jump is
                        // on frame 2 at n = 11 and on its last, 25, at n = 34; from n = 35 the
                        // runner runs again and can be hit on landing.
                        const int jumpFrame = n - press + 1;
                        const bool inAir = press >= 0 && jumpFrame >= 2 && jumpFrame <= JUMP_FRAMES;
                        const Rect runner = inAir ? jumpBoxes[jumpFrame] : runBoxes[level];
                        if (runner.intersects(inGame(box, -n * speed))) {
                            return true;
                        }
                    }
                    return false;
                };
                // Without this, an obstacle that never meets the runner would pass as cleared by
                // any press.
                ASSERT_TRUE(hits(-1)) << "running into it hits it";
                // The first frame at which the left edge of the drawing is inside the 4:3 screen;
                // the drawing counts here, not the box, since it is what the player sees.
                int firstSeen = 0;
                while (inGame(drawn, -firstSeen * speed).x >= NARROW_RIGHT) {
                    ++firstSeen;
                }
                EXPECT_GT(inGame(drawn, 0).x, WIDE_RIGHT) << "it comes on from beyond the widest screen";
                int window = 0;
                int lastClear = -1;
                // Tries each press in turn. One too early lands on the item and one too late is
                // hit while still running, so the presses between them make up the window.
                for (int press = 0; press <= last; ++press) {
                    if (!hits(press)) {
                        ++window;
                        lastClear = press;
                    }
                }
                ASSERT_GE(lastClear, 0) << "some jump clears it";
                EXPECT_GE(window / GAME_FPS, MIN_WINDOW_SECONDS);
                // The time to react runs from the first sight to the last press that still clears:
                // seen at 15 and cleared at 26 at the latest, 11 frames or about 0.37 s, is
                // enough.
                EXPECT_GE((lastClear - firstSeen) / GAME_FPS, MIN_SEEN_SECONDS);
                EXPECT_LT(inGame(drawn, LEAVES_AT).right(), WIDE_LEFT) << "it leaves out of sight";
                // Judged any earlier, an item could still touch the runner after its result was
                // settled.
                EXPECT_LT(inGame(box, JUDGED_AT).right(), runBoxes[level].x) << "it is judged once past the runner";
            }
        }
    }
}

TEST_F(RunnerArtTest, EveryRuleHasItsCinematicsOfTwoToFourSecondsAndTheirCues) {
    for (const auto rule : ruleNodes()) {
        // The whole map is compared, so a cinematic missing, doubled or of another kind fails the
        // rule.
        SCOPED_TRACE(rule.attribute("id").as_string());
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
    }
}

} // namespace
} // namespace client
