#pragma once

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "client/rules/CDayData.hpp"

namespace client {

/// Every day of the game rules, in file order.
struct CGameRulesData final {
    static constexpr std::size_t DAY_COUNT = 9;

    /// From the file's `rules` element. Fewer than nine days logs an error; the days read are kept.
    explicit CGameRulesData(const pugi::xml_node& rules);

    std::vector<std::shared_ptr<const CDayData>> days;
};

} // namespace client
