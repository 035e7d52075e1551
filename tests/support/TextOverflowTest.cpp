/*
 * Checks the overflow search on four text fields that lie two sprites deep, first with their
 * parent shown and then with it hidden.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.hpp"
#include "runtime/display/TextField.hpp"
#include "support/Stepping.hpp"
#include "support/TextOverflow.hpp"

namespace headless {
namespace {

// Only a field that shows and whose text its box clips is reported, however deep it lies.
TEST(TextOverflowTest, FindsTheShownFieldsWhoseTextPassesTheirBox) {
    Stepping world;
    struct Field {
        const char* name;
        const char* text;
        double width;
        bool shown;
    };
    // Each row but "clipped" fails one condition: "fits" has room for its text, "hidden" is the
    // clipped row made invisible, and "empty" has no text though its box is 1 wide.
    const std::vector<Field> fields{
        {"fits", "Play", 300, true},
        {"clipped", "A sentence far too long for its box", 60, true},
        {"hidden", "A sentence far too long for its box", 60, false},
        {"empty", "", 1, true},
    };
    const auto root = std::make_shared<runtime::Sprite>();
    const auto inner = std::make_shared<runtime::Sprite>();
    root->addChild(inner);
    for (const Field& each : fields) {
        const auto field = std::make_shared<runtime::TextField>();
        field->setName(each.name);
        field->setWidth(each.width);
        field->setHeight(60);
        field->setText(each.text);
        field->setVisible(each.shown);
        inner->addChild(field);
    }
    const auto found = overflowingTexts(*root);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_TRUE(found.front().starts_with("clipped: A sentence far too long for its box (")) << found.front();
    // The measured size of the text lies between the two ends compared and is left out of the
    // check.
    EXPECT_TRUE(found.front().ends_with(" in 60 x 60)")) << found.front();
    // The clipped field stays visible itself, so an empty result shows that a hidden parent is
    // enough.
    inner->setVisible(false);
    EXPECT_EQ(overflowingTexts(*root), std::vector<std::string>{});
}

} // namespace
} // namespace headless
