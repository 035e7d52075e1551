/*
 * Publishes the rules as one shared constant block; day pointers given out earlier stay valid when
 * `initRules` puts another in place.
 */
#include "client/rules/CGameRulesManager.hpp"

namespace client {

void CGameRulesManager::initRules(const pugi::xml_node& root) {
    m_data = std::make_shared<const CGameRulesData>(root.child("rules"));
}

std::shared_ptr<const CDayData> CGameRulesManager::getDayData(std::size_t index) const {
    if (!m_data || index >= m_data->days.size()) {
        return nullptr;
    }
    return m_data->days[index];
}

} // namespace client
