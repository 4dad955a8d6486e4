#include "platform/render/text/TextLayout.h"

#include <charconv>
#include <optional>
#include <span>

#include "platform/core/Utf8.h"
#include "platform/render/text/Font.h"
#include "platform/render/text/GlyphAtlas.h"

namespace {
constexpr float kTabWidth = 1.2f;
// Kept around the ink and its outline for a soft edge, in ems. The rest of a glyph's cell is never drawn.
constexpr float kSoftEdge = 0.06f;
constexpr std::string_view kColorOpen = "<color=#";
constexpr std::string_view kColorClose = "</color>";
constexpr std::size_t kHexDigits = 6;

// Reads the characters of a text and obeys its markup. A tag that is not well formed is text like any other.
class MarkupReader {
public:
    MarkupReader(std::string_view source, bool obeysMarkup, Color plainColor)
        : text(source), markup(obeysMarkup), plain(plainColor), color(plainColor) {}

    bool AtEnd() {
        while (markup && (TakeOpeningTag() || TakeClosingTag())) {
        }
        return offset == text.size();
    }
    char32_t Next() { return Utf8::Next(text, offset); }
    std::size_t Offset() const { return offset; }
    Color CurrentColor() const { return color; }

private:
    bool TakeOpeningTag() {
        const std::string_view tag = text.substr(offset, kColorOpen.size() + kHexDigits + 1);
        if (!tag.starts_with(kColorOpen) || tag.find('>') != kColorOpen.size() + kHexDigits) return false;
        std::uint32_t rgb = 0;
        if (std::from_chars(&tag[kColorOpen.size()], &tag.back(), rgb, 16).ptr != &tag.back()) return false;
        color = Color::Hex(rgb, plain.a);
        offset += tag.size();
        return true;
    }

    bool TakeClosingTag() {
        if (!text.substr(offset).starts_with(kColorClose)) return false;
        color = plain;
        offset += kColorClose.size();
        return true;
    }

    std::string_view text;
    bool markup;
    Color plain, color;
    std::size_t offset = 0;
};

// Sets a text: first its characters along lines, in ems, then the lines in their box. The text's end counts as a last
// line break, so that every line has a character for the caret to stand before.
class Typesetter {
public:
    struct Character {
        char32_t code;
        std::size_t offset;
        // Null for a break or a tab.
        const Font::Glyph* glyph;
        Color color;
        // From the start of its line.
        float x = 0;
    };

    // One serves for all texts, so that its lists stop growing.
    static const Typesetter& Set(std::string_view text, const TextStyle& style, Rect box, Color color) {
        static Typesetter typesetter;
        typesetter.Read(MarkupReader(text, style.markup, color));
        const bool wraps = style.fit == TextStyle::Fit::Wrap && style.size > 0;
        typesetter.BreakLines(wraps ? box.Size().x / style.size : INFINITY);
        typesetter.PlaceLines(style, box);
        return typesetter;
    }

    // Calls `visit(character, pen)`, with the pen on the baseline.
    template <class Visit>
    void ForEachCharacter(Visit visit) const {
        for (const Line& line : lines) {
            for (const Character& character : line.characters) visit(character, line.start + Vec2(character.x * em, 0));
        }
    }

    // After shrinking.
    float Em() const { return em; }

private:
    struct Line {
        std::span<Character> characters;
        // Without the blanks at its end.
        float width = 0;
        Vec2 start;
    };

    void Read(MarkupReader reader) {
        characters.clear();
        while (!reader.AtEnd()) {
            const std::size_t offset = reader.Offset();
            const char32_t code = reader.Next();
            const Font::Glyph* glyph = code < ' ' ? nullptr : &font.GlyphOf(code);
            characters.push_back({code, offset, glyph, reader.CurrentColor()});
        }
        characters.push_back({'\n', reader.Offset(), nullptr, kClear});
    }

    void BreakLines(float maxWidth) {
        lines.clear();
        for (std::span<Character> rest = characters; !rest.empty();) {
            lines.push_back(TakeLine(rest, maxWidth));
            rest = rest.subspan(lines.back().characters.size());
        }
    }

    // A line too wide breaks after its last blank, or inside a word that fills it alone.
    Line TakeLine(std::span<Character> rest, float maxWidth) const {
        std::optional<Line> toLastBlank;
        float pen = 0, width = 0;
        for (std::size_t i = 0;; ++i) {
            Character& character = rest[i];
            if (i > 0 && character.glyph && rest[i - 1].glyph) {
                pen += font.Kerning(*rest[i - 1].glyph, *character.glyph);
            }
            character.x = pen;
            if (character.code == '\n') return {rest.first(i + 1), width};

            if (character.code == '\t') pen = (std::floor(pen / kTabWidth + 0.01f) + 1) * kTabWidth;
            if (character.glyph) pen += character.glyph->advance;
            if (character.code <= ' ') {
                if (width > 0) toLastBlank = Line{rest.first(i + 1), width};
            } else if (pen > maxWidth && width > 0) {
                return toLastBlank.value_or(Line{rest.first(i), width});
            } else {
                width = pen;
            }
        }
    }

    void PlaceLines(const TextStyle& style, Rect box) {
        em = style.size;
        const float widest = std::ranges::max(lines, {}, &Line::width).width + 2 * style.outline;
        if (style.fit == TextStyle::Fit::Shrink && box.Size().x > 0 && widest * em > box.Size().x) {
            em = box.Size().x / widest;
        }

        const float lineHeight = TextStyle::kLineHeight * em;
        const bool atTop = style.verticalAlign == TextStyle::VerticalAlign::Top;
        const float top = atTop ? box.max.y : box.Centre().y + float(lines.size()) * lineHeight / 2;
        const float shareBefore = float(style.align) / float(TextStyle::Align::Right);
        const float margin = style.outline * em;
        float baseline = top - (lineHeight + font.CapitalHeight() * em) / 2;
        for (Line& line : lines) {
            const float spare = box.Size().x - 2 * margin - line.width * em;
            line.start = {box.min.x + margin + spare * shareBefore, baseline};
            baseline -= lineHeight;
        }
    }

    Font& font = Font::Get();
    std::vector<Character> characters;
    std::vector<Line> lines;
    float em = 0;
};
}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, Rect box, std::vector<GlyphQuad>& glyphs, Color color) {
    if (text.empty()) return;
    const Typesetter& typesetter = Typesetter::Set(text, style, box, color);
    const float em = typesetter.Em();
    const float unused = std::max(0.0f, GlyphAtlas::kReach - style.outline - kSoftEdge);
    typesetter.ForEachCharacter([&](const Typesetter::Character& character, Vec2 pen) {
        const Font::Glyph* glyph = character.glyph;
        if (!glyph || glyph->area.Size().x == 0) return;
        const Vec2 unusedUv = glyph->uv.Size() / glyph->area.Size() * unused;
        glyphs.push_back({.area = {pen + (glyph->area.min + unused) * em, pen + (glyph->area.max - unused) * em},
                          .uv = {glyph->uv.min + unusedUv, glyph->uv.max - unusedUv},
                          .color = character.color});
    });
}

std::vector<CaretStop> CaretStops(std::string_view text, const TextStyle& style, Rect box) {
    const Typesetter& typesetter = Typesetter::Set(text, style, box, kWhite);
    const Vec2 toMiddle{0, Font::Get().CapitalHeight() * typesetter.Em() / 2};
    std::vector<CaretStop> stops;
    typesetter.ForEachCharacter([&](const Typesetter::Character& character, Vec2 pen) {
        stops.push_back({character.offset, pen + toMiddle});
    });
    return stops;
}
