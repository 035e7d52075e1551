#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/CMiniGameKinds.hpp"
#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/miam/CGameplayMiam.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"

namespace client {

/// The path game as a day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's finger along the drawn road, a move a frame, on the virtual clock.
struct MiamTest : KindTest<CMiamRulesData> {
    MiamTest() : KindTest("miam") {}
    explicit MiamTest(const std::vector<std::string>& folders) : KindTest("miam", folders) {}

    static constexpr double MOVE_MS = 1000.0 / 60;
    static constexpr const char* WALK = "RECREE_marche_coeur_boucle";
    static constexpr const char* PLAYGROUND = "BOUCLE_cours_de_recree";
    static constexpr int FINGER = 7;
    /// A point of the floor below every road, over the game clip.
    static constexpr runtime::Point OFF_ROAD{640, 745};

    void SetUp() override {
        KindTest::SetUp();
        CScoreClient::getInstance().resetScoreDay();
    }
    void play(const std::string& id) {
        layout = id == "miam_1" ? 1 : id == "miam_4" ? 2 : 3;
        KindTest::play(id);
        budget = rule ? rule->intVariable("time") : 0;
    }

    /// Past the intro and the instruction panel: the character takes a finger.
    void reachGame() { skipPanel({700, 200}); }
    const CGameplayMiam& view() const { return dynamic_cast<const CGameplayMiam&>(*controller->view()); }

    /// The road's centre line at `t` from 0 (the character) to 1 (the tray), on the stage.
    runtime::Point road(double t) const {
        const auto path = player.find("path_" + std::to_string(layout));
        EXPECT_TRUE(path);
        return path ? path->localToGlobal(roadLocal(t)) : runtime::Point{};
    }
    runtime::Point roadLocal(double t) const {
        using P = runtime::Point;
        const auto bezier = [](P a, P b, P c, P d, double s) {
            const double u = 1 - s;
            return P{u * u * u * a.x + 3 * u * u * s * b.x + 3 * u * s * s * c.x + s * s * s * d.x,
                     u * u * u * a.y + 3 * u * u * s * b.y + 3 * u * s * s * c.y + s * s * s * d.y};
        };
        if (layout == 1) {
            return bezier({90, 180}, {330, 40}, {590, 40}, {840, 180}, t);
        }
        if (layout == 2) {
            return t < 0.5 ? bezier({100, 340}, {320, 340}, {300, 100}, {480, 100}, 2 * t)
                           : bezier({480, 100}, {660, 100}, {640, 340}, {860, 340}, 2 * t - 1);
        }
        const std::array<P, 5> corners{{{100, 380}, {300, 120}, {480, 380}, {660, 120}, {860, 380}}};
        const double along = std::clamp(t, 0.0, 1.0) * 4;
        const auto leg = std::min<std::size_t>(3, static_cast<std::size_t>(along));
        const double s = along - static_cast<double>(leg);
        return {corners[leg].x + (corners[leg + 1].x - corners[leg].x) * s,
                corners[leg].y + (corners[leg + 1].y - corners[leg].y) * s};
    }
    runtime::Point targetPoint() const {
        const auto target = player.find("target_0" + std::to_string(layout));
        EXPECT_TRUE(target);
        return target ? target->localToGlobal({0, -20}) : runtime::Point{};
    }

    void down(runtime::Point at, int finger = FINGER) {
        platform.input().after(0).touchBegin(finger, at.x, at.y);
        runFor(MOVE_MS);
    }
    void moveTo(runtime::Point at, int finger = FINGER) {
        platform.input().after(0).touchMove(finger, at.x, at.y);
        runFor(MOVE_MS);
    }
    void up(runtime::Point at, int finger = FINGER) {
        platform.input().after(0).touchEnd(finger, at.x, at.y);
        runFor(MOVE_MS);
    }
    /// Puts the finger on the road's start, which the character covers, and makes `moves` moves along the road,
    /// stopping short of the tray.
    void traceRoad(int moves, double until = 0.8) {
        down(road(0));
        for (int step = 1; step <= moves; ++step) {
            moveTo(road(until * step / moves));
        }
    }
    void offRoad(int moves) {
        for (int step = 0; step < moves; ++step) {
            moveTo({OFF_ROAD.x + step % 2, OFF_ROAD.y});
        }
    }
    /// Slides on to the tray.
    void reachTarget() { moveTo(targetPoint()); }

    /// The kind's own sounds still playing, its cinematics' cues included.
    std::vector<std::string> kindSoundsPlaying() {
        std::vector<std::string> names;
        for (const auto* sound : platform.audio().playing()) {
            if (sound->name == WALK || sound->name == PLAYGROUND || sound->name.starts_with("CINE_miam")) {
                names.push_back(sound->name);
            }
        }
        return names;
    }

    int layout = 1;
    std::int32_t budget = 0;
};

} // namespace client
