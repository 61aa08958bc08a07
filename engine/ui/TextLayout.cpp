/*
 * Lays rich-text runs out in three stages. Runs are first cut into measured atoms (words, blanks,
 * gaps, sprites and breaks), then the atoms are dealt onto lines with an x relative to the line's
 * start, and last the lines get their height and alignment and become pieces to draw. Vertical
 * alignment comes at the very end because it needs the total height. Atoms refer to their run by
 * index, so the same run list must serve the whole call.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/EstimatedTextMeasurer.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Widths are sums of floats; this keeps a word that fits exactly from wrapping.
constexpr float FitSlack = 0.01f;

// The smallest unit that is placed on a line. `run` indexes the caller's runs, and `width` and
// `slot` are already in output pixels.
struct Atom {
    enum class Kind { Word, Blank, Gap, Sprite, Break };
    Kind kind = Kind::Word;
    size_t run = 0;
    std::string text;
    float width = 0.0f;
    float slot = 0.0f; ///< the line height it asks for
};

struct Placed {
    Atom atom;
    float x = 0.0f;
};

// A line while it is being filled. `soft` and `startedByBreak` tell the two kinds of new line
// apart: leading blanks are dropped only after a wrap, and an empty last line is kept only after a
// break.
struct LineBuild {
    std::vector<Placed> items;
    float defaultHeight = 0.0f; ///< used when the line has nothing on it
    bool soft = false;          ///< begun by wrapping
    bool startedByBreak = false;
    float x = 0.0f; ///< where the next item goes

    // Gaps and sprites count as content; blanks alone do not, so an indent by itself never pushes
    // a word to the next line.
    [[nodiscard]] bool HasContent() const {
        return std::any_of(items.begin(), items.end(),
                           [](const Placed& p) { return p.atom.kind != Atom::Kind::Blank; });
    }
};

// The font size in output pixels, or 0 when the product is negative, NaN or infinite.
float Size(const TextRun& run, float scale) {
    float size = run.style.fontSize * scale;
    return std::isfinite(size) && size > 0.0f ? size : 0.0f;
}

/// Words and the blanks between them; a wide character is a word of its own, so CJK text can wrap
/// anywhere.
void Split(const TextRun& run, size_t index, float size, ITextMeasurer& measurer, std::vector<Atom>& out) {
    const std::string& text = run.text;
    const float slot = measurer.LineHeight(size, run.style.bold);
    size_t start = 0;
    bool blank = false;
    // Emits the bytes from `start` up to `end` as one atom and moves `start` on. An empty stretch
    // emits nothing, which lets the loop flush twice around a wide character.
    auto flush = [&](size_t end) {
        if (end > start) {
            Atom atom;
            atom.kind = blank ? Atom::Kind::Blank : Atom::Kind::Word;
            atom.run = index;
            atom.text = text.substr(start, end - start);
            atom.width = measurer.LineWidth(atom.text, size, run.style.bold);
            atom.slot = slot;
            out.push_back(std::move(atom));
        }
        start = end;
    };
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        uint32_t cp = Utf8::Next(text, i);
        bool isBlank = cp == ' ' || cp == '\t';
        bool wide = EstimatedTextMeasurer::IsWide(cp);
        // Closes the current stretch where blank and non-blank meet, and before a wide character.
        // "ab cd" gives "ab", " ", "cd".
        if (isBlank != blank || wide) {
            flush(at);
            blank = isBlank;
        }
        // `i` already points past the wide character, so this second flush makes it an atom by
        // itself.
        if (wide) {
            flush(i);
        }
    }
    flush(text.size());
}

// Flattens the runs into atoms in reading order, applying the scale here so that later steps work
// in output pixels only.
std::vector<Atom> Atoms(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                        ITextMeasurer& measurer) {
    std::vector<Atom> atoms;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        const float size = Size(run, settings.scale);
        switch (run.kind) {
        case TextRun::Kind::Text:
            Split(run, r, size, measurer, atoms);
            break;
        case TextRun::Kind::Sprite: {
            // The callback is optional and its answer is not relied on: a missing, non-finite or
            // non-positive aspect becomes a square.
            float aspect = settings.spriteAspect ? settings.spriteAspect(run) : 1.0f;
            if (!std::isfinite(aspect) || aspect <= 0.0f) {
                aspect = 1.0f;
            }
            atoms.push_back(
                {Atom::Kind::Sprite, r, run.text, size * aspect, measurer.LineHeight(size, run.style.bold)});
            break;
        }
        case TextRun::Kind::Space: {
            // A negative or non-finite gap becomes 0, so x never moves backwards. Its slot of 0
            // means it adds nothing to the line's height.
            float space = run.space * settings.scale;
            atoms.push_back(
                {Atom::Kind::Gap, r, {}, std::isfinite(space) ? std::max(space, 0.0f) : 0.0f, 0.0f});
            break;
        }
        case TextRun::Kind::LineBreak:
            atoms.push_back({Atom::Kind::Break, r, {}, 0.0f, measurer.LineHeight(size, run.style.bold)});
            break;
        }
    }
    return atoms;
}

/// The longest start of `word` (at least one character) no wider than `room`.
size_t FittingPrefix(const std::string& word, float room, float size, bool bold, ITextMeasurer& measurer) {
    size_t best = 0;
    for (size_t i = 0; i < word.size();) {
        (void)Utf8::Next(word, i);
        if (best != 0 &&
            measurer.LineWidth(std::string_view(word).substr(0, i), size, bold) > room + FitSlack) {
            break;
        }
        best = i;
    }
    return best;
}

} // namespace

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const TextLayoutSettings& settings,
                                    ITextMeasurer& measurer) {
    // A width of 0 or less means there is no box to wrap in, so only explicit breaks start lines.
    const bool wraps = settings.wrap && settings.width > 0.0f;
    std::vector<LineBuild> lines(1);
    auto newLine = [&](bool soft) {
        lines.emplace_back();
        lines.back().soft = soft;
    };
    // Puts the atom at the end of the current line and advances that line's x. It makes no fit
    // test; the loop below does that first.
    auto place = [&](Atom atom) {
        LineBuild& line = lines.back();
        float x = line.x;
        line.x += atom.width;
        line.items.push_back({std::move(atom), x});
    };

    for (Atom& atom : Atoms(runs, settings, measurer)) {
        switch (atom.kind) {
        case Atom::Kind::Break: {
            // Both lines around a break remember its height, so an empty line is as tall as the
            // break's own font asks. "a" followed by a break gives two lines.
            lines.back().defaultHeight = std::max(lines.back().defaultHeight, atom.slot);
            newLine(false);
            lines.back().startedByBreak = true;
            lines.back().defaultHeight = atom.slot;
            continue;
        }
        case Atom::Kind::Blank:
            // Blanks never cause a wrap: they may run past the edge, and are skipped at the start
            // of a wrapped line. After an explicit break they stay as an indent.
            if (!(lines.back().soft && lines.back().items.empty())) {
                place(std::move(atom));
            }
            continue;
        default:
            break;
        }
        // With a width of 100, a 30 wide word at x = 80 would end at 110 and moves down. On a line
        // without content it stays, since a new line would gain nothing but the indent.
        if (wraps && lines.back().HasContent() && lines.back().x + atom.width > settings.width + FitSlack) {
            newLine(true);
        }
        // A word wider than what is left of an otherwise empty line is cut between characters.
        const TextRun& run = runs[atom.run];
        const float size = Size(run, settings.scale);
        // With 10 pixel characters and a width of 20, "abcde" becomes "ab", "cd" and "e". The
        // remainder is measured again after each cut, and the last part is placed after the loop.
        while (wraps && atom.kind == Atom::Kind::Word &&
               lines.back().x + atom.width > settings.width + FitSlack) {
            size_t cut =
                FittingPrefix(atom.text, settings.width - lines.back().x, size, run.style.bold, measurer);
            // Nothing is left to split, for instance when one character is wider than the box; it
            // is placed as it is and overflows.
            if (cut >= atom.text.size()) {
                break;
            }
            Atom head = atom;
            head.text = atom.text.substr(0, cut);
            head.width = measurer.LineWidth(head.text, size, run.style.bold);
            atom.text.erase(0, cut);
            atom.width = measurer.LineWidth(atom.text, size, run.style.bold);
            place(std::move(head));
            newLine(true);
        }
        place(std::move(atom));
    }
    // Without runs the first line was never used, so the result has no lines and a size of 0.
    if (lines.back().items.empty() && !lines.back().startedByBreak) {
        lines.pop_back();
    }

    TextLayoutResult result;
    float top = 0.0f;
    for (size_t l = 0; l < lines.size(); ++l) {
        const LineBuild& build = lines[l];
        TextLine line;
        line.top = top;
        size_t contentEnd = 0; // one past the last item that is not a blank
        for (size_t i = 0; i < build.items.size(); ++i) {
            const Placed& p = build.items[i];
            // Blanks count towards the height, even trailing ones that are left out of the width.
            line.height = std::max(line.height, p.atom.slot);
            if (p.atom.kind != Atom::Kind::Blank) {
                contentEnd = i + 1;
                line.width = p.x + p.atom.width;
            }
        }
        if (build.items.empty()) {
            line.height = build.defaultHeight;
        }
        // A 60 wide line centred in a box of 100 starts at 20. A line wider than the box gets a
        // negative start unless it is aligned left.
        if (settings.width > 0.0f) {
            line.x = (settings.width - line.width) * HorizontalFraction(settings.alignment);
        }

        const int lineIndex = static_cast<int>(l);
        for (size_t i = 0; i < contentEnd; ++i) {
            const Placed& p = build.items[i];
            const TextRun& run = runs[p.atom.run];
            const float size = Size(run, settings.scale);
            if (p.atom.kind == Atom::Kind::Sprite) {
                TextPiece piece;
                piece.kind = TextPiece::Kind::Sprite;
                piece.text = run.text;
                piece.spriteIndex = run.spriteIndex;
                piece.style = run.style;
                piece.style.fontSize = size;
                piece.x = line.x + p.x;
                piece.width = p.atom.width;
                piece.height = size;
                // Sits the sprite's slot on the line's bottom, then centres the sprite in it. With
                // a line of 40, a slot of 30 and a size of 20, it starts 10 + 5 = 15 below the
                // line's top.
                piece.top = top + line.height - p.atom.slot + (p.atom.slot - size) * 0.5f;
                piece.line = lineIndex;
                result.pieces.push_back(std::move(piece));
                continue;
            }
            if (p.atom.kind != Atom::Kind::Word && p.atom.kind != Atom::Kind::Blank) {
                continue;
            }
            // Words and blanks of one run that follow each other on a line are drawn as one piece.
            TextPiece* last = result.pieces.empty() ? nullptr : &result.pieces.back();
            bool joins = i > 0 && last != nullptr && last->kind == TextPiece::Kind::Text &&
                         last->line == lineIndex && build.items[i - 1].atom.run == p.atom.run &&
                         (build.items[i - 1].atom.kind == Atom::Kind::Word ||
                          build.items[i - 1].atom.kind == Atom::Kind::Blank);
            if (joins) {
                last->text += p.atom.text;
                // Measured from the piece's own start to this atom's end, so it matches the
                // positions used for wrapping.
                last->width = line.x + p.x + p.atom.width - last->x;
                continue;
            }
            TextPiece piece;
            piece.text = p.atom.text;
            piece.style = run.style;
            piece.style.fontSize = size;
            piece.x = line.x + p.x;
            piece.width = p.atom.width;
            piece.height = p.atom.slot;
            piece.top = top + line.height - p.atom.slot;
            piece.line = lineIndex;
            result.pieces.push_back(std::move(piece));
        }
        top += line.height;
        result.size.x = std::max(result.size.x, line.width);
        result.lines.push_back(line);
    }
    result.size.y = top;

    // Leading blanks make pieces of their own only when nothing follows them; those draw nothing.
    std::erase_if(result.pieces, [](const TextPiece& p) {
        return p.kind == TextPiece::Kind::Text && p.text.find_first_not_of(" \t") == std::string::npos;
    });

    // Lines and pieces must shift together. Text 60 high in the middle of a box of 100 moves down
    // 20; at 140 high it moves up 20 and spills over both edges.
    if (settings.height > 0.0f) {
        float shift = (settings.height - result.size.y) * VerticalFractionFromTop(settings.alignment);
        for (TextLine& line : result.lines) {
            line.top += shift;
        }
        for (TextPiece& piece : result.pieces) {
            piece.top += shift;
        }
    }
    return result;
}

} // namespace Engine
