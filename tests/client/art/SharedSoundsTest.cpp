/*
 * Walks a table of sound paths and checks them against the four sound libraries. Each path is
 * turned into an id, looked up in the library its row names, played through the client's audio
 * manager and then read back from the headless audio device. The row's use selects the range in
 * which the decoded length must lie. The fixture loads the libraries before the test body runs and
 * holds them for its duration, and the singletons are torn down afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/sound/CAudioManagerClient.hpp"
#include "client/sound/CSoundManagerClient.hpp"
#include "plime/Singletons.hpp"
#include "runtime/load/Loader.hpp"
#include "support/Stepping.hpp"

namespace client {
namespace {

// What a sound is for bounds how long it may last: an answer to a tap is over before the next one, a cue fits its
// scene, and whatever plays endlessly is long enough not to be heard going round.
enum class Use { Answer, Cue, Loop, Music };

// One row of the table. The path goes unchanged to both soundId and playSFX, so a row must spell
// it just as a caller in the game does.
struct Sound {
    const char* path;
    // Also the key into the fixture's map of loaded libraries, where at() throws for a name that
    // SetUp did not load.
    const char* library;
    Use use;
};

// These four strings are load paths and map keys at once. A further library has to join the list
// in SetUp, and the count awaited there has to rise with it.
constexpr const char* COMMON = "sound/sound_common";
constexpr const char* DAY1 = "sound/sound_day1";
constexpr const char* DAY2 = "sound/sound_day2";
constexpr const char* DAY3 = "sound/sound_day3";

// Every sound the shell, the menus, the HUD, the score gauge, the end of the day and the organs play, by the path
// the game passes.
const std::vector<Sound> SOUNDS = {
    // Start-up, menu and agenda.
    {"sound/CINE_INTRO_DU_JEU.mp3", COMMON, Use::Cue},
    {"sound/MIRTEL_GLIMBA_MUSIQUE_MENU.mp3", COMMON, Use::Music},
    {"sound/MENU_AGENDA.mp3", COMMON, Use::Music},
    {"sound/SON_ONE_SHOT_AGENDA.mp3", COMMON, Use::Cue},
    {"sound/BOUTON_AGENDA_Retour.mp3", COMMON, Use::Answer},
    {"sound/BOUTONS_DEFAULT_1.mp3", COMMON, Use::Answer},
    {"sound/BOUTONS_DEFAULT_2.mp3", COMMON, Use::Answer},
    {"sound/BOUTON_MENU_PAUSE_CONTINUE.mp3", COMMON, Use::Answer},
    {"sound/POPUP_OPEN.mp3", COMMON, Use::Answer},
    {"sound/POPUP_CLOSE.mp3", COMMON, Use::Answer},
    {"sound/PANNEAU_FACEBOOK_OPEN.mp3", COMMON, Use::Answer},
    {"sound/PANNEAU_FACEBOOK_CLOSE.mp3", COMMON, Use::Answer},
    // Trophies.
    {"sound/MUSIQUE_boucle_TROPHEE.mp3", COMMON, Use::Music},
    {"sound/Discotel.mp3", COMMON, Use::Music},
    {"sound/MENU_TROPHEE_LOCKED.mp3", COMMON, Use::Answer},
    {"sound/MENU_TROPHEE_UNLOCKED_1.mp3", COMMON, Use::Answer},
    {"sound/MENU_TROPHEE_UNLOCKED_2.mp3", COMMON, Use::Answer},
    {"sound/Trophee_SON.mp3", COMMON, Use::Cue},
    // The sunrise, whose folder the id leaves out.
    {"MJ/sound/CINE_jour_nuit.mp3", COMMON, Use::Cue},
    {"MJ/sound/CINE_jour_nuit_RESTART.mp3", COMMON, Use::Cue},
    // HUD, instruction panel, points bubbles and jingles.
    {"sound/BOUTON_PAUSE.mp3", COMMON, Use::Answer},
    {"sound/BOUTON_MENU_PAUSE_QUITTER.mp3", COMMON, Use::Answer},
    {"sound/START_PANEL_Jeux_Entree.mp3", COMMON, Use::Answer},
    {"sound/START_PANEL_Jeux_Sortie.mp3", COMMON, Use::Answer},
    {"MJ/sound/BULLE_PHYSIC.mp3", COMMON, Use::Answer},
    {"MJ/sound/BULLE_MENTAL.mp3", COMMON, Use::Answer},
    {"MJ/sound/BULLE_SOCIAL.mp3", COMMON, Use::Answer},
    {"MJ/sound/JINGLE_DEF_01.mp3", COMMON, Use::Cue},
    {"MJ/sound/JINGLE_DEF_02.mp3", COMMON, Use::Cue},
    {"MJ/sound/JINGLE_DEF_03.mp3", COMMON, Use::Cue},
    {"MJ/sound/JINGLE_DEF_04.mp3", COMMON, Use::Cue},
    {"MJ/sound/JINGLE_DEF_05.mp3", COMMON, Use::Cue},
    {"MJ/sound/JINGLE_DEF_06.mp3", COMMON, Use::Cue},
    {"MJ/sound/JINGLE_DEF_07.mp3", COMMON, Use::Cue},
    // The score gauge.
    {"sound/EQUILIBROMETRE_BOUCLE_SAUF_MISSION.mp3", COMMON, Use::Loop},
    {"sound/TABLEAU_SCORE_GAME_OVER.mp3", COMMON, Use::Music},
    {"sound/PERFECT.mp3", COMMON, Use::Answer},
    {"sound/apparition_chiffre_sur_balance.mp3", COMMON, Use::Answer},
    {"sound/Symboles_sur_les_balances_sagrandissent.mp3", COMMON, Use::Answer},
    {"sound/BALANCE_descend_seq01.mp3", COMMON, Use::Answer},
    {"sound/BALANCE_descend_seq02.mp3", COMMON, Use::Answer},
    {"sound/BALANCE_descend_seq03.mp3", COMMON, Use::Answer},
    {"sound/CHIFFRE_BLEU_grossi_puis_brille.mp3", COMMON, Use::Answer},
    {"sound/Apparition_BOUTON_fleche.mp3", COMMON, Use::Answer},
    // The mission's ending of the score gauge.
    {"sound/TABLEAU_ECHEC_balance_remonte_seq01.mp3", COMMON, Use::Answer},
    {"sound/TABLEAU_ECHEC_symbole_sur_balance_degonfle03.mp3", COMMON, Use::Answer},
    {"sound/TABLEAU_ECHEC_equilibribrometre_grimpe.mp3", COMMON, Use::Answer},
    {"sound/TABLEAU_ECHEC_Boucle_FUMEE.mp3", COMMON, Use::Loop},
    {"sound/TABLEAU_ECHEC_equilibrometre_se_leve_puis_retombe_a_plat.mp3", COMMON, Use::Answer},
    {"sound/TABLEAU_ECHEC_score_bleu_degringole_a_zero.mp3", COMMON, Use::Answer},
    {"sound/Equilibribrometre_TREMBLE.mp3", COMMON, Use::Answer},
    {"sound/JACKpot.mp3", COMMON, Use::Cue},
    {"sound/NUMERO_brillant_sort_de_lequilibrometre.mp3", COMMON, Use::Answer},
    {"sound/CHIFFRE_BLEU_Calcul_tout_seul_apres_les_balances.mp3", COMMON, Use::Answer},
    {"sound/CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere_BOUCLE_rayon_de_lumiere.mp3", COMMON, Use::Loop},
    {"sound/CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere.mp3", COMMON, Use::Cue},
    // The end of the day.
    {"sound/DAY_WIN.mp3", COMMON, Use::Cue},
    {"sound/MONTEE_SCORE_1.mp3", COMMON, Use::Answer},
    {"sound/MONTEE_SCORE_2.mp3", COMMON, Use::Answer},
    {"sound/SCORE_BIG_STAR.mp3", COMMON, Use::Answer},
    {"sound/TABLEAU_BIEN_JOUE_HIGHSCORE.mp3", COMMON, Use::Cue},
    {"sound/DAY_LOSE_HYPO.mp3", COMMON, Use::Cue},
    {"sound/DAY_LOSE.mp3", COMMON, Use::Cue},
    // The organs: a dance for each, a lament looping for all but the brain, a last word for four of them.
    {"sound/ESTOMAC_DANSE", DAY1, Use::Music},
    {"sound/ESTOMAC_TRISTE", DAY1, Use::Music},
    {"sound/HYPOPHYSE_DANSE", DAY1, Use::Music},
    {"sound/HYPOPHYSE_TRISTE", DAY1, Use::Music},
    {"sound/REINS_DANSE", DAY1, Use::Music},
    {"sound/REINS_TRISTE", DAY1, Use::Music},
    {"sound/INTESTIN_DANSE", DAY2, Use::Music},
    {"sound/INTESTIN_TRISTE", DAY2, Use::Music},
    {"sound/INTESTIN_LOVE_DANSE", DAY2, Use::Music},
    {"sound/INTESTIN_LOVE_TRISTE", DAY2, Use::Music},
    {"sound/POUMONS_DANSE", DAY2, Use::Music},
    {"sound/POUMONS_TRISTE", DAY2, Use::Music},
    {"sound/POUMONS_TRISTE_ONE_SHOT.mp3", DAY2, Use::Cue},
    {"sound/CERVEAU_DANSE", DAY3, Use::Music},
    {"sound/CERVEAU_TRISTE_ONE_SHOT.mp3", DAY3, Use::Cue},
    {"sound/THYMUS_DANSE", DAY3, Use::Music},
    {"sound/THYMUS_TRISTE", DAY3, Use::Music},
    {"sound/THYMUS_TRISTE_ONE_SHOT.mp3", DAY3, Use::Cue},
    {"sound/OVAIRES_PROSTATE_DANSE", DAY3, Use::Music},
    {"sound/OVAIRES_PROSTATE_TRISTE", DAY3, Use::Music},
    {"sound/OVAIRES_PROSTATE_TRISTE_ONE_SHOT.mp3", DAY3, Use::Cue},
};

// Both ends are inclusive: with 50 and 1700, a sound of exactly 1700 ms passes and one of 1701 ms
// fails.
struct Bounds {
    platform::Milliseconds shortest;
    platform::Milliseconds longest;
};

// The ranges overlap, so length alone does not tell the uses apart: a sound of 1000 ms would pass
// as an Answer or as a Cue, while one of 3000 ms passes as a Cue or a Loop but fails as an Answer.
Bounds boundsOf(Use use) {
    switch (use) {
        case Use::Answer:
            return {50, 1700};
        case Use::Cue:
            return {500, 5000};
        case Use::Loop:
            return {2000, 60000};
        case Use::Music:
            return {15000, 60000};
    }
    // Reached only when the value matches none of the cases. Both bounds are then
    // value-initialised, so a new use needs its own case before its rows can be measured.
    return {};
}

class SharedSoundsTest : public ::testing::Test, protected headless::Stepping {
protected:
    void SetUp() override {
        CSoundManagerClient::getInstance();
        for (const char* path : {COMMON, DAY1, DAY2, DAY3}) {
            // All four loads are requested before any is waited for. Results are filed by path, so
            // the order in which they finish does not matter. The captured path points to a string
            // literal, which outlives the callback.
            runtime.loader().load(path, runtime::LoadKind::Library, *runtime.stageShared(),
                                  [this, path](const runtime::LoadResult& result) {
                                      // A fatal assertion returns from this lambda alone. A failed
                                      // load therefore leaves its entry out of the map, and the
                                      // wait at the end of SetUp fails because the count never
                                      // reaches four.
                                      ASSERT_TRUE(result.success) << result.error;
                                      libraries[path] = result.library;
                                  });
        }
        // The map grows by one for each distinct path, so four entries mean that every library has
        // arrived. Being fatal, this check keeps the test body from running with a library absent.
        ASSERT_TRUE(runUntil([this] { return libraries.size() == 4; }));
    }
    void TearDown() override { plime::Singletons::tearDown(); }

    // Keeps shared ownership of the libraries through the test body and TearDown, since fixture
    // members are destroyed only after both.
    std::map<std::string, std::shared_ptr<runtime::LoadedLibrary>> libraries;
};

TEST_F(SharedSoundsTest, EverySoundPlaysFromItsLibraryForAsLongAsItsUseAllows) {
    for (const Sound& sound : SOUNDS) {
        // Adds the path to every failure reported in this pass, as the checks below are the same
        // for all rows.
        SCOPED_TRACE(sound.path);
        const std::string id = CAudioManagerClient::soundId(sound.path);
        // Not fatal, so a sound found missing here is still tried in playSFX, and the failure
        // message names the library that was expected to hold it.
        EXPECT_TRUE(libraries.at(sound.library)->soundFile(id)) << "not in " << sound.library;
        // Has to be fatal: if nothing was played, back() below would return the play of an earlier
        // row, or have nothing to return in the first pass.
        ASSERT_EQ(CAudioManagerClient::playSFX(sound.path), id);
        const headless::SoundPlay& play = platform.audio().plays().back();
        EXPECT_EQ(play.name, id);
        // The length is compared only for a sound that was decoded; otherwise the bounds would be
        // checked against a number that says nothing about the file.
        ASSERT_TRUE(play.decoded);
        const Bounds bounds = boundsOf(sound.use);
        EXPECT_GE(play.length, bounds.shortest);
        EXPECT_LE(play.length, bounds.longest);
        // Comes after the last use of the play record, and stops the sound so that no row, looping
        // ones included, is still sounding when the next one starts.
        CAudioManagerClient::stopAll();
    }
}

} // namespace
} // namespace client
