/*
 * Builds the note game's rule record and view, and gives the first reason why a rule cannot be
 * played.
 */
#include "client/minigames/note/CCtrlNote.hpp"

#include <array>

#include "client/config/Constants.hpp"
#include "client/minigames/note/CGameplayNote.hpp"
#include "client/rules/CPlainRulesData.hpp"

namespace client {
namespace {

constexpr std::array NUMBERS{"time", "nbTouchWriting", "ptsMental", "maxMental", "ptsSocial", "maxSocial", "nbPaper"};
constexpr std::array TEXTS{"textInstruction", "teacher", "friend"};
constexpr std::array TEACHERS{"histoire", "maths", "svt"};

} // namespace

CCtrlNote::CCtrlNote() : CCtrlMJ(Constants::NOTE) {}

std::shared_ptr<CCommonRulesData> CCtrlNote::makeRecord(const pugi::xml_node& rule) const {
    return std::make_shared<CNoteRulesData>(rule);
}

std::shared_ptr<CGamePlayMJView> CCtrlNote::makeView() const {
    return std::make_shared<CGameplayNote>();
}

std::optional<std::string> CCtrlNote::whyUnplayable() const {
    if (auto missing = missingVariable(TEXTS, NUMBERS)) {
        return missing;
    }
    // The game divides its frames per sheet by this number, so zero cannot be let through.
    if (m_ruleMJ->numberVariable("nbTouchWriting") <= 0) {
        return std::string("nbTouchWriting is not above 0");
    }
    // These names are frame labels of the teacher and the whiteboard, so an unknown one has no
    // picture. The friend's name is not checked here, as the game plays on without a friend.
    const std::string teacher = *m_ruleMJ->variable("teacher");
    for (const char* known : TEACHERS) {
        if (teacher == known) {
            return std::nullopt;
        }
    }
    return "no teacher " + teacher;
}

} // namespace client
