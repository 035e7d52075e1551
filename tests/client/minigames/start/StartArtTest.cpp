/*
 * Checks the start game's clips, vehicles, rules, sounds and cinematics against fixed
 * expectations, without playing a game. Clips are put on a frame by hand, the clock is run on
 * where movement or stillness matters, and bounds are then taken in the game clip's space, so that
 * a lane's own placement counts. Frame numbers carry the meaning: 1 and 2 are the light's red and
 * green, 1 is the scooter at rest, and 1 to 3 are the vehicle variants.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "support/SoundLength.hpp"

namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;
using runtime::Rect;

// The widest screen, 19.5:9, shows x -132 to 1532 of the design screen.
constexpr double WIDE_LEFT = 700 - 768 * 19.5 / 9 / 2;
// The screen's 768 height at 19.5:9 is 1664 wide, so 832 lies on each side of the centre at 700.
constexpr double WIDE_RIGHT = 700 + 768 * 19.5 / 9 / 2;
// How far the game slides a vehicle along its lane, beyond its width (once on the left lane, twice on the right).
constexpr double LANE_LENGTH = 1700;

// GoogleTest builds a new fixture for each test, so one test's fixture members never carry over to
// the next.
struct StartArtTest : KindArt {
    StartArtTest() : KindArt("start") {}
};

TEST_F(StartArtTest, TheGameClipHoldsTheLightTheTapAreaTheLanesAndTheScooter) {
    const auto mj = gameClip();
    mj->child<runtime::SimpleButton>("bt_empty");
    mj->child<runtime::TextField>("indication");
    for (const char* lane : {"vehicles_traffic_01", "vehicles_traffic_02"}) {
        EXPECT_EQ(mj->child<DisplayObjectContainer>(lane)->numChildren(), 0) << lane << " is the game's to fill";
    }
    const auto light = mj->child<MovieClip>("traffic_lights");
    // The count is asserted first because the loop below goes to frame 2; the starting frame is
    // read before that loop moves the light.
    ASSERT_EQ(light->totalFrames(), 2);
    EXPECT_EQ(light->currentFrame(), 1) << "the game starts on red";
    // Red and green differ in the lamp that is lit, not only in its colour.
    for (const auto& [frame, lit, dark] : std::vector<std::tuple<int, const char*, const char*>>{
             {1, "lamp_red", "lamp_green"}, {2, "lamp_green", "lamp_red"}}) {
        light->gotoAndStop(frame);
        EXPECT_TRUE(light->getChildByName(lit)) << frame;
        EXPECT_FALSE(light->getChildByName(dark)) << frame;
    }
    // The loop ends on frame 2, the only one that holds lamp_green, so its height has to be read
    // before the light goes back to red.
    const double greenY = light->child("lamp_green")->y();
    light->gotoAndStop(1);
    // Y grows downwards, so the smaller value is the higher lamp.
    EXPECT_LT(light->child("lamp_red")->y(), greenY) << "red is the upper lamp";

    const auto scooter = mj->child<MovieClip>("scooter");
    // Half a second on the clock shows that the scooter really rests on frame 1; a clip that
    // played by itself would have moved on.
    runFor(500);
    EXPECT_EQ(scooter->currentFrame(), 1) << "it waits";
    const Rect resting = scooter->getBounds(mj.get());
    EXPECT_GE(resting.x, 188);
    EXPECT_LE(resting.right(), 1212);
    // Frame 1 is the waiting pose, so the drive starts at 2. It has to reach its last frame and
    // stop there by itself within 2000 ms.
    scooter->gotoAndPlay(2);
    runFor(2000);
    EXPECT_FALSE(scooter->isPlaying());
    EXPECT_EQ(scooter->currentFrame(), scooter->totalFrames());
    // The box's y is its top edge, so the whole moped is below the 768 screen height, not just its
    // wheels.
    EXPECT_GT(scooter->child("moped")->getBounds(mj.get()).y, 768) << "it has driven off the screen";
}

// Each variant is a different vehicle, lying left of its origin on the ground; slid the game's whole way along
// either lane, it comes from beyond one edge of the widest screen and leaves beyond the other.
TEST_F(StartArtTest, EveryVehicleVariantCrossesTheWidestScreenFromEdgeToEdge) {
    const auto mj = gameClip();
    for (const char* name : {"PROPS_CAR_SIDE", "PROPS_TRUCK_SIDE"}) {
        const auto vehicle = make(name);
        ASSERT_EQ(vehicle->totalFrames(), 3) << name;
        // Widths are cut to whole units before they are compared: 300.2 and 300.9 would count as
        // one, leave two entries in the set and fail the check for three.
        std::set<int> widths;
        for (int variant = 1; variant <= 3; ++variant) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(variant));
            vehicle->gotoAndStop(variant);
            // Time passes so that a variant whose frame does not hold would show up as a changed
            // frame number.
            runFor(100);
            EXPECT_EQ(vehicle->currentFrame(), variant) << "it stays on its variant";
            const Rect own = vehicle->getBounds(vehicle.get());
            widths.insert(static_cast<int>(own.width));
            // The vehicle extends left from its origin, with up to 20 units allowed past it; that
            // is why x = 0 can hide it beyond the left edge.
            EXPECT_LE(own.right(), 20);
            // On its wheels, whose turning boxes reach a little below the ground.
            EXPECT_NEAR(own.bottom(), 0, 20);
            // The number is how many vehicle widths are added to the slide. A vehicle 300 wide is
            // checked at 0 and 2000 on the first lane, and at 0 and 2300 on the second.
            for (const auto& [lane, widths_along] :
                 std::map<std::string, double>{{"vehicles_traffic_01", 1}, {"vehicles_traffic_02", 2}}) {
                const auto container = mj->child<DisplayObjectContainer>(lane);
                // It has to be inside the lane before it is measured, or the bounds in the game
                // clip would miss the lane's position.
                container->addChild(vehicle);
                const double width = vehicle->width();
                for (const double x : {0.0, LANE_LENGTH + widths_along * width}) {
                    vehicle->setX(x);
                    const Rect seen = vehicle->getBounds(mj.get());
                    // Both comparisons are strict: a vehicle that just touches -132 or 1532 counts
                    // as still on screen.
                    EXPECT_TRUE(seen.right() < WIDE_LEFT || seen.x > WIDE_RIGHT) << lane << " at " << x;
                }
                container->removeChild(vehicle.get());
            }
        }
        EXPECT_EQ(widths.size(), 3U) << name << ": three different vehicles";
    }
}

TEST_F(StartArtTest, TheRulesAreTheShippedThree) {
    struct Shipped {
        const char* id;
        const char* time;
        const char* maxRed;
        const char* minGreen;
        const char* maxGreen;
        const char* penaltyTime;
        bool firstGame;
    };
    const std::vector<Shipped> shipped = {{"start_2", "15", "0.9", "0.7", "0.9", "3", true},
                                          {"start_5", "12", "0.9", "0.6", "0.8", "2", false},
                                          {"start_8", "10", "0.8", "0.55", "0.75", "2", false}};
    const auto nodes = ruleNodes();
    // Stops the test before nodes[i] could run past the end; the loop also expects the rules in
    // this order.
    ASSERT_EQ(nodes.size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        const Shipped& expected = shipped[i];
        SCOPED_TRACE(expected.id);
        EXPECT_STREQ(nodes[i].attribute("id").as_string(), expected.id);
        EXPECT_EQ(nodes[i].attribute("firstGame").as_bool(), expected.firstGame);
        EXPECT_EQ(nodes[i].attribute("maxPoint").as_int(), 3000);
        EXPECT_STREQ(nodes[i].attribute("gauge").as_string(), "true");
        // The maps must match exactly, so an added or missing variable fails as well as a changed
        // one. Values are compared as text: "0.90" would not equal "0.9".
        EXPECT_EQ(variables(nodes[i]),
                  (std::map<std::string, std::string>{{"time", expected.time},
                                                      {"textInstruction", "MJ_DEMARRE_INSTRUCTIONS"},
                                                      {"min_red", "0.5"},
                                                      {"max_red", expected.maxRed},
                                                      {"min_green", expected.minGreen},
                                                      {"max_green", expected.maxGreen},
                                                      {"pointPhysic", "3000"},
                                                      {"pointMental", "3000"},
                                                      {"timePenaltyMental", expected.penaltyTime},
                                                      {"pointTimePenaltyMental", "100"}}));
    }
}

TEST_F(StartArtTest, EveryGameSoundIsInTheLibrary) {
    // EXPECT rather than ASSERT, so one run names every sound that is missing.
    for (const char* name :
         {"BOUCLE_fond_Mobilette_ville", "BOUCLE_Mobilette_attend", "MOBILETTE_Demarre", "MOBILETTE_demarre_RED"}) {
        EXPECT_TRUE(soundMs(name)) << name;
    }
}

TEST_F(StartArtTest, EveryRuleHasItsCinematicsOfTwoToFourSecondsAndTheirCues) {
    for (const auto rule : ruleNodes()) {
        SCOPED_TRACE(rule.attribute("id").as_string());
        EXPECT_EQ(checkCinematics(rule),
                  (std::map<std::string, int>{{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}));
        // A rule with no intro cue fails too: reading the absent key gives 0, not 3.
        std::map<std::string, int> frames;
        for (auto sound : rule.child("soundCine").children("sound")) {
            frames[sound.attribute("cine").as_string()] = sound.attribute("waiterFrame").as_int();
        }
        EXPECT_EQ(frames["cineIntro"], 3) << "every intro cue starts after 3 frames";
    }
}

} // namespace
} // namespace client
