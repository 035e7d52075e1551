/*
 * Supplies the common controller with the balance game's record and view, and vets the rule before
 * play. The vetting gives the first reason found as text, or nothing when the rule can be played.
 */
#include "client/minigames/balance/CCtrlBalance.hpp"

#include <array>
#include <string>

#include "client/config/Constants.hpp"
#include "client/minigames/balance/CGameplayBalance.hpp"
#include "client/rules/CPlainRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time",       "speed",     "frame_item1", "frame_item2",
                             "item_point", "maxPhysic", "malusTime",   "maxSocial"};
constexpr std::array TEXTS{"textInstruction"};
constexpr std::array ITEMS{"frame_item1", "frame_item2"};

} // namespace

CCtrlBalance::CCtrlBalance() : CCtrlMJ(Constants::BALANCE) {}

std::shared_ptr<CCommonRulesData> CCtrlBalance::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CBalanceRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlBalance::makeView() const {
    return std::make_shared<CGameplayBalance>();
}

std::optional<std::string> CCtrlBalance::whyUnplayable() const {
    // Comes first because the reads below rely on the variables being there.
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    if (m_ruleMJ->numberVariable("speed") <= 0) {
        return std::string("speed is not above 0");
    }
    // Both frames are checked, as each item clip is sent to its own: a 7 in the first gives
    // "frame_item1 is no item frame from 1 to 6".
    for (const char* item : ITEMS) {
        const std::int32_t frame = m_ruleMJ->intVariable(item);
        if (frame < 1 || frame > CGameplayBalance::ITEM_FRAMES) {
            return std::string(item) + " is no item frame from 1 to " + std::to_string(CGameplayBalance::ITEM_FRAMES);
        }
    }
    return std::nullopt;
}

} // namespace client
