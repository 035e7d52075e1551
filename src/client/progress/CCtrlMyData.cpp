/*
 * Answers questions about saved days by looking them up in the save manager, which owns the
 * records; nothing is cached here, so each answer follows the current save. The score and star
 * getters share getDaySave and turn a missing record into 0, while getCurrentDaySave treats it as
 * an error.
 */
#include "client/progress/CCtrlMyData.hpp"

#include <stdexcept>

#include "client/progress/CSaveManager.hpp"

namespace client {

bool CCtrlMyData::initMyData(const nlohmann::json& save, const std::function<void()>& done) {
    auto& saves = CSaveManager::getInstance();
    const bool restored = saves.initDataPlayer(save);
    if (!restored) {
        saves.keepAside();
    }
    // Runs after a failed restore too, once the file is kept aside, so start-up continues either
    // way; an empty function is skipped.
    if (done) {
        done();
    }
    return restored;
}

const CSaveDayData* CCtrlMyData::getDaySave(const std::string& dayId) const {
    const auto& days = CSaveManager::getInstance().saveDays();
    if (!days) {
        return nullptr;
    }
    const auto found = days->find(dayId);
    // Points into the save manager's records, so it must not outlive the record.
    return found == days->end() ? nullptr : &found->second;
}

std::int32_t CCtrlMyData::getScoreDay(const std::string& dayId) const {
    const auto* day = getDaySave(dayId);
    return day ? day->point : 0;
}

std::int32_t CCtrlMyData::getStarsDay(const std::string& dayId) const {
    const auto* day = getDaySave(dayId);
    return day ? day->stars : 0;
}

std::int32_t CCtrlMyData::getNbStarsWin() const {
    std::int32_t stars = 0;
    if (const auto& days = CSaveManager::getInstance().saveDays()) {
        for (const auto& [id, day] : *days) {
            stars += day.stars;
        }
    }
    return stars;
}

const CSaveDayData& CCtrlMyData::getCurrentDaySave() const {
    const auto* day = getDaySave(m_currentDay);
    // A reference needs a record to refer to, so there is no default to fall back on.
    if (day == nullptr) {
        throw std::out_of_range("no saved record of the day \"" + m_currentDay + "\"");
    }
    return *day;
}

} // namespace client
