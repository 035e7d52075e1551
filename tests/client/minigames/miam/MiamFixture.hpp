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
#include "client/minigames/miam/MiamPilot.hpp"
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

    static constexpr double MOVE_MS = MiamPilot::MOVE_MS;
    static constexpr const char* WALK = "RECREE_marche_coeur_boucle";
    static constexpr const char* PLAYGROUND = "BOUCLE_cours_de_recree";
    static constexpr int FINGER = MiamPilot::FINGER;
    /// A point of the floor below every road, over the game clip.
    static constexpr runtime::Point OFF_ROAD{640, 745};

    void SetUp() override {
        KindTest::SetUp();
        CScoreClient::getInstance().resetScoreDay();
    }
    void play(const std::string& id) {
        KindTest::play(id);
        budget = rule ? rule->intVariable("time") : 0;
        m_pilot = std::make_unique<MiamPilot>(*this, player, controller);
    }
    MiamPilot& pilot() { return *m_pilot; }
    void reachGame() { pilot().reachGame(); }
    runtime::Point road(double t) { return pilot().road(t); }
    runtime::Point targetPoint() { return pilot().targetPoint(); }
    void down(runtime::Point at, int finger = FINGER) { pilot().down(at, finger); }
    void moveTo(runtime::Point at, int finger = FINGER) { pilot().moveTo(at, finger); }
    void up(runtime::Point at, int finger = FINGER) { pilot().up(at, finger); }
    void traceRoad(int moves, double until = 0.8) { pilot().traceRoad(moves, until); }
    void reachTarget() { pilot().reachTarget(); }

    const CGameplayMiam& view() const { return dynamic_cast<const CGameplayMiam&>(*controller->view()); }

    void offRoad(int moves) {
        for (int step = 0; step < moves; ++step) {
            moveTo({OFF_ROAD.x + step % 2, OFF_ROAD.y});
        }
    }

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

    std::int32_t budget = 0;
    std::unique_ptr<MiamPilot> m_pilot;
};

} // namespace client
