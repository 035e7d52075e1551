#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace runtime {

/// The fonts that text is laid out with: the system's, plus files the game brings, under a font configuration of
/// its own. Nothing is global, so the game can be started again in the same process with other fonts. Layouts keep
/// what they need alive, so they may outlive the library.
class FontLibrary final {
public:
    /// Throws std::runtime_error if the system's font configuration cannot be read.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(FontLibrary&&) noexcept;
    FontLibrary& operator=(FontLibrary&&) noexcept;

    /// Adds the font in `file` for this library only. With an alias, that family name means this very file
    /// whatever fonts the machine has, even ones of the same family. Throws std::runtime_error if the file holds
    /// no font.
    void addFont(const std::filesystem::path& file, std::string_view alias = {});

    struct State;
    /// For the layout code, which keeps it while it needs it.
    std::shared_ptr<const State> state() const { return m_state; }

private:
    std::shared_ptr<State> m_state;
};

} // namespace runtime
