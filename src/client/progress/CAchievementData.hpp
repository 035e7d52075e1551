#pragma once

#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace client {

/// One trophy of the trophy file. It is won when every one of its conditions holds.
struct CAchievementData final {
    /// One `condition` element: its attributes as (name, text), in attribute order.
    using Condition = std::vector<std::pair<std::string, std::string>>;

    static CAchievementData parseXml(const pugi::xml_node& achievement);

    std::string id;
    /// Dictionary keys of the name and the description.
    std::string title;
    std::string desc;
    std::string reward;
    std::vector<Condition> conditions;
};

} // namespace client
