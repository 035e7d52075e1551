#include "runtime/paint/Painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/paint/DirtyStrips.hpp"
#include "runtime/paint/LookHash.hpp"
#include "runtime/raster/Compositor.hpp"
#include "runtime/raster/Filters.hpp"

namespace runtime {

namespace {

/// Rows of the canvas composited together: a strip of a wide canvas fits in a core's own cache.
constexpr int STRIP_ROWS = 64;
/// How close to whole pixels and to no scaling a placement must be to be copied straight.
constexpr double SNAP = 1e-3;

std::uint64_t lookOf(const Matrix& m, const ColorTransform& c, std::uint64_t content) {
    std::uint64_t hash = content;
    for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty, c.redMultiplier, c.greenMultiplier, c.blueMultiplier,
                               c.alphaMultiplier, c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset}) {
        hash = mixLook(hash, value);
    }
    return hash;
}

double scaleOf(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

/// A placement that only translates by nearly whole pixels becomes an exact one.
Matrix snapped(Matrix m) {
    if (std::abs(m.a - 1) < SNAP && std::abs(m.d - 1) < SNAP && std::abs(m.b) < SNAP && std::abs(m.c) < SNAP) {
        return Matrix::translation(std::round(m.tx), std::round(m.ty));
    }
    return m;
}

PixelClip pixelsOf(const Rect& r) {
    const int left = static_cast<int>(std::floor(r.x));
    const int top = static_cast<int>(std::floor(r.y));
    return {left, top, static_cast<int>(std::ceil(r.right())) - left, static_cast<int>(std::ceil(r.bottom())) - top};
}

bool meet(const PixelClip& a, const PixelClip& b) {
    return !a.intersected(b).isEmpty();
}

bool hasVisibleAlpha(const ColorTransform& c) {
    return c.alphaMultiplier > 0 || c.alphaOffset > 0;
}

bool contains(const PixelClip& outer, const PixelClip& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

} // namespace

struct Painter::Walk {
    std::vector<Item> items;
    /// From the stage's coordinates to the target's pixels, for masks, which are placed by their own ancestors.
    Matrix stageToTarget;
};

Painter::Painter(std::size_t cacheBytes) : m_cache(cacheBytes), m_cacheBytes(cacheBytes) {}

void Painter::collect(const DisplayObject& object, const Matrix& parentToTarget, const ColorTransform& parentColor,
                      Walk& walk) {
    if (!object.visible() || object.isMask()) {
        return;
    }
    const Matrix toTarget = parentToTarget * object.matrix();
    ColorTransform own = object.colorTransform();
    own.alphaMultiplier *= object.alpha();
    const ColorTransform color = parentColor * own;
    if (!hasVisibleAlpha(color)) {
        return;
    }
    if (!object.filters().empty() || object.mask() || object.flatten()) {
        collectGroup(object, toTarget, color, walk);
        return;
    }
    addLeaf(object, toTarget, color, walk);
    collectChildren(object, toTarget, color, walk);
}

void Painter::collectChildren(const DisplayObject& object, const Matrix& toTarget, const ColorTransform& color,
                              Walk& walk) {
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            collect(*child, toTarget, color, walk);
        }
    }
}

void Painter::addLeaf(const DisplayObject& object, const Matrix& toTarget, const ColorTransform& color, Walk& walk) {
    const double scale = scaleOf(toTarget);
    if (scale <= 0 || !std::isfinite(scale)) {
        return;
    }
    // Only a bitmap neither turned nor stretched can be copied, which is what one at its exact scale is for.
    m_cache.showUpright(toTarget.a > 0 && toTarget.d > 0 && std::abs(toTarget.a / toTarget.d - 1) < SNAP &&
                        std::abs(toTarget.b) < SNAP * scale && std::abs(toTarget.c) < SNAP * scale);
    const auto entry = object.rasterise(m_cache, scale);
    m_cache.showUpright(false);
    if (!entry || !entry->drawing || entry->drawing->image.empty()) {
        return;
    }
    const RasterDrawing& drawing = *entry->drawing;
    const Matrix placed = snapped(toTarget * Matrix::scaling(1 / entry->scale, 1 / entry->scale) *
                                  Matrix::translation(drawing.offset.x, drawing.offset.y));
    const auto image = std::shared_ptr<const Image>(entry->drawing, &drawing.image);
    Item item{object.serial(),
              image,
              placed,
              color,
              pixelsOf(placed.apply(Rect{0, 0, double(image->width()), double(image->height())})),
              &drawing.ink,
              0};
    item.look = lookOf(placed, color, mixLook(reinterpret_cast<std::uintptr_t>(image.get()), object.contentVersion()));
    walk.items.push_back(std::move(item));
}

void Painter::collectGroup(const DisplayObject& object, const Matrix& toTarget, const ColorTransform& color,
                           Walk& walk) {
    // Its insides are painted without the group's own translation, so that moving it only moves its picture.
    Matrix inside = toTarget;
    inside.tx = inside.ty = 0;
    Walk content{{}, Matrix::translation(-toTarget.tx, -toTarget.ty) * walk.stageToTarget};
    addLeaf(object, inside, ColorTransform{}, content);
    collectChildren(object, inside, ColorTransform{}, content);
    PixelClip bounds;
    std::uint64_t look = mixLook(object.contentVersion(), static_cast<std::uint64_t>(content.items.size()));
    for (const auto& item : content.items) {
        bounds = bounds.united(item.bounds);
        look = mixLook(look, item.look);
    }
    Walk stencil{{}, content.stageToTarget};
    if (const auto& mask = object.mask()) {
        const Matrix maskToInside = content.stageToTarget * mask->concatenatedMatrix();
        addLeaf(*mask, maskToInside, ColorTransform{}, stencil);
        collectChildren(*mask, maskToInside, ColorTransform{}, stencil);
        look = mixLook(look, static_cast<std::uint64_t>(stencil.items.size()));
        PixelClip masked;
        for (const auto& item : stencil.items) {
            look = mixLook(look, item.look);
            masked = masked.united(item.bounds);
        }
        // Nothing shows outside the mask: a window onto a moving sky needs a picture, and a repaint, no larger
        // than the window.
        bounds = bounds.intersected(masked);
    }
    if (bounds.isEmpty()) {
        return;
    }
    Group& group = m_groups[object.serial()];
    if (!group.image || group.look != look) {
        ++m_counters.groupsRendered;
        Image picture(bounds.width, bounds.height);
        std::vector<Item> parts = shiftedBy(content.items, -bounds.x, -bounds.y);
        for (auto& item : parts) {
            if (!item.color.isAlphaOnly()) {
                applyColors(item);
            }
        }
        composite(picture, parts, PixelClip::of(bounds.width, bounds.height));
        if (object.mask()) {
            Image mask(bounds.width, bounds.height);
            composite(mask, shiftedBy(stencil.items, -bounds.x, -bounds.y), PixelClip::of(bounds.width, bounds.height));
            applyMask(picture, mask, Matrix{});
        }
        Point offset{double(bounds.x), double(bounds.y)};
        if (!object.filters().empty()) {
            Filtered filtered = applyFilters(picture, object.filters(), scaleOf(toTarget));
            offset.x -= filtered.grew.left;
            offset.y -= filtered.grew.top;
            picture = std::move(filtered.image);
        }
        group = Group{look, std::make_shared<const Image>(std::move(picture)), offset};
    }
    const Matrix placed = snapped(Matrix::translation(toTarget.tx + group.offset.x, toTarget.ty + group.offset.y));
    Item item{object.serial(),
              group.image,
              placed,
              color,
              pixelsOf(placed.apply(Rect{0, 0, double(group.image->width()), double(group.image->height())})),
              nullptr,
              0};
    item.look = lookOf(placed, color, mixLook(group.look, reinterpret_cast<std::uintptr_t>(group.image.get())));
    walk.items.push_back(std::move(item));
}

std::vector<Painter::Item> Painter::shiftedBy(const std::vector<Item>& items, int dx, int dy) {
    std::vector<Item> shifted = items;
    for (auto& item : shifted) {
        item.toTarget = Matrix::translation(dx, dy) * item.toTarget;
        item.bounds.x += dx;
        item.bounds.y += dy;
    }
    return shifted;
}

void Painter::composite(const PixelView& target, std::span<const Item> items, const PixelClip& clip) {
    for (const auto& item : items) {
        const PixelClip where = item.bounds.intersected(clip);
        if (where.isEmpty()) {
            continue;
        }
        ColorTransform color = item.color;
        const double alpha = color.alphaMultiplier;
        color.alphaMultiplier = 1;
        runtime::composite(target, *item.image, item.toTarget, alpha, color, where, item.ink);
    }
}

void Painter::applyColors(Item& item) {
    const double alpha = item.color.alphaMultiplier;
    ColorTransform color = item.color;
    color.alphaMultiplier = 1;
    // A tinted object under something that moves is repainted on every frame in the same colours.
    const auto source = item.image;
    const auto before = m_recoloured.find(item.serial);
    if (before != m_recoloured.end() && before->second.source == source && before->second.color == color) {
        item.image = before->second.image;
    } else {
        item.image = std::make_shared<const Image>(transformColors(*item.image, color));
    }
    m_recolouredNow[item.serial] = Recoloured{source, color, item.image};
    // Offsets may have changed what is transparent.
    item.ink = nullptr;
    item.color = ColorTransform{};
    item.color.alphaMultiplier = alpha;
}

bool Painter::mayHide(const Item& item, const PixelClip& region) {
    const Matrix& m = item.toTarget;
    return item.ink != nullptr && m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::round(m.tx) &&
           m.ty == std::round(m.ty) && item.color.isAlphaOnly() && item.color.alphaMultiplier >= 1 &&
           contains(item.bounds, region);
}

bool Painter::hides(const Item& item, const PixelClip& strip) {
    // Placed at whole pixels, so its bounds start at its first pixel.
    const InkBands::Span opaque = item.ink->opaqueAcross(strip.y - item.bounds.y, strip.bottom() - item.bounds.y);
    return opaque.left <= strip.x - item.bounds.x && strip.right() - item.bounds.x <= opaque.right;
}

void Painter::paintRegion(const PixelView& target, std::span<const Item> items, const PixelClip& region) const {
    const auto cover =
        std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return mayHide(item, region); });
    if (cover == items.rend()) {
        for (int row = region.y; row < region.bottom(); ++row) {
            std::fill_n(target.row(row) + region.x, region.width, m_background);
        }
        composite(target, items, region);
        return;
    }
    const Item& item = *cover;
    const std::span<const Item> below(items.begin(), std::prev(cover.base()));
    const std::span<const Item> fromCover(std::prev(cover.base()), items.end());
    // By bands of its rows, as its ink says which columns are opaque: where it hides the region, nothing under it,
    // the background included, need be painted. A backdrop with a soft seam hides all but a few rows.
    const auto bandEnd = [&](int row) {
        return std::min(region.bottom(), item.bounds.y + ((row - item.bounds.y) / InkBands::ROWS + 1) * InkBands::ROWS);
    };
    for (int top = region.y; top < region.bottom();) {
        const auto stripFrom = [&](int from) { return PixelClip{region.x, from, region.width, bandEnd(from) - from}; };
        const bool hidden = hides(item, stripFrom(top));
        int bottom = bandEnd(top);
        while (bottom < region.bottom() && hides(item, stripFrom(bottom)) == hidden) {
            bottom = bandEnd(bottom);
        }
        const PixelClip strip{region.x, top, region.width, bottom - top};
        if (!hidden) {
            paintRegion(target, below, strip);
        }
        composite(target, fromCover, strip);
        top = bottom;
    }
}

std::size_t Painter::cacheBound(platform::Size canvas, double scale) const {
    // A drawing takes the square of the scale in bytes, whatever the canvas shows of it: a 4:3 screen shows less of a
    // wide backdrop than 16:9 at the same height, and rasterises all of it at a larger scale.
    const double pixels = double(canvas.width) * canvas.height / double(CACHE_CANVAS_PIXELS);
    const double area = (scale / CACHE_SCALE) * (scale / CACHE_SCALE);
    return static_cast<std::size_t>(double(m_cacheBytes) * std::max({1.0, pixels, area}));
}

std::vector<platform::PixelRect> Painter::paint(const Stage& stage, const platform::Canvas& canvas, bool everything) {
    const bool resized = !(canvas.size == m_canvasSize);
    if (!everything && !canvas.blank && !resized && DisplayObject::changeCount() == m_changes) {
        return {};
    }
    m_changes = DisplayObject::changeCount();
    const double sx = stage.stageWidth() > 0 ? double(canvas.size.width) / stage.stageWidth() : 1;
    const double sy = stage.stageHeight() > 0 ? double(canvas.size.height) / stage.stageHeight() : 1;
    const double scale = std::max(sx, sy);
    if (resized || scale != m_cache.baseScale()) {
        m_cache.setByteBound(cacheBound(canvas.size, scale));
    }
    m_canvasSize = canvas.size;
    everything = everything || canvas.blank || resized;
    ++m_counters.frames;

    // Drawings shown at their natural size are then rasterised at exactly the screen's scale and copied.
    m_cache.setBaseScale(scale);
    m_cache.nextFrame();
    Walk walk{{}, Matrix::scaling(sx, sy)};
    collect(stage, walk.stageToTarget * stage.matrix().inverted(), ColorTransform{}, walk);

    const PixelClip whole = PixelClip::of(canvas.size.width, canvas.size.height);
    // A strip of rows at a time, so that the canvas's rows stay in the cache while every item is laid on them.
    DirtyStrips dirty(STRIP_ROWS, whole);
    std::unordered_map<std::uint64_t, Item> painted;
    std::uint64_t below = 0;
    // How the bottom items look together, and how many of them did not change, for the base layer.
    std::vector<std::uint64_t> looks;
    looks.reserve(walk.items.size());
    std::size_t stable = 0;
    std::vector<char> still;
    still.reserve(walk.items.size());
    for (auto& item : walk.items) {
        // What lies under it is part of how it looks, so that a change of order repaints.
        item.look = mixLook(item.look, below);
        below = item.serial;
        const auto before = m_painted.find(item.serial);
        const bool same =
            before != m_painted.end() && before->second.look == item.look && before->second.bounds == item.bounds;
        if (before == m_painted.end()) {
            dirty.add(item.bounds);
        } else if (!same) {
            dirty.add(before->second.bounds);
            dirty.add(item.bounds);
        }
        stable += same && stable == looks.size() ? 1 : 0;
        still.push_back(same ? 1 : 0);
        looks.push_back(mixLook(looks.empty() ? 0 : looks.back(), item.look));
        painted[item.serial] = item;
    }
    for (const auto& [serial, item] : m_painted) {
        if (!painted.contains(serial)) {
            dirty.add(item.bounds);
        }
    }
    m_painted = std::move(painted);
    if (everything) {
        dirty.add(whole);
    }
    const std::vector<PixelClip> regions = dirty.regions();
    for (auto it = m_groups.begin(); it != m_groups.end();) {
        it = m_painted.contains(it->first) ? std::next(it) : m_groups.erase(it);
    }

    for (auto& item : walk.items) {
        if (!item.color.isAlphaOnly() &&
            std::any_of(regions.begin(), regions.end(), [&](const PixelClip& r) { return meet(item.bounds, r); })) {
            applyColors(item);
        }
    }
    m_recoloured = std::exchange(m_recolouredNow, {});
    if (resized) {
        m_cover.clear();
    }
    // Apart, as the base changes which items are still.
    const std::uint64_t basesBefore = m_counters.basesPainted;
    std::vector<Item> based = overBase(walk.items, looks, stable, canvas.size, still);
    // The base and the cover each paint a picture of up to the whole canvas: never both in one frame.
    const bool basePainted = m_counters.basesPainted != basesBefore;
    const std::vector<Item> items = underCover(std::move(based), still, regions, whole, !basePainted);
    // Composited straight into the canvas, which keeps the last frame.
    const PixelView target(canvas);
    for (const auto& region : regions) {
        paintRegion(target, items, region);
        m_counters.pixelsPainted += static_cast<std::uint64_t>(region.width) * region.height;
    }
    std::vector<platform::PixelRect> changed;
    for (const auto& region : dirty.joined()) {
        changed.push_back({region.x, region.y, region.width, region.height});
    }
    return changed;
}

std::vector<Painter::Item> Painter::overBase(const std::vector<Item>& items, std::span<const std::uint64_t> looks,
                                             std::size_t stable, platform::Size size, std::vector<char>& still) {
    const BaseLayer::Plan plan = m_base.plan(looks, stable, size);
    if (plan.count == 0) {
        return items;
    }
    const PixelClip whole = PixelClip::of(size.width, size.height);
    const auto bottom = items.begin() + static_cast<std::ptrdiff_t>(plan.count);
    if (plan.repaint) {
        ++m_counters.basesPainted;
        paintRegion(m_base.picture(), std::span<const Item>(items.begin(), bottom), whole);
        m_base.painted();
    }
    std::vector<Item> over{Item{0, m_base.image(), Matrix{}, ColorTransform{}, whole, &m_base.ink(), 0}};
    over.insert(over.end(), bottom, items.end());
    // The picture changes whenever the bottom does, so it is never part of a cover.
    still.erase(still.begin(), still.begin() + static_cast<std::ptrdiff_t>(plan.count));
    still.insert(still.begin(), 0);
    return over;
}

std::vector<Painter::Item> Painter::underCover(std::vector<Item> items, std::span<const char> still,
                                               std::span<const PixelClip> regions, const PixelClip& canvas,
                                               bool mayPaint) {
    std::vector<CoverLayer::Part> parts;
    parts.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        double repainted = 0;
        for (const auto& region : regions) {
            const PixelClip inside = items[i].bounds.intersected(region);
            repainted += double(inside.width) * inside.height;
        }
        parts.push_back({items[i].serial, items[i].look, items[i].bounds, still[i] != 0, repainted});
    }
    const CoverLayer::Plan plan = m_cover.plan(parts, canvas, mayPaint);
    if (plan.count == 0) {
        return items;
    }
    const auto first = items.begin() + static_cast<std::ptrdiff_t>(plan.first);
    const auto last = first + static_cast<std::ptrdiff_t>(plan.count);
    const PixelClip bounds = m_cover.bounds();
    if (plan.repaint) {
        ++m_counters.coversPainted;
        std::vector<Item> run(first, last);
        for (auto& item : run) {
            if (!item.color.isAlphaOnly()) {
                applyColors(item);
            }
        }
        composite(m_cover.picture(), shiftedBy(run, -bounds.x, -bounds.y), PixelClip::of(bounds.width, bounds.height));
        m_cover.painted();
    }
    *first =
        Item{0, m_cover.image(), Matrix::translation(bounds.x, bounds.y), ColorTransform{}, bounds, &m_cover.ink(), 0};
    items.erase(first + 1, last);
    return items;
}

Image Painter::render(const DisplayObject& object, const Matrix& toImage, int width, int height) {
    Walk walk{{}, toImage * object.concatenatedMatrix().inverted()};
    if (!object.filters().empty() || object.mask() || object.flatten()) {
        collectGroup(object, toImage, ColorTransform{}, walk);
    } else {
        addLeaf(object, toImage, ColorTransform{}, walk);
        collectChildren(object, toImage, ColorTransform{}, walk);
    }
    Image image(width, height);
    composite(image, walk.items, PixelClip::of(width, height));
    return image;
}

} // namespace runtime
