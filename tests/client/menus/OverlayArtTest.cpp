/*
 * Checks the shipped menu library against what the client code expects of it, once per language.
 * Clips are made by name and searched by path for the buttons, text fields and other children the
 * code looks up, then for the labels inside the button states. Timelines are played to see that
 * they rest on the expected frames with the expected children hidden or shown. The sounds are
 * tried by playing each one.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "client/menus/MenusFixture.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CLibraryClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/SvgDrawing.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

/// What the overlays, the warning popup and the social panel rely on in the menu library of each language.
struct OverlayArtTest : MenusTest, testing::WithParamInterface<std::string> {
    // The parameter is already set when SetUp calls this, so the whole test runs on that
    // language's menu.clips and dictionary.
    std::string language() const override { return GetParam(); }

    /// A child by its path of names, such as "popup/bt_2"; a missing one throws, naming it.
    static std::shared_ptr<runtime::DisplayObject> at(const std::shared_ptr<runtime::DisplayObject>& root,
                                                      const std::string& path) {
        // Goes down one name at a time: "popup/bt_2" finds "popup" in the root, then "bt_2" in
        // "popup". An empty path gives the root itself.
        std::shared_ptr<runtime::DisplayObject> found = root;
        std::stringstream names(path);
        for (std::string name; std::getline(names, name, '/');) {
            // Checked before each lookup, so a path that runs through a button or a text field
            // throws with the full path instead of following a null pointer.
            const auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(found);
            if (!container) {
                throw std::runtime_error(path + ": " + name + " has no container above it");
            }
            found = container->child(name);
        }
        return found;
    }
    /// The ids of the drawings shown under `object`, joined.
    static std::string drawingsIn(const runtime::DisplayObject& object) {
        // A drawing ends the descent. The trailing space keeps the ids apart, so "a" then "bc"
        // does not read like "ab" then "c".
        if (const auto* drawing = dynamic_cast<const runtime::SvgDrawing*>(&object)) {
            return drawing->drawingId() + " ";
        }
        std::string ids;
        if (const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
            // Children are walked in index order, so the same drawings stacked differently give
            // another string.
            for (int i = 0; i < container->numChildren(); ++i) {
                ids += drawingsIn(*container->getChildAt(i));
            }
        }
        return ids;
    }
    /// The text field "txt" in each state's display child of `index`, or the field itself at that index.
    static void expectLabel(const runtime::SimpleButton& button, int index, bool fieldItself = false) {
        // A button shows a separate display tree for each state, so a label missing from one of
        // them would vanish while the button is hovered or pressed.
        for (const auto& state : {button.upState(), button.overState(), button.downState()}) {
            const auto holder = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state);
            // Indices count from zero: index 1 needs at least two children. A failed assertion
            // leaves this helper only; the calling test goes on.
            ASSERT_TRUE(holder && holder->numChildren() > index) << button.name();
            const auto child = holder->getChildAt(index);
            if (fieldItself) {
                EXPECT_TRUE(std::dynamic_pointer_cast<runtime::TextField>(child)) << button.name();
            } else {
                // The result is not needed: the lookup is the check, since a missing "txt" throws.
                std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(child)->child<runtime::TextField>("txt");
            }
        }
    }
};

TEST_P(OverlayArtTest, EveryClipHoldsWhatItsCodeLooksFor) {
    // Paths are relative to the clip. `buttons` must be SimpleButtons and `fields` TextFields,
    // while `others` only have to exist, whatever their type.
    struct Contract {
        const char* clip;
        std::vector<std::string> buttons;
        std::vector<std::string> fields;
        std::vector<std::string> others;
    };
    // The credits have thirteen titles but twelve credit texts, hence two loops with different
    // ends.
    std::vector<std::string> credits;
    for (int n = 1; n <= 13; ++n) {
        credits.push_back("credits_cont/title_" + std::to_string(n));
    }
    for (int n = 1; n <= 12; ++n) {
        credits.push_back("credits_cont/cred_" + std::to_string(n));
    }
    credits.push_back("credits_cont/copyrights");
    credits.push_back("text_title/txt");
    // Five top rows and the player's own row, with three fields each, make 18 paths; the title
    // added below makes 19.
    std::vector<std::string> rows;
    std::vector<std::string> rowButtons;
    for (const std::string row : {"top_1", "top_2", "top_3", "top_4", "top_5", "player_rank"}) {
        for (const char* field : {"/txt_rank", "/txt_name", "/txt_score"}) {
            rows.push_back(row + field);
        }
        rowButtons.push_back(row + "/bt_invite");
    }
    rows.push_back("text_title/txt");
    // The large picture of the detail panel, then the new-trophy mark of each of the 15 icons: 16
    // paths.
    std::vector<std::string> icons{"achievement_detail/achievement_big"};
    for (int n = 1; n <= 15; ++n) {
        icons.push_back("achv_" + std::to_string(n) + "/notif_new_achiev");
    }
    const std::vector<Contract> contracts = {
        {"MENU_OPTIONS",
         {"bt_back", "bt_rate", "bt_reset", "bt_breath", "bt_sound", "bt_credits", "bt_fb_logout",
          "reset_confirm/popup/bt_1", "reset_confirm/popup/bt_2"},
         {"text_title/txt", "reset_confirm/popup/txt_1", "reset_confirm/popup/txt_2"},
         {}},
        {"MENU_CREDITS", {"bt_back"}, credits, {}},
        {"MENU_LEADERBOARD",
         rowButtons,
         rows,
         {"bt_back", "bt_world_on", "bt_world_off", "bt_friends_on", "bt_friends_off", "top_1/avatar_container"}},
        {"MENU_ACHIEVEMENTS",
         {"bt_back"},
         {"text_title/txt", "achievement_detail/txt_1", "achievement_detail/txt_2"},
         icons},
        {"CONNECTION_POPUP_CONT",
         {"popup/bt_valid", "popup/bt_fb_connect", "popup/bt_close"},
         {"popup/txt_1", "popup/txt_2"},
         {"popup/deconnection", "popup/connection_bad", "popup/connection_good", "popup/liked"}},
        {"MENU",
         {"bt_like", "bt_fb_login", "invit_panel_cont/bt_empty", "invit_panel_cont/invit_panel/bt_facebook",
          "invit_panel_cont/invit_panel/bt_twitter", "invit_panel_cont/invit_panel/bt_mail",
          "invit_panel_cont/invit_panel/bt_sms"},
         {"invit_panel_cont/invit_panel/txt_invit"},
         {"invit_panel_cont/bt_invit"}},
        {"SHARE_PIC", {}, {}, {}},
    };
    // A child of the wrong type is recorded and the loop goes on, but a missing path throws from
    // at() and ends the test for this language. The trace names the clip in the failures recorded
    // here.
    for (const Contract& contract : contracts) {
        SCOPED_TRACE(contract.clip);
        const std::shared_ptr<runtime::DisplayObject> clip = CLibraryClip::make(contract.clip);
        for (const std::string& path : contract.buttons) {
            EXPECT_TRUE(std::dynamic_pointer_cast<runtime::SimpleButton>(at(clip, path))) << path;
        }
        for (const std::string& path : contract.fields) {
            EXPECT_TRUE(std::dynamic_pointer_cast<runtime::TextField>(at(clip, path))) << path;
        }
        for (const std::string& path : contract.others) {
            // Nothing to compare: at() throws when the path is missing.
            at(clip, path);
        }
    }
}

TEST_P(OverlayArtTest, ButtonsCarryTheirLabelsWhereTheCodeWritesThem) {
    const auto options = CLibraryClip::make("MENU_OPTIONS");
    for (const char* name : {"bt_reset", "bt_credits", "bt_fb_logout"}) {
        expectLabel(*options->child<runtime::SimpleButton>(name), 1);
    }
    // The two switches carry two labels in each state. Child 1 is the one that ParamsTest reads as
    // yes or no.
    for (const char* name : {"bt_breath", "bt_sound"}) {
        expectLabel(*options->child<runtime::SimpleButton>(name), 1);
        expectLabel(*options->child<runtime::SimpleButton>(name), 2);
    }
    // In the deletion popup the text field is itself child 1, with no container around it, unlike
    // the other buttons here.
    for (const char* name : {"popup/bt_1", "popup/bt_2"}) {
        expectLabel(*std::dynamic_pointer_cast<runtime::SimpleButton>(at(options->child("reset_confirm"), name)), 1,
                    true);
    }
    const auto popup = CLibraryClip::make("CONNECTION_POPUP_CONT");
    for (const char* name : {"popup/bt_valid", "popup/bt_fb_connect"}) {
        expectLabel(*std::dynamic_pointer_cast<runtime::SimpleButton>(at(popup, name)), 1);
    }
    const auto panel = at(CLibraryClip::make("MENU"), "invit_panel_cont/invit_panel");
    for (const char* name : {"bt_facebook", "bt_twitter", "bt_mail", "bt_sms"}) {
        expectLabel(*std::dynamic_pointer_cast<runtime::SimpleButton>(at(panel, name)), 1);
    }
    expectLabel(*std::dynamic_pointer_cast<runtime::SimpleButton>(
                    at(CLibraryClip::make("MENU_LEADERBOARD"), "top_1/bt_invite")),
                1);
}

TEST_P(OverlayArtTest, TimelinesStopAndSendWhereTheCodeWaits) {
    // The deletion popup rests hidden on 1, waits on 11 and closes after it.
    const auto confirm = CLibraryClip::make("MENU_OPTIONS")->child<runtime::MovieClip>("reset_confirm");
    EXPECT_EQ(confirm->currentFrame(), 1);
    EXPECT_FALSE(confirm->child("popup")->visible());
    int opened = 0;
    // Listening starts before the timeline moves, so the event cannot be missed. The count also
    // catches one that is sent twice.
    confirm->addEventListener("POPUP_OPEN", *confirm, [&](runtime::Event&) { ++opened; });
    confirm->gotoAndPlay(2);
    runFor(1000);
    EXPECT_EQ(confirm->currentFrame(), 11);
    EXPECT_EQ(opened, 1);
    // Frames must remain after the resting one, or there would be nothing to play when the popup
    // closes.
    EXPECT_GT(confirm->totalFrames(), 11);

    const auto popup = CLibraryClip::make("CONNECTION_POPUP_CONT");
    EXPECT_GT(popup->totalFrames(), 11);
    // Plays from the start until the timeline stops itself on 11. The parts listed below are still
    // hidden there: the art shows none of them by itself.
    popup->play();
    runFor(1000);
    EXPECT_EQ(popup->currentFrame(), 11);
    for (const char* hidden :
         {"deconnection", "connection_bad", "connection_good", "liked", "bt_valid", "bt_fb_connect"}) {
        EXPECT_FALSE(popup->child<runtime::DisplayObjectContainer>("popup")->child(hidden)->visible()) << hidden;
    }

    const auto panel = CLibraryClip::make("MENU")->child<runtime::MovieClip>("invit_panel_cont");
    // The same play() opens and closes this panel: from 1 it stops on 20, and from 20 it runs on
    // and comes back to rest on 1. "bt_empty" is visible in the open position and hidden at rest.
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(panel->child("bt_empty")->visible());
    panel->play();
    runFor(1500);
    EXPECT_EQ(panel->currentFrame(), 20);
    EXPECT_TRUE(panel->child("bt_empty")->visible());
    panel->play();
    runFor(1500);
    EXPECT_EQ(panel->currentFrame(), 1);
    EXPECT_FALSE(panel->child("bt_empty")->visible());

    const auto gallery = CLibraryClip::make("MENU_ACHIEVEMENTS");
    // One frame for each trophy, matching the icons achv_1 to achv_15.
    EXPECT_EQ(gallery->child<runtime::MovieClip>("achievement_detail")
                  ->child<runtime::MovieClip>("achievement_big")
                  ->totalFrames(),
              15);
    const auto icon = gallery->child<runtime::MovieClip>("achv_1");
    EXPECT_EQ(icon->totalFrames(), 15);
    EXPECT_FALSE(icon->colorTransform().isIdentity()) << "the locked look is the icon's colour transform";
    // The frame is read again after some time has passed, to show that the icon holds it and does
    // not play on.
    icon->gotoAndStop(7);
    runFor(200);
    EXPECT_EQ(icon->currentFrame(), 7);

    // Frame n pictures trophy n, in the icons and in the detail panel alike.
    const auto big =
        gallery->child<runtime::MovieClip>("achievement_detail")->child<runtime::MovieClip>("achievement_big");
    for (const auto& clip : {icon, big}) {
        // A set keeps one copy of equal strings, so 15 entries mean that no two frames show the
        // same drawings. If frames 3 and 9 were alike, it would hold 14.
        std::set<std::string> pictures;
        for (int n = 1; n <= 15; ++n) {
            clip->gotoAndStop(n);
            // Time has to pass so that the children of the new frame are in place before they are
            // read.
            runFor(100);
            pictures.insert(drawingsIn(*clip));
        }
        EXPECT_EQ(pictures.size(), 15u) << clip->name();
    }
}

TEST_P(OverlayArtTest, EverySoundOfTheOverlaysAndTheSocialPartIsThere) {
    // Only the libraries loaded by SetUp are there to play from. A sound that fails does not stop
    // the rest of the list from being tried.
    for (const char* sound :
         {"sound/POPUP_OPEN.mp3", "sound/POPUP_CLOSE.mp3", "sound/PANNEAU_FACEBOOK_OPEN.mp3",
          "sound/PANNEAU_FACEBOOK_CLOSE.mp3", "sound/Discotel.mp3", "sound/MUSIQUE_boucle_TROPHEE.mp3",
          "sound/MENU_TROPHEE_UNLOCKED_1.mp3", "sound/MENU_TROPHEE_UNLOCKED_2.mp3", "sound/MENU_TROPHEE_LOCKED.mp3"}) {
        EXPECT_TRUE(CAudioManagerClient::playSFX(sound)) << sound;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, OverlayArtTest, testing::Values("fr", "en"));

} // namespace
} // namespace client
