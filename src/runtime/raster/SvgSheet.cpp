/*
 * Turns the named top-level groups of an SVG sheet into drawings that can be measured and painted
 * one at a time. The constructor folds opacities, records where the groups stand, and only then
 * hands the bytes to librsvg: pugixml says which drawings there are, librsvg what they look like.
 * Ink and coloured handles are worked out when first asked for and kept. `bounds` and `rasterise`
 * take `m_lock` before reaching them, while `ink` and `handleFor` expect it held.
 */
#include "runtime/raster/SvgSheet.hpp"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <atomic>
#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "runtime/raster/CairoCanvas.hpp"
#include "runtime/raster/ShapeOpacity.hpp"

namespace runtime {
namespace {

// A bitmap wider than this is a mistake in a scale, not a drawing.
constexpr double kMaxSide = 16384;

std::atomic<std::uint64_t> nextSerial{1};

void unref(RsvgHandle* handle) {
    g_object_unref(handle);
}

// Takes over the error: its text is copied before the free, so callers must not touch `error`
// afterwards.
std::string takeMessage(GError* error) {
    std::string message = error ? error->message : "unknown error";
    if (error) {
        g_error_free(error);
    }
    return message;
}

// Picks out whatever looks like a number and skips the rest, so "10-5, 2e1px" gives 10, -5 and 20.
// Nothing malformed is rejected here; callers check the count.
std::vector<double> numbers(const char* text) {
    std::vector<double> out;
    static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), number); it != std::sregex_iterator(); ++it) {
        out.push_back(std::stod(it->str()));
    }
    return out;
}

// Accepts one `translate` or nothing at all, which is (0, 0). "translate(12)" gives (12, 0);
// "translate()", three numbers or a further transform give nullopt.
std::optional<Point> translation(const char* transform) {
    static const std::regex plain(R"(^\s*(translate\s*\(([^)]*)\))?\s*$)");
    std::cmatch match;
    if (!std::regex_match(transform, match, plain)) {
        return std::nullopt;
    }
    const std::vector<double> xy = numbers(match[2].str().c_str());
    if (xy.size() > 2 || (match[1].matched && xy.empty())) {
        return std::nullopt;
    }
    return Point{xy.empty() ? 0 : xy[0], xy.size() < 2 ? 0 : xy[1]};
}

} // namespace

// `m_plain` starts null because folding may still replace the bytes it is parsed from.
SvgSheet::SvgSheet(std::string_view bytes, std::string fileName)
    : m_fileName(std::move(fileName)), m_bytes(bytes), m_serial(nextSerial++), m_plain(nullptr, &unref) {
    pugi::xml_document document;
    // Everything kept, so that the sheet written back differs only where opacity was folded.
    const pugi::xml_parse_result parsed =
        document.load_buffer(m_bytes.data(), m_bytes.size(), pugi::parse_full | pugi::parse_ws_pcdata);
    if (!parsed) {
        throw std::runtime_error(fmt::format("{}: not an SVG sheet: {}", m_fileName, parsed.description()));
    }
    if (foldShapeOpacity(document) > 0) {
        std::ostringstream folded;
        document.save(folded, "", pugi::format_raw | pugi::format_no_declaration);
        // pugixml's load_buffer parses a copy of its own, so `document` stays valid for the loop
        // below.
        m_bytes = std::move(folded).str();
    }
    for (const pugi::xml_node group : document.document_element().children("g")) {
        const char* id = group.attribute("id").value();
        if (*id == '\0') {
            continue;
        }
        const auto origin = translation(group.attribute("transform").value());
        if (!origin) {
            throw std::runtime_error(
                fmt::format("{}: drawing '{}' must be placed by a translation alone", m_fileName, id));
        }
        // The count so far is the drawing's place in the file. For a repeated id the emplace below
        // does nothing, so the first group wins and the places run from 0 without gaps, as
        // `drawingIds` needs.
        Drawing drawing{*origin, std::nullopt, m_drawings.size()};
        if (const pugi::xml_attribute declared = group.attribute("data-bounds")) {
            const std::vector<double> box = numbers(declared.value());
            if (box.size() != 4) {
                throw std::runtime_error(
                    fmt::format("{}: drawing '{}' has data-bounds that are not \"x y width height\"", m_fileName, id));
            }
            drawing.declaredBounds = Rect{box[0], box[1], box[2], box[3]};
        }
        m_drawings.emplace(id, drawing);
    }
    m_plain = parse(std::nullopt);

    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(m_plain.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    // A viewport equal to the view box makes the sheet's units the cairo user space.
    m_viewport = hasViewBox ? Rect{viewBox.x, viewBox.y, viewBox.width, viewBox.height}
                            : Rect{0, 0, hasWidth ? width.length : 100, hasHeight ? height.length : 100};
}

SvgSheet::~SvgSheet() = default;

SvgSheet::Handle SvgSheet::parse(std::optional<std::uint32_t> color) const {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(m_bytes.data()), m_bytes.size(), &error),
                  &unref);
    if (!handle) {
        throw std::runtime_error(fmt::format("{}: not an SVG sheet: {}", m_fileName, takeMessage(error)));
    }
    // The mask keeps the hex at six digits: 0xFF3366CC becomes #3366CC.
    if (color) {
        // A user style sheet outranks the groups' own color attributes, as the child that shows a drawing should.
        const std::string css = fmt::format("svg > g {{ color: #{:06X}; }}", *color & 0xFFFFFFu);
        if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(),
                                        &error)) {
            throw std::runtime_error(fmt::format("{}: {}", m_fileName, takeMessage(error)));
        }
    }
    return handle;
}

RsvgHandle* SvgSheet::handleFor(std::optional<std::uint32_t> color) const {
    if (!color) {
        return m_plain.get();
    }
    // Masked as in `parse`, so colors that differ only in the top byte share a handle. `parse`
    // runs before the emplace, so a failure leaves no entry behind.
    auto found = m_colored.find(*color & 0xFFFFFFu);
    if (found == m_colored.end()) {
        found = m_colored.emplace(*color & 0xFFFFFFu, parse(color)).first;
    }
    return found->second.get();
}

bool SvgSheet::hasDrawing(std::string_view id) const {
    return m_drawings.find(id) != m_drawings.end();
}

std::vector<std::string> SvgSheet::drawingIds() const {
    std::vector<std::string> ids(m_drawings.size());
    for (const auto& [id, drawing] : m_drawings) {
        ids[drawing.order] = id;
    }
    return ids;
}

const SvgSheet::Drawing& SvgSheet::drawing(std::string_view id) const {
    const auto found = m_drawings.find(id);
    if (found == m_drawings.end()) {
        throw std::runtime_error(fmt::format("{}: no drawing '{}'", m_fileName, id));
    }
    return found->second;
}

Point SvgSheet::origin(std::string_view id) const {
    return drawing(id).origin;
}

// Ink is kept relative to the origin: ink starting at 130 in a drawing placed at 100 is kept as
// 30. The plain handle serves for every color, since color does not move ink.
Rect SvgSheet::ink(std::string_view id) const {
    const Drawing& d = drawing(id);
    if (const auto known = m_inks.find(id); known != m_inks.end()) {
        return known->second;
    }
    const RsvgRectangle viewport{m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height};
    RsvgRectangle inkRect{}, logical{};
    GError* error = nullptr;
    const std::string layer = fmt::format("#{}", id);
    if (!rsvg_handle_get_geometry_for_layer(m_plain.get(), layer.c_str(), &viewport, &inkRect, &logical, &error)) {
        throw std::runtime_error(fmt::format("{}: drawing '{}': {}", m_fileName, id, takeMessage(error)));
    }
    const Rect relative{inkRect.x - d.origin.x, inkRect.y - d.origin.y, inkRect.width, inkRect.height};
    m_inks.emplace(std::string(id), relative);
    return relative;
}

// Declared bounds need no lock, as the drawings are fixed once the constructor ends. The mutex is
// not recursive, so `ink` leaves locking to its callers.
Rect SvgSheet::bounds(std::string_view id) const {
    const Drawing& d = drawing(id);
    if (d.declaredBounds) {
        return *d.declaredBounds;
    }
    const std::lock_guard lock(m_lock);
    return ink(id);
}

RasterDrawing SvgSheet::rasterise(std::string_view id, double scale, std::optional<std::uint32_t> color) const {
    const Drawing& d = drawing(id);
    const std::lock_guard lock(m_lock);
    const Rect area = ink(id);
    // Written as a negation so that a NaN scale also ends here.
    if (area.isEmpty() || !(scale > 0)) {
        return {};
    }
    // Edges round outwards so that no ink is cut: ink from -10.3 to 10.3 at scale 1.5 spans -15.45
    // to 15.45, giving left -16 and width 32.
    const double left = std::floor(area.x * scale);
    const double top = std::floor(area.y * scale);
    const double width = std::ceil(area.right() * scale) - left;
    const double height = std::ceil(area.bottom() * scale) - top;
    if (width > kMaxSide || height > kMaxSide) {
        throw std::runtime_error(
            fmt::format("{}: drawing '{}' at scale {} would be {}x{} pixels", m_fileName, id, scale, width, height));
    }
    RasterDrawing out{Image(static_cast<int>(width), static_cast<int>(height)), Point{left, top}};
    CairoCanvas canvas(out.image);
    cairo_t* cr = canvas.context();
    // Cairo applies the last of these to a point first. With origin 100, scale 2 and ink starting
    // at 90, x becomes -10, then -20, then pixel 0, `left` being -20.
    cairo_translate(cr, -left, -top);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -d.origin.x, -d.origin.y);
    const RsvgRectangle viewport{m_viewport.x, m_viewport.y, m_viewport.width, m_viewport.height};
    GError* error = nullptr;
    const std::string layer = fmt::format("#{}", id);
    if (!rsvg_handle_render_layer(handleFor(color), cr, layer.c_str(), &viewport, &error)) {
        throw std::runtime_error(fmt::format("{}: drawing '{}': {}", m_fileName, id, takeMessage(error)));
    }
    return out;
}

} // namespace runtime
