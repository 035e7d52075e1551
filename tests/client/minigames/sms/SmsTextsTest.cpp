#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "client/config/Settings.hpp"
#include "client/minigames/sms/SmsBubble.hpp"
#include "client/minigames/sms/SmsFixture.hpp"
#include "plime/text/CDictionaryManager.hpp"

namespace client {
namespace {

/// Room left between a word and its bubble's outline, on each side.
constexpr double BUBBLE_MARGIN = 10;

/// A rule in a language: its texts come from that language's dictionary.
struct SmsTextsTest : SmsTest, ::testing::WithParamInterface<std::tuple<std::string, std::string>> {
    void SetUp() override {
        SmsTest::SetUp();
        plime::Factory::getSingleton<Settings>("Settings")->LANG = language();
        loadDictionary(language());
    }
    std::string language() const { return std::get<0>(GetParam()); }

    static void expectFits(const runtime::TextField& field) {
        SCOPED_TRACE(field.name());
        EXPECT_FALSE(field.text().empty());
        EXPECT_LE(field.textWidth(), field.boxWidth());
        EXPECT_LE(field.textHeight(), field.boxHeight());
    }
    std::shared_ptr<runtime::TextField> field(const std::string& path) const {
        return std::dynamic_pointer_cast<runtime::TextField>(player.find(path));
    }
};

// The friend's message, its name, every word in its bubble and the whole answer in the phone fit, in each
// language; and the answer is the language's own, not its key.
TEST_P(SmsTextsTest, EveryTextFitsItsBubbleAndThePhone) {
    play(std::get<1>(GetParam()));
    ASSERT_NO_FATAL_FAILURE(reachComposing());
    auto& dictionary = plime::CDictionaryManager::getInstance();
    EXPECT_EQ(field("phone/msg_friend")->text(),
              dictionary.getContentFromCommonDIco(rule->requiredVariable("msgContact")));
    expectFits(*field("phone/msg_friend"));
    expectFits(*field("phone/contact_txt"));
    ASSERT_GT(rule->pattern.size(), 1U) << "the answer is a dictionary text";
    for (int index = 1; index <= static_cast<int>(rule->pattern.size()); ++index) {
        const auto shown = std::dynamic_pointer_cast<runtime::MovieClip>(bubble(index));
        ASSERT_TRUE(shown);
        const auto text = shown->child<runtime::TextField>("txt");
        SCOPED_TRACE(text->text());
        EXPECT_LE(text->textWidth(), bubbleWidth(*shown) - 2 * BUBBLE_MARGIN);
        EXPECT_EQ(text->numLines(), 1);
    }
    std::vector<int> all(rule->pattern.size());
    std::iota(all.begin(), all.end(), 0);
    ASSERT_NO_FATAL_FAILURE(tapWords(all));
    const auto typed = field("phone/msg_player");
    expectFits(*typed);
    const auto sending =
        buttonBar()->child<runtime::DisplayObjectContainer>("sending")->child<runtime::TextField>("txt");
    ASSERT_TRUE(player.tap("bt_send"));
    // Judged, the answer is written again in coloured runs.
    ASSERT_TRUE(runUntil([&] { return ended > 0; }, 10000));
    expectFits(*typed);
    expectFits(*sending);
    EXPECT_EQ(score().scoreMental_ingame, 3000) << "the answer is worth every point";
}

INSTANTIATE_TEST_SUITE_P(Languages, SmsTextsTest,
                         ::testing::Combine(::testing::Values("fr", "en"),
                                            ::testing::Values("sms_2", "sms_5", "sms_8")));

} // namespace
} // namespace client
