/*
 * Stores texts by key in named dictionaries and reads them back with replacements. The addContent
 * methods all draw their pairs from forEachPair, which hides the source format, and each passes a
 * visitor that decides what to store and when to stop. Reading rests on getContent, which answers
 * a miss with the key itself; getContentRecursively compares its result with the tag to notice a
 * missing text and turn to the fallbacks. Since getDictionary creates by default, reading from an
 * unknown dictionary also leaves an empty one behind.
 */
#include "plime/text/CDictionaryManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"

namespace plime {

namespace {

constexpr std::string_view TAG_OPEN = "{*";
constexpr std::string_view TAG_CLOSE = "*}";

// An empty list matches no key, which is how addContent stores everything; an empty prefix matches
// every key.
bool hasPrefix(const std::string& key, const std::vector<std::string>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const std::string& prefix) { return key.starts_with(prefix); });
}

// A string is returned bare because dump() would put it in quotes; the number 12 becomes "12" and
// an object its JSON text.
std::string asText(const CDictionaryObject::Value& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

} // namespace

CDictionaryManager::CDictionaryManager() {
    if (exists()) {
        throw std::logic_error(
            "CDictionaryManager already instanciated. Use Factory.getSingleton('DictionaryManager').");
    }
    claim("CDictionaryManager");
}

std::shared_ptr<CDictionaryObject> CDictionaryManager::getDictionary(const std::string& name, bool create) {
    const auto found = m_dictionaries.find(name);
    if (found != m_dictionaries.end()) {
        return found->second;
    }
    if (!create) {
        return nullptr;
    }
    return m_dictionaries.emplace(name, std::make_shared<CDictionaryObject>(name)).first->second;
}

void CDictionaryManager::forEachPair(const Source& source, std::string_view kind, const Visit& visit) {
    if (kind == CONTENT_JSON) {
        if (const auto* text = std::get_if<std::string>(&source)) {
            // Parsing ends before the first visit, so a text that throws here has stored no pair.
            // Valid JSON that is no object, such as an array, yields no pairs.
            const auto decoded = CDictionaryObject::Value::parse(*text);
            if (decoded.is_object()) {
                for (const auto& [key, value] : decoded.items()) {
                    if (!visit(key, value)) {
                        return;
                    }
                }
            }
        }
    } else if (kind == CONTENT_OBJECT) {
        if (const auto* object = std::get_if<CDictionaryObject::Value>(&source); object && object->is_object()) {
            for (const auto& [key, value] : object->items()) {
                if (!visit(key, value)) {
                    return;
                }
            }
        }
    } else if (kind == CONTENT_XML) {
        // Declared outside the load below because `xml` may point to it until the loop over the
        // children ends.
        pugi::xml_document document;
        const pugi::xml_node* xml = std::get_if<pugi::xml_node>(&source);
        if (const auto* text = std::get_if<std::string>(&source)) {
            // A file cut short still parses in part; take none of it, so that every key shows alike.
            const auto parsed = document.load_string(text->c_str());
            if (!parsed) {
                CDebug::logf(CDebug::TRACE_ERROR, "dictionary not read: {} at {}", parsed.description(), parsed.offset);
                return;
            }
            xml = &document;
        }
        if (xml != nullptr) {
            // A loaded text gives the document node, with the entries one level further down,
            // under its root; an element from the caller holds them itself.
            const pugi::xml_node root = xml->type() == pugi::node_document ? xml->first_child() : *xml;
            for (const auto& child : root.children()) {
                const auto id = child.attribute("id");
                // Children without an `id` are passed over; only a visitor that returns false ends
                // the walk. An element without text gives an empty string, not its key.
                if (child.type() == pugi::node_element && id && !visit(id.as_string(), child.text().get())) {
                    return;
                }
            }
        }
    }
}

void CDictionaryManager::addContent(const Source& source, std::string_view kind, const std::string& dictionary) {
    addContentWithNotFilters(source, kind, dictionary, {});
}

void CDictionaryManager::addContentWithNotFilters(const Source& source, std::string_view kind,
                                                  const std::string& dictionary,
                                                  const std::vector<std::string>& prefixes) {
    // The reference outlives the returned pointer because the map keeps its own share of the
    // dictionary.
    auto& contents = getDictionary(dictionary)->contents;
    forEachPair(source, kind, [&](const std::string& key, const CDictionaryObject::Value& value) {
        if (!hasPrefix(key, prefixes)) {
            contents.insert_or_assign(key, value);
        }
        return true;
    });
}

void CDictionaryManager::addContentWithFilters(const Source& source, std::string_view kind,
                                               const std::string& dictionary,
                                               const std::vector<std::string>& prefixes) {
    auto& contents = getDictionary(dictionary)->contents;
    bool copied = false;
    forEachPair(source, kind, [&](const std::string& key, const CDictionaryObject::Value& value) {
        if (!hasPrefix(key, prefixes)) {
            // Before the run this goes on searching; after it, the first other key ends the walk.
            // With the prefix "menu_" and the keys a, menu_x, menu_y, b, menu_z, the two in the
            // middle are stored and menu_z is not reached.
            return !copied;
        }
        contents.insert_or_assign(key, value);
        copied = true;
        return true;
    });
}

std::string CDictionaryManager::getContent(const std::string& key, const std::string& dictionary,
                                           const std::optional<Pairs>& pairs) {
    const auto& contents = getDictionary(dictionary)->contents;
    const auto found = contents.find(key);
    // A value stored as null counts as missing, while an empty string is a text and is returned.
    if (found == contents.end() || found->second.is_null()) {
        // Callers pass ranks and names through here too, so a miss writes no line; tests still hear of it.
        CDebug::toWatch(fmt::format("no text for the key {} in the dictionary {}", key, dictionary));
        return key;
    }
    std::string text = asText(found->second);
    if (pairs) {
        for (const auto& [search, replacement] : *pairs) {
            // Each search starts again at the front, so it also sees text just inserted; the limit
            // ends a replacement that contains its own search text. With a limit of 3, replacing
            // "x" by "xx" in "x" gives "xxxx". An empty search is left out because it would match
            // at position 0 each time.
            for (std::int32_t done = 0; done < MAX_LOOP_REPLACEMENTS && !search.empty(); ++done) {
                const auto at = text.find(search);
                if (at == std::string::npos) {
                    break;
                }
                text.replace(at, search.size(), replacement);
            }
        }
    }
    return text;
}

std::string CDictionaryManager::getContentFromCommonDIco(const std::string& key, const std::optional<Pairs>& pairs) {
    const auto settings = Factory::getSingleton<PlimSettings>("Settings");
    const std::string lang = settings ? settings->LANG : std::string();
    return getContent(key, PlimSettings::DICO_COMMON + lang, pairs);
}

std::string CDictionaryManager::getContentFromXmlDico(const std::string& key, const pugi::xml_node& xml) {
    // Looks at direct children only; a child found without text gives an empty string rather than
    // the key.
    const auto found = xml.find_child_by_attribute("id", key.c_str());
    return found ? found.text().get() : key;
}

void CDictionaryManager::getTextsToDico(const std::vector<std::string>& keys, const pugi::xml_node& xml,
                                        const std::string& dictionary) {
    auto& contents = getDictionary(dictionary)->contents;
    std::size_t stored = 0;
    for (const auto& child : xml.children()) {
        // Ends the walk once as many texts are stored as keys were given, so the remaining
        // children are not read.
        if (stored >= keys.size()) {
            return;
        }
        const std::string id = child.attribute("id").as_string();
        // The attribute is tested itself because a missing one also reads as an empty string,
        // which could equal an empty key.
        if (child.attribute("id") && std::find(keys.begin(), keys.end(), id) != keys.end()) {
            contents.insert_or_assign(id, child.text().get());
            ++stored;
        }
    }
}

std::string CDictionaryManager::getContentRecursively(const std::string& key, const std::string& dictionary, int depth,
                                                      const std::optional<std::vector<std::string>>& fallbacks) {
    // Each level of tags uses up one, which also ends texts that refer to each other. With A = "x
    // {*B*}", B = "y {*C*}" and depth 2, A gives "x y C": C is reached at depth 0 and stays a bare
    // key.
    --depth;
    if (depth < 0) {
        return key;
    }
    std::string text = getContent(key, dictionary);
    // The scan runs over this unchanged copy, as positions in `text` shift with each replacement.
    // Tags inside inserted texts were already resolved by the recursive call.
    const std::string original = text;
    std::size_t open = original.find(TAG_OPEN);
    while (open != std::string::npos) {
        const std::size_t partStart = open + TAG_OPEN.size();
        const std::size_t next = original.find(TAG_OPEN, partStart);
        // The part stops at the next opening, so an unclosed tag cannot swallow the one after it:
        // in "{*A {*B*}" the first gives a warning and stays as written, and B is still replaced.
        const std::string_view part = std::string_view(original).substr(
            partStart, next == std::string::npos ? std::string::npos : next - partStart);
        const auto close = part.find(TAG_CLOSE);
        if (close == std::string_view::npos || close == 0) {
            CDebug::logf(CDebug::TRACE_WARNING, "Invalid tag format detected in {}", key);
        } else {
            const std::string tag(part.substr(0, close));
            std::string replacement = getContentRecursively(tag, dictionary, depth, fallbacks);
            // Getting the tag back means no text was found. Fallbacks are tried from the last to
            // the first until one gives something else; otherwise the bare tag is inserted.
            if (replacement == tag && fallbacks) {
                for (auto fallback = fallbacks->rbegin(); fallback != fallbacks->rend(); ++fallback) {
                    replacement = getContentRecursively(tag, *fallback, depth, fallbacks);
                    if (replacement != tag) {
                        break;
                    }
                }
            }
            const std::string whole = std::string(TAG_OPEN) + tag + std::string(TAG_CLOSE);
            // Found by its wording, not its position; a tag that occurs twice is met twice, and
            // each turn replaces the first one left.
            if (const auto at = text.find(whole); at != std::string::npos) {
                text.replace(at, whole.size(), replacement);
            }
        }
        open = next;
    }
    return text;
}

} // namespace plime
