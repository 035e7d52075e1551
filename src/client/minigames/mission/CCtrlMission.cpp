/*
 * Builds the mission's rule record and view, and gives the reason why a rule cannot be played. The
 * checks go from the variables to the circle count, the art and the item lists, and the first
 * failure is the one returned.
 */
#include "client/minigames/mission/CCtrlMission.hpp"

#include "client/config/Constants.hpp"
#include "client/minigames/mission/CGamePlayMission.hpp"
#include "client/rules/CMissionRulesData.hpp"
#include "client/tools/CLibraryClip.hpp"

namespace client {
namespace {

constexpr const char* NEEDED_VARIABLES[] = {"time",           "textInstruction", "nbCircle",  "timeSwitch",
                                            "timeAccelerate", "nbItemsTouch",    "itemTouch", "timeMalus",
                                            "coefPoint",      "pointMax"};
// The counts for which the circles' position table has places.
constexpr std::int32_t FEWEST_CIRCLES = 3;
constexpr std::int32_t MOST_CIRCLES = 5;

} // namespace

CCtrlMission::CCtrlMission() : CCtrlMJ(Constants::MISSION) {}

std::shared_ptr<CCommonRulesData> CCtrlMission::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CMissionRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlMission::makeView() const {
    return std::make_shared<CGamePlayMission>();
}

std::optional<std::string> CCtrlMission::whyUnplayable() const {
    // Comes first, since the reads of nbCircle and itemTouch below count on both being there.
    if (auto missing = missingVariable(NEEDED_VARIABLES)) {
        return missing;
    }
    const std::int32_t circles = m_ruleMJ->intVariable("nbCircle");
    if (circles < FEWEST_CIRCLES || circles > MOST_CIRCLES) {
        return "nbCircle is " + std::to_string(circles) + ", not 3, 4 or 5";
    }
    // Every label must be a frame label of the circle's pictures, whose labels the target icon shares.
    const auto zone = CLibraryClip::find("SHUFFLE_ZONE");
    if (!zone) {
        return std::string("no circle clip");
    }
    const auto pictures = zone->child<runtime::MovieClip>("props_selector");
    // A label the clip lacks gives -1.
    const auto unknown = [&](const std::string& label) { return pictures->frameOfLabel(label) == -1; };
    if (const std::string target = *m_ruleMJ->variable("itemTouch"); unknown(target)) {
        return "no picture of the item " + target;
    }
    // The record is the one makeRecord builds, which is what the unchecked cast relies on.
    const auto& items = static_cast<const CMissionRulesData&>(*m_ruleMJ).items;
    // Circles are numbered from 1, and lists for numbers above the count are ignored: with
    // nbCircle at 3, an entry for 4 is not looked at.
    for (std::int32_t number = 1; number <= circles; ++number) {
        const auto lists = items.find(number);
        if (lists == items.end()) {
            return "no patterns for circle " + std::to_string(number);
        }
        for (const auto& list : lists->second) {
            // A circle reads the first item of the list it draws, and an empty list has none.
            if (list.empty()) {
                return "an empty pattern for circle " + std::to_string(number);
            }
            for (const std::string& item : list) {
                if (unknown(item)) {
                    return "no picture of the item " + item;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace client
