/*
 * Walks a display tree depth first and gathers the text fields whose text their box clips. One
 * vector is handed down the recursion and filled in place, so the findings keep the order of the
 * children.
 */
#include "support/TextOverflow.hpp"

#include <fmt/format.h>

#include "runtime/display/DisplayObjectContainer.hpp"
#include "runtime/display/TextField.hpp"

namespace headless {
namespace {

void collect(const runtime::DisplayObject& object, std::vector<std::string>& found) {
    // Returning here drops the whole subtree: a field below a hidden or fully transparent parent
    // is not reported, whatever its own flags say.
    if (!object.visible() || object.alpha() <= 0) {
        return;
    }
    if (const auto* field = dynamic_cast<const runtime::TextField*>(&object)) {
        if (!field->text().empty() && field->layout().overflows()) {
            found.push_back(fmt::format("{}: {} ({:.0f} x {:.0f} in {:.0f} x {:.0f})", field->name(), field->text(),
                                        field->textWidth(), field->textHeight(), field->boxWidth(),
                                        field->boxHeight()));
        }
        return;
    }
    if (const auto* container = dynamic_cast<const runtime::DisplayObjectContainer*>(&object)) {
        for (int index = 0; index < container->numChildren(); ++index) {
            collect(*container->getChildAt(index), found);
        }
    }
}

} // namespace

std::vector<std::string> overflowingTexts(const runtime::DisplayObject& root) {
    std::vector<std::string> found;
    collect(root, found);
    return found;
}

} // namespace headless
