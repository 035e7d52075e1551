#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plime/display/fx/CTweenerAnimatorKey.hpp"
#include "plime/display/fx/CTweenerBaseObject.hpp"
#include "runtime/display/DisplayObject.hpp"
#include "runtime/geom/Geometry.hpp"

namespace plime {

/// Key frames per property, counted in frames from `process`, as on a timeline. Besides the display object's
/// properties it knows "Zoom" (both scales) and "centerZoom" (both scales about the centre given at construction).
class CTweenerAnimator final {
public:
    /// A row of addKeys: frame, value, and optionally a callback and an easing.
    struct Row {
        std::int32_t frame = 0;
        double value = 0;
        std::function<void()> callback;
        runtime::Easing equation = runtime::easing::linear;
    };

    static constexpr std::int32_t FPS = 30;
    static void setFctError(CTweenerBaseObject::ErrorHandler handler);

    explicit CTweenerAnimator(std::shared_ptr<runtime::DisplayObject> object, std::int32_t width = -1,
                              std::int32_t height = -1, std::optional<runtime::Point> center = std::nullopt)
        : m_object(std::move(object)), m_width(width), m_height(height), m_center(center) {}

    void addKey(CTweenerAnimatorKey key);
    void addKeys(const std::string& param, const std::vector<Row>& rows);

    /// Expands "Zoom" and "centerZoom" into the properties they move.
    void preprocess();
    /// Schedules every key; one frame after the last key, removes the object's tweens and calls `callback`. A key
    /// of a property that the object lacks does nothing, yet counts for the last frame.
    void process(std::function<void()> callback = {});

private:
    void schedule(std::vector<CTweenerAnimatorKey> keys);
    bool centred() const { return m_width >= 0 && m_height >= 0 && m_center.has_value(); }

    static inline CTweenerBaseObject::ErrorHandler s_fctError;

    std::shared_ptr<runtime::DisplayObject> m_object;
    std::map<std::string, std::vector<CTweenerAnimatorKey>> m_keyFrames;
    std::int32_t m_width;
    std::int32_t m_height;
    std::optional<runtime::Point> m_center;
};

} // namespace plime
