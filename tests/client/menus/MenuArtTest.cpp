/*
 * Builds clips from the menu library and looks up, by name and type, the children that the menu
 * code needs, along with frame counts, filters and sounds. The suite is parameterised by language
 * and runs once for "fr" and once for "en", because each language has its own library. Day clips
 * and organ animations are derived from the game rules, so a change in the list of days changes
 * what is looked up.
 */
#include <gtest/gtest.h>

#include "client/menus/MenusFixture.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

/// What the menus' code relies on in the menu library of each language, and the sounds they play.
struct MenuArtTest : MenusTest, testing::WithParamInterface<std::string> {
    // Hands the test parameter to the fixture, which is how one test body covers both languages.
    std::string language() const override { return GetParam(); }

    /// A button whose three states carry the label field "txt" in their second child.
    static void expectLabelled(const runtime::SimpleButton& button) {
        // The three states are separate display trees, so a label present in one says nothing
        // about the other two.
        for (const auto& state : {button.upState(), button.overState(), button.downState()}) {
            const auto holder = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state);
            // Guards the access to index 1 below. A failed ASSERT leaves this helper but not the
            // calling test, which goes on with its next lines.
            ASSERT_TRUE(holder && holder->numChildren() > 1) << button.name();
            const auto second = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(holder->getChildAt(1));
            ASSERT_TRUE(second) << button.name();
            second->child<runtime::TextField>("txt");
        }
    }
};

TEST_P(MenuArtTest, TheMainMenuHoldsEveryPartAndEveryOrgan) {
    const auto menu = CLibraryClip::make("MENU");
    for (const char* name : {"lecture", "param", "achievments", "leader", "clip", "bt_like", "bt_fb_login"}) {
        menu->child<runtime::SimpleButton>(name);
    }
    expectLabelled(*menu->child<runtime::SimpleButton>("lecture"));
    menu->child("notif_new_achiev");
    menu->child<runtime::MovieClip>("invit_panel_cont");
    for (const char* name : {"coeur_cont", "estomac_cont", "hypophyse_cont", "reins_cont", "intestin_cont",
                             "poumons_cont", "cerveau_cont", "thymus_cont", "ovaires_cont"}) {
        menu->child<runtime::DisplayObjectContainer>(name);
    }
    CLibraryClip::make("COEUR");
    // The heart is built by its own name above, while the other organs take theirs from the day
    // data.
    for (const auto& day : CGameRulesManager::getInstance().data()->days) {
        CLibraryClip::make(day->prefixOrganAnim);
    }
}

TEST_P(MenuArtTest, TheAgendaHoldsEveryDayInBothLooksWithItsStarsAndTheMedal) {
    const auto agenda = CLibraryClip::make("MENU_LEVEL_SELECT");
    agenda->child<runtime::SimpleButton>("bt_back");
    agenda->child<runtime::TextField>("txt_score_text");
    agenda->child<runtime::TextField>("txt_score_num");
    agenda->child<runtime::DisplayObjectContainer>("text_title")->child<runtime::TextField>("txt");
    const auto& days = CGameRulesManager::getInstance().data()->days;
    for (std::size_t at = 0; at < days.size(); ++at) {
        // Clip names count from 1 and the list from 0: days[0] belongs to "day_1_on" and
        // "day_1_off".
        const std::string day = "day_" + std::to_string(at + 1);
        for (const char* look : {"_on", "_off"}) {
            const auto clip = agenda->child<runtime::MovieClip>(day + look);
            // The clip must reach the day's organFrame: a day with organFrame 5 would need at
            // least 5 frames in both looks.
            EXPECT_GE(clip->totalFrames(), days[at]->organFrame) << day << look;
        }
        for (const char* star : {"STAR_01", "STAR_02", "STAR_03"}) {
            // Stars are looked up in the "_on" look alone.
            const auto clip = agenda->child<runtime::MovieClip>(day + "_on")->child<runtime::MovieClip>(star);
            EXPECT_GE(clip->totalFrames(), 2) << day << " " << star << " has its lit frame";
        }
    }
    const auto medal = agenda->child<runtime::MovieClip>("medal_cont");
    EXPECT_GE(medal->totalFrames(), 4);
    const auto rank = medal->child<runtime::DisplayObjectContainer>("txt_rank");
    rank->child<runtime::TextField>("txt");
    // An ASSERT rather than an EXPECT, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(rank->filters().empty());
    EXPECT_TRUE(std::holds_alternative<runtime::BevelFilter>(rank->filters().front()));
    expectLabelled(*medal->child<runtime::SimpleButton>("bt_fb_connect"));
}

TEST_P(MenuArtTest, EverySoundOfTheMenusIsThere) {
    for (const char* sound :
         {"sound/BOUTON_MENU_PAUSE_CONTINUE.mp3", "sound/SON_ONE_SHOT_AGENDA.mp3", "sound/BOUTON_AGENDA_Retour.mp3",
          "sound/MENU_AGENDA.mp3", "sound/MIRTEL_GLIMBA_MUSIQUE_MENU.mp3"}) {
        // The value returned by playSFX is the check, so a sound that cannot be started fails
        // under its own name.
        EXPECT_TRUE(CAudioManagerClient::playSFX(sound)) << sound;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuArtTest, testing::Values("fr", "en"));

} // namespace
} // namespace client
