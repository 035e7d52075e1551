#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// Its message names the file and the reason.
class FileError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole files, by relative path. A path that would leave its folder is a FileError, like any other failure.
class Files {
public:
    virtual ~Files() = default;

    virtual std::string readAsset(std::string_view path) const = 0;
    /// Where an asset lies, for the libraries that open files by themselves.
    virtual std::string locateAsset(std::string_view path) const = 0;

    /// Nothing when there is no such file.
    virtual std::optional<std::string> readDocument(std::string_view path) const = 0;
    /// Makes the missing folders. After a failure or a crash the previous content is still whole.
    virtual void writeDocument(std::string_view path, std::string_view content) = 0;
    /// Lets the user keep a text under a proposed file name.
    virtual void offerToSave(std::string_view name, std::string_view content) = 0;
};

} // namespace platform
