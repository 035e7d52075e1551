/*
 * Compares tables of expected parts and sounds with the loaded libraries, then plays single
 * timelines and checks where they come to rest. SetUp() loads the art and sound libraries,
 * create() builds a class from the domain by name, and find() walks down its named children;
 * check() and at() add the test of the type. Timelines are stepped by hand with tick(), while the
 * touch test feeds input to the platform and lets it run for a while.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"
#include "runtime/load/Loader.hpp"
#include "support/Stepping.hpp"

// The in-game screens' art as their code relies on it: names, children, frames and frame scripts, loaded through
// the real loader and played on the headless platform.
namespace client {
namespace {

using runtime::DisplayObject;
using runtime::DisplayObjectContainer;
using runtime::MovieClip;
using runtime::SimpleButton;
using runtime::TextField;

// Clip, Button and Text stand for a cast to MovieClip, SimpleButton and TextField in check(). Any
// asks only that the part exists, for art whose type makes no difference to the test.
enum class Kind { Clip, Button, Text, Any };

// One row of the tables below. In `parts` the path starts with the class to create, in
// `balanceParts` with a child of a balance. The path is a bare pointer, so its text must outlive
// the row.
struct Part {
    const char* path; // "class/child/child"
    Kind kind;
    // A lower bound rather than the exact count, and read only for Kind::Clip. Art may gain frames
    // without failing here, but not fall below the frame that the code jumps to.
    int minFrames = 1;
};

// Every class, child, text field and frame count that the screens' code finds or drives.
const std::vector<Part> parts{
    {"POINTS_FEEDBACK", Kind::Clip, 2},
    {"POINTS_FEEDBACK/points_cont", Kind::Clip, 3},
    {"GUI_IN_GAME/jauge_clip/jauge_anime", Kind::Any},
    {"GUI_IN_GAME/jauge_clip/jauge/extra_time", Kind::Clip, 2},
    {"GUI_IN_GAME/start_panel/instructions/txt", Kind::Text},
    {"GUI_IN_GAME/pause", Kind::Button},
    {"START_PANEL/instructions/txt", Kind::Text},
    {"MENU_PAUSE/continuer", Kind::Button},
    {"MENU_PAUSE/recommencer", Kind::Button},
    {"MENU_PAUSE/retour", Kind::Button},
    {"RECAP_SCORE/anim_score_total", Kind::Clip, 45},
    {"RECAP_SCORE/anim_score_total/score_total/txt", Kind::Text},
    {"RECAP_SCORE/fx_next", Kind::Clip},
    {"RECAP_SCORE/bt_next", Kind::Button},
    {"RECAP_SCORE/equilibrometer", Kind::Clip, 5},
    {"RECAP_SCORE/equilibrometer/equilibrometer_cont", Kind::Clip, 52},
    {"RECAP_SCORE/equilibrometer/equilibrometer_cont/equilibro_txt/txt", Kind::Text},
    {"RECAP_SCORE/equilibrometer/equilibrometer_cont/equilibro_gauge/gauge_color", Kind::Any},
    {"RECAP_SCORE/equilibrometer/equilibrometer_cont/computing_anim", Kind::Clip},
    {"RECAP_SCORE/equilibrometer/equilibrometer_cont/smoke_1", Kind::Clip, 2},
    {"RECAP_SCORE/equilibrometer/equilibrometer_cont/smoke_2", Kind::Clip, 2},
    {"RECAP_SCORE/jackpot_light", Kind::Clip, 36},
    {"RECAP_SCORE/jackpot_spots", Kind::Clip, 2},
    {"RECAP_SCORE/multiplicator_anim", Kind::Clip, 119},
    {"RECAP_SCORE/multiplicator_anim/multiplicator", Kind::Clip, 5},
    {"RECAP_SCORE/multiplicator_anim/multiplicator_pulse", Kind::Clip, 5},
    {"ENDING_SCREEN/star_01", Kind::Clip, 2},
    {"ENDING_SCREEN/star_02", Kind::Clip, 2},
    {"ENDING_SCREEN/star_03", Kind::Clip, 2},
    {"ENDING_SCREEN/ending_character", Kind::Any},
    {"ENDING_SCREEN/new_highscore_anim/new_highscore/txt", Kind::Text},
    {"ENDING_SCREEN/score_total", Kind::Text},
    {"ENDING_SCREEN/ending_buttons", Kind::Clip, 3},
    {"ENDING_SCREEN/ending_buttons/bt_home", Kind::Button},
    {"ENDING_SCREEN/ending_buttons/bt_next", Kind::Button},
    {"ENDING_SCREEN/ending_buttons/bt_retry", Kind::Button},
    {"ENDING_SCREEN/ending_buttons/bt_clip_end", Kind::Button},
    {"ENDING_SCREEN/dial_anim", Kind::Clip, 2},
    {"ENDING_SCREEN/dial_anim/text_clip/txt", Kind::Text},
    {"ENDING_SCREEN/text_title/txt", Kind::Text},
};

// Each balance, by its index: the axis's frames of its icon and colour.
const std::vector<Part> balanceParts{
    {"balance_top/icon", Kind::Clip, 3},
    {"balance_top/add_score", Kind::Clip, 2},
    {"balance_top/add_score/notif_perfect", Kind::Clip, 2},
    {"balance_top/add_score/add_score_cont/txt", Kind::Text},
    {"balance_arrow", Kind::Any},
    {"color_gauge", Kind::Clip, 4},
};

// The sounds of these screens, by the ids that their code plays.
const std::vector<std::string> sounds{"BOUTON_PAUSE",
                                      "BOUTON_MENU_PAUSE_CONTINUE",
                                      "BOUTON_MENU_PAUSE_QUITTER",
                                      "START_PANEL_Jeux_Entree",
                                      "START_PANEL_Jeux_Sortie",
                                      "BULLE_PHYSIC",
                                      "BULLE_MENTAL",
                                      "BULLE_SOCIAL",
                                      "EQUILIBROMETRE_BOUCLE_SAUF_MISSION",
                                      "TABLEAU_SCORE_GAME_OVER",
                                      "PERFECT",
                                      "apparition_chiffre_sur_balance",
                                      "Symboles_sur_les_balances_sagrandissent",
                                      "BALANCE_descend_seq01",
                                      "BALANCE_descend_seq02",
                                      "BALANCE_descend_seq03",
                                      "CHIFFRE_BLEU_grossi_puis_brille",
                                      "Apparition_BOUTON_fleche",
                                      "BOUTONS_DEFAULT_1",
                                      "BOUTONS_DEFAULT_2",
                                      "TABLEAU_ECHEC_balance_remonte_seq01",
                                      "TABLEAU_ECHEC_symbole_sur_balance_degonfle03",
                                      "TABLEAU_ECHEC_equilibribrometre_grimpe",
                                      "TABLEAU_ECHEC_Boucle_FUMEE",
                                      "TABLEAU_ECHEC_equilibrometre_se_leve_puis_retombe_a_plat",
                                      "TABLEAU_ECHEC_score_bleu_degringole_a_zero",
                                      "Equilibribrometre_TREMBLE",
                                      "JACKpot",
                                      "NUMERO_brillant_sort_de_lequilibrometre",
                                      "CHIFFRE_BLEU_Calcul_tout_seul_apres_les_balances",
                                      "CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere_BOUCLE_rayon_de_lumiere",
                                      "CHIFFRE_BLEU_Eclate_avec_rayons_de_lumiere",
                                      "DAY_WIN",
                                      "MONTEE_SCORE_1",
                                      "SCORE_BIG_STAR",
                                      "MONTEE_SCORE_2",
                                      "TABLEAU_BIEN_JOUE_HIGHSCORE",
                                      "DAY_LOSE_HYPO",
                                      "DAY_LOSE"};

// gtest builds a new fixture for each test, so the libraries are loaded again every time. A fatal
// failure inside load() leaves only load() itself; SetUp() goes on to the next library, and gtest
// then skips the test body.
struct InGameArtTest : ::testing::Test, headless::Stepping {
    void SetUp() override {
        load("art/ingame");
        load("sound/sound_common");
    }

    void load(const std::string& url) {
        // Empty means no answer yet, which keeps a pending load apart from a failed one. The
        // callback fills it while runUntil() steps the platform, and only then may success and
        // error be read.
        std::optional<runtime::LoadResult> result;
        runtime.loader().load(url, runtime::LoadKind::Library, *owner,
                              [&](const runtime::LoadResult& done) { result = done; });
        ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
        ASSERT_TRUE(result->success) << result->error;
    }

    runtime::ClassDomain& domain() { return runtime.loader().domains().domain("current_domain"); }

    std::shared_ptr<DisplayObject> create(const std::string& name) {
        auto object = domain().create(name);
        // ASSERT macros need a function that returns void, so a missing class is recorded here and
        // null is returned. Callers must check for null before they use the object.
        EXPECT_TRUE(object) << name;
        return object;
    }

    /// The descendant at "a/b/c" below `from`; null, with a failure, when a step is missing.
    static std::shared_ptr<DisplayObject> find(std::shared_ptr<DisplayObject> from, const std::string& path) {
        std::istringstream steps(path);
        // An empty path runs no step and returns `from` itself, which is how a row that names only
        // a class gets checked. The loop ends at the first missing step, so one gap gives one
        // failure. A null `from` returns null without a failure, since whoever produced it has
        // reported it already.
        for (std::string step; from && std::getline(steps, step, '/');) {
            const auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
            // A step below something that is not a container counts as missing too.
            from = container ? container->getChildByName(step) : nullptr;
            EXPECT_TRUE(from) << "no " << step << " in " << path;
        }
        return from;
    }

    // Clips are the default because the tests mostly drive timelines; buttons and text fields name
    // their type. A part of the wrong type gives one failure and null, a missing one also gets the
    // failure from find().
    template <class T = MovieClip>
    std::shared_ptr<T> at(const std::shared_ptr<DisplayObject>& from, const std::string& path) {
        auto found = std::dynamic_pointer_cast<T>(find(from, path));
        EXPECT_TRUE(found) << path;
        return found;
    }

    // Moves the timelines on without the platform's clock, so frame counts in the tests are exact.
    // The clips need not be on the stage: the timeline tests step objects that they have only
    // created.
    static void tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            MovieClip::advanceAll();
        }
    }

    /// Checks `part`, whose path starts below `from`.
    static void check(const std::shared_ptr<DisplayObject>& from, const Part& part, const std::string& where) {
        const auto found = find(from, part.path);
        // find() has recorded the gap, so the check ends quietly and the caller's loop goes on to
        // the next row.
        if (!found) {
            return;
        }
        switch (part.kind) {
            case Kind::Clip: {
                const auto clip = std::dynamic_pointer_cast<MovieClip>(found);
                // Leaves check() before the null clip is used below; the remaining rows are still
                // checked.
                ASSERT_TRUE(clip) << where << " is not a clip";
                EXPECT_GE(clip->totalFrames(), part.minFrames) << where;
                break;
            }
            case Kind::Button:
                EXPECT_TRUE(std::dynamic_pointer_cast<SimpleButton>(found)) << where;
                break;
            case Kind::Text:
                EXPECT_TRUE(std::dynamic_pointer_cast<TextField>(found)) << where;
                break;
            case Kind::Any:
                break;
        }
    }

    // Stands for the test as the owner of its loads and listeners. As a member it lasts through
    // the whole test body.
    std::shared_ptr<runtime::Object> owner = std::make_shared<runtime::Object>();
};

TEST_F(InGameArtTest, EveryNamedPartIsThere) {
    for (const Part& part : parts) {
        const std::string path = part.path;
        // Without a slash find() gives npos, which min() lowers to the length of the path.
        // "GUI_IN_GAME/pause" splits at 11 into the class and "pause"; "POINTS_FEEDBACK" gives 15,
        // so the whole text is the class and nothing remains below it.
        const std::size_t slash = std::min(path.find('/'), path.size());
        if (const auto root = create(path.substr(0, slash))) {
            // This string has to stay alive until check() returns, because the temporary Part
            // holds only its c_str().
            const std::string below = slash < path.size() ? path.substr(slash + 1) : "";
            check(root, Part{below.c_str(), part.kind, part.minFrames}, path);
        }
    }
    const auto recap = create("RECAP_SCORE");
    for (const char* balance : {"balance_1", "balance_2", "balance_3"}) {
        for (const Part& part : balanceParts) {
            // The six rows hold for all three balances, so 18 checks run. If a balance itself is
            // missing, find() reports it once and check() stays silent for the null it receives.
            check(find(recap, balance), part, std::string(balance) + "/" + part.path);
        }
    }
}

TEST_F(InGameArtTest, EverySoundOfTheScreensExists) {
    // Gathers all the missing ids before the one comparison, so a single run names every sound to
    // add.
    std::string missing;
    for (const std::string& sound : sounds) {
        if (!domain().soundFile(sound)) {
            missing += " " + sound;
        }
    }
    EXPECT_EQ(missing, "") << "no sound library holds these";
}

// Buttons whose labels the game writes: the field "txt" in the second child of each state.
TEST_F(InGameArtTest, PauseButtonsTakeTheirLabelInEveryState) {
    const auto menu = create("MENU_PAUSE");
    for (const char* name : {"continuer", "recommencer", "retour"}) {
        const auto button = at<SimpleButton>(menu, name);
        ASSERT_TRUE(button);
        // Every state has a display tree of its own, so a label has to be written into three
        // separate fields. Indices start at 0: getChildAt(1) is the second child, and the
        // assertion on numChildren() keeps that index valid.
        for (const auto& state : {button->upState(), button->overState(), button->downState()}) {
            const auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(state);
            ASSERT_TRUE(holder && holder->numChildren() >= 2) << name;
            EXPECT_TRUE(at<TextField>(holder->getChildAt(1), "txt")) << name;
        }
    }
}

TEST_F(InGameArtTest, TouchTargetsAreLargeEnough) {
    const auto hud = create("GUI_IN_GAME");
    const auto menu = create("MENU_PAUSE");
    const auto recap = create("RECAP_SCORE");
    const auto ending = create("ENDING_SCREEN");
    // On frame 1 these buttons are scaled to almost nothing, as EndingScreenRevealsOnlyWhenPlayed
    // checks. Their bounds mean something only after the pop-in has been played.
    at(ending, "ending_buttons")->gotoAndPlay(2);
    tick(30); // every pop-in over
    const std::vector<std::pair<std::shared_ptr<DisplayObject>, std::string>> targets{
        {hud, "pause"},
        {menu, "continuer"},
        {menu, "recommencer"},
        {menu, "retour"},
        {recap, "bt_next"},
        {ending, "ending_buttons/bt_home"},
        {ending, "ending_buttons/bt_next"},
        {ending, "ending_buttons/bt_retry"}};
    for (const auto& [root, path] : targets) {
        const auto button = at<SimpleButton>(root, path);
        ASSERT_TRUE(button) << path;
        // Measured in the root's space, so the scale and position of the parents between root and
        // button count too.
        const runtime::Rect box = button->getBounds(root.get());
        EXPECT_GE(box.width, 88) << path;
        EXPECT_GE(box.height, 88) << path;
        // The design screen is 1400 by 768. At 4:3 its full height leaves a width of 768 * 4 / 3 =
        // 1024, centred from (1400 - 1024) / 2 = 188 to 188 + 1024 = 1212.
        EXPECT_GE(box.x, 188) << path << " is cut off at 4:3";
        EXPECT_LE(box.x + box.width, 1212) << path << " is cut off at 4:3";
    }
}

// The pause menu and the playing instruction panel cover the game: a tap beside them reaches nothing below.
TEST_F(InGameArtTest, OverlaysBlockTouchesToTheGame) {
    for (const char* overlay : {"MENU_PAUSE", "START_PANEL"}) {
        // Takes away the button and the cover of the previous round, which would otherwise receive
        // the first tap.
        runtime.stage().removeChildren();
        const auto below = create("empty_button");
        ASSERT_TRUE(below);
        below->setX(250);
        below->setY(650);
        runtime.stage().addChild(below);
        int taps = 0;
        below->addEventListener(runtime::TouchEvent::TOUCH_TAP, *owner, [&](runtime::Event&) { ++taps; });
        const auto tap = [&] {
            platform.input().after(10).touchBegin(1, 250, 650);
            platform.input().after(20).touchEnd(1, 250, 650);
            // The run has to outlast both scheduled touches, or the tap would not be complete when
            // the count is read.
            runFor(200);
        };
        tap();
        // Proves that the button can be hit at this point. Without it, an unchanged count after
        // the second tap would say nothing about the cover.
        ASSERT_EQ(taps, 1) << "the game's button answers while nothing covers it";

        const auto cover = std::dynamic_pointer_cast<MovieClip>(create(overlay));
        ASSERT_TRUE(cover);
        // The panel rests on frame 1 until it is played, so it is started here to be tested as the
        // player meets it. The pause menu needs neither a position nor a start.
        if (std::string(overlay) == "START_PANEL") {
            cover->setX(700);
            cover->setY(400);
            cover->gotoAndPlay(2);
        }
        // Added after the button, so that it lies above it.
        runtime.stage().addChild(cover);
        tap();
        // Still the one tap from before the cover; a second would mean that the touch went
        // through.
        EXPECT_EQ(taps, 1) << overlay << " lets a tap through";
    }
}

// The instruction panel rests on frame 1, and played from 2 runs through 20 and 57 to its last frame and stays.
TEST_F(InGameArtTest, InstructionPanelPlaysOnceFromFrameTwo) {
    for (const std::string name : {"START_PANEL", "GUI_IN_GAME/start_panel"}) {
        const std::string top = name.substr(0, name.find('/'));
        auto root = create(top);
        // The same panel exists as a class of its own and as a child of the HUD. When the name has
        // no slash, `top` equals `name` and the created root is already the panel.
        const auto panel = name == top ? std::dynamic_pointer_cast<MovieClip>(root) : at(root, "start_panel");
        ASSERT_TRUE(panel) << name;
        tick(10);
        EXPECT_EQ(panel->currentFrame(), 1) << name << " waits to be played";
        panel->gotoAndPlay(2);
        std::vector<int> seen;
        // Ten ticks more than the panel has frames: a panel that looped would have left its last
        // frame again by the end.
        for (int i = 0; i < panel->totalFrames() + 10; ++i) {
            tick();
            // Records the frame after each tick, because the final frame alone would not show that
            // the playhead really landed on 20 and 57 on its way.
            seen.push_back(panel->currentFrame());
        }
        for (int frame : {20, 57, panel->totalFrames()}) {
            EXPECT_NE(std::find(seen.begin(), seen.end(), frame), seen.end()) << name << " passes " << frame;
        }
        EXPECT_GT(panel->totalFrames(), 57);
        EXPECT_EQ(panel->currentFrame(), panel->totalFrames()) << name << " stays on its last frame";
    }
}

// What the score gauge's code waits for: stops, holds and the frame scripts of the meter.
TEST_F(InGameArtTest, RecapTimelinesStopWhereTheGaugeWaits) {
    const auto recap = create("RECAP_SCORE");
    ASSERT_TRUE(recap);
    // Visibility is already set by creating the recap, before any tick.
    EXPECT_FALSE(find(recap, "bt_next")->visible()) << "hidden by the recap's first frame";

    const auto total = at(recap, "anim_score_total");
    const auto lights = at(recap, "jackpot_light");
    const auto multiplier = at(recap, "multiplicator_anim");
    const auto cont = at(recap, "equilibrometer/equilibrometer_cont");
    const auto meter = at(recap, "equilibrometer");
    const auto smoke = at(recap, "equilibrometer/equilibrometer_cont/smoke_1");
    ASSERT_TRUE(total && lights && multiplier && cont && meter && smoke);
    // Must come before anything is played: thirty ticks show that the clips hold frame 1 by
    // themselves and are not merely standing there at the start.
    tick(30);
    for (const auto& clip : {total, lights, multiplier, cont, meter}) {
        EXPECT_EQ(clip->currentFrame(), 1) << clip->name() << " rests until the game plays it";
    }
    EXPECT_EQ(smoke->alpha(), 0) << "no smoke before the fall";

    total->gotoAndPlay(2);
    // From 2 to 44 takes 42 ticks; the rest show that the clip has stopped there. Going on needs
    // the jump to 45, past the stop.
    tick(60);
    EXPECT_EQ(total->currentFrame(), 44) << "the shine stops before the burst";
    total->gotoAndPlay(45);
    tick(total->totalFrames());
    EXPECT_EQ(total->currentFrame(), total->totalFrames());

    lights->play();
    tick(50);
    EXPECT_EQ(lights->currentFrame(), 35) << "the jackpot light holds at 35";

    cont->play();
    // The wobble comes back to where it began, so the frame number alone could also belong to a
    // loop passing by. isPlaying() tells that it has stopped.
    tick(25);
    EXPECT_EQ(cont->currentFrame(), 1) << "the wobble ends back on frame 1";
    EXPECT_FALSE(cont->isPlaying());
    cont->gotoAndPlay(30);
    // From 30 to 52 takes 22 ticks, so 18 are left over to show that the fall holds. On the way it
    // passes frame 41, which turns the smoke on.
    tick(40);
    EXPECT_EQ(cont->currentFrame(), 52) << "the fall stops on 52";
    EXPECT_EQ(smoke->alpha(), 1) << "smoking since frame 41";
    smoke->gotoAndPlay(1);
    // As many ticks as the smoke has frames carry it from frame 1 past its end, where a clip with
    // a stop would no longer be playing.
    tick(smoke->totalFrames());
    EXPECT_TRUE(smoke->isPlaying()) << "smoke reaches its last frame and goes on";

    multiplier->play();
    tick(200);
    EXPECT_EQ(multiplier->currentFrame(), multiplier->totalFrames()) << "plays once, past frame 119";
    meter->gotoAndPlay(5);
    tick(meter->totalFrames());
    EXPECT_EQ(meter->currentFrame(), meter->totalFrames());
}

TEST_F(InGameArtTest, EndingScreenRevealsOnlyWhenPlayed) {
    const auto ending = create("ENDING_SCREEN");
    ASSERT_TRUE(ending);
    EXPECT_FALSE(find(ending, "dial_anim")->visible()) << "hidden by the screen's first frame";
    const auto buttons = at(ending, "ending_buttons");
    const auto bubble = at(ending, "dial_anim");
    const auto badge = at(ending, "new_highscore_anim");
    const auto star = at(ending, "star_02");
    ASSERT_TRUE(buttons && bubble && badge && star);
    tick(40);
    for (const auto& clip : {buttons, bubble, badge, star}) {
        EXPECT_EQ(clip->currentFrame(), 1) << clip->name() << " rests until the game plays it";
    }
    EXPECT_LT(buttons->getChildByName("bt_home")->scaleX(), 0.01) << "no button shows before the panel plays";
    for (const auto& clip : {buttons, bubble, badge, star}) {
        // Starts at 2 because frame 1 is where these clips rest. The 200 ticks below have to
        // outlast the longest of the four.
        clip->gotoAndPlay(2);
    }
    tick(200);
    for (const auto& clip : {buttons, bubble, badge, star}) {
        EXPECT_EQ(clip->currentFrame(), clip->totalFrames()) << clip->name() << " plays once and stays";
    }
    EXPECT_NEAR(buttons->getChildByName("bt_home")->scaleX(), 1, 1e-9);
}

// The time bar is drawn full at 1.2, growing to the right from its left end; the bubble and its axes.
TEST_F(InGameArtTest, HudBarAndPointsBubble) {
    const auto hud = create("GUI_IN_GAME");
    const auto bar = find(hud, "jauge_clip/jauge_anime");
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->scaleX(), 1.2, 1e-9);
    const runtime::Rect full = bar->getBounds(bar->parent());
    // 0.6 is half of the full scale of 1.2, so the width must halve while x stays put. The bounds
    // are taken in the parent's space, since in the bar's own space its scale would not show.
    bar->setScaleX(0.6);
    const runtime::Rect half = bar->getBounds(bar->parent());
    EXPECT_NEAR(half.x, full.x, 1) << "the bar shrinks towards its left end";
    EXPECT_NEAR(half.width, full.width / 2, 1);

    const auto extra = at(hud, "jauge_clip/jauge/extra_time");
    ASSERT_TRUE(extra);
    extra->gotoAndStop(2);
    EXPECT_GT(extra->getBounds(extra.get()).width, 0) << "the mark shows from frame 2";

    const auto bubble = std::dynamic_pointer_cast<MovieClip>(create("POINTS_FEEDBACK"));
    ASSERT_TRUE(bubble);
    // Nothing calls play() here: the bubble runs from its creation, unlike the clips that rest on
    // frame 1.
    tick(bubble->totalFrames() + 5);
    EXPECT_EQ(bubble->currentFrame(), bubble->totalFrames()) << "reaches its last frame, where the game removes it";
}

} // namespace
} // namespace client
