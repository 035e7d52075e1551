#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "runtime/raster/RasterDrawing.hpp"

namespace runtime {

class SvgSheet;

/// Rasterises sheets' drawings on a thread of its own, in the order asked, so that a screen's drawings are ready
/// before its first frame. Each result comes with its ink worked out.
class DrawingWarmer final {
public:
    using Result = std::shared_future<std::shared_ptr<const RasterDrawing>>;

    DrawingWarmer();
    /// Finishes the drawing under way; those not started are dropped, and their results hold a broken promise.
    ~DrawingWarmer();
    DrawingWarmer(const DrawingWarmer&) = delete;
    DrawingWarmer& operator=(const DrawingWarmer&) = delete;

    /// The sheet is kept alive until its drawing is done. A failure is kept in the result.
    Result rasterise(std::shared_ptr<const SvgSheet> sheet, std::string id, double scale,
                     std::optional<std::uint32_t> color);
    /// Anything else that draws from data of its own, which `draw` holds.
    Result rasterise(std::function<RasterDrawing()> draw);

private:
    using Job = std::packaged_task<std::shared_ptr<const RasterDrawing>()>;

    void run(const std::stop_token& stop);

    std::mutex m_lock;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    // Last, so that it stops before what it works on goes.
    std::jthread m_thread;
};

} // namespace runtime
