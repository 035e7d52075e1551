#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plime {

/// Where a pack of loads stands: every load id added to it, those not answered yet and those that failed.
class CPackStatusObject final {
public:
    explicit CPackStatusObject(std::string packID) : m_packID(std::move(packID)) {}

    const std::string& packID() const { return m_packID; }
    std::size_t filesAllCount() const { return filesAll.size(); }
    std::size_t filesLeftCount() const { return filesLeft.size(); }
    std::size_t filesFailedCount() const { return filesFailed.size(); }

    void empty() {
        filesAll.clear();
        filesLeft.clear();
        filesFailed.clear();
    }

    std::vector<std::string> filesAll;
    std::vector<std::string> filesLeft;
    std::vector<std::string> filesFailed;

private:
    std::string m_packID;
};

} // namespace plime
