#include <string>
#include <tuple>
#include <vector>

#include "RuntimeFixture.hpp"
#include "plime/text/CTextFormatManager.hpp"
#include "runtime/display/Sprite.hpp"

namespace plime {
namespace {

struct TextFormatManagerTest : RuntimeTest {
    CTextFormatManager& formats = CTextFormatManager::getInstance();

    static std::shared_ptr<runtime::TextField> field(double width, double height, double size, std::string text) {
        auto made = std::make_shared<runtime::TextField>();
        made->setWidth(width);
        made->setHeight(height);
        made->setStyle(runtime::TextStyle{.size = size, .wrap = true});
        made->setText(std::move(text));
        return made;
    }
};

TEST_F(TextFormatManagerTest, AFontAndSizeStayForTextSetLater) {
    auto text = field(400, 100, 33, "Bonjour");
    text->setStyle(runtime::TextStyle{.font = "Other", .size = 33});
    CTextFormatManager::applyFontToTextField(*text, std::nullopt);
    EXPECT_EQ(text->style().font, "Other");
    EXPECT_EQ(text->style().size, 33);
    EXPECT_FALSE(text->selectable());

    CTextFormatManager::applyFontToTextField(*text, "Souses", 48);
    text->setText("Un autre texte");
    EXPECT_EQ(text->style().font, "Souses");
    EXPECT_EQ(text->style().size, 48);
}

TEST_F(TextFormatManagerTest, TheSizeFitsTheBoxWithinItsBounds) {
    auto oneLine = field(1200, 120, 20, "Touche");
    const int grown = CTextFormatManager::adjustTextSizeToTextField(*oneLine, true, 50, 90);
    EXPECT_GT(grown, 50);
    EXPECT_LE(grown, 90);
    EXPECT_LE(oneLine->textHeight(), oneLine->boxHeight() + grown) << "at most one step taller than the box";
    EXPECT_GE(oneLine->y(), 0);

    auto longLine = field(300, 400, 90, "Anticonstitutionnellement");
    longLine->setWordWrap(false);
    const int shrunk = CTextFormatManager::adjustTextSizeToTextField(*longLine, false, 50, 90);
    EXPECT_EQ(shrunk, 50) << "never below min, even when the text still overflows";

    auto already = field(300, 400, 30, "");
    EXPECT_EQ(CTextFormatManager::adjustTextSizeToTextField(*already), 30) << "nothing to fit";
}

TEST_F(TextFormatManagerTest, NamedFormatsTakeTheDefaultsAndReachNestedFields) {
    formats.registerFormatFromScratch("plain", 0xFF0000, 22);
    const auto plain = formats.getFormat("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->format->font, "Arial");
    EXPECT_FALSE(plain->embedFonts);
    formats.registerFormat("embedded", std::make_shared<runtime::TextFormat>(), true);
    EXPECT_FALSE(formats.getFormat("embedded")->embedFonts) << "without a font, the default font's flag wins";

    auto outer = std::make_shared<runtime::Sprite>();
    auto inner = std::make_shared<runtime::Sprite>();
    auto deep = field(100, 50, 40, "a");
    inner->addChild(deep);
    outer->addChild(inner);
    formats.applyFormatToDisplayObject("plain", *outer);
    EXPECT_EQ(deep->style().size, 22);
    EXPECT_EQ(deep->textColor(), 0xFF0000u);
    formats.applyFormatToDisplayObject("unknown", *outer);
    EXPECT_EQ(deep->style().size, 22);
}

TEST_F(TextFormatManagerTest, ItalicAndUnderlineReachTheInk) {
    formats.registerFormatFromScratch("plain", 0x000000, 40, "left", std::string("Souses"));
    formats.registerFormatFromScratch("marked", 0x000000, 40, "left", std::string("Souses"), false, false, true, true);
    auto plain = field(400, 80, 40, "Touche");
    auto marked = field(400, 80, 40, "Touche");
    formats.applyFormat("plain", *plain);
    formats.applyFormat("marked", *marked);
    EXPECT_TRUE(marked->style().italic && marked->style().underline);
    const auto inkBottom = [](const runtime::TextField& text) {
        const auto rendered = text.layout().render(1);
        return rendered.origin.y + rendered.image.height();
    };
    EXPECT_GT(inkBottom(*marked), inkBottom(*plain)) << "the underline lies below the letters";
}

TEST_F(TextFormatManagerTest, NumbersAndCharactersAreWrittenAlikeOnEveryMachine) {
    EXPECT_EQ(CTextFormatManager::zeroPad(7, 3), "007");
    EXPECT_EQ(CTextFormatManager::zeroPad(1234, 3), "1234");
    EXPECT_EQ(CTextFormatManager::zeroPad(-5, 3), "0-5");
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("abc", "XY", 1), "aXYc");
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("été", "e", 2), "éte");
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("abc", "X", 3), "abc");
    EXPECT_EQ(CTextFormatManager::switchCharacterInString("abc", "X", -1), "abc");

    const std::vector<std::tuple<double, std::string, int, std::string>> numbers{
        {1234567.26, "en", 1, "1,234,567.3"},
        {1234567.26, "fr", 2, "1\u202F234\u202F567,26"},
        {-999, "en", 0, "-999"},
        {-0.01, "en", 1, "0.0"},
        {12, "fr", 1, "12,0"},
    };
    for (const auto& [number, locale, digits, expected] : numbers) {
        EXPECT_EQ(CTextFormatManager::numberFormatter(number, locale, digits), expected) << number << locale;
    }
    EXPECT_EQ(CTextFormatManager::intFormatter(-1234567, "en"), "-1,234,567");
    EXPECT_EQ(CTextFormatManager::intFormatter(100, "fr"), "100");
}

} // namespace
} // namespace plime
