/*
 * Declares the event that reports the end of an effect, told apart by its type string.
 */
#pragma once

#include <memory>
#include <string>

#include "plime/events/CFinalEvent.hpp"
#include "runtime/display/DisplayObject.hpp"

namespace plime {

/// An effect ended or was stopped; its data is the effect's target.
class CFXEvent final : public CDataEvent {
public:
    static constexpr const char* FX_COMPLETE = "fx_complete";
    static constexpr const char* FX_STOPPED = "fx_stopped";

    CFXEvent(std::string type, std::shared_ptr<runtime::DisplayObject> target)
        : CDataEvent(std::move(type)), m_target(std::move(target)) {}

    // The any holds exactly a shared pointer to `runtime::DisplayObject`; an any_cast naming a
    // derived class's pointer doesn't match.
    std::any data() const override { return m_target; }
    const std::shared_ptr<runtime::DisplayObject>& fxTarget() const { return m_target; }
    std::string toString() const;

private:
    // Shared ownership: the target lives at least as long as the event.
    std::shared_ptr<runtime::DisplayObject> m_target;
};

} // namespace plime
