/*
 * Switches from one game mode to the next and re-sends the new mode's progress events as its own.
 * loadGameMode swaps the modes and listens to the new one; each handler then drops its listener
 * and hands the event to passOn.
 */
#include "plime/gui/CGameModeManager.hpp"

#include "plime/gui/CGameModeEvent.hpp"

namespace plime {

std::shared_ptr<CModeObject> CGameModeManager::currentMode() {
    return exists() ? getInstance().m_currentMode : nullptr;
}

std::shared_ptr<CModeObject> CGameModeManager::previousMode() {
    return exists() ? getInstance().m_previousMode : nullptr;
}

// A null mode ends the current one: the change is still announced, but nothing is activated.
void CGameModeManager::loadGameMode(const std::shared_ptr<CModeObject>& mode, bool force) {
    if (mode == m_currentMode && !force) {
        return;
    }
    m_currentModeIsDisplayed = false;
    if (m_currentMode) {
        m_previousMode = m_currentMode;
        m_previousMode->deactivate();
    }
    // Set before the event goes out, so that a listener asking currentMode() gets the new mode.
    m_currentMode = mode;
    CGameModeEvent changed(CGameModeEvent::GAMEMODE_CHANGED);
    dispatchEvent(changed);
    if (!mode) {
        return;
    }
    // Listening starts before activate(), because a mode may send its events from inside that
    // call.
    mode->addEventListener(CGameModeEvent::GAMEMODE_LOADED, this, &CGameModeManager::onModeLoaded);
    mode->addEventListener(CGameModeEvent::GAMEMODE_DISPLAYED, this, &CGameModeManager::onModeDisplayed);
    mode->activate();
}

void CGameModeManager::onModeLoaded(runtime::Event& event) {
    event.currentTarget()->removeEventListener(CGameModeEvent::GAMEMODE_LOADED, this, &CGameModeManager::onModeLoaded);
    passOn(event);
}

void CGameModeManager::onModeDisplayed(runtime::Event& event) {
    event.currentTarget()->removeEventListener(CGameModeEvent::GAMEMODE_DISPLAYED, this,
                                               &CGameModeManager::onModeDisplayed);
    passOn(event);
}

void CGameModeManager::passOn(runtime::Event& event) {
    const auto* carrying = dynamic_cast<const CDataEvent*>(&event);
    // The copy keeps type and data; an event that is no CDataEvent goes on with empty data.
    CGameModeEvent again(event.type(), carrying ? carrying->data() : std::any{});
    dispatchEvent(again);
}

} // namespace plime
