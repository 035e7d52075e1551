#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "client/progress/CAchievementAnim.hpp"
#include "client/progress/CAchievementData.hpp"
#include "plime/Singletons.hpp"
#include "runtime/events/Object.hpp"

namespace client {

/// The trophies: the list read at start-up, the set won, the check for new ones, and the queue of those won in this
/// run that still wait for their popup.
class CAchievementManager final : public runtime::Object, public plime::Singleton<CAchievementManager> {
public:
    /// Trophy id → won. A value of false counts as not won.
    using Won = std::map<std::string, bool>;

    /// From the trophy file's root element; replaces an earlier list.
    void initRules(const pugi::xml_node& root);
    /// Wins, in file order, every trophy not yet won whose conditions all hold: each is queued for its popup and
    /// reported to analytics; a later trophy of the same pass sees the earlier ones won. With `save`, saves the
    /// game when one was won; without, the caller saves.
    void checkNewAchievWin(bool save = false);
    bool checkAchievAlreadyWin(const std::string& id) const;
    /// Null for an id the file does not hold.
    const CAchievementData* getAchiev(const std::string& id) const;
    void addAchievWin(const std::string& id);
    /// Forgets every trophy won and the popups waiting.
    void resetAchiev();
    std::int32_t getNbAchiev() const { return static_cast<std::int32_t>(m_data.size()); }
    std::int32_t getNbAchievWin() const;

    /// Shows the waiting trophies one after another, oldest first, replacing a popup on screen.
    void showAnimAchievement();
    /// Takes the popup on screen away at once; the trophies still waiting stay queued.
    void stopAnim();

    /// Unset while none is won; the save reads and restores it.
    std::optional<Won>& achievWin() { return m_achievWin; }
    /// Oldest first.
    std::deque<std::string>& newAchievWinIngame() { return m_newAchievWinIngame; }

private:
    void onNextAnim(runtime::Event& event);

    std::vector<CAchievementData> m_data;
    std::optional<Won> m_achievWin;
    std::deque<std::string> m_newAchievWinIngame;
    std::shared_ptr<CAchievementAnim> m_animAchiev;
};

} // namespace client
