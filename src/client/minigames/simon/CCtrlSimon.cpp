/*
 * Supplies the sequence game with its record and view, and checks a rule before the view relies on
 * it. The check stops at the first reason found and gives nothing when the rule can be played. Its
 * steps build on each other: variables must exist before they are read, the character count must
 * be valid before the sequences and the pair are measured against it, and the scene comes last
 * because the names it must hold depend on both.
 */
#include "client/minigames/simon/CCtrlSimon.hpp"

#include <array>
#include <charconv>
#include <vector>

#include <fmt/format.h>

#include "client/config/Constants.hpp"
#include "client/minigames/simon/CGameplaySimon.hpp"
#include "client/rules/CSimonRulesData.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time",        "nbPersosActive",      "speedSequence", "maxSocial",
                             "malusSocial", "pointBySecondMental", "pointMaxMental"};
constexpr std::array TEXTS{"textInstruction", "bg", "textPlay", "textLose"};

/// A character number from 1 to `last`, or nothing.
std::optional<int> characterOf(const std::string& text, int last) {
    int value = 0;
    // The whole text must be the number: "3" gives 3, while "3a" stops before the end and an empty
    // text does not parse, so both give nothing. The view relies on this when it passes the same
    // texts to std::stoi, which would throw on a text without a number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > last) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> wrongSequence(const CSimonRulesData& rules, int characters) {
    if (rules.patterns.empty()) {
        return std::string("it has no sequence");
    }
    for (const auto& pattern : rules.patterns) {
        if (pattern.empty()) {
            return std::string("it has an empty sequence");
        }
        for (const auto& step : pattern) {
            if (!characterOf(step, characters)) {
                return "a sequence names " + (step.empty() ? std::string("no character") : step) +
                       ", no character from 1 to nbPersosActive";
            }
        }
    }
    return std::nullopt;
}

/// The names the scene must hold for `shown` characters, `armed` of them with a button.
std::vector<std::string> sceneNames(const std::vector<int>& shown, int armed) {
    // With 3 armed characters and a mirror numbered 5 this lists 3 player clips, 12 character
    // clips and bt_1 to bt_3: the mirror needs clips but no button.
    std::vector<std::string> names{"player", "player_good", "player_bad"};
    for (const int n : shown) {
        const std::string clip = "character_" + std::to_string(n);
        names.insert(names.end(), {clip, clip + "_good", clip + "_bad"});
    }
    for (int n = 1; n <= armed; ++n) {
        names.push_back("bt_" + std::to_string(n));
    }
    return names;
}

std::optional<std::string> wrongScene(const std::string& bg, const std::vector<int>& shown, int armed) {
    // This instance serves only to look up the names; the view makes its own.
    const auto scene = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(
        plime::CResourceManager::getInstance().getInstanceOf(bg, "current_domain"));
    if (!scene) {
        return "the game library has no scene " + bg;
    }
    for (const auto& name : sceneNames(shown, armed)) {
        if (!scene->getChildByName(name)) {
            return fmt::format("the scene {} has no {}", bg, name);
        }
    }
    return std::nullopt;
}

} // namespace

CCtrlSimon::CCtrlSimon() : CCtrlMJ(Constants::SIMON) {}

std::shared_ptr<CCommonRulesData> CCtrlSimon::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CSimonRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlSimon::makeView() const {
    return std::make_shared<CGameplaySimon>();
}

std::optional<std::string> CCtrlSimon::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    // The cast holds because makeRecord() creates no other type of record.
    const auto& rules = static_cast<const CSimonRulesData&>(*m_ruleMJ);
    const int armed = rules.intVariable("nbPersosActive");
    // A count such as 2.5 cannot equal a whole number, so it is refused here rather than cut down.
    if (armed < 1 || armed != rules.numberVariable("nbPersosActive")) {
        return std::string("nbPersosActive is not a whole number above 0");
    }
    // The view reads this as a whole number of frames between two steps, so a fraction such as 0.5
    // is refused too.
    if (rules.numberVariable("speedSequence") < 1) {
        return std::string("speedSequence is not above 0");
    }
    if (auto wrong = wrongSequence(rules, armed)) {
        return wrong;
    }
    std::vector<int> shown;
    for (int n = 1; n <= armed; ++n) {
        shown.push_back(n);
    }
    if (rules.pair) {
        const auto& pair = *rules.pair;
        // The mirror may stand beyond the armed characters, but only with clips of its own.
        constexpr int ANY_CHARACTER = 99;
        // A pair of the wrong size leaves `second` empty, and the test below then stops before it
        // reads pair[0], which might not exist.
        const auto second = pair.size() == 2 ? characterOf(pair[1], ANY_CHARACTER) : std::nullopt;
        if (!second || !characterOf(pair[0], armed)) {
            return std::string("its pair is not two characters, the first taking part");
        }
        shown.push_back(*second);
    }
    return wrongScene(rules.requiredVariable("bg"), shown, armed);
}

} // namespace client
