#pragma once

#include <cstddef>
#include <memory>

#include <pugixml.hpp>

#include "client/rules/CGameRulesData.hpp"
#include "plime/Singletons.hpp"

namespace client {

/// The game rules of the run, read once at start-up after the dictionary.
class CGameRulesManager final : public plime::Singleton<CGameRulesManager> {
public:
    /// From the file's root element; replaces earlier rules.
    void initRules(const pugi::xml_node& root);
    /// Zero-based: "day_N" is N - 1. Null before `initRules` and outside the list.
    std::shared_ptr<const CDayData> getDayData(std::size_t index) const;
    /// Null before `initRules`.
    const std::shared_ptr<const CGameRulesData>& data() const { return m_data; }

private:
    std::shared_ptr<const CGameRulesData> m_data;
};

} // namespace client
