/*
 * Loads files by URL into named domains, keeps what arrived, and reports each file, each pack and
 * the end of the queue. load() puts an entry in the running list and start() either begins a
 * transfer or, for a URL already held, counts frames towards an answer from memory. Both ways end
 * in answer(), which calls the callbacks, sends the events and takes the entry off the list.
 * Records in m_domains outlive that entry and serve the lookups until they are unloaded or
 * cancelled. Since callbacks and listeners may call back into the manager, entries are copied
 * before they are answered.
 */
#include "plime/resources/CResourceManager.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "plime/debug/CDebug.hpp"
#include "plime/resources/events/CResourceEvent.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/MovieClip.hpp"

namespace plime {

namespace {

constexpr int MAX_BITMAP_SIDE = 8190;
constexpr double MAX_BITMAP_PIXELS = 16'000'000;
constexpr double ID_RANDOM_RANGE = 9999999;

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// The query is cut off first and case is ignored: "a/b.PNG?v=1.2" is tested as "png", not as "2".
bool isPicture(std::string_view url) {
    const std::string_view path = url.substr(0, url.find('?'));
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    std::string extension(path.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "gif";
}

// The type decides first, so a picture requested as TYPE_URLLOADER is read as text. The URL's
// extension only separates pictures from libraries.
runtime::LoadKind kindOf(const std::string& type, std::string_view url) {
    if (type == CResourceManager::TYPE_URLLOADER) {
        return runtime::LoadKind::Text;
    }
    if (type == CResourceManager::TYPE_URLLOADER_BINARY) {
        return runtime::LoadKind::Binary;
    }
    return isPicture(url) ? runtime::LoadKind::Picture : runtime::LoadKind::Library;
}

// Content that is missing or not a movie clip fails the cast and is left alone.
void stopContent(const CResourceLoader& loader) {
    if (auto clip = std::dynamic_pointer_cast<runtime::MovieClip>(loader.content)) {
        clip->stop();
    }
}

} // namespace

CResourceManager::CResourceManager() {
    if (exists()) {
        throw std::logic_error("CResourceManager already instanciated. Use Factory.getSingleton('ResourceManager').");
    }
    claim("CResourceManager");
    // Creates the default domain at once, so that lookups search it even before the first load.
    m_domains[CURRENT_DOMAIN];
    // The runtime runs as a stand-alone application: no security domain ever applies.
    CDebug::log("LOCAL VERSION for SecurityDomain", CDebug::TRACE_INFO);
}

// Looks for the words anywhere after the last dot, so "data.xml?v=3" still counts as text through
// "xml?v=3". A URL without a dot is searched whole, and "atf" is tested before the text words.
std::string CResourceManager::typeOf(std::string_view url) {
    const auto dot = url.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? url : url.substr(dot + 1);
    if (contains(last, "atf")) {
        return TYPE_URLLOADER_BINARY;
    }
    for (const char* word : {"xml", "txt", "json", "xlibs", "fnt", "gz"}) {
        if (contains(last, word)) {
            return TYPE_URLLOADER;
        }
    }
    return TYPE_LOADER;
}

std::string CResourceManager::makeId() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double value = static_cast<double>(runtime::Runtime::current().now()) + unit(m_random) * ID_RANDOM_RANGE;
    return std::to_string(static_cast<long long>(std::llround(value)));
}

// The returned id is the one to use afterwards. It can differ from the id passed in, because a URL
// that already has a record keeps its first id.
std::string CResourceManager::load(const std::string& url, const std::string& domain, Callback callback,
                                   std::optional<std::string> id, std::optional<std::string> type,
                                   std::optional<std::string> packID) {
    // Makes the domain known even when the file is then answered from memory, since getDefinition
    // looks first in the given domain only if it is listed here.
    m_domains[domain];
    std::string loadId;
    if (const auto* record = recordOfUrl(url)) {
        loadId = record->ID;
    } else if (id && !id->empty()) {
        loadId = *id;
    } else {
        loadId = makeId();
    }
    // A file still on its way is not fetched twice; the new callback waits with the earlier ones.
    if (auto* entry = running(loadId)) {
        if (callback) {
            entry->callbacks.push_back(std::move(callback));
        }
        return loadId;
    }
    if (packID) {
        auto& status = m_packStatus[*packID];
        if (!status) {
            status = std::make_shared<CPackStatusObject>(*packID);
        }
        // Listed before the transfer starts. Answers come after load() has returned, so loadPack
        // has listed its files before the first answer can shorten filesLeft.
        status->filesAll.push_back(loadId);
        status->filesLeft.push_back(loadId);
    }
    CQueuedFileObject entry{url, loadId, domain, type.value_or(typeOf(url)), std::move(packID), {}, {}, {}};
    if (callback) {
        entry.callbacks.push_back(std::move(callback));
    }
    // The entry must be in the list before it starts, because onLoaded finds it there by id.
    m_currentList.push_back(std::move(entry));
    start(m_currentList.back());
    return loadId;
}

void CResourceManager::start(CQueuedFileObject& entry) {
    // The record may sit in a different domain from the one requested; the URL alone decides.
    if (recordOfUrl(entry.url) != nullptr) {
        entry.framesLeft = CACHED_ANSWER_FRAMES;
        // One frame listener serves all waiting entries, however many there are.
        if (!m_countingFrames) {
            m_countingFrames = true;
            addEventListener(runtime::event::ENTER_FRAME, this, &CResourceManager::onFrame);
        }
        return;
    }
    auto& loader = runtime::Runtime::current().loader();
    auto object = std::make_shared<CResourceLoader>();
    object->type = entry.type;
    // The callback takes a copy of the id and not the entry, which may have left the list by the
    // time the transfer ends.
    const std::string id = entry.ID;
    // The transfer id is only known once load() returns; the answer always comes later.
    auto transfer = std::make_shared<runtime::Loader::Id>(0);
    *transfer = loader.load(
        entry.url, kindOf(entry.type, entry.url), *this,
        [this, id, transfer](const runtime::LoadResult& result) { onLoaded(id, *transfer, result); }, entry.domain);
    entry.transfer = *transfer;
    // Stored before the answer, so getLoader already finds the file during the transfer, with its
    // content still null.
    m_domains[entry.domain].loaders.push_back({entry.url, std::move(object), id, entry.packID, *transfer});
}

void CResourceManager::onLoaded(const std::string& id, runtime::Loader::Id transfer,
                                const runtime::LoadResult& result) {
    auto* entry = running(id);
    // An id can be used again after a cancel, so the transfer must match too; otherwise a late
    // result would be taken for the newer load.
    if (entry == nullptr || entry->transfer != transfer) {
        CDebug::log("Error i nloading file no url in URLLoader", CDebug::TRACE_ERROR);
        return;
    }
    const bool success = result.success;
    for (auto& [name, domain] : m_domains) {
        auto& loaders = domain.loaders;
        const auto own = std::find_if(loaders.begin(), loaders.end(),
                                      [&](const LoaderRecord& record) { return record.transfer == transfer; });
        if (own == loaders.end()) {
            continue;
        }
        if (success) {
            auto& object = *own->loader;
            object.data = result.bytes;
            object.picture = result.picture;
            object.library = result.library;
            // A library supplies its own content and a picture is wrapped in a bitmap. Text and
            // binary files leave content null and are read from data.
            if (result.library) {
                object.content = result.library->content();
            } else if (result.picture) {
                object.content = std::make_shared<runtime::Bitmap>(result.picture);
            }
        } else {
            // The URL counts as not loaded, so a later load reads it afresh.
            loaders.erase(own);
        }
        break;
    }
    answer(*entry, success, result.error);
}

// Takes the entry by value, because a callback may cancel or unload it and so erase the original.
// The order is fixed: callbacks, file event, pack event, then removal from the list. A load of
// another file begun in a callback is therefore already listed, and the queue does not complete
// before it.
void CResourceManager::answer(CQueuedFileObject entry, bool success, std::string error) {
    const std::string id = entry.ID;
    auto record = std::make_shared<CResourceObject>(
        CResourceObject{success, entry.url, id, entry.packID, std::move(error), nullptr});
    for (const auto& callback : entry.callbacks) {
        callback(*record);
    }
    CResourceEvent event(success ? CResourceEvent::FILE_COMPLETE : CResourceEvent::FILE_ERROR, record);
    dispatchEvent(event);
    packAnswered(record, success);
    leaveRunningList(id);
}

void CResourceManager::packAnswered(const std::shared_ptr<CResourceObject>& record, bool success) {
    if (!record->packID) {
        return;
    }
    const auto found = m_packStatus.find(*record->packID);
    if (found == m_packStatus.end()) {
        return;
    }
    // Shares ownership, so the status lives through the dispatch below whatever listeners do.
    const auto status = found->second;
    auto& left = status->filesLeft;
    if (const auto at = std::find(left.begin(), left.end(), record->ID); at != left.end()) {
        left.erase(at);
    }
    if (!success) {
        status->filesFailed.push_back(record->ID);
    }
    // Set only now: the callbacks and the file event before it were given a record without pack
    // status.
    record->packStatus = status;
    auto data = record;
    // If the last file of a pack fails, listeners get "pack complete" with success true and the id
    // in filesFailed. The change is made on a copy, so a listener that kept the file's own record
    // still reads false. A failure while others are left goes out as progress with success false.
    if (left.empty() && !success) {
        // The pack itself has completed; its failures are in filesFailed.
        data = std::make_shared<CResourceObject>(*record);
        data->success = true;
    }
    CResourceEvent event(left.empty() ? CResourceEvent::PACK_COMPLETE : CResourceEvent::PACK_PROGRESS, data);
    dispatchEvent(event);
}

void CResourceManager::leaveRunningList(const std::string& id) {
    const auto at = std::find_if(m_currentList.begin(), m_currentList.end(),
                                 [&](const CQueuedFileObject& entry) { return entry.ID == id; });
    // An entry already removed, for example by a callback that cancelled it, sends nothing. The
    // queue event thus follows only a removal that empties the list.
    if (at == m_currentList.end()) {
        return;
    }
    m_currentList.erase(at);
    if (m_currentList.empty()) {
        CResourceEvent event(CResourceEvent::QUEUE_COMPLETE, nullptr);
        dispatchEvent(event);
    }
}

// Collects copies of the due entries first and answers them afterwards, because answer() erases
// from the list being walked. An entry cancelled by an earlier callback of the same frame is still
// answered.
void CResourceManager::onFrame(runtime::Event&) {
    std::vector<CQueuedFileObject> due;
    for (auto& entry : m_currentList) {
        // Entries with a real transfer have no count and are skipped. A count of 2 drops to 1 on
        // the first frame and falls due on the second.
        if (entry.framesLeft && --*entry.framesLeft <= 0) {
            due.push_back(entry);
        }
    }
    // These entries always have a count, since cancelEntry moves only such ones here.
    for (auto& entry : m_detached) {
        if (--*entry.framesLeft <= 0) {
            due.push_back(entry);
        }
    }
    std::erase_if(m_detached, [](const CQueuedFileObject& entry) { return *entry.framesLeft <= 0; });
    for (auto& entry : due) {
        answer(std::move(entry), true);
    }
}

std::optional<std::string> CResourceManager::getIDFromURL(std::string_view url) const {
    if (const auto* record = recordOfUrl(url)) {
        return record->ID;
    }
    return std::nullopt;
}

// Also returns a loader whose transfer is still running, so a result that is not null does not
// mean the content has arrived.
std::shared_ptr<CResourceLoader> CResourceManager::getLoader(std::string_view id) const {
    for (const auto& [name, domain] : m_domains) {
        for (const auto& record : domain.loaders) {
            if (record.ID == id) {
                return record.loader;
            }
        }
    }
    return nullptr;
}

// Returns the domain that holds the name, not the definition itself. The given domain goes first,
// then the others in table order; sounds count as well as classes. The pointer belongs to the
// runtime's loader and must not be deleted.
runtime::ClassDomain* CResourceManager::getDefinition(std::string_view name, std::string_view domain) {
    auto& domains = runtime::Runtime::current().loader().domains();
    const auto holds = [&](std::string_view domainName) -> runtime::ClassDomain* {
        auto& classes = domains.domain(domainName);
        return classes.hasDefinition(name) || classes.soundFile(name) ? &classes : nullptr;
    };
    if (m_domains.contains(domain)) {
        if (auto* found = holds(domain)) {
            return found;
        }
    }
    for (const auto& [domainName, entry] : m_domains) {
        if (auto* found = holds(domainName)) {
            return found;
        }
    }
    return nullptr;
}

// Takes no preferred domain, so for a name held by two domains the answer can differ from the one
// getDefinition gives when told where to look.
std::optional<std::string> CResourceManager::getDefinitionDomain(std::string_view name) {
    auto& domains = runtime::Runtime::current().loader().domains();
    for (const auto& [domainName, entry] : m_domains) {
        auto& classes = domains.domain(domainName);
        if (classes.hasDefinition(name) || classes.soundFile(name)) {
            return domainName;
        }
    }
    return std::nullopt;
}

// Gathers the art of all the names into one request, so the caller has a single hold to keep.
// Names that no domain defines are skipped.
runtime::Loader::Hold CResourceManager::warmAhead(const std::vector<std::string>& linkageNames,
                                                  std::string_view domain) {
    runtime::ShownArt art;
    for (const std::string& name : linkageNames) {
        if (const auto* classes = getDefinition(name, domain)) {
            auto shown = classes->shownBy(name);
            art.drawings.insert(art.drawings.end(), shown.drawings.begin(), shown.drawings.end());
            art.shapes.insert(art.shapes.end(), shown.shapes.begin(), shown.shapes.end());
        }
    }
    return runtime::Runtime::current().loader().warmAhead(std::move(art));
}

// Null when no domain holds the name, so callers must test the result.
std::shared_ptr<runtime::DisplayObject> CResourceManager::getInstanceOf(std::string_view linkageName,
                                                                        std::string_view domain,
                                                                        const runtime::library::Arguments& arguments) {
    auto* classes = getDefinition(linkageName, domain);
    return classes != nullptr ? classes->create(linkageName, arguments) : nullptr;
}

std::shared_ptr<runtime::Bitmap> CResourceManager::getBitmapClone(std::string_view id) {
    // Text and binary files, and files whose content has not arrived, give null.
    const auto loader = getLoader(id);
    if (!loader || loader->type != TYPE_LOADER || !loader->content) {
        return nullptr;
    }
    // A picture is measured by its own pixels, any other content by its size on display.
    const double width = loader->picture ? loader->picture->width() : loader->content->width();
    const double height = loader->picture ? loader->picture->height() : loader->content->height();
    // Both tests are needed: 8190 by 8190 passes the side limit but has about 67 million pixels,
    // while 4000 by 4000 is exactly 16 million and still allowed.
    if (width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE || width * height > MAX_BITMAP_PIXELS) {
        CDebug::log("Size bigger than max", CDebug::TRACE_ERROR);
        return nullptr;
    }
    if (loader->picture) {
        return std::make_shared<runtime::Bitmap>(std::make_shared<runtime::BitmapData>(loader->picture->image()));
    }
    // The casts drop fractions, so content 0.6 wide counts as 0 and is refused, and content 100.7
    // wide is drawn into 100 pixels.
    if (static_cast<int>(width) == 0 || static_cast<int>(height) == 0) {
        CDebug::logf(CDebug::TRACE_ERROR, "Bitmap size null {}", loader->content->name());
        return nullptr;
    }
    auto copy = std::make_shared<runtime::BitmapData>(static_cast<int>(width), static_cast<int>(height), true, 0);
    copy->draw(*loader->content);
    return std::make_shared<runtime::Bitmap>(copy);
}

// Erases the matching records in every domain. Files of TYPE_LOADER are stopped and unloaded. The
// others only lose their bytes if clearData is set, which matters to a caller who still shares the
// loader object: without it, that caller keeps the data.
void CResourceManager::removeRecords(const std::function<bool(const LoaderRecord&)>& match, bool clearData) {
    auto& loader = runtime::Runtime::current().loader();
    for (auto& [name, domain] : m_domains) {
        std::erase_if(domain.loaders, [&](const LoaderRecord& record) {
            if (!match(record)) {
                return false;
            }
            if (record.loader->type == TYPE_LOADER) {
                stopContent(*record.loader);
                if (record.transfer) {
                    loader.unload(*record.transfer);
                }
            } else if (clearData) {
                record.loader->data.reset();
            }
            return true;
        });
    }
}

void CResourceManager::unload(const std::string& id) {
    auto& loader = runtime::Runtime::current().loader();
    // Cancelling comes first, because the transfer id is held in the record that removeRecords
    // erases.
    forEachRecord(id, [&](LoaderRecord& record) {
        if (record.transfer) {
            loader.cancel(*record.transfer);
        }
    });
    removeRecords([&](const LoaderRecord& record) { return record.ID == id; }, true);
    // A transfer that was still running can no longer answer; its entry goes with it.
    if (auto* entry = running(id); entry != nullptr && !entry->framesLeft) {
        leaveRunningList(id);
    }
}

// Unloads the transfers of all types, while removeRecords does so only for TYPE_LOADER. An unknown
// name does nothing, and a later load() into the same name creates the domain again.
void CResourceManager::unloadDomain(const std::string& name) {
    const auto found = m_domains.find(name);
    if (found == m_domains.end()) {
        return;
    }
    auto& loader = runtime::Runtime::current().loader();
    for (const auto& record : found->second.loaders) {
        if (record.loader->type == TYPE_LOADER) {
            stopContent(*record.loader);
        }
        if (record.transfer) {
            loader.unload(*record.transfer);
        }
    }
    m_domains.erase(found);
}

// Works only on files still in the running list; one that has been answered needs unload().
void CResourceManager::cancel(const std::string& id) {
    if (running(id) == nullptr) {
        CDebug::logf(CDebug::TRACE_ERROR, "Can't find file with id {}", id);
        return;
    }
    cancelEntry(id);
}

void CResourceManager::cancelEntry(const std::string& id) {
    // No record is left when the file was unloaded while its answer from memory was pending; that
    // entry stays and is answered.
    if (!getLoader(id)) {
        return;
    }
    auto& loader = runtime::Runtime::current().loader();
    forEachRecord(id, [&](LoaderRecord& record) {
        if (record.transfer) {
            loader.cancel(*record.transfer);
        }
    });
    // This also drops a file held from an earlier load, so the next load of its URL starts a new
    // transfer.
    removeRecords([&](const LoaderRecord& record) { return record.ID == id; }, true);
    // An answer from memory is already on its way and still reaches the callbacks.
    if (auto* entry = running(id); entry != nullptr && entry->framesLeft) {
        // The copy keeps counting down in onFrame, while the queue can complete without waiting
        // for it.
        m_detached.push_back(*entry);
    }
    leaveRunningList(id);
}

// Returns the pack id, generated when none or an empty one is given. An empty list loads nothing
// and so sends no pack event.
std::string CResourceManager::loadPack(const std::vector<std::string>& urls, const std::string& domain,
                                       std::optional<std::string> packID) {
    std::string pack = packID && !packID->empty() ? *packID : makeId();
    auto settings = Factory::getSingleton<PlimSettings>("Settings");
    const bool versioned = settings && settings->isDebug();
    for (std::string url : urls) {
        if (versioned) {
            // With version 7, "lib.swf" becomes "lib.swf?version=7" and "lib.swf?x=1" becomes
            // "lib.swf?x=1&version=7". The file is then recorded under the longer URL, which
            // getIDFromURL must be given.
            const auto query = url.find('?', 1);
            url += (query != std::string::npos ? "&" : "?") + std::string("version=") + settings->VERSION;
        }
        load(url, domain, {}, std::nullopt, std::nullopt, pack);
    }
    return pack;
}

std::shared_ptr<CPackStatusObject> CResourceManager::getPackStatus(std::string_view packID) const {
    const auto found = m_packStatus.find(packID);
    return found == m_packStatus.end() ? nullptr : found->second;
}

void CResourceManager::emptyPack(std::string_view packID) {
    if (auto status = getPackStatus(packID)) {
        status->empty();
    }
}

// A record carries the pack that first loaded it. A file that a second pack got from memory is
// therefore removed with the first pack, not the second, and a file loaded without a pack matches
// neither.
void CResourceManager::unloadPack(std::string_view packID) {
    removeRecords([&](const LoaderRecord& record) { return record.packID == packID; }, false);
}

// Touches only the files still running; those of the pack that have been answered stay loaded.
void CResourceManager::cancelPack(std::string_view packID) {
    cancelWhere([&](const CQueuedFileObject& entry) { return entry.packID == packID; });
}

void CResourceManager::cancelAll() {
    cancelWhere([](const CQueuedFileObject&) { return true; });
}

void CResourceManager::cancelWhere(const std::function<bool(const CQueuedFileObject&)>& match) {
    // The ids are gathered first, because cancelEntry erases from the list that this loop walks.
    std::vector<std::string> ids;
    for (const auto& entry : m_currentList) {
        if (match(entry)) {
            ids.push_back(entry.ID);
        }
    }
    for (const auto& id : ids) {
        cancelEntry(id);
    }
}

// The visitor may change a record but must not add or erase any, since the loops still hold their
// place in the containers.
void CResourceManager::forEachRecord(std::string_view id, const std::function<void(LoaderRecord&)>& visit) {
    for (auto& [name, domain] : m_domains) {
        for (auto& record : domain.loaders) {
            if (record.ID == id) {
                visit(record);
            }
        }
    }
}

// The pointer leads into the running list, so don't use it after a call that may remove entries.
CResourceManager::CQueuedFileObject* CResourceManager::running(std::string_view id) {
    const auto at = std::find_if(m_currentList.begin(), m_currentList.end(),
                                 [&](const CQueuedFileObject& entry) { return entry.ID == id; });
    return at == m_currentList.end() ? nullptr : &*at;
}

// Compares the whole URL, query included, so "lib.swf" and "lib.swf?version=7" are two files.
// Records whose transfer is still running are found too.
const CResourceManager::LoaderRecord* CResourceManager::recordOfUrl(std::string_view url) const {
    for (const auto& [name, domain] : m_domains) {
        for (const auto& record : domain.loaders) {
            if (record.url == url) {
                return &record;
            }
        }
    }
    return nullptr;
}

} // namespace plime
