#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Clock.hpp"

namespace headless {

/// A reading that changes at given virtual times, and holds between them.
template <typename Value>
class Timed final {
public:
    using Change = std::pair<platform::Milliseconds, Value>;

    Timed() = default;
    explicit Timed(Value constant) : m_changes{{0, std::move(constant)}} {}
    /// Sorted by time; before the first one the value is Value{}.
    explicit Timed(std::vector<Change> changes) : m_changes(std::move(changes)) {
        std::stable_sort(m_changes.begin(), m_changes.end(),
                         [](const Change& a, const Change& b) { return a.first < b.first; });
    }

    Value at(platform::Milliseconds now) const {
        const auto after =
            std::upper_bound(m_changes.begin(), m_changes.end(), now,
                             [](platform::Milliseconds time, const Change& change) { return time < change.first; });
        return after == m_changes.begin() ? Value{} : std::prev(after)->second;
    }

private:
    std::vector<Change> m_changes;
};

} // namespace headless
