/*
 * Writes one label into the three visible states of a button, reaching the text field through each
 * state's label holder.
 */
#include "client/tools/CButtonLabel.hpp"

#include "client/config/Constants.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

// Child indexes count from 0, so 1 is the second child.
constexpr int LABEL_CHILD = 1;

void writeState(const std::shared_ptr<runtime::DisplayObject>& state, const std::string& text, double size) {
    const auto container = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state);
    const auto holder =
        container ? std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(container->getChildAt(LABEL_CHILD))
                  : nullptr;
    // A null state, or a state or child that is not a container, ends up here as well.
    if (!holder) {
        throw std::runtime_error("a button state has no label holder as its second child");
    }
    const auto field = holder->child<runtime::TextField>("txt");
    plime::CTextFormatManager::applyFontToTextField(*field, Constants::FONT_1, size);
    field->setText(text);
}

} // namespace

// States are written in turn, so a throw at the over state leaves the up state already changed.
void CButtonLabel::write(runtime::SimpleButton& button, const std::string& text, double size) {
    for (const auto& state : {button.upState(), button.overState(), button.downState()}) {
        writeState(state, text, size);
    }
}

} // namespace client
