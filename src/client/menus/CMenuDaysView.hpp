#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/rules/CDayData.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/TouchEvent.hpp"

namespace client {

/// The agenda: one button per day of the rules, open while every earlier day has a star, with the stars won; the
/// all-days total; and a medal for the player's rank among the friends who play. It sends "back" and
/// "day_selected" (a CEventWithParam holding the day's 0-based index as int) on itself. Needs the menu library,
/// the rules and the save to be loaded before `init`.
class CMenuDaysView final : public runtime::Sprite {
public:
    /// Rank text sizes and how far each moves the text down, so that smaller digits stay centred on the medal.
    static constexpr double RANK_SIZE_ONE_DIGIT = 50;
    static constexpr double RANK_SIZE_TWO_DIGITS = 40;
    static constexpr double RANK_SIZE_MORE = 30;
    static constexpr double RANK_DROP_TWO_DIGITS = 6;
    static constexpr double RANK_DROP_MORE = 11;
    /// Medal frames: resting (no medal), then ranks 3, 2 and 1.
    static constexpr int MEDAL_NONE = 1;
    static constexpr int MEDAL_FIRST = 4;
    static constexpr std::uint32_t COLOR_NO_MEDAL = 0xE0F7FC;
    static constexpr std::uint32_t COLOR_GOLD = 0xFEF8C5;
    static constexpr std::uint32_t COLOR_SILVER = 0xFFFFFF;
    static constexpr std::uint32_t COLOR_BRONZE = 0xFEC570;

    /// Builds the agenda clip, writes its texts, sets up the days (armed) and the medal, and sends "initialised"
    /// before returning.
    void init();
    /// Schedules the agenda's one-shot sound and arms the back button; once the owner listens.
    void addEventListenersButton();
    /// Disarms every button and the hub's login; an answer that comes later changes nothing.
    void dispose();

    /// The friends' score list, as its "data" array of {user: {id, name}, score}; nothing when the request
    /// failed, which shows "?" and no medal. `myId` picks out the player's own entry, whose remote score gives way
    /// to the local total; without one, the local total is ranked among the entries.
    void getData(const std::optional<nlohmann::json>& answer, const std::string& myId);

    const std::shared_ptr<runtime::MovieClip>& mc() const { return m_mc; }

private:
    void initDays();
    void initMedal();
    std::shared_ptr<runtime::TextField> rankField() const;
    void showUnknownRank();
    void showRank(std::int64_t rank);
    void setColorFilter(std::uint32_t color);
    void requestScores();
    void updateMedal(runtime::Event& event);
    void onClickDay(runtime::TouchEvent& event);
    void onClickBack(runtime::TouchEvent& event);
    void onConnect(runtime::TouchEvent& event);
    std::shared_ptr<runtime::MovieClip> dayClip(std::size_t index, const char* look) const;

    std::shared_ptr<runtime::MovieClip> m_mc;
    std::vector<std::shared_ptr<const CDayData>> m_daysData;
    std::shared_ptr<runtime::SimpleButton> m_btBack;
    std::shared_ptr<runtime::MovieClip> m_medal;
    std::shared_ptr<runtime::SimpleButton> m_btConnect;
    double m_rankTextY = 0;
};

} // namespace client
