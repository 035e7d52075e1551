#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.hpp"
#include "runtime/geom/Geometry.hpp"
#include "runtime/raster/DrawingCache.hpp"
#include "runtime/raster/Filters.hpp"

namespace runtime {

class DisplayObjectContainer;
class Stage;

/// The properties that a timeline animates. Once code sets one, the timeline leaves it alone.
enum class Animated : std::uint16_t {
    X = 1 << 0,
    Y = 1 << 1,
    ScaleX = 1 << 2,
    ScaleY = 1 << 3,
    Rotation = 1 << 4,
    SkewX = 1 << 5,
    Alpha = 1 << 6,
    Visible = 1 << 7,
    Tint = 1 << 8,
};

/// Anything on the display list. A parent owns its children through shared pointers; nothing owns upward.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    /// Degrees, clockwise.
    double rotation() const { return m_rotation; }
    double skewX() const { return m_skewX; }
    double alpha() const { return m_alpha; }
    bool visible() const { return m_visible; }
    void setX(double value);
    void setY(double value);
    void setScaleX(double value);
    void setScaleY(double value);
    void setScale(double value);
    void setRotation(double degrees);
    void setSkewX(double degrees);
    void setAlpha(double value);
    void setVisible(bool value);

    /// The timeline's way in: writes only what code has not set.
    void animate(Animated property, double value);
    /// The timeline's tint: mixes `amount` of a colour in, unless code has set the colour transform.
    void animateColorTransform(const ColorTransform& transform);
    bool isSetByCode(Animated property) const { return (m_setByCode & static_cast<unsigned>(property)) != 0; }

    /// Position, rotation, skew and scale as one transform, into the parent's coordinates.
    Matrix matrix() const;
    /// Keeps the scale, rotation and skew that the matrix holds.
    void setMatrix(const Matrix& matrix);
    Matrix concatenatedMatrix() const;

    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform& transform);
    ColorTransform concatenatedColorTransform() const;

    const std::vector<Filter>& filters() const { return m_filters; }
    void setFilters(std::vector<Filter> filters);

    /// Only the parts under the mask's ink show. The mask itself is not drawn.
    const std::shared_ptr<DisplayObject>& mask() const { return m_mask; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMask() const { return m_maskOf != nullptr; }

    /// Painted as one picture, so that fading it does not show its parts through one another.
    bool flatten() const { return m_flatten; }
    void setFlatten(bool value);

    /// Whether touches can target it. When false they pass through it.
    bool touchable() const { return m_touchable; }
    void setTouchable(bool value) { m_touchable = value; }

    DisplayObjectContainer* parent() const { return m_parent; }
    std::shared_ptr<DisplayObjectContainer> parentShared() const;
    /// Null when it is not on the stage.
    Stage* stage() const;
    /// The topmost ancestor.
    const DisplayObject& root() const;

    /// Its content's extent in its own coordinates; for a container, its children's, invisible ones included.
    virtual Rect localBounds() const { return {}; }
    /// In the coordinates of `space`, or of the stage when it is null.
    Rect getBounds(const DisplayObject* space) const;
    double width() const;
    double height() const;
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    /// Their bounding boxes on the stage meet.
    bool hitTestObject(const DisplayObject& other) const;
    /// With `shapeFlag`, only where it has ink.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    /// The object that a touch at this point reaches, in the parent's coordinates; null when none. Visible and
    /// touchable things only.
    virtual std::shared_ptr<DisplayObject> hitTarget(Point inParent);
    /// Whether its own content (not its children's) has ink at a point of its coordinates.
    virtual bool hasInkAt(Point local) const;
    /// Whether a touch can name it as its target; a touch on anything else goes to the nearest such ancestor.
    virtual bool isInteractive() const { return false; }

    /// Set by a timeline while this child is absent from its frames: it is off the display list and does not play.
    bool timelineAbsent() const { return m_timelineAbsent; }
    void setTimelineAbsent(bool absent) { m_timelineAbsent = absent; }
    /// It or an ancestor is absent from its timeline.
    bool isDormant() const;

    /// What it draws by itself at `scale` device pixels a unit, through the painter's cache; nothing when it draws
    /// nothing of its own.
    virtual std::optional<DrawingCache::Entry> rasterise(DrawingCache&, double /*scale*/) const { return {}; }
    /// Never the same for two objects of one process: a key for caches.
    std::uint64_t serial() const { return m_serial; }

    /// Changes whenever what it draws by itself changes, for the painter.
    std::uint64_t contentVersion() const { return m_contentVersion; }
    /// Counts every change to anything on any display list, so that a frame in which nothing changed paints nothing.
    static std::uint64_t changeCount() { return s_changes; }

    std::shared_ptr<DisplayObject> sharedFromThis() {
        return std::static_pointer_cast<DisplayObject>(shared_from_this());
    }

protected:
    DisplayObject() = default;

    void contentChanged();
    static void changed() { ++s_changes; }
    std::vector<std::shared_ptr<EventDispatcher>> bubblingPath() override;

private:
    friend class DisplayObjectContainer;

    void markSetByCode(Animated property) { m_setByCode |= static_cast<unsigned>(property); }
    void write(double& field, double value);
    Rect boundsIn(const Matrix& toSpace) const;

    std::string m_name;
    double m_x = 0;
    double m_y = 0;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    double m_skewX = 0;
    double m_alpha = 1;
    bool m_visible = true;
    bool m_touchable = true;
    bool m_flatten = false;
    bool m_timelineAbsent = false;
    unsigned m_setByCode = 0;
    ColorTransform m_colorTransform;
    std::vector<Filter> m_filters;
    std::shared_ptr<DisplayObject> m_mask;
    DisplayObject* m_maskOf = nullptr;
    DisplayObjectContainer* m_parent = nullptr;
    std::uint64_t m_contentVersion = 0;
    std::uint64_t m_serial = ++s_serials;

    static inline std::uint64_t s_serials = 0;

    static inline std::uint64_t s_changes = 0;
};

} // namespace runtime
