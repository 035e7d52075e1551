/*
 * Builds the main menu and the agenda in each language and compares their written labels with the
 * dictionary and with the size of their fields. Neither controller is put on a layer, as the texts
 * are read directly from the clips after init.
 */
#include <gtest/gtest.h>

#include "client/menus/CCtrlMenu.hpp"
#include "client/menus/CCtrlMenuDays.hpp"
#include "client/menus/MenusFixture.hpp"
#include "runtime/display/SimpleButton.hpp"
#include "runtime/display/TextField.hpp"

namespace client {
namespace {

/// Every word the menus write, in each language: a dictionary text, not its key, that fits its field.
struct MenuTextsTest : MenusTest, testing::WithParamInterface<std::string> {
    std::string language() const override { return GetParam(); }

    // Equality alone would also pass if the lookup handed back the key itself, so the text is
    // compared with the key as well.
    void expectFits(const runtime::TextField& field, const char* key) {
        SCOPED_TRACE(key);
        EXPECT_EQ(field.text(), plime::CDictionaryManager::getInstance().getContentFromCommonDIco(key));
        EXPECT_NE(field.text(), key) << "the dictionary lacks the key";
        EXPECT_LE(field.textWidth(), field.boxWidth());
        EXPECT_LE(field.textHeight(), field.boxHeight());
    }
    /// The label of a button's up state.
    static const runtime::TextField& label(const runtime::SimpleButton& button) {
        // Expects the button layout of the menu art, with the label holder as second child, and
        // has no check for another shape. The returned reference points into the button's own
        // tree, so it must not be used after the menu is gone.
        const auto state = std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(button.upState());
        return *std::dynamic_pointer_cast<runtime::DisplayObjectContainer>(state->getChildAt(1))
                    ->child<runtime::TextField>("txt");
    }
};

TEST_P(MenuTextsTest, EveryWordComesFromTheDictionaryAndFitsItsField) {
    auto menu = std::make_shared<CCtrlMenu>();
    menu->init();
    expectFits(label(*menu->view()->mc()->child<runtime::SimpleButton>("lecture")), "COMMON_PLAY");
    auto agenda = std::make_shared<CCtrlMenuDays>();
    agenda->init();
    const auto& mc = agenda->view()->mc();
    expectFits(*mc->child<runtime::TextField>("txt_score_text"), "SELECTION_SCREEN_BOX_SCORE");
    expectFits(*mc->child<runtime::DisplayObjectContainer>("text_title")->child<runtime::TextField>("txt"),
               "SELECTION_SCREEN_BOX_TEXT");
    expectFits(
        label(*mc->child<runtime::DisplayObjectContainer>("medal_cont")->child<runtime::SimpleButton>("bt_fb_connect")),
        "PARAMETERS_FACEBOOK_LOGIN");
    // Disposal comes last because the fields checked above belong to the views.
    agenda->dispose();
    menu->dispose();
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuTextsTest, testing::Values("fr", "en"));

} // namespace
} // namespace client
