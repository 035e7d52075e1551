#pragma once

#include <algorithm>
#include <cmath>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

/// An axis-aligned rectangle. An empty one (zero width or height) still has a place, so a union keeps a point.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    Rect united(const Rect& other) const {
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
    Rect intersected(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }
    Rect inflated(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    bool operator==(const Matrix&) const = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

    /// This transform applied after `inner`.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    double determinant() const { return a * d - b * c; }

    /// The identity's inverse when this one cannot be inverted, so that a flattened object hides rather than crashes.
    Matrix inverted() const {
        const double det = determinant();
        if (det == 0 || !std::isfinite(det)) {
            return {1, 0, 0, 1, 0, 0};
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The bounds of a transformed rectangle.
    Rect apply(const Rect& r) const {
        const Point corners[] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                                 apply(Point{r.right(), r.bottom()})};
        double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
        for (const Point& p : corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
        return {left, top, right - left, bottom - top};
    }

    /// Only a translation and a positive uniform or non-uniform scale: such a transform copies pixels straight.
    bool isAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
};

/// Multiplies then offsets each channel: channel' = channel * multiplier + offset, offsets in 0..255.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;

    bool isIdentity() const { return *this == ColorTransform{}; }
    /// Only the alpha multiplier differs from the identity.
    bool isAlphaOnly() const {
        ColorTransform plain = *this;
        plain.alphaMultiplier = 1;
        return plain.isIdentity();
    }

    /// This transform applied after `inner`.
    ColorTransform operator*(const ColorTransform& inner) const {
        return {redMultiplier * inner.redMultiplier,
                greenMultiplier * inner.greenMultiplier,
                blueMultiplier * inner.blueMultiplier,
                alphaMultiplier * inner.alphaMultiplier,
                redOffset + redMultiplier * inner.redOffset,
                greenOffset + greenMultiplier * inner.greenOffset,
                blueOffset + blueMultiplier * inner.blueOffset,
                alphaOffset + alphaMultiplier * inner.alphaOffset};
    }

    /// Mixes `amount` (0 to 1) of an opaque 0xRRGGBB colour in.
    static ColorTransform tint(unsigned rgb, double amount) {
        const double keep = 1 - amount;
        return {keep, keep, keep, 1, amount * ((rgb >> 16) & 0xFF), amount * ((rgb >> 8) & 0xFF), amount * (rgb & 0xFF),
                0};
    }
};

} // namespace runtime
