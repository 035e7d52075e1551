/*
 * Runs drawing jobs one after another on a single worker thread and hands each caller a shared
 * future for the outcome. A request for a sheet's drawing is wrapped into a plain draw function,
 * which is queued under the lock; the worker takes jobs from the front and runs them with the lock
 * released, so callers can queue more meanwhile.
 */
#include "runtime/raster/DrawingWarmer.hpp"

#include "runtime/raster/SvgSheet.hpp"

namespace runtime {

DrawingWarmer::DrawingWarmer() : m_thread([this](const std::stop_token& stop) { run(stop); }) {}

DrawingWarmer::~DrawingWarmer() {
    m_thread.request_stop();
    m_thread.join();
}

DrawingWarmer::Result DrawingWarmer::rasterise(std::shared_ptr<const SvgSheet> sheet, std::string id, double scale,
                                               std::optional<std::uint32_t> color) {
    return rasterise([sheet = std::move(sheet), id = std::move(id), scale, color]() mutable {
        // Let go of the sheet before the result is ready, so that whoever sees it done may forget the sheet.
        const auto drawing = std::move(sheet);
        return drawing->rasterise(id, scale, color);
    });
}

DrawingWarmer::Result DrawingWarmer::rasterise(std::function<RasterDrawing()> draw) {
    Job job([draw = std::move(draw)] {
        RasterDrawing drawn = draw();
        drawn.ink = InkBands(drawn.image);
        return std::make_shared<const RasterDrawing>(std::move(drawn));
    });
    Result result = job.get_future().share();
    {
        const std::lock_guard lock(m_lock);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return result;
}

void DrawingWarmer::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        Job job;
        {
            std::unique_lock lock(m_lock);
            // False only when a stop is requested while the queue is empty, which ends an idle
            // worker.
            if (!m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); })) {
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // The packaged task stores whatever the drawing throws in its future, so a failure does
        // not end the thread.
        job();
    }
}

} // namespace runtime
