#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "plime/Singletons.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// A table from resource ids to paths, that a loading step may read in place of paths.
class CConfigResources final : public runtime::Object, public Singleton<CConfigResources> {
public:
    /// Reads the `res` elements (`id`, `path`) of the root's `resources` children, then posts "initialised".
    void parseConfig(const pugi::xml_node& document);
    /// The path of the first id that contains `id` anywhere, behind the static base unless `absolute`; empty when
    /// none does.
    std::string getUrl(std::string_view id, bool absolute = false) const;

private:
    std::optional<std::map<std::string, std::string, std::less<>>> m_urlResources;
};

} // namespace plime
