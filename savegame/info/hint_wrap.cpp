#include "savegame/info/hint_wrap.h"

#include "savegame/info/utf8.h"

namespace z2 {
namespace {

constexpr std::string_view LineBreak = "\r\n";

bool IsBreakCharacter(char c) { return c == ' ' || c == '-' || c == '\t'; }
bool IsQuote(char c) { return c == '\'' || c == '"'; }
bool LineBreakAt(std::string_view text, std::size_t i) { return text.substr(i, LineBreak.size()) == LineBreak; }

// Where the next line starts after a wrap behind position `from`.
std::size_t SkipBreaks(std::string_view text, std::size_t from) {
    while (from < text.size()) {
        if (IsBreakCharacter(text[from])) {
            ++from;
        } else if (LineBreakAt(text, from)) {
            from += LineBreak.size();
        } else {
            break;
        }
    }
    return from;
}

struct Line {
    std::size_t end;   // the line is text[start, end)
    std::size_t next;  // where the next line starts
    bool wrapped;      // ended by the wrap, so a line break joins it to the next
};

// Scans one line from `start`; `quote` is the open quote character, 0 for none.
Line NextLine(std::string_view text, std::size_t start, std::size_t columns, char& quote) {
    std::size_t column = 0;
    std::size_t lastBreak = start;  // a break at the line's start cannot end it
    for (std::size_t i = start; i < text.size(); ++i) {
        if (LineBreakAt(text, i)) return {i + LineBreak.size(), i + LineBreak.size(), false};
        const char c = text[i];
        if (!StartsCharacter(c)) continue;
        ++column;
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (IsQuote(c)) {
            quote = c;
        } else if (IsBreakCharacter(c)) {
            lastBreak = i;
        }
        if (column > columns && lastBreak > start) {
            // Scanning goes on behind the break, which lies outside quotes.
            quote = 0;
            return {lastBreak + 1, SkipBreaks(text, lastBreak + 1), true};
        }
    }
    return {text.size(), text.size(), false};
}

}  // namespace

std::string WrapHint(std::string_view text, std::size_t columns) {
    std::string out;
    char quote = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const Line line = NextLine(text, start, columns, quote);
        out += text.substr(start, line.end - start);
        if (line.wrapped && line.next < text.size()) out += LineBreak;
        start = line.next;
    }
    return out;
}

}  // namespace z2
