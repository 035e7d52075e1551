#include "client/minigames/note/CCtrlNote.hpp"

#include <array>
#include <cmath>

#include "client/config/Constants.hpp"
#include "client/minigames/note/CGameplayNote.hpp"
#include "client/rules/CPlainRulesData.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/tools/CWaiter.hpp"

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

void CCtrlNote::createView() {
    if (const auto why = whyUnplayable()) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "note {} cannot be played: {}", m_idMJ, *why);
        // Next frame, as the base leaves, so that the day listens by then.
        plime::CWaiter::wait(whileAlive(*this, [this] { dispatchEventWith(plime::EventGame::CLOSE_GAME); }));
        return;
    }
    CCtrlMJ::createView();
}

std::optional<std::string> CCtrlNote::whyUnplayable() const {
    for (const char* name : TEXTS) {
        if (!m_ruleMJ->variable(name)) {
            return "it lacks the variable " + std::string(name);
        }
    }
    for (const char* name : NUMBERS) {
        if (!m_ruleMJ->variable(name)) {
            return "it lacks the variable " + std::string(name);
        }
        if (!std::isfinite(m_ruleMJ->numberVariable(name))) {
            return "it holds no number in the variable " + std::string(name);
        }
    }
    if (m_ruleMJ->numberVariable("nbTouchWriting") <= 0) {
        return std::string("nbTouchWriting is not above 0");
    }
    const std::string teacher = *m_ruleMJ->variable("teacher");
    for (const char* known : TEACHERS) {
        if (teacher == known) {
            return std::nullopt;
        }
    }
    return "no teacher " + teacher;
}

} // namespace client
