/*
 * Fills a table of resource paths from XML and answers lookups by part of an id. Until parseConfig
 * has run there is no table, and each lookup logs a miss and returns an empty string.
 */
#include "plime/resources/CConfigResources.hpp"

#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/events/CEventManager.hpp"
#include "plime/events/EventGame.hpp"

namespace plime {

void CConfigResources::parseConfig(const pugi::xml_node& document) {
    // A second call starts from an empty table, so earlier entries are gone.
    auto& table = m_urlResources.emplace();
    const pugi::xml_node root = document.type() == pugi::node_document ? document.first_child() : document;
    for (const auto& resources : root.children("resources")) {
        for (const auto& res : resources.children("res")) {
            // The last of several equal ids wins.
            table.insert_or_assign(res.attribute("id").as_string(), res.attribute("path").as_string());
        }
    }
    CEventManager::getInstance().dispatchEventWith(EventGame::INITIALISED);
}

std::string CConfigResources::getUrl(std::string_view id, bool absolute) const {
    if (m_urlResources) {
        for (const auto& [key, path] : *m_urlResources) {
            // Ids are tried in sorted order, so asking for "bg" finds "a_bg" before "bg".
            if (key.find(id) != std::string::npos) {
                if (absolute) {
                    return path;
                }
                const auto settings = Factory::getSingleton<PlimSettings>("Settings");
                // With no settings registered, the path is returned without a base.
                return (settings ? settings->URL_STATIC_BASE : std::string()) + path;
            }
        }
    }
    CDebug::logf(CDebug::TRACE_INFO, "file not found : {}", id);
    return {};
}

} // namespace plime
