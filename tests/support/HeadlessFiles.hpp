#pragma once

#include <memory>
#include <mutex>
#include <set>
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

    std::string readAsset(std::string_view path) const override {
        ask(path);
        return m_files.readAsset(path);
    }
    std::string locateAsset(std::string_view path) const override {
        ask(path);
        return m_files.locateAsset(path);
    }
    std::optional<std::string> readDocument(std::string_view path) const override { return m_files.readDocument(path); }
    void writeDocument(std::string_view path, std::string_view content) override {
        m_files.writeDocument(path, content);
    }
    /// Recorded, then written into the documents folder as the desktop does.
    void offerToSave(std::string_view name, std::string_view content) override;

    const std::vector<Offer>& offers() const { return m_offers; }
    /// Every asset path read or located so far, whether it was there or not. To be read while nothing loads.
    const std::set<std::string>& assetsAsked() const { return m_assetsAsked; }
    /// Documents from now on go through these calls, which may fail or stop where a test wants.
    void useFileCalls(std::shared_ptr<desktop::FileCalls> calls);
    /// Where the documents are, to look at them or put some there first.
    std::string documentsFolder() const { return m_scratch / "documents"; }

private:
    // Assets are read on the loading thread too.
    void ask(std::string_view path) const {
        const std::scoped_lock hold(m_askedLock);
        m_assetsAsked.emplace(path);
    }

    std::vector<std::string> m_assetFolders;
    desktop::ScratchFolder m_scratch;
    desktop::DesktopFiles m_files;
    std::vector<Offer> m_offers;
    mutable std::set<std::string> m_assetsAsked;
    mutable std::mutex m_askedLock;
};

} // namespace headless
