#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "plime/Singletons.hpp"
#include "plime/resources/objects/CPackStatusObject.hpp"
#include "plime/resources/objects/CResourceLoader.hpp"
#include "plime/resources/objects/CResourceObject.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/events/EventDispatcher.hpp"
#include "runtime/load/ClassDomain.hpp"
#include "runtime/load/Loader.hpp"

namespace plime {

/// Loads every file by URL on the runtime's loader. Each load gets a text id; its callback hears later, never from
/// inside `load`, and the file is reached afterwards through the id. One URL is read once while its record exists:
/// further loads share its id and answer from memory, 10 frames later. Clip libraries go into named class domains.
class CResourceManager final : public runtime::EventDispatcher, public Singleton<CResourceManager> {
public:
    static constexpr const char* CURRENT_DOMAIN = "current_domain";
    static constexpr const char* TYPE_LOADER = "type_loader";
    static constexpr const char* TYPE_URLLOADER = "type_urlloader";
    static constexpr const char* TYPE_URLLOADER_BINARY = "type_urlloader_binary";
    /// How many frames a URL loaded before waits before it answers.
    static constexpr int CACHED_ANSWER_FRAMES = 10;

    using Callback = std::function<void(const CResourceObject&)>;

    /// Throws when a manager already exists.
    CResourceManager();

    /// Kept for the platforms that check them; this runtime's loads have no policy files or security domains.
    void setSecurityDomain(std::optional<std::string> domain) { m_securityDomain = std::move(domain); }
    void setCheckPolicyFile(bool check) { m_checkPolicyFile = check; }

    /// The load id, at once. A given `id` that is already running joins that load, whatever its URL.
    std::string load(const std::string& url, const std::string& domain = CURRENT_DOMAIN, Callback callback = {},
                     std::optional<std::string> id = std::nullopt, std::optional<std::string> type = std::nullopt,
                     std::optional<std::string> packID = std::nullopt);

    /// The id of the record of exactly that URL, loaded or still loading.
    std::optional<std::string> getIDFromURL(std::string_view url) const;
    /// Null for an id without a record; before the answer it exists but holds nothing.
    std::shared_ptr<CResourceLoader> getLoader(std::string_view id) const;

    /// The class domain that holds the linkage name: the named one first, then any. Null when none does.
    runtime::ClassDomain* getDefinition(std::string_view name, std::string_view domain = CURRENT_DOMAIN);
    std::optional<std::string> getDefinitionDomain(std::string_view name);
    /// A new instance each call; null when no domain has the name.
    std::shared_ptr<runtime::DisplayObject> getInstanceOf(std::string_view linkageName,
                                                          std::string_view domain = CURRENT_DOMAIN,
                                                          const runtime::library::Arguments& arguments = {});
    /// Rasterises ahead what those clips show, for a screen built from them later; see `runtime::Loader::warmAhead`.
    runtime::Loader::Hold warmAhead(const std::vector<std::string>& linkageNames,
                                    std::string_view domain = CURRENT_DOMAIN);
    /// A copy of a loaded picture or library content; null when there is none or it is too large.
    std::shared_ptr<runtime::Bitmap> getBitmapClone(std::string_view id);

    /// Frees and forgets every record with that id. A load still running is stopped: it never answers.
    void unload(const std::string& id);
    void unloadDomain(const std::string& name);
    /// Stops a running load; no callback hears.
    void cancel(const std::string& id);

    std::string loadPack(const std::vector<std::string>& urls, const std::string& domain = CURRENT_DOMAIN,
                         std::optional<std::string> packID = std::nullopt);
    std::shared_ptr<CPackStatusObject> getPackStatus(std::string_view packID) const;
    void emptyPack(std::string_view packID);
    /// Unlike `unload`, keeps the data of text and binary loads.
    void unloadPack(std::string_view packID);
    void cancelPack(std::string_view packID);
    void cancelAll();

    /// How many loads have not answered yet.
    std::size_t runningCount() const { return m_currentList.size(); }

    static std::string typeOf(std::string_view url);

private:
    struct LoaderRecord {
        std::string url;
        std::shared_ptr<CResourceLoader> loader;
        std::string ID;
        std::optional<std::string> packID;
        std::optional<runtime::Loader::Id> transfer;
    };
    struct DomainEntry {
        std::vector<LoaderRecord> loaders;
    };
    /// A load that has not answered yet.
    struct CQueuedFileObject {
        std::string url;
        std::string ID;
        std::string domain;
        std::string type;
        std::optional<std::string> packID;
        std::vector<Callback> callbacks;
        std::optional<runtime::Loader::Id> transfer;
        /// Frames left for an answer from memory.
        std::optional<int> framesLeft;
    };

    std::string makeId();
    void start(CQueuedFileObject& entry);
    void onLoaded(const std::string& id, runtime::Loader::Id transfer, const runtime::LoadResult& result);
    void answer(CQueuedFileObject entry, bool success, std::string error = {});
    void packAnswered(const std::shared_ptr<CResourceObject>& record, bool success);
    void leaveRunningList(const std::string& id);
    void cancelEntry(const std::string& id);
    void cancelWhere(const std::function<bool(const CQueuedFileObject&)>& match);
    void onFrame(runtime::Event& event);
    void forEachRecord(std::string_view id, const std::function<void(LoaderRecord&)>& visit);
    void removeRecords(const std::function<bool(const LoaderRecord&)>& match, bool clearData);
    CQueuedFileObject* running(std::string_view id);
    const LoaderRecord* recordOfUrl(std::string_view url) const;

    std::optional<std::string> m_securityDomain;
    bool m_checkPolicyFile = false;
    bool m_isLocal = true;
    std::map<std::string, DomainEntry, std::less<>> m_domains;
    std::vector<CQueuedFileObject> m_currentList;
    /// Cancelled answers from memory, which still come.
    std::vector<CQueuedFileObject> m_detached;
    std::map<std::string, std::shared_ptr<CPackStatusObject>, std::less<>> m_packStatus;
    std::vector<std::string> m_URLLoaderExtensions{"xml", "txt", "json", "xlibs", "fnt", "gz"};
    std::mt19937 m_random{std::random_device{}()};
    bool m_countingFrames = false;
};

} // namespace plime
