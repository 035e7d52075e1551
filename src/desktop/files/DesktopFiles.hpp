#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "desktop/files/FileCalls.hpp"
#include "platform/Files.hpp"

namespace desktop {

/// Assets and documents as ordinary files. A path that is absolute or climbs out of its folder is refused; the
/// symbolic links that the folder's owner put there are followed.
class DesktopFiles final : public platform::Files {
public:
    /// A larger file is refused rather than read into memory.
    static constexpr std::size_t MAX_FILE_SIZE = std::size_t{64} << 20;

    /// An asset comes from the first folder that has it. The documents folder is made by the first write.
    DesktopFiles(std::vector<std::string> assetFolders, std::string documentsFolder,
                 std::shared_ptr<FileCalls> calls = std::make_shared<FileCalls>());

    std::string readAsset(std::string_view path) const override;
    /// An absolute path. Throws when no folder has the file.
    std::string locateAsset(std::string_view path) const override;

    std::optional<std::string> readDocument(std::string_view path) const override;
    /// Writes a draft beside the file, syncs it and renames it over the file, then syncs the folder: a crash, a full
    /// disk or a read-only folder leaves the previous content whole, and a failure removes the draft. Drafts that a
    /// crash left are removed by the next write of the same file.
    void writeDocument(std::string_view path, std::string_view content) override;
    /// There is no dialog: the file goes into the documents folder.
    void offerToSave(std::string_view name, std::string_view content) override;

private:
    std::vector<std::string> m_assetFolders;
    std::string m_documentsFolder;
    std::shared_ptr<FileCalls> m_calls;
};

} // namespace desktop
