#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "client/progress/CSaveDayData.hpp"
#include "client/progress/CSaveGameplayData.hpp"
#include "client/rules/CCommonRulesData.hpp"
#include "plime/Singletons.hpp"

namespace client {

/// The player's progress: a record per day ended and per mini-game kind played, restored once from the save file
/// at start-up with what other singletons keep there, and the whole file rewritten after every change.
class CSaveManager final : public plime::Singleton<CSaveManager> {
public:
    using Days = std::map<std::string, CSaveDayData>;
    using Gameplays = std::map<std::string, CSaveGameplayData>;

    /// Suffix of the copy kept of a save that could not be restored, so the next save does not destroy it.
    static constexpr const char* ASIDE_SUFFIX = ".unreadable";
    /// Deeper than any save the game writes; refusing deeper texts keeps hostile ones from exhausting the stack.
    static constexpr int MAX_DEPTH = 32;

    /// Reads and restores the save file: what start-up calls. False for a first start (no file, or an empty one)
    /// and for a text that cannot be read or restored, which is first kept aside; the game then starts as a new
    /// player.
    bool loadSave();
    /// Copies the save file as it stands to SAVE_PATH + ASIDE_SUFFIX (or ".2", ".3", ... after it), for a save
    /// that could not be restored. When that fails too, this run saves nothing rather than destroy it.
    void keepAside();
    /// The save's text as JSON; nothing when it is not JSON, nests too deep or is not an object.
    static std::optional<nlohmann::json> parseSave(const std::string& text);
    /// Restores every value of a decoded save, or, when its shape is wrong (no "data" object, a section of the
    /// wrong type), none: it returns false and everything keeps its default. Values it cannot use take their
    /// defaults one by one, with a warning.
    bool initDataPlayer(const nlohmann::json& save);

    /// Writes the file now; false when it was not written. A failure is logged, reported once on the platform's
    /// error channel until a write succeeds again, and never thrown: the next save tries again.
    bool saveGame();
    /// The JSON text of the current state.
    std::string createSave() const;
    /// The day end of CCtrlMyData's current day: best points and stars kept, a star event for each new star, the
    /// organ unlocked from the first star, the trophies checked, the game saved.
    void saveDay(std::int32_t score, std::int32_t stars);
    /// The day's unlock dance was shown, for the rest of the run; nothing for a day without a record.
    void setOrganShown(const std::string& dayId);
    /// The mini-game just ended, from the score state; then the trophy check and the save.
    void saveGameplay(const std::string& kind, const CCommonRulesData& rule);
    /// Forgets all progress, trophies, balance counts and the player's flags; keeps sound, microphone and the
    /// analytics queue; saves.
    void resetSave();

    /// Unset while empty.
    const std::optional<Days>& saveDays() const { return m_saveDays; }
    const std::optional<Gameplays>& saveGameplays() const { return m_saveGameplays; }
    /// The sum of every day's best points.
    std::int32_t getScoreAllDay() const;

private:
    bool writeFile(const std::string& path, const std::string& text);

    std::optional<Days> m_saveDays;
    std::optional<Gameplays> m_saveGameplays;
    bool m_writeFailing = false;
    /// Set when an unreadable save could not be copied aside: writing would destroy it.
    bool m_writesHeld = false;
};

} // namespace client
