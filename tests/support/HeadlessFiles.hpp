#pragma once

#include <string>
#include <vector>

#include "desktop/ScratchFolder.hpp"
#include "desktop/files/DesktopFiles.hpp"
#include "platform/Files.hpp"

namespace headless {

/// Real asset folders, and documents in a folder of their own that lasts as long as this.
class HeadlessFiles final : public platform::Files {
public:
    struct Offer {
        std::string name;
        std::string content;
    };

    explicit HeadlessFiles(std::vector<std::string> assetFolders);

    std::string readAsset(std::string_view path) const override { return m_files.readAsset(path); }
    std::string locateAsset(std::string_view path) const override { return m_files.locateAsset(path); }
    std::optional<std::string> readDocument(std::string_view path) const override { return m_files.readDocument(path); }
    void writeDocument(std::string_view path, std::string_view content) override {
        m_files.writeDocument(path, content);
    }
    /// Recorded, then written into the documents folder as the desktop does.
    void offerToSave(std::string_view name, std::string_view content) override;

    const std::vector<Offer>& offers() const { return m_offers; }
    /// Where the documents are, to look at them or put some there first.
    std::string documentsFolder() const { return m_scratch / "documents"; }

private:
    desktop::ScratchFolder m_scratch;
    desktop::DesktopFiles m_files;
    std::vector<Offer> m_offers;
};

} // namespace headless
