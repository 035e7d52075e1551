#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/geom/Geometry.hpp"
#include "runtime/raster/RasterDrawing.hpp"

typedef struct _RsvgHandle RsvgHandle;

namespace runtime {

/// The drawings of one SVG sheet: each top-level `<g id="…" transform="translate(x y)">` is a drawing whose origin is
/// that point. The sheet is parsed once, plus once for each `currentColor` asked for. One thread at a time uses
/// librsvg's handles, so a sheet may be rasterised on one thread while another asks for its bounds.
class SvgSheet final {
public:
    /// Fails with a message that names `fileName` when the bytes are not a sheet librsvg can draw, or when a drawing is
    /// placed by anything but a translation.
    SvgSheet(std::string_view bytes, std::string fileName);
    ~SvgSheet();
    SvgSheet(const SvgSheet&) = delete;
    SvgSheet& operator=(const SvgSheet&) = delete;

    const std::string& fileName() const { return m_fileName; }
    /// Distinct for every sheet this process loads, so that caches can tell sheets apart.
    std::uint64_t serial() const { return m_serial; }

    bool hasDrawing(std::string_view id) const;
    /// In the order of the file.
    std::vector<std::string> drawingIds() const;

    /// In the sheet's units. The others below fail, naming the file, for an unknown id.
    Point origin(std::string_view id) const;
    /// Relative to the origin, in the sheet's units: the group's `data-bounds="x y width height"`, else its ink.
    Rect bounds(std::string_view id) const;

    /// The drawing's ink at `scale` device pixels a unit, `currentColor` being `color` (0xRRGGBB) if given, else what
    /// the sheet says. The image is just large enough for the ink.
    RasterDrawing rasterise(std::string_view id, double scale, std::optional<std::uint32_t> color = {}) const;

private:
    struct Drawing {
        Point origin;
        std::optional<Rect> declaredBounds;
        std::size_t order = 0;
    };
    using Handle = std::unique_ptr<RsvgHandle, void (*)(RsvgHandle*)>;

    const Drawing& drawing(std::string_view id) const;
    Handle parse(std::optional<std::uint32_t> color) const;
    RsvgHandle* handleFor(std::optional<std::uint32_t> color) const;
    /// With the lock held.
    Rect ink(std::string_view id) const;

    std::string m_fileName;
    std::string m_bytes;
    std::uint64_t m_serial;
    std::map<std::string, Drawing, std::less<>> m_drawings;
    Rect m_viewport;
    Handle m_plain;
    mutable std::unordered_map<std::uint32_t, Handle> m_colored;
    mutable std::map<std::string, Rect, std::less<>> m_inks;
    /// Over the handles and what is worked out on demand.
    mutable std::mutex m_lock;
};

} // namespace runtime
