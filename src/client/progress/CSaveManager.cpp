#include "client/progress/CSaveManager.hpp"

#include "plime/tools/Convert.hpp"

namespace client {

std::int32_t CSaveManager::getScoreAllDay() const {
    double total = 0;
    if (m_saveDays) {
        for (const auto& [id, day] : *m_saveDays) {
            total += day.point;
        }
    }
    return plime::toInt32(total);
}

} // namespace client
