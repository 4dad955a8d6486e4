/*
 * Checks that numbers become text and text becomes numbers by decimal rules and with the separator
 * of the device. Parsing yields an empty optional, not a partial value, for text it cannot read to
 * the end.
 */
#include <limits>

#include "platform/core/NumberText.h"
#include "support/GameTest.h"

namespace {

using NumberTexts = WorldTest;

TEST_F(NumberTexts, RoundHalvesAwayFromZeroOnTheDecimalDigits) {
    // 1.005 is stored slightly below its written value, so rounding the binary number would give
    // 1.00; rounding the digits gives 1.01. A result of zero carries no minus sign.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{2.5, 0, "3"},        {-2.5, 0, "-3"},         {0.5, 0, "1"},      {-0.4, 0, "0"},
                 {0, 2, "0.00"},       {1.005, 2, "1.01"},      {0.005, 2, "0.01"}, {0.0004, 2, "0.00"},
                 {12.345, 2, "12.35"}, {999.999, 2, "1000.00"}, {1.095, 2, "1.10"}, {1e18, 0, "1000000000000000000"}};
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(NumberText::Fixed(value, decimals).View(), text) << value;
    }
    // 309 digits, the separator and 2 decimals make 312.
    EXPECT_EQ(NumberText::Fixed(std::numeric_limits<double>::max(), 2).View().size(), 312u);
    EXPECT_EQ(NumberText::UpTo(1.1, 2).View(), "1.1");
    EXPECT_EQ(NumberText::UpTo(1.999, 2).View(), "2");
    EXPECT_EQ(NumberText::Percent(0.255).View(), "26 %");
}

TEST_F(NumberTexts, TheGeneralFormatDropsNoiseAndTurnsScientificAtTheExtremes) {
    const std::pair<double, const char*> cases[] = {{11.000000000000002, "11"}, {19.5, "19.5"},  {0, "0"},
                                                    {0.0001, "0.0001"},         {1e-5, "1E-05"}, {-1.5e15, "-1.5E+15"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(NumberText::General(value).View(), text);
    // 0.1f widened to a double is 0.10000000149011612, so the tail of a float has to go as well.
    EXPECT_EQ(NumberText::General(0.1f).View(), "0.1");
}

TEST_F(NumberTexts, FollowTheCultureOfTheDevice) {
    PatchData("host/device.json", R"({"decimalSeparator": ","})");
    LaunchScene();
    EXPECT_EQ(NumberText::Fixed(1.5, 2).View(), "1,50");
    EXPECT_EQ(NumberText::ParseDouble("1.5"), std::nullopt);
    EXPECT_EQ(NumberText::ParseEitherSeparator("1.5"), 1.5);
    // ParseDouble refuses the point here, so Exact has to write the comma too, with enough digits
    // to bring back 0.1 + 0.2 unchanged.
    for (const double value : {0.1 + 0.2, 1234.5, 1e300, -4e-9}) {
        EXPECT_EQ(NumberText::ParseDouble(NumberText::Exact(value)), value);
    }
}

TEST_F(NumberTexts, OnlyWholeFiniteNumbersParse) {
    for (const char* text : {"", " ", "abc", "1x", "inf", "nan", "1e999", "+-1", "1,2,3", "1.2,3"}) {
        EXPECT_EQ(NumberText::ParseEitherSeparator(text), std::nullopt) << text;
    }
    EXPECT_EQ(NumberText::ParseInt(" +12 "), 12);
    // One more than the largest int is refused, not wrapped.
    EXPECT_EQ(NumberText::ParseInt("2147483648"), std::nullopt);
    EXPECT_EQ(NumberText::ParseInt("1.0"), std::nullopt);
}

}  // namespace
