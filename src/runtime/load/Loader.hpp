#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Http.hpp"
#include "runtime/display/BitmapData.hpp"
#include "runtime/events/Object.hpp"
#include "runtime/load/ClassDomain.hpp"
#include "runtime/load/HeapTrimmer.hpp"
#include "runtime/load/LoadDecoder.hpp"
#include "runtime/load/LoadKind.hpp"
#include "runtime/load/LoadThread.hpp"
#include "runtime/load/LoadedLibrary.hpp"
#include "runtime/load/SheetCache.hpp"
#include "runtime/raster/RasterDrawing.hpp"

namespace runtime {

class Runtime;

struct LoadResult {
    bool success = false;
    std::string url;
    /// Names the file and the reason when it failed.
    std::string error;
    /// Text and binary loads.
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<BitmapData> picture;
    std::shared_ptr<LoadedLibrary> library;
};

/// Loads text, binary, picture and clip-library files from the assets folder or over http(s), always answering
/// later, between frames, never from inside `load`. An asset path ignores what follows a "?"; a library path may
/// leave out its ".clips". A library goes into its class domain, and leaves it when unloaded.
///
/// Files are read and parsed, libraries checked and expanded, on a loading thread of the loader's own, so that no
/// frame waits for them; `platform::Files::readAsset` is called from there. On a virtual clock the loop waits for
/// that work where the load would have done it, so that a load completes on the same step whatever the machine.
///
/// While a library loads, the drawings it shows are rasterised ahead at the screen's scale on the painter's warming
/// thread, and the load completes once they are ready, so that the first frame of a screen built from it need not
/// rasterise them. The screen's scale is known once a frame has been painted; before, nothing is warmed.
class Loader final : public Object {
public:
    using Id = std::uint64_t;
    using Done = std::function<void(const LoadResult&)>;
    /// Keeps drawings warmed ahead wanted; see `warmAhead`.
    using Hold = std::shared_ptr<const void>;

    static constexpr const char* LIBRARY_EXTENSION = ".clips";

    explicit Loader(Runtime& runtime);
    ~Loader() override;

    /// `done` is not called once `owner` is gone or the load is cancelled.
    Id load(std::string url, LoadKind kind, const Object& owner, Done done, std::string domain = "current_domain");
    /// Its answer never comes.
    void cancel(Id id);
    /// Cancels it and takes its library out of its domain. A while later the heap's free pages are given back, once
    /// the screen built from it has gone too.
    void unload(Id id);

    /// Rasterises ahead, on the warming thread, drawings and shapes of libraries already loaded, for a screen built
    /// from them later: the cache may have let them go since their libraries loaded and warmed them. Their sheets are
    /// read on the loading thread. While the hold is kept, the sheets stay parsed, so that an unload meanwhile neither
    /// drops the drawings nor makes the screen parse its sheets again, and the drawings stay in the cache however much
    /// is drawn meanwhile. Nothing is warmed before a frame has been painted.
    Hold warmAhead(ShownArt art);

    ClassDomains& domains() { return m_domains; }
    SheetCache& sheets() { return m_sheets; }
    /// Asked to give the heap's free pages back a while after a library is unloaded.
    HeapTrimmer& trimmer() { return m_trimmer; }

    /// The asset path of a url that is not http(s), or nothing when it has another scheme.
    static std::optional<std::string> assetPath(std::string_view url, LoadKind kind);

private:
    struct Pending {
        std::string url;
        LoadKind kind;
        std::string domain;
        Owner owner;
        Done done;
        std::unique_ptr<platform::HttpTransfer> transfer;
        /// The file being read and parsed on the loading thread.
        std::future<Decoded> decoding;
        /// What the library draws from, held from its parsing to its delivery.
        std::vector<std::shared_ptr<const SvgSheet>> sheets;
        /// A library's drawings being rasterised ahead, and the result that waits for them.
        std::vector<std::shared_future<std::shared_ptr<const RasterDrawing>>> warming;
        std::optional<LoadResult> warmed;
    };

    void loadRemote(Id id);
    /// Reads and parses the file on the loading thread; `downloaded` holds it when it came over http(s).
    void decodeAway(Id id, std::string path, std::shared_ptr<const std::string> downloaded);
    /// Takes the parsed file in once it is ready, else looks again shortly.
    void takeWhenDecoded(Id id);
    LoadResult take(Id id, Pending& pending);
    void finish(Id id, LoadResult result);
    void deliver(Id id, LoadResult result);
    /// Starts rasterising what the library shows; false when there is nothing to wait for.
    bool warm(Pending& pending, LoadedLibrary& library);
    /// Finishes the load once its drawings are ready, else looks again shortly.
    void finishWhenWarm(Id id);
    void lookAgain(Id id, void (Loader::*look)(Id));
    struct Ahead;
    /// Warms them once their sheets are read, else looks again shortly; nothing once the hold is gone.
    void warmWhenRead(const std::weak_ptr<Ahead>& ahead);
    /// Warms and pins them; true when the cache had room for all.
    bool warmAndPin(Ahead& ahead);
    /// Warms them again once a frame has passed since the cache turned some down, a few times at the most.
    void warmAgain(const std::weak_ptr<Ahead>& ahead);

    Runtime& m_runtime;
    ClassDomains m_domains;
    SheetCache m_sheets;
    std::map<Id, Pending> m_pending;
    Id m_next = 0;
    HeapTrimmer m_trimmer;
    bool m_trimDue = false;
    LoadDecoder m_decoder;
    // Last, so that its jobs stop before what they read goes.
    LoadThread m_thread;
};

} // namespace runtime
