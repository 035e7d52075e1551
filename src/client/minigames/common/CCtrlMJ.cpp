/*
 * Drives a mini-game as a queue of steps filled in two stages: init queues the loading and reading
 * of the rules, and addSteps queues the rest once the rule to play is known. From createView on, a
 * step stays open until nextStep closes it, so a path through a step must either close it or leave
 * the game through fail or leave. Events from the view do one of these two things. The win flag
 * and the time played pass through the CScoreClient singleton, not through arguments.
 */
#include "client/minigames/common/CCtrlMJ.hpp"

#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/config/EventClient.hpp"
#include "client/config/Settings.hpp"
#include "client/progress/CCtrlMyData.hpp"
#include "client/progress/CSaveManager.hpp"
#include "client/progress/CScoreClient.hpp"
#include "client/sound/CAudioManagerClient.hpp"
#include "client/tools/CGuard.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"
#include "plime/resources/CResourceManager.hpp"
#include "plime/tools/CWaiter.hpp"

namespace client {
namespace {

using plime::EventGame;

// Positions in m_arrayIds, which fills in loading order: the rules first, then the game library. A
// load queued ahead of either would shift both lookups.
constexpr std::size_t RULES_FILE = 0;
constexpr std::size_t GAME_LIBRARY = 1;
constexpr const char* GAME_CLIP = "mj";
constexpr const char* LANGUAGE_FOLDER_MARK = "sms_";

std::shared_ptr<Settings> settings() {
    return plime::Factory::getSingleton<Settings>("Settings");
}

} // namespace

// The kind "calm" gives "MJ/calm/" and "MJ/calm/rules.xml". URL_RULES can use PATH here because
// PATH is declared before it in the class.
CCtrlMJ::CCtrlMJ(const std::string& kind) : PATH("MJ/" + kind + "/"), URL_RULES(PATH + "rules.xml") {}

void CCtrlMJ::init(const std::string& gameplay, const std::string& idMJ) {
    m_gameplay = gameplay;
    m_idMJ = idMJ;
    m_arrayIds.clear();
    stepManager = std::make_shared<plime::CStepManager>();
    stepManager->addLoadingStep("loadRules", {URL_RULES},
                                whileAlive(*this, [this](const std::vector<std::string>& ids) { loadedFile(ids); }),
                                false);
    stepManager->addStepAsynch("parseRules", whileAlive(*this, [this] { parseRules(); }));
    stepManager->start(whileAlive(*this, [this] { endGame(); }));
}

void CCtrlMJ::loadedFile(const std::vector<std::string>& ids) {
    m_arrayIds.insert(m_arrayIds.end(), ids.begin(), ids.end());
}

// An id that was not recorded, a missing loader and a loader without data all come back as an
// empty string, which parseRules treats as missing rules.
std::string CCtrlMJ::loadedText(std::size_t index) const {
    if (index >= m_arrayIds.size()) {
        return {};
    }
    const auto loader = plime::CResourceManager::getInstance().getLoader(m_arrayIds[index]);
    return loader && loader->data ? *loader->data : std::string();
}

// Leaves the current step open, so no later step runs while the close event is pending.
void CCtrlMJ::fail(const std::string& why) {
    plime::CDebug::logf(plime::CDebug::TRACE_ERROR, "mini-game {} cannot be played: {}", m_idMJ, why);
    plime::CWaiter::wait(whileAlive(*this, [this] { dispatchEventWith(EventGame::CLOSE_GAME); }));
}

// Gathers all the problems before answering, so one log line names them together, as in "it lacks
// the variable a, b; it holds no number in the variable c". A lacking number is reported only as
// lacking, since its value is not tested.
std::optional<std::string> CCtrlMJ::missingVariable(std::span<const char* const> texts,
                                                    std::span<const char* const> numbers) const {
    std::vector<std::string> lacking;
    std::vector<std::string> notNumbers;
    for (const char* name : texts) {
        if (!m_ruleMJ->variable(name)) {
            lacking.emplace_back(name);
        }
    }
    for (const char* name : numbers) {
        if (!m_ruleMJ->variable(name)) {
            lacking.emplace_back(name);
        } else if (!std::isfinite(m_ruleMJ->numberVariable(name))) {
            notNumbers.emplace_back(name);
        }
    }
    std::vector<std::string> reasons;
    if (!lacking.empty()) {
        reasons.push_back(fmt::format("it lacks the variable {}", fmt::join(lacking, ", ")));
    }
    if (!notNumbers.empty()) {
        reasons.push_back(fmt::format("it holds no number in the variable {}", fmt::join(notNumbers, ", ")));
    }
    if (reasons.empty()) {
        return std::nullopt;
    }
    return fmt::format("{}", fmt::join(reasons, "; "));
}

void CCtrlMJ::parseRules() {
    const std::string text = loadedText(RULES_FILE);
    pugi::xml_document document;
    if (text.empty() || !document.load_string(text.c_str())) {
        fail("no rules in " + URL_RULES);
        return;
    }
    // In pugixml a missing element gives a null node, which has no children and empty attributes.
    // A file without these elements therefore yields no rules, and addSteps then fails on the
    // unknown rule.
    const pugi::xml_node rules = document.child("data").child("rules");
    for (const pugi::xml_node rule : rules.children("rule")) {
        m_rules.push_back(makeRecord(rule));
    }
    m_urlGameSwf = gameLibraryPath(rules.child("common").attribute("game_swf").as_string());
    addSteps();
}

// The first record with the id wins. Without a match m_ruleMJ stays as it was, which addSteps
// relies on to detect an unknown id.
void CCtrlMJ::getCurrentRuleMJ() {
    for (const auto& rule : m_rules) {
        if (rule->id == m_idMJ) {
            m_ruleMJ = rule;
            return;
        }
    }
}

// Ids that contain the mark have one cinematic library per language: with PATH "MJ/k/", LANG "fr"
// and the file "c.swf", the path is "MJ/k/fr/c.swf" instead of "MJ/k/c.swf".
std::string CCtrlMJ::cinematicLibraryPath() const {
    if (m_idMJ.find(LANGUAGE_FOLDER_MARK) != std::string::npos) {
        return PATH + settings()->LANG + "/" + m_ruleMJ->cine_swf;
    }
    return PATH + m_ruleMJ->cine_swf;
}

void CCtrlMJ::addSteps() {
    getCurrentRuleMJ();
    if (!m_ruleMJ) {
        fail("no such rule in " + URL_RULES);
        return;
    }
    const auto loaded = whileAlive(*this, [this](const std::vector<std::string>& ids) { loadedFile(ids); });
    // Must stay the first load queued here, because createView looks for the game library right
    // after the rules.
    stepManager->addLoadingStep("loadGameSwf", {m_urlGameSwf + settings()->getVersion()}, loaded, false);
    if (!m_ruleMJ->cine_swf.empty()) {
        stepManager->addLoadingStep("loadCineSwf", {cinematicLibraryPath() + settings()->getVersion()}, loaded, false);
    }
    // Closes parseRules only now that the other steps are queued; until here nothing stood behind
    // it in the queue.
    stepManager->endStep();
    stepManager->addStepAsynch("createView", whileAlive(*this, [this] { createView(); }));
    stepManager->addStepAsynch("ready", whileAlive(*this, [this] { ready(); }));
    stepManager->addStepAsynch("playIntro", whileAlive(*this, [this] { playIntro(); }));
    stepManager->addStepAsynch("playGame", whileAlive(*this, [this] { playGame(); }));
    stepManager->addStepAsynch("playExtro", whileAlive(*this, [this] { playExtro(); }));
    stepManager->addStepAsynch("showGaugeScore", whileAlive(*this, [this] { showGaugeScore(); }));
}

// A missing loader, content of another type and a missing clip all end in the same failure.
// nextStep is called only after the view is initialised and added, so the steps after this one can
// use m_view without testing it.
void CCtrlMJ::createView() {
    const auto loader = m_arrayIds.size() > GAME_LIBRARY
                            ? plime::CResourceManager::getInstance().getLoader(m_arrayIds[GAME_LIBRARY])
                            : nullptr;
    const auto root = loader ? std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(loader->content) : nullptr;
    const auto game = root ? std::dynamic_pointer_cast<runtime::MovieClip>(root->getChildByName(GAME_CLIP)) : nullptr;
    if (!game) {
        fail("no game clip in " + m_urlGameSwf);
        return;
    }
    if (const auto why = whyUnplayable()) {
        fail(*why);
        return;
    }
    m_view = makeView();
    m_view->init(game, m_ruleMJ);
    addChild(m_view);
    nextStep();
}

// Does not close its own step: the queue rests here until the owner calls start.
void CCtrlMJ::ready() {
    dispatchEventWith(EventGame::INITIALISED);
}

// Closes the step left open by ready. The hub subscriptions are noted in m_subscribed, so that
// dispose undoes them only when start has run.
void CCtrlMJ::start() {
    nextStep();
    auto& hub = plime::CEventManager::getInstance();
    hub.addEventListener(EventGame::PAUSE_GAME, this, &CCtrlMJ::pause);
    hub.addEventListener(EventGame::RESUME_GAME, this, &CCtrlMJ::resume);
    m_subscribed = true;
    CCtrlMyData::getInstance().ingame = true;
}

void CCtrlMJ::playIntro() {
    if (m_ruleMJ->cine_intro.empty()) {
        nextStep();
        return;
    }
    m_view->addEventListener(EventClient::INTRO_FINISHED, this, &CCtrlMJ::nextStep);
    m_view->playIntro();
}

// Removing the intro listener first keeps a late intro event from closing the play step. The view
// starts last, once its end, replay and quit events have listeners; END_GAME is what closes this
// step.
void CCtrlMJ::playGame() {
    m_view->removeEventListener(EventClient::INTRO_FINISHED, this, &CCtrlMJ::nextStep);
    m_view->playGame();
    m_view->addEventListener(EventGame::REPLAY_GAME, this, &CCtrlMJ::replayGame);
    m_view->addEventListener(EventGame::CLOSE_GAME, this, &CCtrlMJ::closeGame);
    m_view->addEventListener(EventGame::END_GAME, this, &CCtrlMJ::nextStep);
    m_view->start();
}

// Runs on the view's END_GAME, after endTimer has put the result in the score. The time goes into
// the score before the save call, and removeGame clears the play clip and its sounds before the
// extro starts its own.
void CCtrlMJ::playExtro() {
    dispatchEventWith(EventClient::PLAY_ENDED);
    auto& score = CScoreClient::getInstance();
    score.time = m_view->getTime();
    CSaveManager::getInstance().saveGameplay(m_gameplay, *m_ruleMJ);
    m_view->removeGame();
    m_view->removeEventListener(EventGame::END_GAME, this, &CCtrlMJ::nextStep);
    const std::string& extro = score.win ? m_ruleMJ->cine_win : m_ruleMJ->cine_lose;
    if (!m_view->cineEnd() || extro.empty()) {
        nextStep();
        return;
    }
    m_view->addEventListener(EventClient::EXTRO_FINISHED, this, &CCtrlMJ::nextStep);
    m_view->playExtro();
}

void CCtrlMJ::showGaugeScore() {
    if (!m_ruleMJ->gauge) {
        nextStep();
        return;
    }
    m_view->addEventListener(EventClient::NEXT_STEP, this, &CCtrlMJ::nextStep);
    m_view->showGaugeScore();
}

// Disposes the view but keeps the pointer, because dispose still has to detach the listeners and
// remove the child.
void CCtrlMJ::endGame() {
    if (m_view) {
        m_view->dispose();
    }
    dispatchEventWith(EventClient::NEXT_GAME);
}

// The test covers an event that arrives after dispose has dropped the step manager.
void CCtrlMJ::nextStep() {
    if (stepManager) {
        stepManager->endStep();
    }
}

// The END_GAME listener goes before the view is disposed, so that leaving cannot also move the
// queue on to the extro. The event is sent last, when the view is already torn down.
void CCtrlMJ::leave(const char* type) {
    m_view->removeGame();
    m_view->removeEventListener(EventGame::END_GAME, this, &CCtrlMJ::nextStep);
    m_view->dispose();
    dispatchEventWith(type);
}

void CCtrlMJ::replayGame(runtime::Event&) {
    leave(EventGame::REPLAY_GAME);
}

void CCtrlMJ::closeGame(runtime::Event&) {
    leave(EventGame::CLOSE_GAME);
}

void CCtrlMJ::pause(runtime::Event&) {
    if (m_view && !m_view->m_pauseInGame) {
        plime::CDebug::log(" GAME PAUSE ", plime::CDebug::TRACE_ECHO);
        m_view->pauseInGame();
    }
}

// Restores the sound only when the view holds no pause of its own, such as during a cinematic,
// where pauseInGame stops the sound without opening the menu. With the menu open, the player
// resumes from there.
void CCtrlMJ::resume(runtime::Event&) {
    if (m_view && !m_view->m_pauseInGame) {
        plime::CDebug::log(" RESUME PAUSE ", plime::CDebug::TRACE_ECHO);
        CAudioManagerClient::resume();
    }
}

// Works at whatever stage the game stopped: each part is released only if it exists. The view's
// listeners go early, so that nothing it sends during the teardown comes back here.
void CCtrlMJ::dispose() {
    if (m_subscribed) {
        auto& hub = plime::CEventManager::getInstance();
        hub.removeEventListener(EventGame::PAUSE_GAME, this, &CCtrlMJ::pause);
        hub.removeEventListener(EventGame::RESUME_GAME, this, &CCtrlMJ::resume);
        m_subscribed = false;
    }
    CCtrlMyData::getInstance().ingame = false;
    if (m_view) {
        m_view->removeListenersOf(this);
    }
    auto& resources = plime::CResourceManager::getInstance();
    for (const std::string& id : m_arrayIds) {
        resources.unload(id);
    }
    m_arrayIds.clear();
    m_idMJ.clear();
    if (stepManager) {
        stepManager->dispose();
        stepManager.reset();
    }
    m_rules.clear();
    m_ruleMJ.reset();
    m_urlGameSwf.clear();
    if (m_view) {
        removeChild(m_view.get());
        m_view.reset();
    }
}

} // namespace client
