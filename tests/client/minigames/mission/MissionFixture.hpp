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
    explicit MissionTest(const std::vector<std::string>& folders) : KindTest("mission", folders) {}

    static constexpr int SHOWN_FRAME = 7;
    static constexpr int LEAVING_FRAME = 8;
    static constexpr const char* MUSIC = "MUSIQUE_boucle_OBJET_TOUCHE";
    static constexpr const char* WARNING_SOUND = "MUSIQUE_APPARITION_PANNEAU_ATTENTION";
    static constexpr const char* WRONG_LOOP = "OBJET_joueur_clic_MAUVAIS_boucle";
    static constexpr const char* GOOD_LAYER = "OBJET_joueur_clic_BON_boucle_Sequence0";

    /// A circle held by one finger.
    struct Hold {
        int circle = 0;
        int finger = 0;
    };

    /// Past the intro, the warning panel and the instructions, to the circles and the running clock.
    void reachCircles() {
        ASSERT_TRUE(player.tap("warning_anim"));
        skipPanel();
        ASSERT_TRUE(player.waitShown(circleName(1)));
    }

    int circles() const { return rule->intVariable("nbCircle"); }
    int needed() const { return rule->intVariable("nbItemsTouch"); }
    std::string target() const { return *rule->variable("itemTouch"); }
    std::int32_t budget() const { return rule->intVariable("time"); }
    std::string circleName(int number) const {
        return "circle_" + std::to_string(circles()) + "_" + std::to_string(number);
    }
    std::shared_ptr<runtime::MovieClip> zone(int number) const {
        const auto circle = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(player.find(circleName(number)));
        return circle ? std::dynamic_pointer_cast<runtime::MovieClip>(circle->getChildAt(0)) : nullptr;
    }
    std::string item(int number) const {
        return zone(number)->child<runtime::MovieClip>("props_selector")->currentLabel();
    }
    /// Waits until a circle not held yet shows a good (or a wrong) item whole; its number.
    std::optional<int> waitShowing(bool good) {
        std::optional<int> found;
        runUntil([&] {
            for (int number = 1; number <= circles() && !found; ++number) {
                const auto clip = zone(number);
                if (!held.contains(number) && clip && clip->currentFrame() == SHOWN_FRAME &&
                    (item(number) == target()) == good) {
                    found = number;
                }
            }
            return found.has_value();
        });
        EXPECT_TRUE(found) << "no circle showed a " << (good ? "good" : "wrong") << " item";
        return found;
    }
    std::optional<Hold> hold(int number) {
        const auto finger = player.press(circleName(number));
        if (!finger) {
            return std::nullopt;
        }
        held.insert(number);
        return Hold{number, *finger};
    }
    std::optional<Hold> holdWhen(bool good) {
        const auto number = waitShowing(good);
        return number ? hold(*number) : std::nullopt;
    }
    void release(const Hold& hold) {
        player.release(hold.finger);
        held.erase(hold.circle);
    }

    std::string counter() const {
        return std::dynamic_pointer_cast<runtime::TextField>(player.find("target_counter"))->text();
    }

    /// The volume the last play of the sound has now.
    double volumeOf(const std::string& name) {
        const auto& plays = platform.audio().plays();
        for (auto play = plays.rbegin(); play != plays.rend(); ++play) {
            if (play->name == name) {
                return play->volumeChanges.empty() ? play->volume : play->volumeChanges.back().volume;
            }
        }
        ADD_FAILURE() << name << " never played";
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

    std::set<int> held;
};

} // namespace client
