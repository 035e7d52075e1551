/*
 * Gives the mission's tests one object to play and observe the game with. play starts a rule and
 * creates a MissionPilot for it, and the short helpers pass on to that pilot, so none of them may
 * be called before play. The remaining helpers read the counter from the stage and the sounds from
 * the platform's audio record, without changing the game.
 */
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/GameFixture.hpp"
#include "client/config/EventClient.hpp"
#include "client/minigames/CMiniGameKinds.hpp"
#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/mission/MissionPilot.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CMissionRulesData.hpp"
#include "plime/events/EventGame.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

namespace client {

/// The mission as the day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's fingers, on the virtual clock.
struct MissionTest : KindTest<CMissionRulesData> {
    MissionTest() : KindTest("mission") {}
    // Loads from the given folders instead, for tests that bring rules of their own.
    explicit MissionTest(const std::vector<std::string>& folders) : KindTest("mission", folders) {}

    static constexpr int SHOWN_FRAME = MissionPilot::SHOWN_FRAME;
    // The first frame after the one where a circle waits with its item; from here it runs on to
    // its last frame and back to frame 1.
    static constexpr int LEAVING_FRAME = 8;
    static constexpr const char* MUSIC = "MUSIQUE_boucle_OBJET_TOUCHE";
    static constexpr const char* WARNING_SOUND = "MUSIQUE_APPARITION_PANNEAU_ATTENTION";
    static constexpr const char* WRONG_LOOP = "OBJET_joueur_clic_MAUVAIS_boucle";
    // A prefix, not a whole name: the good loops end in a digit from 1 to 4, as in Sequence01.
    static constexpr const char* GOOD_LAYER = "OBJET_joueur_clic_BON_boucle_Sequence0";

    using Hold = MissionPilot::Hold;

    // Hides the base class's play, which must run first to start the game that the pilot is then
    // given. A new pilot replaces the old one, along with its record of held circles.
    void play(const std::string& id) {
        KindTest::play(id);
        m_pilot = std::make_unique<MissionPilot>(*this, player, controller);
    }
    MissionPilot& pilot() { return *m_pilot; }
    void reachCircles() { pilot().reachCircles(); }
    int circles() { return pilot().circles(); }
    int needed() { return pilot().needed(); }
    std::string target() { return pilot().target(); }
    std::string circleName(int number) { return pilot().circleName(number); }
    std::shared_ptr<runtime::MovieClip> zone(int number) { return pilot().zone(number); }
    std::string item(int number) { return pilot().item(number); }
    std::optional<int> waitShowing(bool good) { return pilot().waitShowing(good); }
    std::optional<Hold> hold(int number) { return pilot().hold(number); }
    std::optional<Hold> holdWhen(bool good) { return pilot().holdWhen(good); }
    void release(const Hold& hold) { pilot().release(hold); }

    std::string counter() const {
        // The counter must be on the stage and be a text field, as the result of the cast is used
        // unchecked.
        return std::dynamic_pointer_cast<runtime::TextField>(player.find("target_counter"))->text();
    }

    /// The volume the last play of the sound has now.
    double volumeOf(const std::string& name) {
        const auto& plays = platform.audio().plays();
        // Searches from the newest play, as a loop may have been started several times. Its last
        // volume change counts, or its starting volume if it had none: a sound started at 1 and
        // then changed to 0.5 gives 0.5.
        for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
            if (play->name == name) {
                return play->volumeChanges.empty() ? play->volume : play->volumeChanges.back().volume;
            }
        }
        ADD_FAILURE() << name << " never played";
        // A value that no volume has, so that the caller's comparison fails as well.
        return -1;
    }
    /// The game's own sounds still playing, cinematic cues aside.
    std::vector<std::string> gameSoundsPlaying() {
        std::vector<std::string> names;
        for (const auto* sound : platform.audio().playing()) {
            if (sound->name == MUSIC || sound->name == WARNING_SOUND || sound->name == WRONG_LOOP ||
                sound->name.starts_with(GOOD_LAYER)) {
                names.push_back(sound->name);
            }
        }
        return names;
    }

    // Null until play is called.
    std::unique_ptr<MissionPilot> m_pilot;
};

} // namespace client
