/*
 * Keeps an object's placement as separate numbers and builds matrices from them on demand,
 * multiplying up the parent chain for bounds, hit tests and conversions to and from the stage.
 * Public setters mark a property as set by code, after which the timeline's writes to it are
 * dropped. Changes that show raise one count shared by all objects, and changes to content,
 * filters, mask or flattening also raise the object's own version. Parent and mask-owner links are
 * raw pointers, so whoever breaks a link must clear both ends.
 */
#include "runtime/display/DisplayObject.hpp"

#include <cmath>
#include <numbers>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/Stage.hpp"

namespace runtime {

namespace {
double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}
} // namespace

DisplayObject::~DisplayObject() {
    // The mask may be held elsewhere and outlive this object, and its raw pointer back would then
    // dangle.
    if (m_mask) {
        m_mask->m_maskOf = nullptr;
    }
    if (m_maskOf != nullptr) {
        m_maskOf->m_mask.reset();
    }
    changed();
}

// Writing the value already there counts as no change, so a timeline that repeats a value frame
// after frame causes no repainting.
void DisplayObject::write(double& field, double value) {
    if (field != value) {
        field = value;
        changed();
    }
}

void DisplayObject::setX(double value) {
    // Marked even when the value stays the same: setting a property at all takes it from the
    // timeline.
    markSetByCode(Animated::X);
    write(m_x, value);
}
void DisplayObject::setY(double value) {
    markSetByCode(Animated::Y);
    write(m_y, value);
}
void DisplayObject::setScaleX(double value) {
    markSetByCode(Animated::ScaleX);
    write(m_scaleX, value);
}
void DisplayObject::setScaleY(double value) {
    markSetByCode(Animated::ScaleY);
    write(m_scaleY, value);
}
void DisplayObject::setScale(double value) {
    setScaleX(value);
    setScaleY(value);
}
void DisplayObject::setRotation(double degreesValue) {
    markSetByCode(Animated::Rotation);
    // Kept in -180..180, as it reads back.
    double wrapped = std::fmod(degreesValue, 360.0);
    // `fmod` keeps the sign and leaves less than a full turn, so one correction is enough: 270
    // becomes -90, -270 becomes 90, and 540 becomes 180 and stays.
    if (wrapped > 180) {
        wrapped -= 360;
    } else if (wrapped < -180) {
        wrapped += 360;
    }
    write(m_rotation, wrapped);
}
void DisplayObject::setSkewX(double degreesValue) {
    markSetByCode(Animated::SkewX);
    write(m_skewX, degreesValue);
}
void DisplayObject::setAlpha(double value) {
    markSetByCode(Animated::Alpha);
    write(m_alpha, std::clamp(value, 0.0, 1.0));
}
void DisplayObject::setVisible(bool value) {
    markSetByCode(Animated::Visible);
    if (m_visible != value) {
        m_visible = value;
        changed();
    }
}

void DisplayObject::animate(Animated property, double value) {
    // The fields are written directly below, not through the setters, which would mark the
    // property as set by code and shut the timeline out after its first write.
    if (isSetByCode(property)) {
        return;
    }
    switch (property) {
        case Animated::X:
            write(m_x, value);
            break;
        case Animated::Y:
            write(m_y, value);
            break;
        case Animated::ScaleX:
            write(m_scaleX, value);
            break;
        case Animated::ScaleY:
            write(m_scaleY, value);
            break;
        case Animated::Rotation:
            write(m_rotation, value);
            break;
        case Animated::SkewX:
            write(m_skewX, value);
            break;
        case Animated::Alpha:
            write(m_alpha, std::clamp(value, 0.0, 1.0));
            break;
        case Animated::Visible:
            // Visibility arrives as a number, and anything but 0 shows the object.
            if (m_visible != (value != 0)) {
                m_visible = value != 0;
                changed();
            }
            break;
        // A tint is more than one number and comes through `animateColorTransform` instead.
        case Animated::Tint:
            break;
    }
}

void DisplayObject::animateColorTransform(const ColorTransform& transform) {
    if (!isSetByCode(Animated::Tint) && !(m_colorTransform == transform)) {
        m_colorTransform = transform;
        changed();
    }
}

Matrix DisplayObject::matrix() const {
    const double r = radians(m_rotation);
    const double cosR = std::cos(r);
    const double sinR = std::sin(r);
    // The skew shifts x in proportion to the scaled y: with 45 degrees and a vertical scale of 2,
    // local (0, 1) lies at (2, 2) before the rotation.
    const double skew = std::tan(radians(m_skewX));
    // Rotation after a horizontal skew after the scale.
    const Matrix scaled{m_scaleX, 0, skew * m_scaleY, m_scaleY, 0, 0};
    const Matrix rotated{cosR, sinR, -sinR, cosR, m_x, m_y};
    return rotated * scaled;
}

void DisplayObject::setMatrix(const Matrix& m) {
    markSetByCode(Animated::X);
    markSetByCode(Animated::Y);
    markSetByCode(Animated::ScaleX);
    markSetByCode(Animated::ScaleY);
    markSetByCode(Animated::Rotation);
    markSetByCode(Animated::SkewX);
    write(m_x, m.tx);
    write(m_y, m.ty);
    // Takes `matrix()` apart again. (a, b) is the rotated x axis: its length is the horizontal
    // scale, its angle the rotation. The horizontal scale is thus never negative, and mirroring
    // ends up in the vertical one: a = -1, d = 1 reads back as scaleX 1, rotation 180, scaleY -1,
    // which builds the same matrix.
    const double scaleX = std::hypot(m.a, m.b);
    const double rotation = scaleX == 0 ? 0 : std::atan2(m.b, m.a);
    const double det = m.determinant();
    // The determinant is the product of both scales whatever the skew. When the x axis has
    // collapsed there is nothing to divide by and no angle to find, so the rotation is 0 and the y
    // axis's length serves.
    const double scaleY = scaleX == 0 ? std::hypot(m.c, m.d) : det / scaleX;
    // What is left of c once the rotation is taken out is the skew times the vertical scale.
    const double unrotatedC = std::cos(rotation) * m.c + std::sin(rotation) * m.d;
    write(m_scaleX, scaleX);
    write(m_scaleY, scaleY);
    write(m_rotation, degrees(rotation));
    write(m_skewX, scaleY == 0 ? 0 : degrees(std::atan(unrotatedC / scaleY)));
}

Matrix DisplayObject::concatenatedMatrix() const {
    // Each ancestor multiplies from the left, so a point goes through its own matrix first and the
    // topmost one last. Off the stage, the result is in the coordinates around its detached tree.
    Matrix result = matrix();
    for (const DisplayObject* above = m_parent; above != nullptr; above = above->m_parent) {
        result = above->matrix() * result;
    }
    return result;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    markSetByCode(Animated::Tint);
    if (!(m_colorTransform == transform)) {
        m_colorTransform = transform;
        changed();
    }
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
    ColorTransform result = m_colorTransform;
    // Alpha is folded into the multiplier at each level, here and for the ancestors, so the result
    // already holds it and must not be faded by alpha again.
    result.alphaMultiplier *= m_alpha;
    for (const DisplayObject* above = m_parent; above != nullptr; above = above->m_parent) {
        ColorTransform own = above->m_colorTransform;
        own.alphaMultiplier *= above->m_alpha;
        result = own * result;
    }
    return result;
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    m_filters = std::move(filters);
    contentChanged();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    // The old mask is let go before the field is overwritten; otherwise it would go on reporting
    // `isMask()` and stay out of hit tests and bounds.
    if (m_mask) {
        m_mask->m_maskOf = nullptr;
    }
    m_mask = std::move(mask);
    if (m_mask) {
        // A mask serves one object at a time. Were the former owner to keep its pointer, its
        // destructor would later clear the link that is set here.
        if (m_mask->m_maskOf != nullptr && m_mask->m_maskOf != this) {
            m_mask->m_maskOf->m_mask.reset();
        }
        m_mask->m_maskOf = this;
    }
    contentChanged();
}

void DisplayObject::setFlatten(bool value) {
    if (m_flatten != value) {
        m_flatten = value;
        contentChanged();
    }
}

void DisplayObject::contentChanged() {
    ++m_contentVersion;
    changed();
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentShared() const {
    if (m_parent == nullptr) {
        return nullptr;
    }
    return std::static_pointer_cast<DisplayObjectContainer>(m_parent->shared_from_this());
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* top = this;
    while (top->m_parent != nullptr) {
        top = top->m_parent;
    }
    return *top;
}

bool DisplayObject::isDormant() const {
    for (const DisplayObject* at = this; at != nullptr; at = at->m_parent) {
        if (at->m_timelineAbsent) {
            return true;
        }
    }
    return false;
}

Stage* DisplayObject::stage() const {
    // Being on the stage is not stored but found by walking up, so moving a whole subtree needs no
    // update in its descendants.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(&root()));
}

Rect DisplayObject::boundsIn(const Matrix& toSpace) const {
    const Rect local = localBounds();
    return toSpace.apply(local);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix toSpace = concatenatedMatrix();
    // Goes up to the root and back down into `space`, which is only meaningful when both have the
    // same root.
    if (space != nullptr) {
        toSpace = space->concatenatedMatrix().inverted() * toSpace;
    }
    return boundsIn(toSpace);
}

double DisplayObject::width() const {
    return boundsIn(matrix()).width;
}
double DisplayObject::height() const {
    return boundsIn(matrix()).height;
}

void DisplayObject::setWidth(double value) {
    // Measured along the object's own axis, before rotation and skew: content 50 wide set to 200
    // gets a scaleX of 4. Content without width keeps its scale, as no factor could stretch it.
    const double natural = localBounds().width;
    if (natural > 0) {
        setScaleX(value / natural);
    }
}

void DisplayObject::setHeight(double value) {
    const double natural = localBounds().height;
    if (natural > 0) {
        setScaleY(value / natural);
    }
}

Point DisplayObject::localToGlobal(Point local) const {
    return concatenatedMatrix().apply(local);
}
Point DisplayObject::globalToLocal(Point global) const {
    return concatenatedMatrix().inverted().apply(global);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    const Point global{stageX, stageY};
    if (!shapeFlag) {
        return getBounds(nullptr).contains(global);
    }
    auto* self = const_cast<DisplayObject*>(this);
    // Ink is ink whether or not touches may reach it.
    const bool touchable = m_touchable;
    // `hitTarget` turns untouchable objects away, so the flag is lifted for the call and put back
    // right after. It hands out a shared pointer, so the object must be owned by one.
    self->m_touchable = true;
    const Point inParent = m_parent != nullptr ? m_parent->globalToLocal(global) : global;
    const bool hit = self->hitTarget(inParent) != nullptr;
    self->m_touchable = touchable;
    return hit;
}

std::shared_ptr<DisplayObject> DisplayObject::hitTarget(Point inParent) {
    if (!m_visible || !m_touchable || isMask()) {
        return nullptr;
    }
    const Point local = matrix().inverted().apply(inParent);
    if (m_mask && !m_mask->hitTestPoint(localToGlobal(local).x, localToGlobal(local).y, true)) {
        return nullptr;
    }
    return hasInkAt(local) ? sharedFromThis() : nullptr;
}

// By default the whole bounding box counts as ink; types with finer shapes override this.
bool DisplayObject::hasInkAt(Point local) const {
    return localBounds().contains(local);
}

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::bubblingPath() {
    // Nearest parent first. The shared pointers keep the ancestors alive while the path is in use,
    // even if a listener detaches the object meanwhile.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    for (DisplayObjectContainer* above = m_parent; above != nullptr; above = above->m_parent) {
        path.push_back(std::static_pointer_cast<EventDispatcher>(above->shared_from_this()));
    }
    return path;
}

} // namespace runtime
