/*
 * Checks the shipped sms assets against what the game code expects, reading them through the
 * helpers of the KindArt base: clips, sounds, rule nodes and cinematics. The clip tests use the
 * constants of CGameplaySms, so a change to the art or to those constants shows up here. They let
 * time run before reading a frame, because a clip that fails to stop would otherwise go unnoticed.
 * The cinematics test also changes the inherited folder while it works and puts it back at the
 * end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/minigames/common/KindArt.hpp"
#include "client/minigames/sms/CGameplaySms.hpp"
#include "client/minigames/sms/SmsBubble.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

// What the text-message game's code relies on in its shipped rules, libraries and sounds, loaded through the real
// loader on the headless platform.
namespace client {
namespace {

using runtime::DisplayObjectContainer;
using runtime::MovieClip;
using runtime::TextField;

struct SmsArtTest : KindArt {
    SmsArtTest() : KindArt("sms") {}
};

TEST_F(SmsArtTest, ThePhoneHoldsItsFieldsTheFriendsPicturesAndTheButtonBar) {
    const auto mj = gameClip();
    mj->child<TextField>("indication");
    const auto phone = mj->child<MovieClip>("phone");
    for (const char* field : {"msg_player", "contact_txt", "msg_friend"}) {
        EXPECT_TRUE(phone->child<TextField>(field)) << field;
    }
    // The picture clip must have exactly as many frames as the code counts friends. The shipped
    // rules use the frameFriend values 3, 4 and 2.
    EXPECT_EQ(phone->child<MovieClip>("avatar_friend")->totalFrames(), CGameplaySms::FRIENDS);

    const auto bar = phone->child<MovieClip>("sms_gui");
    for (const char* label : {"bt_apparition", "bt_disparition", "envoi_msg"}) {
        // Frames are numbered from 1, so a positive result is a real frame of the bar.
        EXPECT_GT(bar->frameOfLabel(label), 0) << label;
    }
    bar->child("bt_undo");
    bar->child("bt_send");
    bar->child<DisplayObjectContainer>("sending")->child<TextField>("txt");
    // Frame 10 rests without buttons; the way in rests with them; the sending stays on its last frame.
    for (const auto& [from, rests] : std::map<std::string, int>{{"bt_apparition", bar->frameOfLabel("envoi_msg") - 1},
                                                                {"envoi_msg", bar->totalFrames()}}) {
        bar->gotoAndPlay(from);
        runFor(3000);
        // The way in must stop on the frame just before envoi_msg: with that label on frame 30, it
        // would rest on 29. One frame further and the sending animation would already have begun.
        EXPECT_EQ(bar->currentFrame(), rests) << from;
        // The frame number alone could be a clip caught in passing; both checks together show that
        // it has stopped.
        EXPECT_FALSE(bar->isPlaying()) << from;
    }
    bar->gotoAndPlay("bt_disparition");
    runFor(3000);
    EXPECT_EQ(bar->currentFrame(), 10);
}

// Ten bubbles, each with its text field and four widths that grow frame by frame.
TEST_F(SmsArtTest, TenWordBubblesOfFourWidths) {
    const auto words = gameClip()->child<DisplayObjectContainer>("words_pos");
    // Bubble names count from 1, so the index goes into the name as it is.
    for (int index = 1; index <= CGameplaySms::NB_BUBBLES; ++index) {
        const std::string name = CGameplaySms::WORD + std::to_string(index);
        SCOPED_TRACE(name);
        const auto bubble = words->child<MovieClip>(name);
        bubble->child<TextField>("txt");
        // Fatal, because the loop below steps through exactly four frames.
        ASSERT_EQ(bubble->totalFrames(), 4);
        // Starting from 0 makes the first frame prove that it has a drawing with some width.
        double width = 0;
        for (int frame = 1; frame <= 4; ++frame) {
            bubble->gotoAndStop(frame);
            // Gives a clip that doesn't hold its frame the time to move on, which the next check
            // then catches.
            runFor(100);
            EXPECT_EQ(bubble->currentFrame(), frame) << "it stays on its width";
            // Measures the drawing alone: the text field is as wide as the widest bubble and would
            // hide the differences.
            const double now = bubbleWidth(*bubble);
            EXPECT_GT(now, width) << frame;
            width = now;
        }
    }
}

TEST_F(SmsArtTest, EveryGameSoundIsInTheLibrary) {
    std::vector<std::string> names{"MUSIQUE_TEXTO_Boucle", "TEXTO_reset", "TEXTO_ENVOIE_def"};
    for (int n = 1; n <= 3; ++n) {
        names.push_back("TEXTO_mot_DEF_0" + std::to_string(n));
    }
    // Right and wrong words have six numbered sounds each, 01 to 06, which brings the list to 18
    // names.
    for (int n = 1; n <= 6; ++n) {
        names.push_back("TEXTO_bon_mot_0" + std::to_string(n));
        names.push_back("TEXTO_mauvais_mot_0" + std::to_string(n));
    }
    for (const std::string& name : names) {
        // Not fatal, so one run names every missing sound.
        EXPECT_TRUE(soundMs(name)) << name;
    }
}

TEST_F(SmsArtTest, TheRulesAreTheShippedThree) {
    // The numbers are kept as text because the rule's variables are compared as strings.
    struct Shipped {
        const char* id;
        const char* time;
        const char* level;
        const char* contact;
        const char* frameFriend;
        const char* pointByWord;
        const char* pointBySecond;
        const char* percent;
        bool firstGame;
    };
    // Rows follow the order of the rule nodes, since the two are paired by position. Six words at
    // 500 or eight at 375 make exactly the 3000 of pointMaxMental.
    const std::vector<Shipped> shipped = {{"sms_2", "30", "EASY", "Hypo", "3", "500", "94", "40", false},
                                          {"sms_5", "25", "MEDIUM", "Intestin", "4", "375", "122", "20", false},
                                          {"sms_8", "20", "HARD", "Thymus", "2", "334", "185", "10", true}};
    const auto nodes = ruleNodes();
    // Fatal, because the loop indexes the nodes by the table's size.
    ASSERT_EQ(nodes.size(), shipped.size());
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        const Shipped& expected = shipped[i];
        SCOPED_TRACE(expected.id);
        const std::string level = expected.level;
        EXPECT_STREQ(nodes[i].attribute("id").as_string(), expected.id);
        EXPECT_EQ(nodes[i].attribute("firstGame").as_bool(), expected.firstGame);
        EXPECT_EQ(nodes[i].attribute("maxPoint").as_int(), 3000);
        EXPECT_STREQ(nodes[i].attribute("gauge").as_string(), "true");
        // Compares the whole map, so an extra variable fails as surely as a missing or changed
        // one. For sms_2, the level EASY gives the pattern MJ_SMS_GOOD_WORDS_EASY.
        EXPECT_EQ(variables(nodes[i]),
                  (std::map<std::string, std::string>{{"time", expected.time},
                                                      {"textInstruction", "MJ_SMS_INSTRUCTIONS"},
                                                      {"pattern", "MJ_SMS_GOOD_WORDS_" + level},
                                                      {"fake", "MJ_SMS_FAKE_WORDS_" + level},
                                                      {"contact", expected.contact},
                                                      {"msgContact", "MJ_SMS_OPENING_SENTENCE_" + level},
                                                      {"frameFriend", expected.frameFriend},
                                                      {"pointByWordGoodMental", expected.pointByWord},
                                                      {"pointMaxMental", "3000"},
                                                      {"pointBySecondSocial", expected.pointBySecond},
                                                      {"pointMaxSocial", "3000"},
                                                      {"percentMistake", expected.percent}}));
    }
}

// The cinematics lie in each language's folder; sms_8's extros play without a cue.
TEST_F(SmsArtTest, EveryRuleHasItsCinematicsOfTwoToFourSecondsInEachLanguage) {
    // Expected cue counts by rule and cinematic. The maps must match exactly, so a cue appearing
    // in an extro of sms_8 would fail too.
    const std::map<std::string, std::map<std::string, int>> cues{
        {"sms_2", {{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}},
        {"sms_5", {{"cineIntro", 1}, {"cineWin", 1}, {"cineLose", 1}}},
        {"sms_8", {{"cineIntro", 1}}}};
    // Keeps the starting folder, so that the second language replaces the first instead of being
    // added beneath it.
    const std::string shared = folder;
    for (const char* language : {"fr", "en"}) {
        folder = shared + language + "/";
        for (const auto rule : ruleNodes()) {
            const std::string id = rule.attribute("id").as_string();
            SCOPED_TRACE(std::string(language) + " " + id);
            // A rule whose id has no entry in the table makes `at` throw, which fails the test; a
            // new rule needs its own entry.
            EXPECT_EQ(checkCinematics(rule), cues.at(id));
        }
    }
    folder = shared;
}

} // namespace
} // namespace client
