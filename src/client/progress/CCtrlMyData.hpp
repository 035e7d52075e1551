#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "client/progress/CSaveDayData.hpp"
#include "plime/Singletons.hpp"

namespace client {

/// The player's current run, shared by the game's controllers without events, and questions about the saved days.
class CCtrlMyData final : public plime::Singleton<CCtrlMyData> {
public:
    bool retryDay() const { return m_retryDay; }
    void setRetryDay(bool value) { m_retryDay = value; }
    /// "day_1".."day_9"; empty before a day is chosen.
    const std::string& currentDay() const { return m_currentDay; }
    void setCurrentDay(std::string id) { m_currentDay = std::move(id); }
    bool returnHome() const { return m_returnHome; }
    void setReturnHome(bool value) { m_returnHome = value; }

    /// Hands the decoded save file to the save manager, then calls `done`. False when the save could not be
    /// restored: every value keeps its default and the file is kept aside.
    bool initMyData(const nlohmann::json& save, const std::function<void()>& done);

    /// The saved best points and stars of a day; 0 when it has no record.
    std::int32_t getScoreDay(const std::string& dayId) const;
    std::int32_t getStarsDay(const std::string& dayId) const;
    /// Stars of every saved day together.
    std::int32_t getNbStarsWin() const;
    /// The record of `currentDay`; the end-of-day screen asks for it once the day is saved. Throws
    /// std::out_of_range when there is none.
    const CSaveDayData& getCurrentDaySave() const;
    /// Null when the day has no record.
    const CSaveDayData* getDaySave(const std::string& dayId) const;

    bool showCredits = false;
    bool connect_fb = false;
    std::int32_t nbFriends = 0;
    /// A mini-game controller runs and handles pausing itself.
    bool ingame = false;

private:
    bool m_retryDay = false;
    std::string m_currentDay;
    bool m_returnHome = false;
};

} // namespace client
