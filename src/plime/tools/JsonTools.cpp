/*
 * Turns JSON values into plain text and into the nested std::any trees that CDebug walks. textForm
 * and traceable each start a recursion at depth 0, and both recursions are cut once they pass
 * MAX_DEPTH. Scalars met by traceable go through textForm, so a value reads the same in a trace as
 * in a form field.
 */
#include "plime/tools/JsonTools.hpp"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "plime/debug/CDebug.hpp"

namespace plime {

namespace {

/// Deeper values print as a mark: a hostile answer could nest far enough to exhaust the stack.
constexpr int MAX_DEPTH = 32;
constexpr const char* TOO_DEEP = "[...]";

std::string textAt(const nlohmann::json& value, int depth);

std::string joined(const nlohmann::json& list, int depth) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Nested lists lose their brackets: [1,[2,3]] becomes "1,2,3".
        text += (i == 0 ? "" : ",") + textAt(list[i], depth + 1);
    }
    return text;
}

} // namespace

std::string jsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string textForm(const nlohmann::json& value) {
    return textAt(value, 0);
}

namespace {

std::string textAt(const nlohmann::json& value, int depth) {
    if (depth > MAX_DEPTH) {
        return TOO_DEEP;
    }
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::number_float: {
            const double number = value.get<double>();
            if (std::isnan(number)) {
                return "NaN";
            }
            // Whole numbers print without a fraction, as a script prints them.
            if (number == std::trunc(number) && std::abs(number) < 1e21) {
                // Adding 0.0 turns -0.0 into 0.0, which would otherwise print as "-0".
                return fmt::format("{:.0f}", number + 0.0);
            }
            return fmt::format("{}", number);
        }
        case nlohmann::json::value_t::array:
            return joined(value, depth);
        case nlohmann::json::value_t::object:
            return "[object Object]";
        default:
            // Null, booleans and integers end here, where their JSON text is already the wanted
            // form.
            return jsonText(value);
    }
}

std::any traceableAt(const nlohmann::json& value, std::string_view hiddenKey, int depth) {
    if (depth > MAX_DEPTH) {
        return std::string(TOO_DEEP);
    }
    if (value.is_object()) {
        CDebug::Tree tree;
        for (const auto& [key, item] : value.items()) {
            // The key is compared before going deeper, so a hidden object or list is replaced
            // whole and nothing inside it is visited. An empty hiddenKey hides nothing, not even a
            // field whose name is empty.
            tree.emplace(key, !hiddenKey.empty() && key == hiddenKey ? std::any(std::string(HIDDEN_VALUE))
                                                                     : traceableAt(item, hiddenKey, depth + 1));
        }
        return tree;
    }
    if (value.is_array()) {
        std::vector<std::any> list;
        for (const auto& item : value) {
            list.push_back(traceableAt(item, hiddenKey, depth + 1));
        }
        return list;
    }
    return textForm(value);
}

} // namespace

std::any traceable(const nlohmann::json& value, std::string_view hiddenKey) {
    return traceableAt(value, hiddenKey, 0);
}

} // namespace plime
