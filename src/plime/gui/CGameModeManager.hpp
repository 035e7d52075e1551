#pragma once

#include <memory>

#include "plime/Singletons.hpp"
#include "plime/gui/CModeObject.hpp"
#include "runtime/events/EventDispatcher.hpp"

namespace plime {

/// Which game mode runs. It passes a mode's "gameModeLOADED" and "gameModeDISPLAYED" on, once each, so that a host
/// relays them to the hub and the GUI manager shows that mode's interfaces.
class CGameModeManager final : public runtime::EventDispatcher, public Singleton<CGameModeManager> {
public:
    /// Throws when a manager already exists.
    CGameModeManager() { claim("CGameModeManager"); }

    /// Null before the first mode, or with no manager.
    static std::shared_ptr<CModeObject> currentMode();
    static std::shared_ptr<CModeObject> previousMode();
    /// Replaces the current mode without any event.
    void setCurrentMode(std::shared_ptr<CModeObject> mode) { m_currentMode = std::move(mode); }
    /// Only the host sets it.
    bool currentModeIsDisplayed() const { return m_currentModeIsDisplayed; }
    void setCurrentModeIsDisplayed(bool value) { m_currentModeIsDisplayed = value; }

    /// Deactivates the current mode and activates `mode`, sending "gameModeChanged"; nothing when it is the current
    /// mode already, unless `force`.
    void loadGameMode(const std::shared_ptr<CModeObject>& mode, bool force = false);

private:
    void onModeLoaded(runtime::Event& event);
    void onModeDisplayed(runtime::Event& event);
    void passOn(runtime::Event& event);

    std::shared_ptr<CModeObject> m_currentMode;
    std::shared_ptr<CModeObject> m_previousMode;
    bool m_currentModeIsDisplayed = false;
};

} // namespace plime
