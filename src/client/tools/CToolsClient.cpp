/*
 * Formats whole numbers for display.
 */
#include "client/tools/CToolsClient.hpp"

namespace client {

std::string CToolsClient::intFormatter(std::int64_t value) {
    constexpr std::size_t GROUP = 3;
    const std::string digits = std::to_string(value);
    const std::size_t first = value < 0 ? 1 : 0;
    std::string text = digits.substr(0, first);
    for (std::size_t at = first; at < digits.size(); ++at) {
        // The first test prevents a leading space: 123456 has six digits left at its first digit,
        // yet gives "123 456".
        if (at > first && (digits.size() - at) % GROUP == 0) {
            text += ' ';
        }
        text += digits[at];
    }
    return text;
}

} // namespace client
