/*
 * Turns one trophy element into plain data, leaving every attribute as text for the conditions
 * check to interpret; an absent attribute reads as an empty string.
 */
#include "client/progress/CAchievementData.hpp"

namespace client {

CAchievementData CAchievementData::parseXml(const pugi::xml_node& achievement) {
    CAchievementData data;
    data.id = achievement.attribute("id").value();
    data.title = achievement.attribute("title").value();
    data.desc = achievement.attribute("desc").value();
    data.reward = achievement.attribute("reward").value();
    // Without any condition the list stays empty, and the manager's all_of then holds at once.
    for (const auto& element : achievement.child("conditions").children("condition")) {
        Condition condition;
        for (const auto& attribute : element.attributes()) {
            condition.emplace_back(attribute.name(), attribute.value());
        }
        data.conditions.push_back(std::move(condition));
    }
    return data;
}

} // namespace client
