/*
 * Checks how text becomes glyph quads, caret stops and texels in the atlas. The tests lay text out
 * in one box of 400 by 200 and read back the quads or the caret stops, from which widths and line
 * breaks are derived.
 */
#include "platform/render/CanvasList.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"
#include "support/GameTest.h"

namespace {

constexpr Rect kBox{{0, 0}, {400, 200}};
constexpr TextStyle kPlain{.size = 100, .align = TextStyle::Align::Left, .fit = TextStyle::Fit::Overflow};

class Text : public WorldTest {
protected:
    static std::vector<GlyphQuad> Set(std::string_view text, const TextStyle& style = kPlain, Color color = kWhite) {
        std::vector<GlyphQuad> glyphs;
        LayOutText(text, style, kBox, glyphs, color);
        return glyphs;
    }

    // This holds because the style aligns left and the box starts at x 0: the last stop, after the
    // final character, then sits at the width.
    static float WidthOf(std::string_view text) { return CaretStops(text, kPlain, kBox).back().position.x; }

    // The text with a "|" at each change of line.
    static std::string Lines(std::string_view text, const TextStyle& style) {
        std::string lines;
        const std::vector<CaretStop> stops = CaretStops(text, style, kBox);
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            lines += text[stops[i].offset];
            // y grows upwards, so a lower next stop means a new line. The character before the
            // break, such as a blank or a newline, stays on the old line.
            if (stops[i + 1].position.y < stops[i].position.y) lines += '|';
        }
        return lines;
    }
};

TEST_F(Text, DrawsGlyphsAsDistancesThatArePositiveOnlyInTheInk) {
    const Rect uv = Set("O").at(0).uv;
    const GlyphAtlas& atlas = GlyphAtlas::Current();
    const auto at = [&](float x, float y) {
        const Vec2 texel = (uv.min + uv.Size() * Vec2(x, y)) * float(atlas.size);
        return int(atlas.texels[int(texel.y) * atlas.size + int(texel.x)]);
    };
    EXPECT_GT(at(0.17f, 0.5f), 160) << "the left stroke";
    EXPECT_GT(at(0.5f, 0.85f), 160) << "the top stroke";
    EXPECT_LT(at(0.5f, 0.5f), 64) << "the hole";
    EXPECT_LT(at(0, 0), 16) << "the corner";

    const std::uint32_t version = atlas.version;
    Set("OO");
    EXPECT_EQ(atlas.version, version) << "a glyph is drawn once";
}

TEST_F(Text, KernsPairs) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 3);
    EXPECT_NEAR(WidthOf("HH"), 2 * WidthOf("H"), 0.5f);
}

TEST_F(Text, CentresCapitalsAndShrinksOnlyWhatIsTooWide) {
    const TextStyle centred{.size = 100};
    const Rect one = Set("H", centred).at(0).area;
    EXPECT_NEAR(one.Centre().x, 200, 2);
    EXPECT_NEAR(one.Centre().y, 100, 2);
    EXPECT_EQ(Set("HH", centred).at(0).area.Size(), one.Size());

    // Twelve capitals are wider than 400, so they shrink until they fill the box from edge to
    // edge.
    const std::vector<CaretStop> stops = CaretStops("HHHHHHHHHHHH", centred, kBox);
    EXPECT_NEAR(stops.front().position.x, 0, 0.01f);
    EXPECT_NEAR(stops.back().position.x, 400, 0.01f);
}

TEST_F(Text, WrapsAtBlanksAndInsideAWordThatFillsItsLine) {
    TextStyle style = kPlain;
    style.fit = TextStyle::Fit::Wrap;
    EXPECT_EQ(Lines("HH HH HHH H\nH", style), "HH HH |HHH H\n|H");
    EXPECT_EQ(Lines("HHHHHHHH", style), "HHHHHH|HH");
    // At this size not even one glyph fits, yet each line still takes one, so the layout moves on.
    style.size = 1000;
    EXPECT_EQ(Lines("HHH", style), "H|H|H");
}

TEST_F(Text, ObeysWellFormedColourTagsOnly) {
    const Color plain{0, 0, 1, 0.5f};
    const std::vector<GlyphQuad> glyphs = Set("a<color=#FAD008>b</color>c", kPlain, plain);
    ASSERT_EQ(glyphs.size(), 3);
    EXPECT_EQ(glyphs[0].color, plain);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0xFAD008, 0.5f));
    EXPECT_EQ(glyphs[2].color, plain);

    // Five digits, a letter that is no hex digit and tags without their closing bracket are drawn
    // as they stand, one glyph per character.
    for (const std::string_view text : {"<color=#FAD00>", "<color=#FAD00G>", "<color=#FAD008", "</color"}) {
        EXPECT_EQ(Set(text).size(), text.size()) << text;
    }
    EXPECT_EQ(Set("</color>", {.markup = false}).size(), 8);
}

TEST_F(Text, TakesEachStrayByteForOneCharacter) {
    const struct {
        std::string_view text;
        std::size_t characters;
    } cases[] = {{"\xC3\xA9\xE2\x82\xAC", 2},
                 {"\xF0\x9F\x8E\xAE", 1},
                 {"a\xE2\x82", 3},
                 {"\x80\xFF", 2},
                 {"\xC3z", 2},
                 {"\xC0\x8A", 2},
                 {"\xF7\xBF\xBF\xBF", 4}};
    // There is one more stop than there are characters, for the end of the text. A cut-off,
    // overlong or out-of-range sequence counts byte by byte: "a" with two bytes of a three-byte
    // character makes 3.
    for (const auto& [text, characters] : cases) EXPECT_EQ(CaretStops(text, kPlain, kBox).size(), characters + 1);
}

TEST_F(Text, PutsAllOutlinesUnderAllGlyphsAndFadesThemTogether) {
    CanvasList list;
    list.AddText("ab", {.outline = 0.1f}, kBox, {}, kWhite.WithAlpha(0.5f));
    ASSERT_EQ(list.quads.size(), 4);
    // Quads 0 and 1 are outlines, 2 and 3 glyphs; the outline takes its alpha from the text.
    EXPECT_EQ(list.quads[1].color, kBlack.WithAlpha(0.5f));
    EXPECT_EQ(list.quads[1].amount, 0.1f);
    EXPECT_EQ(list.quads[2].amount, 0);
}

}  // namespace
