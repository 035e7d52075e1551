/*
 * Keeps named text formats, applies them to fields, containers and buttons, fits text to its box
 * or the box to its text, and writes numbers by locale. Formats enter through registerFormat,
 * which fills a missing font or anti-alias type from the defaults held at that moment, so a later
 * setDefaultFont does not reach formats already registered. The apply methods look a format up by
 * name and change nothing when it is unknown. Button methods go through the down, over and up
 * states, since each state has its own display object. The number methods share one grouping
 * routine, which takes bare digits, so they add the sign last.
 */
#include "plime/text/CTextFormatManager.hpp"

#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "plime/PlimSettings.hpp"
#include "plime/alias/Factory.hpp"
#include "runtime/text/Utf8.hpp"

namespace plime {

namespace {

/// The box keeps this much room beside a text fitted by its width.
constexpr double WIDTH_MARGIN = 5;
constexpr double FIT_WIDTH_MARGIN = 10;
constexpr double FIT_HEIGHT_MARGIN = 5;
/// A text's line box sits this far below the field's top.
constexpr double CENTER_LIFT = 5;

// Holds views, so conventionsOf may fill it only with literals and not with parts of its local
// string.
struct NumberConventions {
    std::string_view group;
    std::string_view decimal;
};

// "i-default" stands for the settings' language, or "en" without settings. A prefix test follows,
// so "fr" and "fr-CA" are treated alike; every other language gets a comma between groups and a
// decimal point.
NumberConventions conventionsOf(std::string_view locale) {
    std::string language(locale);
    if (language == "i-default") {
        const auto settings = Factory::getSingleton<PlimSettings>("Settings");
        language = settings ? settings->LANG : "en";
    }
    if (language.starts_with("fr")) {
        // A narrow no-break space between groups and a decimal comma, as French typesetting has it.
        return {"\u202F", ","};
    }
    return {",", "."};
}

// Works from the right, so positions still to come stay valid whatever the separator's length in
// bytes: "1234567" gets one at 4, then at 1, and becomes "1,234,567". The index is signed because
// it drops below 0 for short numbers. A sign in `digits` would be counted as a digit.
std::string grouped(std::string digits, std::string_view separator) {
    for (auto at = static_cast<long>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), separator);
    }
    return digits;
}

// The match is exact; any other word, not just "left", aligns left.
runtime::TextAlign alignOf(std::string_view align) {
    if (align == "center") {
        return runtime::TextAlign::Center;
    }
    if (align == "right") {
        return runtime::TextAlign::Right;
    }
    if (align == "justify") {
        return runtime::TextAlign::Justify;
    }
    return runtime::TextAlign::Left;
}

// Looks at direct children only. A null state, or one that is not a container, gives null, so
// callers need not test the state first.
std::shared_ptr<runtime::TextField> firstTextField(const std::shared_ptr<runtime::DisplayObject>& state) {
    if (auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state)) {
        for (const auto& child : container->children()) {
            if (auto field = std::dynamic_pointer_cast<runtime::TextField>(child)) {
                return field;
            }
        }
    }
    return nullptr;
}

template <class Visit>
void forEachButtonField(runtime::SimpleButton& button, const Visit& visit) {
    for (const auto* state : {&button.downState(), &button.overState(), &button.upState()}) {
        if (auto field = firstTextField(*state)) {
            visit(*field);
        }
    }
}

} // namespace

void CTextFormatManager::applyFontToTextField(runtime::TextField& field, const std::optional<std::string>& font,
                                              double size) {
    field.setSelectable(false);
    // Starts from the field's present format, so whatever the caller does not name stays as it
    // was.
    runtime::TextFormat format = field.textFormat();
    if (font) {
        format.font = *font;
    }
    if (size != KEEP_SIZE) {
        format.size = size;
    }
    field.setTextFormat(format);
}

void CTextFormatManager::registerFormat(const std::string& name, std::shared_ptr<runtime::TextFormat> format,
                                        bool embed, std::optional<std::string> antiAlias) {
    // A missing font brings the default font's embed flag with it, as the caller's flag could not
    // refer to that font. The format must not be null, and it is shared, not copied: the caller's
    // object receives the font too, and its later changes show in the registered format.
    if (!format->font) {
        format->font = m_defaultFont;
        embed = m_defaultFontIsEmbed;
    }
    // Registering a name again replaces its entry; a pointer obtained earlier from getFormat keeps
    // the old one.
    m_formats.insert_or_assign(name, std::make_shared<CTextFormatObject>(CTextFormatObject{
                                         name, std::move(format), embed, antiAlias.value_or(m_defaultAntiAliasType)}));
}

void CTextFormatManager::registerFormatFromScratch(const std::string& name, unsigned colour, double size,
                                                   std::string_view align, std::optional<std::string> font, bool embed,
                                                   bool bold, bool italic, bool underline,
                                                   std::optional<std::string> antiAlias) {
    auto format = std::make_shared<runtime::TextFormat>();
    format->color = colour;
    format->size = size;
    format->align = alignOf(align);
    // May be empty; registerFormat then puts in the default font and ignores `embed`.
    format->font = std::move(font);
    format->bold = bold;
    format->italic = italic;
    format->underline = underline;
    registerFormat(name, std::move(format), embed, std::move(antiAlias));
}

std::shared_ptr<const CTextFormatObject> CTextFormatManager::getFormat(std::string_view name) const {
    const auto found = m_formats.find(name);
    return found == m_formats.end() ? nullptr : found->second;
}

void CTextFormatManager::setDefaultFont(std::string font, bool embed) {
    m_defaultFont = std::move(font);
    m_defaultFontIsEmbed = embed;
}

void CTextFormatManager::applyFormat(std::string_view name, runtime::TextField& field) const {
    if (const auto format = getFormat(name)) {
        field.setTextFormat(*format->format);
    }
}

// Descends through nested containers to every text field below; other kinds of object are passed
// over.
void CTextFormatManager::applyFormatToDisplayObject(std::string_view name, runtime::DisplayObject& object) const {
    if (auto* field = dynamic_cast<runtime::TextField*>(&object)) {
        applyFormat(name, *field);
    } else if (auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            applyFormatToDisplayObject(name, *child);
        }
    }
}

// Unlike setButtonLabel and applyFontToButton, which change the first direct text field of a
// state, this reaches all fields of each state.
void CTextFormatManager::applyFormatToButton(std::string_view name, runtime::SimpleButton& button) const {
    for (const auto* state : {&button.downState(), &button.overState(), &button.upState()}) {
        if (*state) {
            applyFormatToDisplayObject(name, **state);
        }
    }
}

void CTextFormatManager::disableTextField(runtime::TextField& field) {
    field.setTouchable(false);
    field.setSelectable(false);
    field.setType(runtime::TextField::Type::Dynamic);
}

void CTextFormatManager::changeSizeToTextField(runtime::TextField& field, double size) {
    runtime::TextFormat format;
    format.size = size;
    field.setTextFormat(format);
}

namespace {

/// The first of the steps 1 to `last` at which `reached` holds, or `last` (none below 1). Where `reached` holds from
/// some step on, as for a text's height, which grows with its size, halving finds it: stepping one size at a time
/// laid the text out again at every size, 40 ms for the credits' 26 fields. A wrapped line's width goes up and down
/// with the size, so it is stepped.
int stepsUntil(int last, bool monotonic, const std::function<bool(int)>& reached) {
    if (last <= 0) {
        return 0;
    }
    if (!monotonic) {
        int step = 1;
        // `last` is returned without being tried, here and in the halving below, so the caller
        // must still set the size it stands for.
        while (step < last && !reached(step)) {
            ++step;
        }
        return step;
    }
    // `below` is a step where `reached` failed, or 0; `at` is one where it held, or the untried
    // `last`. With last 10 and the first hit at 4, the steps tried are 5, 2, 3 and 4. The step
    // tried last need not be the answer.
    int below = 0;
    int at = last;
    while (at - below > 1) {
        const int middle = below + (at - below) / 2;
        (reached(middle) ? at : below) = middle;
    }
    return at;
}

} // namespace

// Compares proportions to find which side limits the text, then walks the size in whole steps
// until that side fits. A box of 200 by 50 (4) with a text of 120 by 40 (3) is limited by height;
// with a text of 300 by 20 (15), by width. Returns the final size without its fraction.
int CTextFormatManager::adjustTextSizeToTextField(runtime::TextField& field, bool center, int min, int max) {
    const double start = field.style().size;
    double size = start;
    const double boxWidth = field.boxWidth();
    const double boxHeight = field.boxHeight();
    // Each size tried lays the text out again; the one it has is not.
    const auto sizeTo = [&field](double to) {
        if (field.style().size != to) {
            changeSizeToTextField(field, to);
        }
    };
    // Towards `by` (-1 or +1) until `reached`, or no further than `bound`.
    const auto walk = [&](int by, double bound, bool monotonic, const auto& reached) {
        // From size 20 down to a bound of 8 this is (8 - 20) * -1 = 12 steps. A start already past
        // the bound gives a negative count, which stepsUntil turns into 0, so the size stays.
        const int last = static_cast<int>(std::ceil((bound - start) * by));
        size = start + by * stepsUntil(last, monotonic, [&](int k) {
                           sizeTo(start + by * k);
                           return reached();
                       });
        // Needed because the search may have left the field at another size than the one it chose.
        sizeTo(size);
    };
    // Without text or height there are no proportions to compare, and the divisions below would be
    // by zero.
    if (!field.text().empty() && field.textHeight() > 0 && boxHeight > 0) {
        if (boxWidth / boxHeight >= field.textWidth() / field.textHeight()) {
            if (field.textHeight() > boxHeight) {
                walk(-1, min, true, [&] { return field.textHeight() <= boxHeight; });
            } else if (field.textHeight() < boxHeight) {
                walk(+1, max, true, [&] { return field.textHeight() >= boxHeight; });
            }
        } else {
            // Once the number of lines changes, the text's width measures a different wrapping, so
            // both walks below stop there.
            const int lines = field.numLines();
            const bool oneWidth = !field.wordWrap();
            if (field.textWidth() > boxWidth) {
                walk(-1, min, oneWidth,
                     [&] { return boxWidth >= field.textWidth() + WIDTH_MARGIN || field.numLines() != lines; });
            } else if (field.textWidth() < boxWidth) {
                if (boxWidth > field.textWidth() + WIDTH_MARGIN) {
                    walk(+1, max, oneWidth,
                         [&] { return boxWidth <= field.textWidth() + WIDTH_MARGIN || field.numLines() != lines; });
                }
                // Growing stops at the first size that is too wide or wraps further, so one step
                // back is taken. In a box 200 wide, a text of 190 at size 18 goes on and 196 at
                // size 19 stops (196 + 5 > 200), which leaves 18. A text that began within the
                // margin has not grown and shrinks by one as well.
                if (field.numLines() > lines || boxWidth < field.textWidth() + WIDTH_MARGIN) {
                    size -= 1;
                    sizeTo(size);
                }
            }
        }
    }
    if (center && boxHeight > field.textHeight()) {
        field.setY(field.y() + (boxHeight - field.textHeight()) / 2);
    }
    return static_cast<int>(size);
}

runtime::Rect CTextFormatManager::adjustTextFieldSizeToText(runtime::TextField& field) {
    // Both sizes are measured before either is set, because a new width may wrap the text anew and
    // change its height. A text of 93.4 by 17 gives a box of 104 by 22.
    const double width = std::ceil(field.textWidth() + FIT_WIDTH_MARGIN);
    const double height = std::ceil(field.textHeight() + FIT_HEIGHT_MARGIN);
    field.setWidth(width);
    field.setHeight(height);
    return {0, 0, width, height};
}

// Only the height of `box` counts, not its position. A height of 60 with a text of 20 moves the
// field down by 20 - 5 = 15. The shift is added to the present y, so a second call moves the field
// again.
void CTextFormatManager::centerTextVertically(runtime::TextField& field, std::optional<runtime::Rect> box) {
    const runtime::Rect area = box.value_or(runtime::Rect{0, 0, field.boxWidth(), field.boxHeight()});
    field.setY(field.y() + (area.height - field.textHeight()) / 2 - CENTER_LIFT);
}

// Fitting comes last because it measures the text in its final format. It is done for each state's
// field separately, so the states may end at different sizes. A plain string changes the text
// alone, and `adjust` has no effect on it.
void CTextFormatManager::setButtonLabel(runtime::SimpleButton& button, const Label& label, bool adjust) const {
    forEachButtonField(button, [&](runtime::TextField& field) {
        if (const auto* formatted = std::get_if<CFormattedString>(&label)) {
            field.setHtmlText(formatted->value);
            applyFormat(formatted->textFormatID, field);
            if (adjust) {
                adjustTextSizeToTextField(field);
            }
        } else {
            field.setHtmlText(std::get<std::string>(label));
        }
    });
}

void CTextFormatManager::applyFontToButton(runtime::SimpleButton& button, const std::optional<std::string>& font,
                                           double size) {
    forEachButtonField(button, [&](runtime::TextField& field) { applyFontToTextField(field, font, size); });
}

std::string CTextFormatManager::numberFormatter(double number, std::string_view locale, int fractionDigits) {
    const auto conventions = conventionsOf(locale);
    if (!std::isfinite(number)) {
        return std::isnan(number) ? "NaN" : (number > 0 ? "∞" : "-∞");
    }
    const int digits = std::max(0, fractionDigits);
    // The absolute value is formatted so that grouping sees digits only. -1234.5 with two digits
    // becomes "1234.50", then "1,234.50", and gets its minus at the end.
    std::string text = fmt::format("{:.{}f}", std::fabs(number), digits);
    const auto point = text.find('.');
    std::string whole = grouped(text.substr(0, point), conventions.group);
    if (point != std::string::npos) {
        whole += std::string(conventions.decimal) + text.substr(point + 1);
    }
    // The sign depends on the rounded text, so no negative zero is shown: with two digits, -0.004
    // gives "0.00" but -0.006 gives "-0.01".
    const bool negative = std::signbit(number) && text.find_first_not_of("0.") != std::string::npos;
    return negative ? "-" + whole : whole;
}

std::string CTextFormatManager::intFormatter(long long integer, std::string_view locale) {
    // Negated as unsigned because the smallest long long has no positive counterpart in its own
    // type.
    const std::string digits = std::to_string(integer < 0 ? -static_cast<unsigned long long>(integer)
                                                          : static_cast<unsigned long long>(integer));
    const std::string text = grouped(digits, conventionsOf(locale).group);
    return integer < 0 ? "-" + text : text;
}

std::string CTextFormatManager::zeroPad(long long integer, int width) {
    std::string text = std::to_string(integer);
    // Compared as int so that a negative width means no padding instead of a huge unsigned one. 7
    // at width 3 gives "007"; a longer number is never cut.
    if (static_cast<int>(text.size()) < width) {
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    }
    return text;
}

// Puts `insert`, of any length, in place of the character at `index`, counted in characters and
// not bytes. In "aéb" index 1 covers bytes 1 to 3, so inserting "x" gives "axb" and no character
// is split. An index outside the text returns it unchanged.
std::string CTextFormatManager::switchCharacterInString(const std::string& text, const std::string& insert, int index) {
    if (index < 0 || index >= runtime::charCount(text)) {
        return text;
    }
    const std::size_t from = runtime::byteOfChar(text, index);
    const std::size_t to = runtime::byteOfChar(text, index + 1);
    return text.substr(0, from) + insert + text.substr(to);
}

} // namespace plime
