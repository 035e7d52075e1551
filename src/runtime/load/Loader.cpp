#include "runtime/load/Loader.hpp"

#include <fmt/format.h>

#include "platform/Files.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/LibrarySource.hpp"
#include "runtime/paint/Painter.hpp"
#include "runtime/raster/Picture.hpp"

namespace runtime {

namespace {

/// How often a load that waits for its drawings looks whether they are ready: a few times a frame.
constexpr platform::Milliseconds WARM_POLL = 4;
/// How long each look may wait for them, on a real clock, where the loop would be idle then anyway.
constexpr auto WARM_WAIT = std::chrono::milliseconds(1);
/// Long enough after a library goes for the screen built from it to have gone too, so that one trim finds its holes.
constexpr platform::Milliseconds TRIM_AFTER = 500;

bool isRemote(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

/// Reads a library's files from the assets, except the main one when it was downloaded.
class AssetSource final : public library::LibrarySource {
public:
    AssetSource(const platform::Files& files, SheetCache& sheets, std::string mainPath,
                std::shared_ptr<const std::string> mainBytes)
        : m_files(files), m_sheets(sheets), m_mainPath(std::move(mainPath)), m_mainBytes(std::move(mainBytes)) {}

    std::string read(std::string_view path) override {
        if (m_mainBytes && path == m_mainPath) {
            return *m_mainBytes;
        }
        return m_files.readAsset(path);
    }
    bool hasDrawing(std::string_view sheet, std::string_view id) override {
        return m_sheets.sheet(sheet)->hasDrawing(id);
    }

private:
    const platform::Files& m_files;
    SheetCache& m_sheets;
    std::string m_mainPath;
    std::shared_ptr<const std::string> m_mainBytes;
};

} // namespace

Loader::Loader(Runtime& runtime) : m_runtime(runtime), m_sheets(runtime.platform().files()) {}

Loader::~Loader() = default;

std::optional<std::string> Loader::assetPath(std::string_view url, LoadKind kind) {
    std::string path(url.substr(0, url.find('?')));
    // Anything with a scheme of its own is not an asset.
    if (path.find(':') != std::string::npos || path.empty()) {
        return std::nullopt;
    }
    if (kind == LoadKind::Library && !path.ends_with(LIBRARY_EXTENSION)) {
        path += LIBRARY_EXTENSION;
    }
    return path;
}

Loader::Id Loader::load(std::string url, LoadKind kind, const Object& owner, Done done, std::string domain) {
    const Id id = ++m_next;
    m_pending.emplace(id, Pending{url, kind, std::move(domain), Owner(owner), std::move(done), nullptr});
    if (isRemote(url)) {
        loadRemote(id);
        return id;
    }
    const auto path = assetPath(url, kind);
    m_runtime.scheduler().soon(*this, [this, id, path, url] {
        if (!path) {
            finish(id, LoadResult{false, url, fmt::format("{}: not an asset path or an http(s) address", url)});
            return;
        }
        loadAsset(id, *path);
    });
    return id;
}

void Loader::loadAsset(Id id, const std::string& path) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        return;
    }
    LoadResult result;
    try {
        result = decode(found->second, path, m_runtime.platform().files().readAsset(path), id);
    } catch (const std::exception& error) {
        result = LoadResult{false, found->second.url, error.what()};
    }
    finish(id, std::move(result));
}

void Loader::loadRemote(Id id) {
    Pending& pending = m_pending.at(id);
    pending.transfer = m_runtime.platform().http().send(
        platform::HttpRequest{pending.url, std::nullopt},
        [this, id, life = life()](const platform::HttpResponse& answer) {
            if (life.expired() || !m_pending.contains(id)) {
                return;
            }
            const Pending& waiting = m_pending.at(id);
            LoadResult result;
            if (!answer.error.empty()) {
                result = LoadResult{false, waiting.url, fmt::format("{}: {}", waiting.url, answer.error)};
            } else {
                try {
                    const std::string name(waiting.url.substr(0, waiting.url.find('?')));
                    result = decode(waiting, name, answer.body, id);
                } catch (const std::exception& error) {
                    result = LoadResult{false, waiting.url, error.what()};
                }
            }
            finish(id, std::move(result));
        });
}

LoadResult Loader::decode(const Pending& pending, const std::string& name, std::string bytes, Id id) {
    LoadResult result{true, pending.url, {}};
    switch (pending.kind) {
        case LoadKind::Text:
        case LoadKind::Binary:
            result.bytes = std::make_shared<const std::string>(std::move(bytes));
            break;
        case LoadKind::Picture:
            result.picture = std::make_shared<BitmapData>(decodePicture(bytes, name));
            break;
        case LoadKind::Library: {
            auto main = isRemote(pending.url) ? std::make_shared<const std::string>(std::move(bytes)) : nullptr;
            auto source = std::make_shared<AssetSource>(m_runtime.platform().files(), m_sheets, name, std::move(main));
            result.library = std::make_shared<LoadedLibrary>(name, library::ClipLibrary(name, source), m_sheets);
            m_domains.domain(pending.domain).add(id, result.library);
            break;
        }
    }
    return result;
}

void Loader::finish(Id id, LoadResult result) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        return;
    }
    if (result.library && warm(found->second, *result.library)) {
        found->second.warmed = std::move(result);
        finishWhenWarm(id);
        return;
    }
    deliver(id, std::move(result));
}

void Loader::deliver(Id id, LoadResult result) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        return;
    }
    Pending pending = std::move(found->second);
    m_pending.erase(found);
    const auto alive = pending.owner.lock();
    if (alive && pending.done) {
        pending.done(result);
    }
}

bool Loader::warm(Pending& pending, LoadedLibrary& library) {
    DrawingCache& cache = m_runtime.painter().cache();
    if (!cache.baseScaleKnown()) {
        return false;
    }
    try {
        for (const ShownDrawing& shown : library.drawings()) {
            auto warming = cache.warm(m_sheets.sheet(shown.sheet), shown.id, cache.baseScale(), shown.color);
            if (warming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                pending.warming.push_back(std::move(warming));
            }
        }
    } catch (const std::exception&) {
        // The library checked its drawings as it loaded; one that fails now fails where it is shown, as without
        // warming.
    }
    return !pending.warming.empty();
}

void Loader::finishWhenWarm(Id id) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        return;
    }
    auto& warming = found->second.warming;
    if (m_runtime.platform().clock().isVirtual()) {
        // Waiting in virtual time would make when a load completes depend on the machine's speed.
        for (const auto& drawing : warming) {
            drawing.wait();
        }
    }
    warming.front().wait_for(WARM_WAIT);
    std::erase_if(warming, [](const auto& drawing) {
        return drawing.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!warming.empty()) {
        m_runtime.scheduler().callLater(WARM_POLL, *this, [this, id] { finishWhenWarm(id); });
        return;
    }
    LoadResult result = std::move(*found->second.warmed);
    deliver(id, std::move(result));
}

void Loader::cancel(Id id) {
    m_pending.erase(id);
}

void Loader::unload(Id id) {
    cancel(id);
    m_domains.removeLoad(id);
    // A sheet parsed again later has a new serial, so what was drawn from a forgotten one would only wait for eviction.
    for (const std::uint64_t serial : m_sheets.prune()) {
        m_runtime.painter().cache().forget(serial);
    }
    if (!m_trimDue) {
        m_trimDue = true;
        m_runtime.scheduler().callLater(TRIM_AFTER, *this, [this] {
            m_trimDue = false;
            m_trimmer.request();
        });
    }
}

} // namespace runtime
