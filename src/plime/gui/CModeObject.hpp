#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.hpp"

namespace plime {

/// The base of a game mode. A host's mode sets `guiConfig` and sends "gameModeLOADED" and "gameModeDISPLAYED" on
/// itself once its content is loaded and shown.
class CModeObject : public runtime::EventDispatcher {
public:
    virtual void activate() { m_bActive = true; }
    virtual void deactivate() { m_bActive = false; }
    virtual void pause() {}

    bool isActive() const { return m_bActive; }

    /// The interfaces it shows; none for the GUI manager's default list, an empty list for no interface.
    std::optional<std::vector<std::string>> guiConfig;

protected:
    bool m_bActive = false;
};

} // namespace plime
