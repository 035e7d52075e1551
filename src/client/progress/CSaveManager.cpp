/*
 * Moves the player's progress between memory and the save file. At start-up loadSave reads the
 * text, parseSave checks it, and initDataPlayer hands the values to this object and to the score,
 * trophy, player, settings and analytics singletons. In the other direction createSave gathers the
 * same state and saveGame writes it, which is how saveDay, saveGameplay and resetSave end. Loading
 * has to come before the first save, since each save replaces the whole file. Once m_writesHeld is
 * set, nothing in this class clears it, and saveGame refuses to write.
 */
#include "client/progress/CSaveManager.hpp"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "client/config/Console.hpp"
#include "client/config/Constants.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/progress/SaveSnapshot.hpp"
#include "client/social/CFacebookManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "platform/Clock.hpp"
#include "platform/Microphone.hpp"
#include "platform/Platform.hpp"
#include "platform/System.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/tools/CSave.hpp"
#include "plime/tools/Convert.hpp"
#include "runtime/Runtime.hpp"

namespace client {

namespace {

// Tries before giving up on a free name; the last one ends in ".100".
constexpr int MAX_ASIDE_COPIES = 100;

platform::Platform& device() {
    return runtime::Runtime::current().platform();
}

std::shared_ptr<Settings> settings() {
    return plime::Factory::getSingleton<Settings>("Settings");
}

// Usable before the Settings singleton exists: a default-built Settings then gives the path.
std::string savePath() {
    const auto made = settings();
    return made ? made->SAVE_PATH : Settings().SAVE_PATH;
}

/// Deeper nesting than a save ever has is refused before parsing, whatever the parser would make of it.
bool nestsWithin(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string. Brackets inside
            // strings are not counted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With a limit of 32, the 33rd bracket open at once ends the scan.
            if (++depth > limit) {
                return false;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

std::string dayLabel(const std::string& id) {
    std::string label = id;
    // "day_3" becomes "DAY_3". The parameter is unsigned char because toupper is undefined for
    // negative values.
    std::transform(label.begin(), label.end(), label.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return label;
}

std::string utcText(std::int64_t ms) {
    // Whole seconds only: 1500 ms gives "1970-01-01T00:00:01Z".
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

std::optional<nlohmann::json> CSaveManager::parseSave(const std::string& text) {
    if (!nestsWithin(text, MAX_DEPTH)) {
        plime::CDebug::log("save: nested too deep", plime::CDebug::TRACE_WARNING);
        return std::nullopt;
    }
    // With exceptions turned off, text that is not JSON comes back as a discarded value, tested
    // next.
    auto save = nlohmann::json::parse(text, nullptr, false);
    if (save.is_discarded() || !save.is_object()) {
        plime::CDebug::log("save: not a JSON object", plime::CDebug::TRACE_WARNING);
        return std::nullopt;
    }
    return save;
}

bool CSaveManager::loadSave() {
    std::string text;
    try {
        text = plime::CSave::loadFile(savePath());
    } catch (const std::exception& error) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "save: cannot read it ({}); starting as a new player",
                            error.what());
        // Whatever is there may still be whole: do not write over it.
        m_writesHeld = true;
        return false;
    }
    // Nothing to lose here, so no copy is made and writing stays allowed.
    if (text.empty()) {
        return false;
    }
    const auto save = parseSave(text);
    if (save && initDataPlayer(*save)) {
        return true;
    }
    // Has to happen before any save, which would write over the same path.
    keepAside();
    return false;
}

void CSaveManager::keepAside() {
    std::string text;
    // The bytes are copied as they are in the file, so the copy keeps even what the parser
    // refused.
    try {
        text = plime::CSave::loadFile(savePath());
    } catch (const std::exception&) {
        m_writesHeld = true;
        return;
    }
    if (text.empty()) {
        return;
    }
    const std::string base = savePath() + ASIDE_SUFFIX;
    for (int copy = 1; copy <= MAX_ASIDE_COPIES; ++copy) {
        // The names run ".unreadable", ".unreadable.2", ".unreadable.3" and so on.
        const std::string path = copy == 1 ? base : base + "." + std::to_string(copy);
        try {
            // A name that already holds text is an earlier copy and is never overwritten; one that
            // cannot be read counts as taken too.
            if (!plime::CSave::loadFile(path).empty()) {
                continue;
            }
        } catch (const std::exception&) {
            continue;
        }
        if (writeFile(path, text)) {
            plime::CDebug::logf(plime::CDebug::TRACE_WARNING, "save: unreadable; kept as {}", path);
            return;
        }
        // A failed write is not tried under the next name; the run goes on with writing held.
        break;
    }
    plime::CDebug::log("save: unreadable and cannot be kept aside; this run will not save", plime::CDebug::TRACE_ERROR);
    m_writesHeld = true;
}

bool CSaveManager::initDataPlayer(const nlohmann::json& save) {
    // The whole save is decoded before anything is assigned, so a refusal leaves the current state
    // untouched.
    auto snapshot = SaveSnapshot::read(save);
    if (!snapshot) {
        return false;
    }
    auto& score = CScoreClient::getInstance();
    // Emptied even when the save has no days, so that an empty section leaves the map unset and no
    // earlier record survives.
    m_saveDays.reset();
    if (!snapshot->days.empty()) {
        m_saveDays = std::move(snapshot->days);
    }
    // Sums m_saveDays, so it must follow the assignment above.
    score.scoreAllDay = getScoreAllDay();
    m_saveGameplays.reset();
    if (!snapshot->gameplays.empty()) {
        m_saveGameplays = std::move(snapshot->gameplays);
    }
    score.bonusBalanceZone = std::move(snapshot->bonusBalanceZone);
    CAchievementManager::getInstance().achievWin() = std::move(snapshot->achievements);
    auto& data = CCtrlMyData::getInstance();
    data.showCredits = snapshot->showCredits;
    data.connect_fb = snapshot->connectFB;
    data.nbFriends = snapshot->nbFriends;
    if (const auto made = settings()) {
        // One stored value sets both switches, as createSave writes only MUSIC_MUTE.
        made->MUSIC_MUTE = snapshot->sound;
        made->SOUND_MUTE = snapshot->sound;
        // A save without a usable value keeps the current setting; a device without a microphone
        // gets false whatever was stored.
        made->MICROPHONE = snapshot->microphone.value_or(made->MICROPHONE) && device().microphone().isAvailable();
    }
    // Last: sending a stored queue saves, and by now every stored value is back.
    if (snapshot->trackers) {
        CGoogleAnalytics::getInstance().parseTrack(std::move(*snapshot->trackers));
    }
    CAudioManagerClient::applySettings();
    return true;
}

std::string CSaveManager::createSave() const {
    const std::int64_t now = device().clock().date();
    auto days = nlohmann::json::object();
    if (m_saveDays) {
        for (const auto& [id, day] : *m_saveDays) {
            days[id] = CSaveDayData::getObjectSave(day);
        }
    }
    auto gameplays = nlohmann::json::object();
    if (m_saveGameplays) {
        for (const auto& [name, kind] : *m_saveGameplays) {
            gameplays[name] = CSaveGameplayData::getObjectSave(kind);
        }
    }
    auto achievements = nlohmann::json::object();
    if (const auto& won = CAchievementManager::getInstance().achievWin()) {
        for (const auto& [id, value] : *won) {
            // Only the ids matter: a trophy in the map is a won one, and reading drops any value
            // but true.
            achievements[id] = true;
        }
    }
    const auto& score = CScoreClient::getInstance();
    auto zones = nlohmann::json::object();
    if (score.bonusBalanceZone) {
        for (const auto& [key, count] : *score.bonusBalanceZone) {
            zones[key] = count;
        }
    }
    const auto& player = CCtrlMyData::getInstance();
    const auto made = settings();
    // The date and time are written but not restored by SaveSnapshot::read. Without Settings,
    // sound is written as 0 and the microphone as true.
    nlohmann::json data = {{"setting", {{"date", utcText(now)}, {"time", now}}},
                           {"days", days},
                           {"gameplays", gameplays},
                           {"achievements", achievements},
                           {"showCredits", player.showCredits},
                           {"connectFB", player.connect_fb},
                           {"nbFriends", player.nbFriends},
                           {"bonusBalanceZone", zones},
                           {"sound", made ? made->MUSIC_MUTE : 0},
                           {"microphone", made ? made->MICROPHONE : true}};
    // The key is left out when there is no queue, which reading takes as no queue.
    if (const auto& queue = CGoogleAnalytics::getInstance().arrayTracker()) {
        data["trackers"] = CGoogleAnalytics::toJson(*queue);
    }
    // Compact text under one "data" object, the shape SaveSnapshot::read requires. Invalid UTF-8
    // is replaced, because the default handler would throw and lose the save.
    return nlohmann::json{{"data", data}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool CSaveManager::saveGame() {
    if (m_writesHeld) {
        plime::CDebug::log("save: held, so as not to destroy the save that could not be read",
                           plime::CDebug::TRACE_WARNING);
        return false;
    }
    const bool written = writeFile(savePath(), createSave());
    // Arms the error report again, so that a later failure is shown to the player once more.
    if (written) {
        m_writeFailing = false;
    }
    // The log is saved after a failed write too, but not while writing is held.
    if (const auto console = plime::Factory::getSingleton<Console>("Console")) {
        console->saveLog();
    }
    return written;
}

bool CSaveManager::writeFile(const std::string& path, const std::string& text) {
    // Failures become a false result here, so that a full disk does not interrupt the day end or
    // mini-game end that asked for the save.
    try {
        plime::CSave::saveFile(path, text);
        return true;
    } catch (const std::exception& error) {
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "save: cannot write {}: {}", path, error.what());
        // Once, not at every save while the disk stays full; it is tried again each time.
        if (!m_writeFailing) {
            m_writeFailing = true;
            device().system().reportError(std::string("Progress could not be saved (") + error.what() +
                                          "); the game goes on and tries again at the next save.");
        }
        return false;
    }
}

void CSaveManager::setOrganShown(const std::string& dayId) {
    if (m_saveDays) {
        if (const auto found = m_saveDays->find(dayId); found != m_saveDays->end()) {
            found->second.organShow = true;
        }
    }
}

void CSaveManager::saveDay(std::int32_t score, std::int32_t stars) {
    const std::string& id = CCtrlMyData::getInstance().currentDay();
    if (!m_saveDays) {
        m_saveDays.emplace();
    }
    // Finds the day's record or makes an empty one. The id is stored inside it as well, because
    // loading files records by that inner id and not by the key.
    auto [found, made] = m_saveDays->try_emplace(id);
    if (made) {
        found->second.id = id;
    }
    // Cleared first, so that a weaker game does not keep the flag of an earlier one.
    found->second.highscore = false;
    if (score > found->second.point || stars > found->second.stars) {
        // Compared before the points below are replaced. A game that gains only stars is no high
        // score.
        found->second.highscore = score > found->second.point;
        // One event for each star beyond the stored count: going from 1 to 3 sends stars 2 and 3.
        // It has to run before the count is replaced.
        for (std::int32_t star = found->second.stars + 1; star <= stars; ++star) {
            CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_PLAY,
                                                       Constants::TRACKER_STAR + std::to_string(star), dayLabel(id));
        }
        auto& day = found->second;
        day.point = score;
        day.stars = std::clamp(stars, 0, CSaveDayData::MAX_STARS);
        // Once unlocked, the organ stays so, even after a game without stars.
        day.organUnlock = day.organUnlock || stars > 0;
    }
    // Checked before the write, so that trophies added to achievWin() go into this same save.
    CAchievementManager::getInstance().checkNewAchievWin();
    saveGame();
}

void CSaveManager::saveGameplay(const std::string& kind, const CCommonRulesData& rule) {
    if (!m_saveGameplays) {
        m_saveGameplays.emplace();
    }
    auto [found, made] = m_saveGameplays->try_emplace(kind);
    if (made) {
        // Loading files the record by this name and leaves out a kind it does not know.
        found->second.name = kind;
    }
    found->second.recordGame(rule);
    CAchievementManager::getInstance().checkNewAchievWin();
    saveGame();
}

void CSaveManager::resetSave() {
    // Unset maps are written as empty objects, so the file loses the old records at the save
    // below. A held run stays held: the reset does not touch m_writesHeld.
    m_saveDays.reset();
    m_saveGameplays.reset();
    auto& score = CScoreClient::getInstance();
    score.scoreAllDay = 0;
    auto& player = CCtrlMyData::getInstance();
    player.showCredits = false;
    player.connect_fb = false;
    player.nbFriends = 0;
    CAchievementManager::getInstance().resetAchiev();
    score.bonusBalanceZone.reset();
    // The posted score follows the local total, now 0.
    CFacebookManager::getInstance().resetScore();
    saveGame();
}

std::int32_t CSaveManager::getScoreAllDay() const {
    // Added as double so that many large days cannot overflow, then narrowed once. Without days
    // the total is 0.
    double total = 0;
    if (m_saveDays) {
        for (const auto& [id, day] : *m_saveDays) {
            total += day.point;
        }
    }
    return plime::toInt32(total);
}

} // namespace client
