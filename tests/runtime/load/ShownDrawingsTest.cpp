/*
 * Checks that the drawings of a clip are listed in the order they are met, through nested clips,
 * groups and masks, once for each colour.
 */
#include <gtest/gtest.h>

#include "runtime/library/Libraries.hpp"
#include "runtime/load/ShownDrawings.hpp"

namespace runtime {
namespace {

TEST(ShownDrawings, FindsEveryDrawingOnceInTheColourItIsShownIn) {
    auto library = library::test::library(R"(
        <clip name="plate_of" frames="2" params="food"><child use="@plate" color="#112233"/><child use="@{food}" on="2"/></clip>
        <clip name="meal" frames="3">
          <child use="@apple"/>
          <child use="plate_of" food="water" color="#445566"/>
          <group><child use="@crisps" color="#778899"/><mask><child use="@apple" color="#AABBCC"/></mask></group>
          <child use="plate_of" food="water"/>
          <child use="@apple" on="3"/>
        </clip>)");
    const auto found = shownArt({library.expand("meal")}).drawings;
    // "plate" sets its own 0x112233, so its two uses are one entry. "water" takes the colour of
    // the clip around it: 0x445566 the first time, none the second.
    const std::vector<ShownDrawing> expected = {
        {"art/props.svg", "apple", std::nullopt}, {"art/props.svg", "plate", 0x112233},
        {"art/props.svg", "water", 0x445566},     {"art/props.svg", "crisps", 0x778899},
        {"art/props.svg", "apple", 0xAABBCC},     {"art/props.svg", "water", std::nullopt},
    };
    EXPECT_EQ(found, expected);
}

} // namespace
} // namespace runtime
