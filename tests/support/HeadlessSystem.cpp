/*
 * Keeps each requested address, refused or not, and opens nothing.
 */
#include "support/HeadlessSystem.hpp"

namespace headless {

bool HeadlessSystem::openPage(std::string_view address) {
    m_pages.emplace_back(address);
    return m_pagesOpen;
}

} // namespace headless
