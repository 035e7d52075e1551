/*
 * Plays a winning game by reading the answer from the controller's rule and finding each word
 * among the bubbles on show. The lookup is repeated for every tap, so a word that occurs twice is
 * tapped in two different bubbles. A failed step ends win() at once.
 */
#include "client/minigames/sms/SmsPilot.hpp"

#include <gtest/gtest.h>

#include "client/minigames/sms/CGameplaySms.hpp"
#include "client/rules/CSmsRulesData.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

/// The judgement of the longest answer, one word every 550 ms, and the wait before it.
constexpr platform::Milliseconds JUDGING_LIMIT = 10000;

} // namespace

void SmsPilot::win() {
    ASSERT_NO_FATAL_FAILURE(skipPanel());
    const auto& rules = static_cast<const CSmsRulesData&>(*m_controller->ruleMJ());
    for (const std::string& word : rules.pattern) {
        if (!word.empty()) {
            ASSERT_NO_FATAL_FAILURE(tapWord(word));
        }
    }
    ASSERT_TRUE(m_player.tap("bt_send"));
    // Waiting for the end lets the caller read the score straight away.
    ASSERT_TRUE(m_world.runUntil([&] { return ended(); }, JUDGING_LIMIT));
}

std::shared_ptr<runtime::MovieClip> SmsPilot::bubbleOf(const std::string& word) const {
    for (int index = 1; index <= CGameplaySms::NB_BUBBLES; ++index) {
        const auto shown = std::dynamic_pointer_cast<runtime::MovieClip>(
            m_player.find(std::string("words_pos/") + CGameplaySms::WORD + std::to_string(index)));
        // Of two bubbles with the same word, the lower number wins.
        if (shown && shown->child<runtime::TextField>("txt")->text() == word) {
            return shown;
        }
    }
    return nullptr;
}

void SmsPilot::tapWord(const std::string& word) {
    const auto shown = bubbleOf(word);
    // A null bubble must stop here, before its name is read.
    ASSERT_TRUE(shown) << "no bubble shows " << word;
    ASSERT_TRUE(m_player.tap("words_pos/" + shown->name())) << word;
}

} // namespace client
