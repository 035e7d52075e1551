#include "runtime/load/Loader.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Files.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/GraphicsRaster.hpp"
#include "runtime/load/ShapeGraphics.hpp"
#include "runtime/paint/Painter.hpp"

namespace runtime {

namespace {

/// How often a load that waits for its parsing or its drawings looks whether they are ready: a few times a frame.
constexpr platform::Milliseconds POLL = 4;
/// How often warming ahead is tried again when the cache had no room: a few frames, then it gives up.
constexpr int AHEAD_ATTEMPTS = 4;
/// How long each look may wait for them, on a real clock, where the loop would be idle then anyway.
constexpr auto LOOK_WAIT = std::chrono::milliseconds(1);

/// Whether it is ready, after a short wait. On a virtual clock it is waited for to the end: waiting in virtual time
/// would make when a load completes depend on the machine's speed.
template <class Future>
bool isReady(const Future& future, bool virtualClock, std::chrono::milliseconds wait = LOOK_WAIT) {
    if (virtualClock) {
        future.wait();
    }
    return future.wait_for(wait) == std::future_status::ready;
}
/// Long enough after a library goes for the screen built from it to have gone too, so that one trim finds its holes.
constexpr platform::Milliseconds TRIM_AFTER = 500;

bool isRemote(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

Loader::Loader(Runtime& runtime)
    : m_runtime(runtime), m_sheets(runtime.platform().files()), m_decoder(runtime.platform().files(), m_sheets) {}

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
        decodeAway(id, *path, nullptr);
    });
    return id;
}

void Loader::loadRemote(Id id) {
    Pending& pending = m_pending.at(id);
    pending.transfer = m_runtime.platform().http().send(
        platform::HttpRequest{pending.url, std::nullopt},
        [this, id, life = life()](const platform::HttpResponse& answer) {
            if (life.expired() || !m_pending.contains(id)) {
                return;
            }
            const std::string& url = m_pending.at(id).url;
            if (!answer.error.empty()) {
                finish(id, LoadResult{false, url, fmt::format("{}: {}", url, answer.error)});
                return;
            }
            decodeAway(id, url.substr(0, url.find('?')), std::make_shared<const std::string>(answer.body));
        });
}

void Loader::decodeAway(Id id, std::string path, std::shared_ptr<const std::string> downloaded) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        return;
    }
    found->second.decoding =
        m_thread.run([decoder = m_decoder, kind = found->second.kind, path = std::move(path),
                      downloaded = std::move(downloaded)] { return decoder.decode(kind, path, downloaded); });
    takeWhenDecoded(id);
}

void Loader::takeWhenDecoded(Id id) {
    const auto found = m_pending.find(id);
    if (found == m_pending.end()) {
        return;
    }
    if (!isReady(found->second.decoding, m_runtime.platform().clock().isVirtual())) {
        lookAgain(id, &Loader::takeWhenDecoded);
        return;
    }
    finish(id, take(id, found->second));
}

LoadResult Loader::take(Id id, Pending& pending) {
    LoadResult result{true, pending.url, {}};
    try {
        Decoded decoded = pending.decoding.get();
        if (!decoded.error.empty()) {
            return LoadResult{false, pending.url, std::move(decoded.error)};
        }
        result.bytes = std::move(decoded.bytes);
        if (decoded.picture) {
            result.picture = std::make_shared<BitmapData>(std::move(*decoded.picture));
        }
        if (decoded.library) {
            result.library = std::move(decoded.library);
            m_domains.domain(pending.domain).add(id, result.library);
        }
        pending.sheets = std::move(decoded.sheets);
    } catch (const std::exception& error) {
        result = LoadResult{false, pending.url, error.what()};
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
        const auto wait = [&pending](DrawingWarmer::Result warming) {
            if (warming.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                pending.warming.push_back(std::move(warming));
            }
        };
        for (const ShownDrawing& shown : library.drawings()) {
            wait(cache.warm(m_sheets.sheet(shown.sheet), shown.id, cache.baseScale(), shown.color));
        }
        for (const library::Shapes& shapes : library.shapes()) {
            wait(warmGraphics(graphicsOf(shapes.parts), cache, cache.baseScale()));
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
    const bool virtualClock = m_runtime.platform().clock().isVirtual();
    warming.front().wait_for(LOOK_WAIT);
    std::erase_if(warming, [virtualClock](const auto& drawing) {
        return isReady(drawing, virtualClock, std::chrono::milliseconds(0));
    });
    if (!warming.empty()) {
        lookAgain(id, &Loader::finishWhenWarm);
        return;
    }
    LoadResult result = std::move(*found->second.warmed);
    deliver(id, std::move(result));
}

void Loader::lookAgain(Id id, void (Loader::*look)(Id)) {
    m_runtime.scheduler().callLater(POLL, *this, [this, id, look] { (this->*look)(id); });
}

namespace {
using Sheets = std::map<std::string, std::shared_ptr<const SvgSheet>, std::less<>>;
}

struct Loader::Ahead {
    std::vector<ShownDrawing> drawings;
    std::vector<library::Shapes> shapes;
    std::future<Sheets> reading;
    Sheets sheets;
    /// What is drawn in the meantime does not evict the warmed drawings.
    std::vector<std::shared_ptr<const void>> pins;
    /// The cache's frame at the last try, and how many tries were made.
    std::uint64_t frame = 0;
    int attempts = 0;
};

Loader::Hold Loader::warmAhead(ShownArt art) {
    std::vector<ShownDrawing> drawings = std::move(art.drawings);
    auto ahead = std::make_shared<Ahead>();
    ahead->shapes = std::move(art.shapes);
    std::vector<std::string> paths;
    for (const ShownDrawing& shown : drawings) {
        if (std::find(paths.begin(), paths.end(), shown.sheet) == paths.end()) {
            paths.push_back(shown.sheet);
        }
    }
    ahead->reading = m_thread.run([&sheets = m_sheets, paths = std::move(paths), drawings] {
        Sheets read;
        for (const std::string& path : paths) {
            read.emplace(path, sheets.sheet(path));
        }
        // Measured here, as for a load, so that warming on the main thread only looks the ink up.
        for (const ShownDrawing& shown : drawings) {
            read.at(shown.sheet)->bounds(shown.id);
        }
        return read;
    });
    ahead->drawings = std::move(drawings);
    warmWhenRead(ahead);
    return ahead;
}

void Loader::warmWhenRead(const std::weak_ptr<Ahead>& weak) {
    const auto ahead = weak.lock();
    if (!ahead) {
        return;
    }
    if (!isReady(ahead->reading, m_runtime.platform().clock().isVirtual())) {
        m_runtime.scheduler().callLater(POLL, *this, [this, weak] { warmWhenRead(weak); });
        return;
    }
    try {
        ahead->sheets = ahead->reading.get();
    } catch (const std::exception&) {
        // Their libraries checked them as they loaded; one that fails now fails where it is shown, as without warming.
        return;
    }
    if (m_runtime.painter().cache().baseScaleKnown() && !warmAndPin(*ahead)) {
        warmAgain(weak);
    }
}

bool Loader::warmAndPin(Ahead& ahead) {
    DrawingCache& cache = m_runtime.painter().cache();
    const std::uint64_t refused = cache.counters().refused;
    ahead.frame = cache.frame();
    ++ahead.attempts;
    // Pinned anew, the last try's pins held until then, so that they neither pile up nor let go of what they kept.
    std::vector<std::shared_ptr<const void>> pins;
    try {
        for (const ShownDrawing& shown : ahead.drawings) {
            const auto& sheet = ahead.sheets.at(shown.sheet);
            cache.warm(sheet, shown.id, cache.baseScale(), shown.color);
            pins.push_back(cache.pin(*sheet, shown.id, cache.baseScale(), shown.color));
        }
        for (const library::Shapes& shapes : ahead.shapes) {
            const Graphics graphics = graphicsOf(shapes.parts);
            warmGraphics(graphics, cache, cache.baseScale());
            pins.push_back(pinGraphics(graphics, cache, cache.baseScale()));
        }
    } catch (const std::exception&) {
        // As when their sheets are read.
    }
    ahead.pins = std::move(pins);
    return cache.counters().refused == refused;
}

void Loader::warmAgain(const std::weak_ptr<Ahead>& weak) {
    const auto ahead = weak.lock();
    if (!ahead || ahead->attempts >= AHEAD_ATTEMPTS) {
        return;
    }
    // What the frame of the last try asked for could not be evicted; a later frame may need less of it.
    if (m_runtime.painter().cache().frame() == ahead->frame || !warmAndPin(*ahead)) {
        m_runtime.scheduler().callLater(POLL, *this, [this, weak] { warmAgain(weak); });
    }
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
