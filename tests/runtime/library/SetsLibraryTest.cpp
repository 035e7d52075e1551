#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/library/AssetsSource.hpp"
#include "runtime/library/ClipLibrary.hpp"
#include "runtime/raster/SvgSheet.hpp"

// The shared sets as scenes use them: each promised set builds from its own sheet's backdrop, which must cover the
// wide screen opaquely and stretch at its edges, with only small drawings moving over it.
namespace runtime::library {
namespace {

constexpr std::array sets{"street",     "bedroom",       "bedroom_night", "classroom", "canteen",  "park",
                          "playground", "sports_ground", "gym",           "disco",     "bus_stop", "crossing",
                          "corridor",   "kitchen",       "bathroom",      "infirmary"};

// The wide screen's extent in design units, and what a living detail may cover of it at most.
constexpr Rect kBackdrop{-260, 0, 1920, 768};
constexpr double kLargestDetail = 0.08;
// Coarse enough to rasterise sixteen backdrops quickly, fine enough to see a drawing that reaches an edge; whole
// pixels for the whole extent.
constexpr double kScale = 0.25;
constexpr int kEdgeTolerance = 6;

std::shared_ptr<test::AssetsSource> assets() {
    static auto source = std::make_shared<test::AssetsSource>();
    return source;
}

ClipLibrary& library() {
    static ClipLibrary shared("art/sets.clips", assets());
    return shared;
}

const SvgSheet& sheet(const std::string& path) {
    static std::map<std::string, std::unique_ptr<SvgSheet>> sheets;
    auto& loaded = sheets[path];
    if (!loaded) {
        loaded = std::make_unique<SvgSheet>(assets()->read(path), path);
    }
    return *loaded;
}

// Every drawing shown by `child`, however deep, with the clip lengths that it must loop within.
void forEachDrawing(const ResolvedChild& child, const std::function<void(const Drawing&)>& visit) {
    if (const auto* drawing = std::get_if<Drawing>(&child.content)) {
        visit(*drawing);
    } else if (const auto* group = std::get_if<Group>(&child.content)) {
        for (const ResolvedChild& inner : group->children) {
            forEachDrawing(inner, visit);
        }
    } else if (const auto* instance = std::get_if<Instance>(&child.content)) {
        for (const ResolvedChild& inner : instance->clip->children) {
            forEachDrawing(inner, visit);
        }
    }
}

std::vector<const Track*> tracksOf(const ResolvedChild& child) {
    std::vector<const Track*> tracks;
    const Placement& p = child.placement;
    for (const auto* track : {&p.x, &p.y, &p.scale, &p.scaleX, &p.scaleY, &p.rotation, &p.skewX, &p.alpha}) {
        if (*track && (*track)->animated) {
            tracks.push_back(&**track);
        }
    }
    return tracks;
}

int channelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return gap;
}

TEST(SetsLibrary, EachSetIsItsBackdropAndSmallDetailsThatLoop) {
    for (const std::string name : sets) {
        SCOPED_TRACE(name);
        const auto set = library().expand("set_" + name);
        ASSERT_GE(set->children.size(), 3u) << "a backdrop and a few living details";
        const auto& backdrop = std::get<Drawing>(set->children.front().content);
        EXPECT_EQ(backdrop.sheet, "art/sets/" + name + ".svg");
        EXPECT_EQ(backdrop.id, "backdrop");
        EXPECT_TRUE(set->stops.empty() && !set->stopsEverywhere) << "a set loops for as long as its scene lasts";

        bool moves = false;
        for (std::size_t i = 1; i < set->children.size(); ++i) {
            const ResolvedChild& detail = set->children[i];
            forEachDrawing(detail, [&](const Drawing& drawing) {
                const Rect bounds = sheet(drawing.sheet).bounds(drawing.id);
                EXPECT_LT(bounds.width * bounds.height, kLargestDetail * kBackdrop.width * kBackdrop.height)
                    << drawing.id << " is no small detail";
            });
            moves = moves || std::holds_alternative<Instance>(detail.content);
            for (const Track* track : tracksOf(detail)) {
                moves = true;
                EXPECT_LE(track->keys.back().frame, set->frames) << "a key that the loop never reaches";
                if (track->cycle > 0) {
                    EXPECT_EQ(std::fmod(set->frames, track->cycle), 0) << "a cycle that jumps where the set loops";
                }
            }
        }
        EXPECT_TRUE(moves) << "nothing lives";
    }
}

TEST(SetsLibrary, BackdropsCoverTheWideScreenAndStretchAtTheirEdges) {
    for (const std::string name : sets) {
        SCOPED_TRACE(name);
        const SvgSheet& art = sheet("art/sets/" + name + ".svg");
        EXPECT_EQ(art.origin("backdrop"), (Point{0, 0})) << "the design screen's top left corner";
        EXPECT_EQ(art.bounds("backdrop"), kBackdrop);
        const RasterDrawing picture = art.rasterise("backdrop", kScale);
        // The ink may spill past the bounds; look only inside them, in whole pixels from the ink's corner.
        const int left = static_cast<int>(std::lround(kBackdrop.x * kScale - picture.offset.x));
        const int top = static_cast<int>(std::lround(kBackdrop.y * kScale - picture.offset.y));
        const int width = static_cast<int>(kBackdrop.width * kScale);
        const int height = static_cast<int>(kBackdrop.height * kScale);
        ASSERT_GE(left, 0);
        ASSERT_GE(top, 0);
        const auto at = [&](int x, int y) { return picture.image.pixel(left + x, top + y); };
        int holes = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                holes += (at(x, y) >> 24) != 0xFF;
            }
        }
        EXPECT_EQ(holes, 0) << "pixels that are not opaque";
        for (int y = 0; y < height; ++y) {
            EXPECT_LE(channelGap(at(0, y), at(1, y)), kEdgeTolerance) << "left edge, row " << y;
            EXPECT_LE(channelGap(at(width - 1, y), at(width - 2, y)), kEdgeTolerance) << "right edge, row " << y;
        }
    }
}

} // namespace
} // namespace runtime::library
