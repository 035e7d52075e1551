/*
 * Turns one load into a `Decoded` result. `decode` wraps `read` so that failures become text;
 * `read` hands libraries to `library` and otherwise takes the bytes, downloaded or from the
 * assets, and decodes them only for pictures. A library is parsed through an `AssetSource`, and
 * its drawings are then measured and their sheets collected.
 */
#include "runtime/load/LoadDecoder.hpp"

#include <algorithm>

#include "platform/Files.hpp"
#include "runtime/library/LibrarySource.hpp"
#include "runtime/raster/Picture.hpp"

namespace runtime {

namespace {

/// Reads a library's files from the assets, except the main one when it was downloaded.
class AssetSource final : public library::LibrarySource {
public:
    AssetSource(const platform::Files& files, SheetCache& sheets, std::string mainPath,
                std::shared_ptr<const std::string> mainBytes)
        : m_files(files), m_sheets(sheets), m_mainPath(std::move(mainPath)), m_mainBytes(std::move(mainBytes)) {}

    std::string read(std::string_view path) override {
        // The downloaded bytes stand in only for the exact main path; any other path is read from
        // the assets.
        if (m_mainBytes && path == m_mainPath) {
            return *m_mainBytes;
        }
        return m_files.readAsset(path);
    }
    bool hasDrawing(std::string_view sheet, std::string_view id) override {
        return m_sheets.sheet(sheet)->hasDrawing(id);
    }

private:
    const platform::Files& m_files;
    SheetCache& m_sheets;
    std::string m_mainPath;
    std::shared_ptr<const std::string> m_mainBytes;
};

} // namespace

Decoded LoadDecoder::decode(LoadKind kind, const std::string& path,
                            std::shared_ptr<const std::string> downloaded) const {
    // A failure gives a fresh result with only the error set, so nothing half-decoded gets out.
    // Exceptions not derived from `std::exception` pass through.
    try {
        return read(kind, path, std::move(downloaded));
    } catch (const std::exception& error) {
        Decoded failed;
        failed.error = error.what();
        return failed;
    }
}

Decoded LoadDecoder::read(LoadKind kind, const std::string& path, std::shared_ptr<const std::string> downloaded) const {
    if (kind == LoadKind::Library) {
        return library(path, std::move(downloaded));
    }
    auto bytes = downloaded ? std::move(downloaded) : std::make_shared<const std::string>(m_files.readAsset(path));
    Decoded decoded;
    if (kind == LoadKind::Picture) {
        decoded.picture = decodePicture(*bytes, path);
    } else {
        // Text and binary loads are treated alike: the bytes are handed on as they are.
        decoded.bytes = std::move(bytes);
    }
    return decoded;
}

Decoded LoadDecoder::library(const std::string& path, std::shared_ptr<const std::string> downloaded) const {
    // The source keeps references to the files and the sheet cache, so both must outlive it.
    auto source = std::make_shared<AssetSource>(m_files, m_sheets, path, std::move(downloaded));
    Decoded decoded;
    decoded.library = std::make_shared<LoadedLibrary>(path, library::ClipLibrary(path, source), m_sheets);
    for (const ShownDrawing& shown : decoded.library->drawings()) {
        auto sheet = m_sheets.sheet(shown.sheet);
        // Warming sizes each drawing by its ink on the main thread: measured here, it is only looked up there.
        sheet->bounds(shown.id);
        // Compared by pointer, so a sheet behind many drawings is held once. The linear search
        // keeps the sheets in order of first use.
        if (std::find(decoded.sheets.begin(), decoded.sheets.end(), sheet) == decoded.sheets.end()) {
            decoded.sheets.push_back(std::move(sheet));
        }
    }
    return decoded;
}

} // namespace runtime
