/*
 * Builds a tree of display objects from a resolved clip by recursion. `build` enters through
 * `instance`, which makes either a clip or a button; `fill` then adds the children, and `child`
 * creates each one through `content` and applies its placement, flags and filters. A context
 * handed down by value carries the speed, phase and colour, so siblings do not affect each other.
 * The outermost clip is started only after its whole tree stands.
 */
#include "runtime/load/ClipBuilder.hpp"

#include <span>

#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/SvgDrawing.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/load/LibraryTimeline.hpp"
#include "runtime/load/ShapeGraphics.hpp"
#include "runtime/raster/Filters.hpp"

namespace runtime {

namespace {

using library::ResolvedChild;
using library::ResolvedClip;

// Merges several lambdas into one callable with an overload for each alternative, which is what
// `std::visit` needs in `content`.
template <class... Ts>
struct Visitor : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Visitor(Ts...) -> Visitor<Ts...>;

// Translates a library filter into the one the renderer takes. The library has a single blur
// amount, which is used for both axes.
Filter filterOf(const library::Filter& filter) {
    using Kind = library::Filter::Kind;
    switch (filter.kind) {
        case Kind::Glow: {
            GlowFilter glow;
            glow.color = filter.color.rgb();
            // The filter's own alpha and the colour's alpha multiply: 0.5 with a colour alpha of
            // 51 gives 0.5 * 51 / 255 = 0.1.
            glow.alpha = filter.alpha * filter.color.alpha / 255.0;
            glow.blurX = glow.blurY = filter.blur;
            glow.strength = filter.strength;
            return glow;
        }
        case Kind::Shadow: {
            DropShadowFilter shadow;
            shadow.glow.color = filter.color.rgb();
            shadow.glow.alpha = filter.alpha * filter.color.alpha / 255.0;
            shadow.glow.blurX = shadow.glow.blurY = filter.blur;
            shadow.glow.strength = filter.strength;
            shadow.angle = filter.angle;
            shadow.distance = filter.distance;
            return shadow;
        }
        case Kind::Blur: {
            BlurFilter blur;
            blur.blurX = blur.blurY = filter.blur;
            return blur;
        }
        case Kind::Bevel: {
            BevelFilter bevel;
            // A bevel takes only the RGB of its two colours; its opacity comes from the filter's
            // alpha alone, unlike glow and shadow.
            bevel.highlight = filter.highlight.rgb();
            bevel.shadow = filter.shadow.rgb();
            bevel.alpha = filter.alpha;
            bevel.blurX = bevel.blurY = filter.blur;
            bevel.strength = filter.strength;
            bevel.angle = filter.angle;
            bevel.distance = filter.distance;
            return bevel;
        }
        case Kind::Grey:
            return ColorMatrixFilter::greyscale();
    }
    // Each case above returns, so only a kind outside them ends here, with a default matrix
    // filter.
    return ColorMatrixFilter{};
}

TextStyle styleOf(const library::Text& text) {
    TextStyle style;
    style.font = text.font;
    style.size = text.size;
    style.color = text.color.rgb();
    style.align = text.align == library::Text::Align::Center  ? TextAlign::Center
                  : text.align == library::Text::Align::Right ? TextAlign::Right
                                                              : TextAlign::Left;
    style.verticalAlign = text.valign == library::Text::VAlign::Middle ? VerticalAlign::Middle : VerticalAlign::Top;
    style.wrap = text.wrap;
    // Text with a line break in it has to be multiline even when it does not wrap.
    style.multiline = text.wrap || text.content.find('\n') != std::string::npos;
    style.leading = text.leading;
    // Without an outline the style keeps its default outline fields, and the library's outline
    // width is ignored.
    if (!text.outline.isNone()) {
        style.outlineColor = text.outline.rgb();
        style.outlineWidth = text.outlineWidth;
    }
    style.shrinkToFit = text.shrink;
    return style;
}

std::shared_ptr<DisplayObject> shapeOf(std::span<const library::Shape> parts) {
    auto made = std::make_shared<Shape>();
    made->graphics() = graphicsOf(parts);
    return made;
}

/// A transparent rectangle still takes touches: it is filled, with nothing to see.
std::shared_ptr<DisplayObject> boxOf(const library::Box& box) {
    auto made = std::make_shared<Shape>();
    made->graphics().beginFill(0, 0);
    made->graphics().drawRect(box.left, box.top, box.width, box.height);
    return made;
}

} // namespace

std::shared_ptr<DisplayObject> ClipBuilder::build(const std::shared_ptr<const ResolvedClip>& clip) {
    auto made = instance(clip, Context{});
    // Started only now, because first-frame scripts look children up by name and need the finished
    // tree. The states of a button have already been started in `instance`.
    if (auto* movie = dynamic_cast<MovieClip*>(made.get())) {
        movie->start();
    }
    return made;
}

std::shared_ptr<DisplayObject> ClipBuilder::instance(const std::shared_ptr<const ResolvedClip>& clip,
                                                     const Context& context) {
    if (!clip->button) {
        return clipOf(clip, context);
    }
    // Each state is an instance of the button's clip stopped on its frame.
    std::shared_ptr<DisplayObject> states[3];
    for (int frame = 1; frame <= 3; ++frame) {
        Context still = context;
        // The inherited phase is cleared so that an offset from outside does not shift the states,
        // which must rest on frames 1, 2 and 3. Speed and colour still pass through.
        still.phase = 0;
        auto state = clipOf(clip, still);
        // `clipOf` makes nothing but a `MovieClip`, so the unchecked cast holds.
        auto* movie = static_cast<MovieClip*>(state.get());
        movie->start();
        // Comes after `start`, so that the state ends up stopped on its frame rather than playing.
        // Frame 1 goes to slot 0, frame 2 to slot 1 and frame 3 to slot 2, the order in which
        // `create` receives them.
        movie->gotoAndStop(frame);
        states[frame - 1] = std::move(state);
    }
    return SimpleButton::create(states[0], states[1], states[2]);
}

// Gives the clip a timeline of its own over the same resolved data, then its children. It is
// returned without being started, which is left to the caller.
std::shared_ptr<DisplayObject> ClipBuilder::clipOf(const std::shared_ptr<const ResolvedClip>& clip,
                                                   const Context& context) {
    auto movie = std::make_shared<MovieClip>(std::make_shared<LibraryTimeline>(clip));
    movie->setSpeed(context.speed);
    movie->setPhase(context.phase);
    fill(*movie, clip->children, clip->mask, context);
    return movie;
}

// Adds one timeline child for each resolved child, in the same order and with none left out.
// `LibraryTimeline::layOutChildren` pairs the two lists by index, so skipping or reordering here
// would move the wrong objects.
void ClipBuilder::fill(Sprite& holder, const std::vector<ResolvedChild>& children,
                       const std::shared_ptr<const ResolvedChild>& mask, const Context& context) {
    for (const auto& resolved : children) {
        holder.addTimelineChild(child(resolved, context));
    }
    if (mask) {
        auto stencil = child(*mask, context);
        // The mask goes in through `addChild`, after the timeline children, so it takes no index
        // that the timeline would match to a resolved child.
        holder.addChild(stencil);
        holder.setMask(stencil);
    }
}

std::shared_ptr<DisplayObject> ClipBuilder::child(const ResolvedChild& resolved, const Context& outer) {
    Context context = outer;
    // Speeds multiply and phases add on the way down: an outer speed of 2 and phase of 3 with a
    // child's 0.5 and 2 give speed 1 and phase 5. A child's own colour replaces the inherited one
    // instead of mixing with it.
    context.speed *= resolved.speed;
    context.phase += resolved.phase;
    if (resolved.color) {
        context.color = resolved.color->rgb();
    }
    auto object = content(resolved, context);
    object->setName(resolved.name);
    // Writes every track once, at frame 1. Later layouts write only animated tracks, so a constant
    // position, scale or alpha would never reach the object without this call.
    LibraryTimeline::place(*object, resolved.placement, 1, true);
    if (!resolved.visible) {
        object->setVisible(false);
    }
    object->setTouchable(resolved.touch);
    object->setFlatten(resolved.flatten);
    if (!resolved.filters.empty()) {
        std::vector<Filter> filters;
        filters.reserve(resolved.filters.size());
        for (const auto& filter : resolved.filters) {
            filters.push_back(filterOf(filter));
        }
        object->setFilters(std::move(filters));
    }
    // Clips and groups are both sprites, so either gets the flag when it has no name. A named one
    // is left as it is, as are objects that are not sprites.
    if (auto* sprite = dynamic_cast<Sprite*>(object.get()); sprite != nullptr && resolved.name.empty()) {
        sprite->setTouchesAsPart(true);
    }
    return object;
}

std::shared_ptr<DisplayObject> ClipBuilder::content(const ResolvedChild& resolved, const Context& context) {
    // `std::visit` requires one return type from all the lambdas, so those that make a derived
    // object spell out the base pointer.
    return std::visit(Visitor{
                          [&](const library::Drawing& drawing) -> std::shared_ptr<DisplayObject> {
                              // Drawings are the only content that uses the context's colour
                              // directly; groups and instances just pass it down.
                              return std::make_shared<SvgDrawing>(m_sheets.sheet(drawing.sheet), drawing.id,
                                                                  context.color);
                          },
                          [&](const library::Instance& instanceOf) -> std::shared_ptr<DisplayObject> {
                              // A nested clip comes back not yet started, while a nested button
                              // already has its states stopped on their frames.
                              return instance(instanceOf.clip, context);
                          },
                          [&](const library::Group& group) -> std::shared_ptr<DisplayObject> {
                              // A group is a plain sprite with no timeline: the clip around it
                              // lays out its children, at that clip's frame. The context goes on
                              // unchanged, as `child` has already added the group's own speed and
                              // phase.
                              auto holder = std::make_shared<Sprite>();
                              fill(*holder, group.children, group.mask, context);
                              return holder;
                          },
                          [&](const library::Shape& shape) {
                              // A single shape is viewed as a span of one, so it shares the path
                              // for several parts without a copy.
                              return shapeOf({&shape, 1});
                          },
                          [&](const library::Shapes& shapes) { return shapeOf(shapes.parts); },
                          [&](const library::Box& box) { return boxOf(box); },
                          [&](const library::Text& text) -> std::shared_ptr<DisplayObject> {
                              auto field = std::make_shared<TextField>();
                              field->setWidth(text.width);
                              field->setHeight(text.height);
                              field->setStyle(styleOf(text));
                              field->setText(text.content);
                              return field;
                          },
                      },
                      resolved.content);
}

} // namespace runtime
