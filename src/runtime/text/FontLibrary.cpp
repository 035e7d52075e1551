#include "runtime/text/FontLibrary.hpp"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <stdexcept>
#include <string>

#include "runtime/text/FontLibraryState.hpp"
#include "runtime/text/Markup.hpp"

namespace runtime {
namespace {

// Sizes are absolute, but a resolution of 72 keeps points and units the same should any slip in.
constexpr double unitsPerInch = 72;
// Line breaking and fallback fonts follow the context's language, which would otherwise come from the locale.
constexpr const char* layoutLanguage = "en";

/// The file name outranks every other property when Fontconfig matches, so the alias cannot land on another
/// installed copy or weight of the same family.
std::string aliasRule(std::string_view alias, std::string_view family, std::string_view file) {
    return "<?xml version=\"1.0\"?><fontconfig><match target=\"pattern\">"
           "<test name=\"family\"><string>" +
           escapeMarkup(alias) +
           "</string></test>"
           "<edit name=\"family\" mode=\"prepend\" binding=\"strong\"><string>" +
           escapeMarkup(family) +
           "</string></edit>"
           "<edit name=\"file\" mode=\"assign\" binding=\"strong\"><string>" +
           escapeMarkup(file) + "</string></edit></match></fontconfig>";
}

std::string familyOf(const std::string& file) {
    int faces = 0;
    const Handle<FcPattern, FcPatternDestroy> pattern(
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces));
    FcChar8* family = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
        throw std::runtime_error("Not a font file: " + file);
    }
    return reinterpret_cast<const char*>(family);
}

} // namespace

FontLibrary::State::~State() {
    if (fontMap) {
        pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap.get()));
        // The map never lets go of the configuration it was given unless given another.
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap.get()), nullptr);
    }
}

FontLibrary::FontLibrary() : m_state(std::make_shared<State>()) {
    m_state->config.reset(FcInitLoadConfigAndFonts());
    if (!m_state->config) {
        throw std::runtime_error("Fontconfig could not load the system's font configuration");
    }
    m_state->fontMap.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m_state->fontMap.get()), m_state->config.get());
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(m_state->fontMap.get()), unitsPerInch);
}

FontLibrary::~FontLibrary() = default;
FontLibrary::FontLibrary(FontLibrary&&) noexcept = default;
FontLibrary& FontLibrary::operator=(FontLibrary&&) noexcept = default;

void FontLibrary::addFont(const std::filesystem::path& file, std::string_view alias) {
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    const std::string family = familyOf(path);
    FcConfig* config = m_state->config.get();
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()))) {
        throw std::runtime_error("Fontconfig could not add the font " + path);
    }
    if (!alias.empty()) {
        const std::string rule = aliasRule(alias, family, path);
        if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule.c_str()), FcFalse)) {
            throw std::runtime_error("Fontconfig refused the alias " + std::string(alias));
        }
    }
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(m_state->fontMap.get()));
}

PangoContextHandle FontLibrary::State::newContext() const {
    PangoContextHandle context(pango_font_map_create_context(fontMap.get()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_cairo_context_set_resolution(context.get(), unitsPerInch);
    pango_context_set_language(context.get(), pango_language_from_string(layoutLanguage));
    // Positions stay fractional, so the layout made once in design units draws true at every device scale.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

} // namespace runtime
