/*
 * Works out the values of the loop variable first, by counting or by splitting the list into
 * words, then wraps each in a scope under the parent. Values are kept as text either way, so both
 * forms share the second loop.
 */
#include "runtime/library/Repeat.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "runtime/library/Expression.hpp"
#include "runtime/library/Syntax.hpp"

namespace runtime::library {

std::vector<Scope> repeatScopes(const Scope* parent,
                                const std::function<std::optional<std::string>(const char*)>& attribute,
                                std::size_t limit) {
    const auto var = attribute("var");
    const auto count = attribute("count");
    const auto in = attribute("in");
    const auto index = attribute("index");
    if (!var || var->empty()) {
        throw std::invalid_argument("a repeat needs its 'var'");
    }
    // Equal means both given or neither; past this point exactly one is set.
    if (count.has_value() == in.has_value()) {
        throw std::invalid_argument("a repeat takes either 'count' or 'in'");
    }
    std::vector<std::string> values;
    if (count) {
        const int turns = syntax::integer(*count, 0);
        // integer() has refused negatives, so the cast keeps the value, and the check comes before
        // any turn is built.
        if (static_cast<std::size_t>(turns) > limit) {
            throw std::invalid_argument(fmt::format("a repeat of {} turns is more than {}", turns, limit));
        }
        for (int i = 1; i <= turns; ++i) {
            values.push_back(formatNumber(i));
        }
    } else {
        for (const std::string_view word : syntax::words(*in)) {
            values.emplace_back(word);
        }
    }
    std::vector<Scope> scopes;
    for (std::size_t i = 0; i < values.size(); ++i) {
        Scope scope{parent, {{*var, values[i]}}};
        // For in="a b" the scopes hold a with index 0, then b with index 1.
        if (index) {
            scope.values[*index] = formatNumber(static_cast<double>(i));
        }
        scopes.push_back(std::move(scope));
    }
    return scopes;
}

} // namespace runtime::library
