#include "client/menus/CMenuText.hpp"

#include "client/config/Constants.hpp"
#include "plime/text/CDictionaryManager.hpp"
#include "plime/text/CTextFormatManager.hpp"

namespace client {

void CMenuText::write(runtime::TextField& field, const std::string& text, double size) {
    plime::CTextFormatManager::applyFontToTextField(field, Constants::FONT_1, size);
    field.setText(text);
    // Starting at `size` with `size` as the ceiling, the fit can only shrink the text.
    plime::CTextFormatManager::adjustTextSizeToTextField(field, false, MIN_SIZE, static_cast<int>(size));
}

void CMenuText::writeKey(runtime::TextField& field, const std::string& key, double size) {
    write(field, plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key), size);
}

} // namespace client
