#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "client/rules/CVariablesBalance.hpp"

namespace client {

/// One mini-game of a day: its rule id (such as "runner_4") and its kind id.
struct CDayMJData final {
    std::string id;
    std::string gameplay;
};

/// One day of the game rules file.
struct CDayData final {
    static constexpr std::size_t STAR_COUNT = 3;

    CDayData() = default;
    /// From a `day` element; `nameOrgan` is looked up in the common dictionary, which must be loaded. A day with
    /// fewer than three stars logs an error and gets unreachable thresholds for the missing ones, so `stars` always
    /// holds three.
    explicit CDayData(const pugi::xml_node& day);

    std::string id;
    std::int32_t organFrame = 0;
    std::string organName;
    std::string prefixOrganAnim;
    std::vector<CDayMJData> list_mj;
    /// Points for one, two and three stars.
    std::vector<std::int32_t> stars;
    CVariablesBalance variablesBalance;
    /// The score gauge's full bar on each axis.
    std::int32_t pointGauge = 0;
};

} // namespace client
