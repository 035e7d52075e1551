#pragma once

#include <nlohmann/json.hpp>

#include <any>
#include <string>
#include <string_view>

namespace plime {

/// What a log shows in place of a secret value.
inline constexpr const char* HIDDEN_VALUE = "(hidden)";

/// JSON text that never throws: invalid UTF-8 in a string is replaced rather than refused.
std::string jsonText(const nlohmann::json& value);

/// The text form of a value as a script would print it: a string as itself, 4.0 as "4", null as "null", a list
/// joined with ",", an object as "[object Object]".
std::string textForm(const nlohmann::json& value);

/// The value as CDebug::traceObject walks it: objects become trees, lists lists, scalars their text form. The value
/// of a field named `hiddenKey`, at any depth, shows as "(hidden)".
std::any traceable(const nlohmann::json& value, std::string_view hiddenKey = {});

} // namespace plime
