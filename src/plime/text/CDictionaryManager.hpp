#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <pugixml.hpp>

#include "plime/Singletons.hpp"
#include "plime/text/objects/CDictionaryObject.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// Named dictionaries of texts by key. A key that a dictionary lacks comes back as the key itself, so a missing
/// text shows its key and a value that is no key (a score, a name) passes through unchanged.
class CDictionaryManager final : public runtime::Object, public Singleton<CDictionaryManager> {
public:
    static constexpr const char* CONTENT_JSON = "content_json";
    static constexpr const char* CONTENT_OBJECT = "content_object";
    static constexpr const char* CONTENT_XML = "content_xml";
    static constexpr const char* DICT_DEFAULT = "dict_default";
    static inline std::int32_t MAX_LOOP_REPLACEMENTS = 3;

    /// A JSON text, an object of key → value, or an XML element whose children carry `id` attributes. With
    /// "content_xml" a text is a dictionary file's whole text, of which nothing is taken unless it is well-formed.
    using Source = std::variant<std::string, CDictionaryObject::Value, pugi::xml_node>;
    /// Search text and replacement.
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    /// Throws when a manager already exists.
    CDictionaryManager();

    /// Null only for a missing one when `create` is false.
    std::shared_ptr<CDictionaryObject> getDictionary(const std::string& name, bool create = true);

    /// A later value of a key replaces the earlier one. A JSON text that cannot be read throws.
    void addContent(const Source& source, std::string_view kind = CONTENT_JSON,
                    const std::string& dictionary = DICT_DEFAULT);
    /// Skips the keys that begin with one of the prefixes.
    void addContentWithNotFilters(const Source& source, std::string_view kind, const std::string& dictionary,
                                  const std::vector<std::string>& prefixes);
    /// Copies the first run of keys that begin with one of the prefixes.
    void addContentWithFilters(const Source& source, std::string_view kind, const std::string& dictionary,
                               const std::vector<std::string>& prefixes);

    /// Each pair replaces at most its first MAX_LOOP_REPLACEMENTS occurrences, in order.
    std::string getContent(const std::string& key, const std::string& dictionary = DICT_DEFAULT,
                           const std::optional<Pairs>& pairs = std::nullopt);
    /// In the common dictionary of the settings' language, read at each call.
    std::string getContentFromCommonDIco(const std::string& key, const std::optional<Pairs>& pairs = std::nullopt);
    /// The text of the first child whose `id` is the key; no dictionary is involved.
    static std::string getContentFromXmlDico(const std::string& key, const pugi::xml_node& xml);
    void getTextsToDico(const std::vector<std::string>& keys, const pugi::xml_node& xml, const std::string& dictionary);
    /// Replaces each "{*KEY*}" by KEY's text, tags within those too, down to `depth` levels; then the bare key.
    std::string getContentRecursively(const std::string& key, const std::string& dictionary, int depth = 3,
                                      const std::optional<std::vector<std::string>>& fallbacks = std::nullopt);

private:
    using Visit = std::function<bool(const std::string& key, const CDictionaryObject::Value& value)>;
    /// Every pair of the source in order, until `visit` says stop.
    static void forEachPair(const Source& source, std::string_view kind, const Visit& visit);

    std::map<std::string, std::shared_ptr<CDictionaryObject>, std::less<>> m_dictionaries;
};

} // namespace plime
