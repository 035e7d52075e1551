#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/minigames/common/KindTest.hpp"
#include "client/minigames/sms/CGameplaySms.hpp"
#include "client/minigames/sms/SmsPilot.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/rules/CSmsRulesData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/TextField.hpp"

namespace client {

/// The sms game as the day plays it: the real controller, the shipped rules and libraries, and the scripted
/// player's fingers, on the virtual clock.
struct SmsTest : KindTest<CSmsRulesData> {
    static constexpr int BUBBLES = 10;

    SmsTest() : KindTest("sms") {}
    explicit SmsTest(const std::vector<std::string>& folders) : KindTest("sms", folders) {}

    /// Past the intro and the instruction panel, with the clock running.
    void reachComposing() {
        ASSERT_NO_FATAL_FAILURE(skipPanel());
        ASSERT_TRUE(player.find("phone"));
    }
    /// The same, whether the panel is still to come, up, or has already played out by itself.
    void reachComposingFromAnywhere() {
        ASSERT_NO_FATAL_FAILURE(reachPanelOrComposing());
        if (!composing()) {
            ASSERT_NO_FATAL_FAILURE(skipPanel());
        }
    }
    /// Waits for the instruction panel, or, when it has already played out by itself, for the phone.
    void reachPanelOrComposing() {
        ASSERT_TRUE(runUntil([&] { return player.find("start_panel") || composing(); }, 10000));
    }
    /// The bubbles take the finger: no panel or menu covers them.
    bool composing() const {
        const auto first = bubble(1);
        return first && player.reachablePoint(*first);
    }
    /// The shown bubble holding `word`; null when there is none.
    std::shared_ptr<runtime::MovieClip> bubbleOf(const std::string& word) {
        return SmsPilot(*this, player, controller).bubbleOf(word);
    }
    std::shared_ptr<runtime::DisplayObject> bubble(int index) const {
        return player.find("words_pos/word_" + std::to_string(index));
    }
    /// Taps the bubble of each answer word named by its position in the answer, in the order given.
    void tapWords(const std::vector<int>& positions) {
        SmsPilot pilot(*this, player, controller);
        for (const int position : positions) {
            ASSERT_NO_FATAL_FAILURE(pilot.tapWord(rule->pattern.at(static_cast<std::size_t>(position))));
        }
    }
    /// The answer's words at these positions, joined as the phone writes them.
    std::string wordsAt(const std::vector<int>& positions) const {
        std::string text;
        for (const int position : positions) {
            text += (text.empty() ? "" : " ") + rule->pattern.at(static_cast<std::size_t>(position));
        }
        return text;
    }
    std::string message() const {
        const auto field = std::dynamic_pointer_cast<runtime::TextField>(player.find("phone/msg_player"));
        return field ? field->text() : std::string("(no message field)");
    }
    std::shared_ptr<runtime::MovieClip> buttonBar() const {
        return std::dynamic_pointer_cast<runtime::MovieClip>(player.find("phone/sms_gui"));
    }
    /// Waits for the clock to show `seconds` left, then sends.
    void sendAt(std::int32_t seconds) {
        ASSERT_TRUE(runUntil([&] { return secondsLeft() == seconds; }, 60000));
        ASSERT_TRUE(player.tap("bt_send"));
    }
    static const CScoreClient& score() { return CScoreClient::getInstance(); }
    /// The game's own sounds still playing.
    std::vector<std::string> gameSoundsPlaying() { return playingWithPrefix({"MUSIQUE_TEXTO", "TEXTO_"}); }
};

} // namespace client
