#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plime/Singletons.hpp"
#include "plime/text/objects/CFormattedString.hpp"
#include "plime/text/objects/CTextFormatObject.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"
#include "runtime/events/Object.hpp"

namespace plime {

/// Fonts, sizes and named formats for text fields, and fitting a text's size to its box. The runtime always draws
/// with its own embedded fonts and smooth edges, so the embedding and anti-aliasing flags are only kept.
class CTextFormatManager final : public runtime::Object, public Singleton<CTextFormatManager> {
public:
    static constexpr const char* ANTI_ALIAS_NORMAL = "normal";
    static constexpr const char* ANTI_ALIAS_ADVANCED = "advanced";
    static constexpr double KEEP_SIZE = -1;

    using Label = std::variant<std::string, CFormattedString>;

    /// Throws when a manager already exists.
    CTextFormatManager() { claim("CTextFormatManager"); }

    /// Sets the font (when given) and size (unless -1) on the whole text and on text set later; not selectable.
    static void applyFontToTextField(runtime::TextField& field, const std::optional<std::string>& font,
                                     double size = KEEP_SIZE);

    /// A format without a font gets the default font and its embedding flag.
    void registerFormat(const std::string& name, std::shared_ptr<runtime::TextFormat> format, bool embed = false,
                        std::optional<std::string> antiAlias = std::nullopt);
    /// `align` is "left", "center", "right" or "justify".
    void registerFormatFromScratch(const std::string& name, unsigned colour = 0, double size = 11,
                                   std::string_view align = "left", std::optional<std::string> font = std::nullopt,
                                   bool embed = false, bool bold = false, bool italic = false, bool underline = false,
                                   std::optional<std::string> antiAlias = std::nullopt);
    std::shared_ptr<const CTextFormatObject> getFormat(std::string_view name) const;

    void setDefaultFont(std::string font, bool embed = false);
    const std::string& defaultFont() const { return m_defaultFont; }
    bool defaultFontIsEmbed() const { return m_defaultFontIsEmbed; }
    const std::string& defaultAntiAliasType() const { return m_defaultAntiAliasType; }
    void setDefaultAntiAliasType(std::string type) { m_defaultAntiAliasType = std::move(type); }

    /// A name never registered is ignored.
    void applyFormat(std::string_view name, runtime::TextField& field) const;
    /// Every text field inside, depth first.
    void applyFormatToDisplayObject(std::string_view name, runtime::DisplayObject& object) const;
    void applyFormatToButton(std::string_view name, runtime::SimpleButton& button) const;

    static void disableTextField(runtime::TextField& field);
    /// Steps the size by 1 point towards the box, within [min, max]; returns the size reached.
    static int adjustTextSizeToTextField(runtime::TextField& field, bool center = false, int min = 6, int max = 50);
    static void changeSizeToTextField(runtime::TextField& field, double size);
    /// Sizes the box to the text with a small margin; returns (0, 0, width, height).
    static runtime::Rect adjustTextFieldSizeToText(runtime::TextField& field);
    static void centerTextVertically(runtime::TextField& field, std::optional<runtime::Rect> box = std::nullopt);

    /// On the first text field of each of the down, over and up states.
    void setButtonLabel(runtime::SimpleButton& button, const Label& label, bool adjust = false) const;
    static void applyFontToButton(runtime::SimpleButton& button, const std::optional<std::string>& font,
                                  double size = KEEP_SIZE);

    /// Grouped and with `fractionDigits` decimals in the conventions of "fr" or "en" (others take "en");
    /// "i-default" is the settings' language. Never the machine's locale, so every device shows the same.
    static std::string numberFormatter(double number, std::string_view locale = "i-default", int fractionDigits = 1);
    static std::string intFormatter(long long integer, std::string_view locale = "i-default");

    /// "0" in front up to `width` characters; a minus sign stays behind the zeros.
    static std::string zeroPad(long long integer, int width);
    /// Replaces the character at `index`, counted in characters, when there is one.
    static std::string switchCharacterInString(const std::string& text, const std::string& insert, int index);

private:
    std::map<std::string, std::shared_ptr<CTextFormatObject>, std::less<>> m_formats;
    std::string m_defaultFont = "Arial";
    bool m_defaultFontIsEmbed = false;
    std::string m_defaultAntiAliasType = ANTI_ALIAS_NORMAL;
};

} // namespace plime
