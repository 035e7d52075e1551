#pragma once

#include <string>
#include <string_view>

#include "runtime/events/Event.hpp"

namespace plime {

/// `[Name type="t" bubbles=false cancelable=false eventPhase=0]`, with `extra` (such as ` data=x`) before the
/// bracket: the text form that the framework's events share.
std::string eventText(std::string_view className, const runtime::Event& event, std::string_view extra = {});

} // namespace plime
