/*
 * Keeps a server time in whole seconds moving by adding the milliseconds the runtime clock has
 * counted since it was set, and formats second counts for display.
 */
#include "plime/tools/CTimeManager.hpp"

#include <fmt/format.h>

#include "plime/tools/Convert.hpp"
#include "runtime/Runtime.hpp"

namespace plime {

namespace {
double millisecondsSinceStart() {
    return runtime::Runtime::exists() ? runtime::Runtime::current().now() : 0;
}
} // namespace

void CTimeManager::setServerTime(std::int64_t seconds) {
    m_ServerTime = seconds;
    m_SyncTime = millisecondsSinceStart();
}

std::int32_t CTimeManager::getTime() const {
    // Set to 1000 at 5000 ms, it gives 1002 at 7500 ms: 1000 + 2.5, truncated.
    return toInt32(static_cast<double>(m_ServerTime) + (millisecondsSinceStart() - m_SyncTime) / 1000);
}

std::string CTimeManager::formatTime(double seconds) {
    const std::int32_t t = toInt32(seconds);
    const std::int32_t s = t % 60;
    const std::int32_t m = ((t - s) / 60) % 60;
    // 3725 gives s = 5, m = 62 % 60 = 2 and h = 3600 / 3600 = 1.
    const std::int32_t h = (t - 60 * m - s) / 3600;
    const std::string hours = h != 0 ? fmt::format("{:02}:", h) : std::string();
    return fmt::format("{}{:02}:{:02}", hours, m, s);
}

} // namespace plime
