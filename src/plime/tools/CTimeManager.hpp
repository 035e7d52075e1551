#pragma once

#include <cstdint>
#include <string>

#include "plime/Singletons.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// A server clock, set once from a launch parameter and running on the application's own.
class CTimeManager final : public runtime::Object, public Singleton<CTimeManager> {
public:
    void setServerTime(std::int64_t seconds);
    /// Whole seconds; counts from the start of the application until it is set.
    std::int32_t getTime() const;
    /// "00:59", "01:02:05", "100:00:00".
    static std::string formatTime(double seconds);

    std::int64_t m_ServerTime = 0;
    double m_SyncTime = 0;
};

} // namespace plime
