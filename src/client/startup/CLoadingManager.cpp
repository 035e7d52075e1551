/*
 * Lines the start-up work up as named steps and feeds each loaded file to the manager that uses
 * it. The constructor fills the step list and start() hands over to the step manager. The loading
 * step leaves its load ids in m_ids, and the XML steps fetch their text through loadedText, which
 * pairs m_paths with m_ids by position. The parse steps end with nextStep whether or not they had
 * data, so a missing file does not hold up the chain.
 */
#include "client/startup/CLoadingManager.hpp"

#include <pugixml.hpp>

#include "client/config/Constants.hpp"
#include "client/config/EventClient.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CAchievementManager.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/rules/CGameRulesManager.hpp"
#include "client/social/CGoogleAnalytics.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/text/CDictionaryManager.hpp"

namespace client {
namespace {

constexpr const char* ACHIEVEMENTS = "achievement/achievement.xml";
constexpr const char* GAME_RULES = "MJ/gameRules.xml";
/// The trophy popup's art: a trophy can be won at any gauge, so it is there before the first game.
constexpr const char* TROPHY_ART = "art/trophies";

std::string language() {
    return plime::Factory::getSingleton<Settings>("Settings")->LANG;
}

std::string dictionaryPath() {
    return "i18n/" + language() + "/i18n.xml";
}

} // namespace

// The language is read at the time of the call: with "en" the first path is "i18n/en/i18n.xml" and
// the third "menu/en/menu".
std::vector<std::string> CLoadingManager::startupPaths() {
    return {dictionaryPath(),   ACHIEVEMENTS,       "menu/" + language() + "/menu", "menu/danse", "sound/sound_day1",
            "sound/sound_day2", "sound/sound_day3", "sound/sound_common",           GAME_RULES,   TROPHY_ART};
}

CLoadingManager::CLoadingManager() : m_paths(startupPaths()) {
    // The ids are kept in the order they are handed over; getLoaderId relies on that order
    // matching m_paths.
    m_stepManager->addLoadingStep("loadResources", m_paths,
                                  whileAlive(*this, [this](const std::vector<std::string>& ids) { m_ids = ids; }),
                                  false);
    // whileAlive drops a step that comes due after this object is gone, so the captured `this` is
    // not used past its life.
    m_stepManager->addStepAsynch("parseDico", whileAlive(*this, [this] { parseDico(); }));
    m_stepManager->addStepAsynch("parseAchiev", whileAlive(*this, [this] { parseAchiev(); }));
    m_stepManager->addStepAsynch("parseGameRules", whileAlive(*this, [this] { parseGameRules(); }));
    m_stepManager->addStepAsynch("parseProfileGet", whileAlive(*this, [this] { parseProfileGet(); }));
    m_stepManager->addStepAsynch("launchMenu", whileAlive(*this, [this] { launchMenu(); }));
}

void CLoadingManager::start(plime::CStepManager::Function callback) {
    m_stepManager->start(std::move(callback));
}

void CLoadingManager::nextStep() {
    m_stepManager->endStep();
}

void CLoadingManager::dispose() {
    m_stepManager->dispose();
}

// Walks both lists together and stops at the shorter one, so no path is found before the ids have
// arrived. "MJ/gameRules.xml" sits at index 8 of m_paths and therefore gets m_ids[8].
std::string CLoadingManager::getLoaderId(const std::string& path) const {
    for (std::size_t at = 0; at < m_paths.size() && at < m_ids.size(); ++at) {
        if (m_paths[at] == path) {
            return m_ids[at];
        }
    }
    plime::CDebug::log("cannot find loader : " + path, plime::CDebug::TRACE_ERROR);
    return {};
}

// A null loader and a loader without data both give the empty text, which is the sign of failure
// the callers test.
std::string CLoadingManager::loadedText(const std::string& path) const {
    const auto loader = plime::CResourceManager::getInstance().getLoader(getLoaderId(path));
    return loader && loader->data ? *loader->data : std::string();
}

void CLoadingManager::parseDico() {
    // The path is built again from the settings, so the language must stay the same from
    // construction to this step, or getLoaderId finds no match.
    const std::string text = loadedText(dictionaryPath());
    if (!text.empty()) {
        plime::CDictionaryManager::getInstance().addContent(text, plime::CDictionaryManager::CONTENT_XML,
                                                            plime::PlimSettings::DICO_COMMON + language());
    }
    nextStep();
}

bool CLoadingManager::parsedXml(const std::string& path, pugi::xml_document& document) const {
    const std::string text = loadedText(path);
    if (text.empty()) {
        // A file that did not load was reported by the loading step.
        return false;
    }
    if (const auto result = document.load_string(text.c_str()); !result) {
        // Cut short or broken, the game goes on without it, and it must say so.
        plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "cannot read {}: {} at byte {}", path, result.description(),
                            result.offset);
        return false;
    }
    return true;
}

void CLoadingManager::parseAchiev() {
    // The root element passed to initRules belongs to this local document, which is destroyed when
    // the step returns.
    pugi::xml_document document;
    if (parsedXml(ACHIEVEMENTS, document)) {
        CAchievementManager::getInstance().initRules(document.document_element());
    }
    nextStep();
}

void CLoadingManager::parseGameRules() {
    pugi::xml_document document;
    if (parsedXml(GAME_RULES, document)) {
        CGameRulesManager::getInstance().initRules(document.document_element());
    }
    nextStep();
}

void CLoadingManager::parseProfileGet() {
    // The analytics event comes after the restore, so that offline it is queued behind the restored events.
    const bool restored = CSaveManager::getInstance().loadSave();
    if (restored) {
        plime::CDebug::log("use save values");
    }
    // A start with a restored save is reported as TRACKER_VISIT, one without as TRACKER_NEW_USER.
    CGoogleAnalytics::getInstance().addTracker(Constants::TRACKER_GAME,
                                               restored ? Constants::TRACKER_VISIT : Constants::TRACKER_NEW_USER, "");
    nextStep();
}

// Unlike the parse steps, this one ends in an event and does not call nextStep itself.
void CLoadingManager::launchMenu() {
    dispatchEventWith(EventClient::LAUNCH_MENU);
}

} // namespace client
