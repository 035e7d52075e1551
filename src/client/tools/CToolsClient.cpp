#include "client/tools/CToolsClient.hpp"

#include <cstdlib>

namespace client {

std::string CToolsClient::intFormatter(long long integer) {
    const bool negative = integer < 0;
    // Through unsigned, so that the most negative value has a magnitude too.
    unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(integer) : static_cast<unsigned long long>(integer);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0) {
            grouped += ' ';
        }
        grouped += digits[at];
    }
    return negative ? "-" + grouped : grouped;
}

} // namespace client
