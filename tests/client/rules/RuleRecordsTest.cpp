/*
 * Builds rule records of several game kinds from small XML snippets and checks how attributes,
 * variables, sound cues and lists are read. Most gaps end in a fallback value, while a missing
 * list variable is also logged. Sms lists take a detour through the dictionary, so their texts
 * must be added before the record is built. The last test reads the shipped rule files directly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "client/rules/CMissionRulesData.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "client/rules/CRunnerRulesData.hpp"
#include "client/rules/CSimonRulesData.hpp"
#include "client/rules/CSmsRulesData.hpp"
#include "client/rules/RulesFixture.hpp"

namespace client {
namespace {

using ::testing::ElementsAre;

struct RuleRecordsTest : RulesTest {
    template <class Record>
    Record record(const std::string& rule) {
        // The fixture keeps the document, so its nodes outlive the record's construction. The next
        // call replaces it, and only the latest document is available at any time.
        document = parsed(rule);
        return Record(document.document_element());
    }
    pugi::xml_document document;
};

TEST_F(RuleRecordsTest, AttributesReadAsTheirKindsSay) {
    struct Case {
        const char* attributes;
        bool gauge;
        std::int32_t maxPoint;
        bool firstGame;
    };
    // Only the exact text true switches a flag on, so True and yes are both false. maxPoint counts
    // only with a gauge: 3000 without one reads as 0. Its leading digits are used, so 4000pts
    // gives 4000 and lots gives 0.
    for (const Case& c : {Case{R"(gauge="true" maxPoint="3000" firstGame="true")", true, 3000, true},
                          Case{R"(gauge="true" maxPoint="4000pts")", true, 4000, false},
                          Case{R"(gauge="true" maxPoint="lots")", true, 0, false},
                          Case{R"(gauge="false" maxPoint="3000" firstGame="True")", false, 0, false},
                          Case{R"(maxPoint="3000" firstGame="yes")", false, 0, false}}) {
        const auto rule = record<CNoteRulesData>(std::string("<rule id=\"note_4\" ") + c.attributes + "/>");
        EXPECT_EQ(rule.gauge, c.gauge) << c.attributes;
        EXPECT_EQ(rule.maxPointGauge, c.maxPoint) << c.attributes;
        EXPECT_EQ(rule.firstGame, c.firstGame) << c.attributes;
        EXPECT_EQ(rule.id, "note_4");
        EXPECT_EQ(rule.cine_intro, "");
    }
}

TEST_F(RuleRecordsTest, VariablesKeepTheirTextAndConvertWhenRead) {
    // The second time replaces the first, and its trailing blank is kept in the text but does not
    // disturb the number. The attribute other, second in its element, is dropped, and the empty
    // element adds nothing, which leaves three variables: time, coefZone1 and textInstruction.
    auto rule = record<CAlarmClockRulesData>(R"(<rule id="alarm_clock_1" cine_swf="reveil_cine" cineWin="REVEIL_OUT_1">
        <variables><variable time="10"/><variable time="45 "/><variable coefZone1="2.5" other="x"/>
        <variable textInstruction="INSTR"/><variable/></variables></rule>)");
    EXPECT_EQ(rule.cine_swf, "reveil_cine");
    EXPECT_EQ(rule.cine_win, "REVEIL_OUT_1");
    EXPECT_EQ(rule.variable("time"), "45 ");
    EXPECT_EQ(rule.intVariable("time"), 45);
    EXPECT_EQ(rule.intVariable("coefZone1"), 2);
    EXPECT_EQ(rule.numberVariable("coefZone1"), 2.5);
    EXPECT_EQ(rule.intVariable("textInstruction"), 0);
    // An absent number is NaN, which differs from a real 0. NaN is not equal even to itself, so
    // isnan() is needed here.
    EXPECT_TRUE(std::isnan(rule.numberVariable("absent")));
    EXPECT_FALSE(rule.variable("other"));
    EXPECT_EQ(rule.variables.size(), 3u);
    rule.dispose();
    EXPECT_TRUE(rule.variables.empty());
}

TEST_F(RuleRecordsTest, SoundCuesGroupByCinematicInOrder) {
    // The intro cue stands between the two cineWin cues on purpose of the check: grouping must put
    // it under its own key and still keep VIOLONS before OUT. The loop text 2x reads as 2.
    const auto rule = record<CNoteRulesData>(R"(<rule id="note_1"><soundCine>
        <sound cine="cineWin" type="fx" loop="1" waiterFrame="3" name="VIOLONS.mp3"/>
        <sound cine="cineIntro" type="fx" name="INTRO.mp3"/>
        <sound cine="cineWin" type="fx" loop="2x" name="OUT.mp3"/></soundCine></rule>)");
    ASSERT_EQ(rule.soundCine.size(), 2u);
    const auto& win = rule.soundCine.at("cineWin");
    ASSERT_EQ(win.size(), 2u);
    EXPECT_EQ(win[0].name, "VIOLONS.mp3");
    EXPECT_EQ(win[0].waiterFrame, 3);
    EXPECT_EQ(win[1].loop, 2);
    const auto& intro = rule.soundCine.at("cineIntro").front();
    EXPECT_EQ(intro.loop, 0) << "no loop count plays until stopped";
    EXPECT_EQ(intro.waiterFrame, 0);
    EXPECT_EQ(intro.type, "fx");
}

TEST_F(RuleRecordsTest, KindsSplitTheirListsKeepingEmptyPieces) {
    EXPECT_THAT(
        record<CRunnerRulesData>(R"(<rule><variables><variable pattern="PROPS_PLOT;PROPS_NPC"/></variables></rule>)")
            .pattern,
        ElementsAre("PROPS_PLOT", "PROPS_NPC"));
    EXPECT_THAT(record<CRunnerRulesData>(R"(<rule><variables><variable pattern="A;"/></variables></rule>)").pattern,
                ElementsAre("A", ""));
    // Splitting an empty text gives one empty piece, not an empty list, just as the trailing
    // separator above gives a second, empty piece.
    EXPECT_THAT(record<CRunnerRulesData>(R"(<rule><variables><variable pattern=""/></variables></rule>)").pattern,
                ElementsAre(""));

    // Each pattern adds one list to its circle, in file order. Circle 1 collects three lists
    // although circle 2 comes in between, and the empty list attribute still counts as a list with
    // one empty piece.
    const auto mission = record<CMissionRulesData>(R"(<rule><patterns><pattern circle="1" list="a;b"/>
        <pattern circle="2" list="c"/><pattern circle="1" list="d"/><pattern circle="1" list=""/></patterns></rule>)");
    ASSERT_TRUE(mission.items.contains(1));
    EXPECT_THAT(mission.items.at(1), ElementsAre(ElementsAre("a", "b"), ElementsAre("d"), ElementsAre("")));
    EXPECT_FALSE(mission.items.contains(3));

    // The pair is split at the underscore and the patterns at the semicolon. The pieces stay text,
    // and a rule without a pair leaves it unset.
    const auto simon = record<CSimonRulesData>(R"(<rule><variables><variable pair="2_6"/></variables>
        <patterns><pattern list="1;2"/><pattern list="3"/></patterns></rule>)");
    EXPECT_THAT(simon.patterns, ElementsAre(ElementsAre("1", "2"), ElementsAre("3")));
    EXPECT_THAT(simon.pair.value(), ElementsAre("2", "6"));
    EXPECT_FALSE(record<CSimonRulesData>("<rule/>").pair);
}

TEST_F(RuleRecordsTest, SmsListsComeFromTheDictionary) {
    // The variables hold dictionary keys, not the messages. The text found under SMS_P is what
    // gets split, and only at the semicolon, so the blank in "See you" survives.
    plime::CDictionaryManager::getInstance().addContent(std::string(R"({"SMS_P": "Hi;See you", "SMS_F": "x"})"),
                                                        plime::CDictionaryManager::CONTENT_JSON, "dico_common_en");
    const auto sms = record<CSmsRulesData>(
        R"(<rule id="sms_2"><variables><variable pattern="SMS_P"/><variable fake="SMS_F"/></variables></rule>)");
    EXPECT_THAT(sms.pattern, ElementsAre("Hi", "See you"));
    EXPECT_THAT(sms.fake, ElementsAre("x"));
}

TEST_F(RuleRecordsTest, AMissingListVariableIsReported) {
    // The result is the same as for an empty attribute; only the logged error tells the two cases
    // apart.
    EXPECT_THAT(record<CRunnerRulesData>(R"(<rule id="runner_9"/>)").pattern, ElementsAre(""));
    const auto reported = takeErrors();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_THAT(reported[0], ::testing::HasSubstr("runner_9 lacks the variable pattern"));
}

// Each kind's controller loads the game library that its shipped rules name.
TEST_F(RuleRecordsTest, EachKindsRulesNameItsGameLibrary) {
    struct Case {
        const char* kind;
        const char* library;
    };
    for (const Case& c :
         {Case{"alarm_clock", "mj_reveil.clips"}, Case{"start", "mj_demarre.clips"}, Case{"boost", "mj_reboost.clips"},
          Case{"sms", "mj_sms.clips"}, Case{"runner", "mj_runner.clips"}, Case{"note", "mj_note.clips"},
          Case{"miam", "mj_miam.clips"}, Case{"calm", "mj_calm.clips"}, Case{"simon", "mj_simon.clips"},
          Case{"balance", "mj_equilibre.clips"}, Case{"mission", "mj_mission.clips"}}) {
        const auto rules = asset(std::string("MJ/") + c.kind + "/rules.xml");
        // A missing node or attribute in pugixml yields an empty one whose value is "", so a gap
        // in the file fails the comparison instead of crashing. value() returns a C string, hence
        // the comparison by content.
        EXPECT_STREQ(rules.child("data").child("rules").child("common").attribute("game_swf").value(), c.library)
            << c.kind;
    }
}

} // namespace
} // namespace client
