#pragma once

#include "runtime/events/EventDispatcher.hpp"

namespace plime {

/// What the GUI manager asks of an iso engine's action manager.
class IIsoActionManager {
public:
    virtual ~IIsoActionManager() = default;
    /// Asked at every adjustment of the view.
    virtual void adjustViewToMaxSize() = 0;
};

/// An optional engine reached through the alias "engine.CIsoEngine", which sends the CIsoEvent types. No such alias
/// is registered by the framework.
class IIsoEngine : public runtime::EventDispatcher {
public:
    virtual IIsoActionManager& actionManager() = 0;
};

} // namespace plime
