/*
 * Keeps track of which trophies are won and shows their popups in turn. A check tests each unwon
 * trophy's conditions, records the winners and queues their ids. Showing takes one id off the
 * queue and builds its popup; the popup's end event removes it and shows the next, until the queue
 * is empty.
 */
#include "client/progress/CAchievementManager.hpp"

#include <algorithm>
#include <cctype>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/progress/CConditionsManager.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "plime/debug/CDebug.hpp"

namespace client {

namespace {
std::string upper(std::string text) {
    // The character goes in as unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

void CAchievementManager::initRules(const pugi::xml_node& root) {
    m_data.clear();
    for (const auto& achievement : root.child("achievements").children("achievement")) {
        m_data.push_back(CAchievementData::parseXml(achievement));
    }
}

void CAchievementManager::checkNewAchievWin(bool save) {
    bool won = false;
    for (const auto& trophy : m_data) {
        if (checkAchievAlreadyWin(trophy.id) ||
            !std::all_of(trophy.conditions.begin(), trophy.conditions.end(), &CConditionsManager::checkConditions)) {
            // A trophy already won is skipped before its conditions are evaluated, so it is
            // neither queued nor reported twice.
            continue;
        }
        won = true;
        m_newAchievWinIngame.push_back(trophy.id);
        // Recorded inside the loop, so that an "achiev" condition later in the list counts this
        // win in the same pass.
        addAchievWin(trophy.id);
        CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_TROPHIES, upper(trophy.id),
                                                   Constants::TRACKER_WIN);
    }
    // One save after the loop covers all wins of the pass.
    if (won && save) {
        CSaveManager::getInstance().saveGame();
    }
}

bool CAchievementManager::checkAchievAlreadyWin(const std::string& id) const {
    if (!m_achievWin) {
        return false;
    }
    const auto found = m_achievWin->find(id);
    return found != m_achievWin->end() && found->second;
}

// The pointer leads into m_data and is invalid once initRules has replaced the list.
const CAchievementData* CAchievementManager::getAchiev(const std::string& id) const {
    const auto found = std::find_if(m_data.begin(), m_data.end(), [&](const auto& trophy) { return trophy.id == id; });
    return found == m_data.end() ? nullptr : &*found;
}

// Only marks the trophy as won; the popup queue and the analytics are left to checkNewAchievWin.
void CAchievementManager::addAchievWin(const std::string& id) {
    if (!m_achievWin) {
        m_achievWin.emplace();
    }
    m_achievWin->insert_or_assign(id, true);
}

void CAchievementManager::resetAchiev() {
    m_achievWin.reset();
    m_newAchievWinIngame.clear();
}

void CAchievementManager::showAnimAchievement() {
    if (m_newAchievWinIngame.empty()) {
        return;
    }
    stopAnim();
    // Copied, since pop_front destroys the string that front() refers to.
    const std::string id = m_newAchievWinIngame.front();
    m_newAchievWinIngame.pop_front();
    const auto* trophy = getAchiev(id);
    if (trophy == nullptr) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "the trophy {} is queued but not in the trophy file", id);
        // Each call has already taken one id off the queue, so this recursion ends at the latest
        // when the queue is empty.
        showAnimAchievement();
        return;
    }
    m_animAchiev = std::make_shared<CAchievementAnim>();
    // Events are wired before the clip starts, and stopAnim removes the same listener.
    m_animAchiev->addEventListener(EventClient::NEXT_ANIM_ACHIEV, this, &CAchievementManager::onNextAnim);
    m_animAchiev->initAnim(*trophy);
}

void CAchievementManager::onNextAnim(runtime::Event&) {
    stopAnim();
    showAnimAchievement();
}

void CAchievementManager::stopAnim() {
    if (m_animAchiev) {
        m_animAchiev->removeEventListener(EventClient::NEXT_ANIM_ACHIEV, this, &CAchievementManager::onNextAnim);
        m_animAchiev->dispose();
        m_animAchiev.reset();
    }
}

std::int32_t CAchievementManager::getNbAchievWin() const {
    return m_achievWin ? static_cast<std::int32_t>(m_achievWin->size()) : 0;
}

} // namespace client
