#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace plime {

/// One named dictionary. Values read from XML are texts; those from JSON or objects are what the source held.
class CDictionaryObject final {
public:
    using Value = nlohmann::ordered_json;

    explicit CDictionaryObject(std::string id) : m_id(std::move(id)) {}

    const std::string& ID() const { return m_id; }

    std::map<std::string, Value, std::less<>> contents;

private:
    std::string m_id;
};

} // namespace plime
