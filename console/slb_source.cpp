// Parsing a screen source: directives, the text picture (UTF-8 turned into code page 437), the
// colour picture and its legend, with every fault reported at its file and line.
#include "console/slb_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>

#include "console/host/cp437.h"

namespace zem::slb {
namespace {

// A line whose very first character is this mark is a picture row, and the rest of the line is its
// content. A mark after leading spaces is read as an unknown directive. The mark also cannot be
// used as a colour letter.
constexpr char kRowMark = '|';
// Cells that no text row reaches keep this byte, and every cell under a blank run must still hold
// it when checkBlanks runs.
constexpr std::uint8_t kBlank = ' ';

// Pairs a colour phrase word with its 4-bit colour number: 0 to 7 are the dark colours and 8 to 15
// the light ones.
struct NamedColour {
    std::string_view name;
    int value;
};
// Both spellings of grey map to the same number. Two-word names match because parseColour rejoins
// the words with single spaces, so "light   grey" in a source still finds "light grey".
constexpr std::array<NamedColour, 18> kColours{{
    {"black", 0},
    {"blue", 1},
    {"green", 2},
    {"cyan", 3},
    {"red", 4},
    {"magenta", 5},
    {"brown", 6},
    {"light grey", 7},
    {"light gray", 7},
    {"dark grey", 8},
    {"dark gray", 8},
    {"light blue", 9},
    {"light green", 10},
    {"light cyan", 11},
    {"light red", 12},
    {"light magenta", 13},
    {"yellow", 14},
    {"white", 15},
}};

// Splits on any run of whitespace, so directives accept any spacing. An empty or all-blank line
// gives an empty vector.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole text must be consumed, so "12a" gives nothing, as does a value too large for int. Base
// 16 needs a 0x or 0X prefix and at least one digit after it. For example, "0x1F" gives 31, "1F"
// in base 16 gives nothing, and "12" gives 12.
std::optional<int> number(const std::string& text, int base = 10) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        first += 2;
    } else if (base == 16) {
        return std::nullopt;
    }
    const auto [end, ec] = std::from_chars(first, last, value, base);
    if (ec != std::errc{} || end != last) return std::nullopt;
    return value;
}

// The code points of a UTF-8 text; nothing for a malformed sequence.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each step reads one lead byte and the continuation bytes it announces. For example, C3 A9
    // has lead C3, which gives one extra byte and 0x03; then (0x03 << 6) | 0x29 = 0xE9.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // text is refused before it is indexed.
        if (extra > 0 && i + extra >= text.size()) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

// Reads the text line by line, storing directives in source_ and picture rows in textRows_ and
// colourRows_; finish then builds the picture and checks it. A parser is used once: parse keeps
// its state in the members.
class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    ScreenSource parse() {
        std::size_t start = 0;
        while (start <= text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view line = text_.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            ++lineNo_;
            parseLine(line);
            if (end == text_.size()) break;
            start = end + 1;
        }
        return finish();
    }

private:
    // Tells which picture the following rows belong to. Any line that is not a row resets it, so a
    // block ends at the first blank, comment or directive line.
    enum class Block { kNone, kText, kColours };
    // Code points of the row after the mark, with the source line kept for fault messages.
    struct Row {
        int line;
        std::u32string content;
    };
    // The line lets fillAttributes pick the colour defined first in the source.
    struct Legend {
        std::uint8_t attribute;
        int line;
    };

    [[noreturn]] void fail(const std::string& message, int line = 0) const {
        throw SourceError(file_, line != 0 ? line : lineNo_, message);
    }

    void parseLine(std::string_view line) {
        if (!line.empty() && line.front() == kRowMark) {
            auto content = decodeUtf8(line.substr(1));
            if (!content) fail("the row is not valid UTF-8");
            if (block_ == Block::kText) {
                textRows_.push_back({lineNo_, *content});
            } else if (block_ == Block::kColours) {
                colourRows_.push_back({lineNo_, *content});
            } else {
                fail("a picture row outside a 'text' or 'colours' block");
            }
            return;
        }
        block_ = Block::kNone;
        const auto w = words(line);
        // A comment is any line whose first word starts with '#'.
        if (w.empty() || w[0].front() == '#') return;
        const std::string& directive = w[0];
        if (directive == "screen") {
            if (w.size() != 2) fail("expected: screen NAME");
            if (!source_.name.empty()) fail("one screen per source file");
            // The limit is kMaxNameBytes, which the message gives as 255.
            if (w[1].size() > kMaxNameBytes) fail("a screen name is at most 255 bytes");
            source_.name = w[1];
            source_.line = lineNo_;
        } else if (directive == "at") {
            // A repeated at, size or fill line simply replaces the earlier one. Ranges are checked
            // only in finish.
            at_ = twoNumbers(w, "at ROW COLUMN");
            atLine_ = lineNo_;
        } else if (directive == "size") {
            size_ = twoNumbers(w, "size WIDTH HEIGHT");
            sizeLine_ = lineNo_;
        } else if (directive == "colour" || directive == "color") {
            parseColour(w);
        } else if (directive == "fill") {
            if (w.size() != 2 || w[1].size() != 1) fail("expected: fill LETTER");
            fill_ = w[1][0];
            fillLine_ = lineNo_;
        } else if (directive == "blank") {
            // Words after the length are a note and are ignored. Blank runs are in console
            // coordinates: row 5, column 70, length 11 ends at column 80 and passes, while length
            // 12 fails.
            if (w.size() < 4) fail("expected: blank ROW COLUMN LENGTH [what is printed there]");
            const auto row = number(w[1]);
            const auto col = number(w[2]);
            const auto length = number(w[3]);
            if (!row || !col || !length || *row < 1 || *row > host::kScreenRows || *col < 1 ||
                *length < 1 || *col + *length - 1 > host::kScreenCols) {
                fail("the blank cells must lie on one row of the 80 x 25 console");
            }
            source_.blanks.push_back({*row, *col, *length, lineNo_});
        } else if (directive == "text") {
            // A second text line is refused only once rows have been collected for the first.
            if (w.size() != 1 || !textRows_.empty()) fail("one 'text' block, on a line of its own");
            block_ = Block::kText;
        } else if (directive == "colours" || directive == "colors") {
            if (w.size() != 1 || !colourRows_.empty()) {
                fail("one 'colours' block, on a line of its own");
            }
            block_ = Block::kColours;
        } else {
            fail("unknown directive '" + directive + "'");
        }
    }

    // Exactly three words are required. Negative numbers parse here and are refused by the range
    // checks in finish.
    std::pair<int, int> twoNumbers(const std::vector<std::string>& w, const char* form) {
        const auto a = w.size() == 3 ? number(w[1]) : std::nullopt;
        const auto b = w.size() == 3 ? number(w[2]) : std::nullopt;
        if (!a || !b) fail(std::string("expected: ") + form);
        return {*a, *b};
    }

    // colour L = FOREGROUND on BACKGROUND [blinking]   or   colour L = 0xNN
    void parseColour(const std::vector<std::string>& w) {
        // The letter is any single byte other than the row mark. Words cannot contain spaces, so a
        // space is never a letter, and a space in a colour row always keeps the fill.
        if (w.size() < 4 || w[1].size() != 1 || w[2] != "=" || w[1][0] == kRowMark) {
            fail("expected: colour LETTER = FOREGROUND on BACKGROUND [blinking], or = 0xNN");
        }
        const char letter = w[1][0];
        if (legend_.count(letter) != 0)
            fail(std::string("colour '") + letter + "' is defined twice");
        std::uint8_t attribute = 0;
        // The attribute form needs exactly four words and a lowercase "0x"; "0X1F" falls to the
        // phrase path and fails there.
        if (w.size() == 4 && w[3].rfind("0x", 0) == 0) {
            const auto value = number(w[3], 16);
            if (!value || *value > 0xFF) fail("an attribute is 0x00 to 0xFF");
            attribute = static_cast<std::uint8_t>(*value);
        } else {
            std::string phrase;
            for (std::size_t i = 3; i < w.size(); ++i) phrase += (i > 3 ? " " : "") + w[i];
            attribute = parseColourPhrase(phrase);
        }
        legend_[letter] = {attribute, lineNo_};
    }

    // Strips at most one trailing " blinking" or " blink", then splits at the first " on ". For
    // example, "yellow on blue blinking" gives 0x80 | (1 << 4) | 14 = 0x9E.
    std::uint8_t parseColourPhrase(std::string phrase) {
        bool blink = false;
        for (std::string_view suffix : {" blinking", " blink"}) {
            if (phrase.size() > suffix.size() &&
                phrase.compare(phrase.size() - suffix.size(), suffix.size(), suffix) == 0) {
                blink = true;
                phrase.resize(phrase.size() - suffix.size());
                break;
            }
        }
        const auto on = phrase.find(" on ");
        if (on == std::string::npos) fail("expected: FOREGROUND on BACKGROUND [blinking]");
        const int foreground = colourNamed(phrase.substr(0, on));
        const int background = colourNamed(phrase.substr(on + 4));
        // Bit 7 of the attribute is the blink bit, so the background must fit in bits 4 to 6;
        // background 8 would give 0x80 and read as blinking.
        if (background > 7) fail("a background is one of the eight dark colours");
        return static_cast<std::uint8_t>((blink ? 0x80 : 0) | (background << 4) | foreground);
    }

    // Matching is exact and case-sensitive. fail throws, so no value is returned after the loop.
    int colourNamed(const std::string& name) const {
        for (const NamedColour& c : kColours) {
            if (c.name == name) return c.value;
        }
        fail("unknown colour '" + name + "'");
    }

    ScreenSource finish() {
        if (source_.name.empty()) fail("no 'screen NAME' line", 1);
        if (atLine_ == 0) fail("no 'at ROW COLUMN' line", source_.line);
        if (textRows_.empty()) fail("no 'text' block", source_.line);
        if (legend_.empty()) fail("no 'colour' line", source_.line);

        ScreenShape& shape = source_.picture.shape;
        shape.row = at_.first;
        shape.col = at_.second;
        if (sizeLine_ != 0) {
            shape.width = size_.first;
            shape.height = size_.second;
        } else {
            shape.height = static_cast<int>(textRows_.size());
            for (const Row& r : textRows_) {
                shape.width = std::max(shape.width, static_cast<int>(r.content.size()));
            }
        }
        // An empty shape is reported at the size line, or at the first text row when the size
        // comes from the picture.
        const int sizeAt = sizeLine_ != 0 ? sizeLine_ : textRows_.front().line;
        if (shape.width < 1 || shape.height < 1) fail("the screen has no cells", sizeAt);
        // The last cell must stay on the console. For example, row 20 with height 6 reaches row 25
        // and passes, while height 7 fails.
        if (shape.row < 1 || shape.col < 1 || shape.row + shape.height - 1 > host::kScreenRows ||
            shape.col + shape.width - 1 > host::kScreenCols) {
            fail("a " + std::to_string(shape.width) + " x " + std::to_string(shape.height) +
                     " screen at row " + std::to_string(shape.row) + ", column " +
                     std::to_string(shape.col) + " does not fit the 80 x 25 console",
                 atLine_);
        }
        // Characters must be filled before checkBlanks, which reads them.
        fillCharacters();
        fillAttributes();
        checkBlanks();
        return std::move(source_);
    }

    void fillCharacters() {
        const ScreenShape& shape = source_.picture.shape;
        auto& characters = source_.picture.characters;
        // Row-major planes sized width x height. Rows shorter than the width keep blanks.
        characters.assign(static_cast<std::size_t>(shape.width) * shape.height, kBlank);
        if (textRows_.size() > static_cast<std::size_t>(shape.height)) {
            fail("more text rows than the screen's height", textRows_[shape.height].line);
        }
        for (std::size_t r = 0; r < textRows_.size(); ++r) {
            const Row& row = textRows_[r];
            for (std::size_t c = 0; c < row.content.size(); ++c) {
                const char32_t cp = row.content[c];
                // Past the width, only spaces are allowed and they are dropped. This test comes
                // first, so any other character there is reported as too wide.
                if (static_cast<int>(c) >= shape.width) {
                    if (cp == U' ') continue;
                    fail("the text row is wider than the screen", row.line);
                }
                if (cp < 0x20 || cp == 0x7F) {
                    // Column numbers count code points from 1 and name the source column of the
                    // row.
                    fail("column " + std::to_string(c + 1) + ": a control character", row.line);
                }
                const auto byte = host::unicodeToCp437(cp);
                if (!byte) {
                    fail("column " + std::to_string(c + 1) + ": a character code page 437 lacks",
                         row.line);
                }
                characters[r * shape.width + c] = *byte;
            }
        }
    }

    void fillAttributes() {
        const ScreenShape& shape = source_.picture.shape;
        // Without a fill line, the legend entry with the lowest source line is used, not the
        // lowest letter, because the map is ordered by letter. finish has already made sure the
        // legend is not empty.
        char fill = fill_;
        if (fillLine_ == 0) {
            // Without a fill line the first colour defined fills what the colour rows leave.
            const auto first = std::min_element(
                legend_.begin(), legend_.end(),
                [](const auto& a, const auto& b) { return a.second.line < b.second.line; });
            fill = first->first;
        } else if (legend_.count(fill) == 0) {
            fail(std::string("colour '") + fill + "' is not defined", fillLine_);
        }
        auto& attributes = source_.picture.attributes;
        attributes.assign(static_cast<std::size_t>(shape.width) * shape.height,
                          legend_.at(fill).attribute);
        // The fault names the first surplus row, the one at index height.
        if (colourRows_.size() > static_cast<std::size_t>(shape.height)) {
            fail("more colour rows than the screen's height", colourRows_[shape.height].line);
        }
        for (std::size_t r = 0; r < colourRows_.size(); ++r) {
            const Row& row = colourRows_[r];
            for (std::size_t c = 0; c < row.content.size(); ++c) {
                const char32_t cp = row.content[c];
                // A space keeps the fill colour, even past the screen's width.
                if (cp == U' ') continue;
                if (static_cast<int>(c) >= shape.width) {
                    fail("the colour row is wider than the screen", row.line);
                }
                // Only ASCII code points can match a letter, so any other character fails as an
                // unknown letter.
                const auto at = cp < 0x80 ? legend_.find(static_cast<char>(cp)) : legend_.end();
                if (at == legend_.end()) {
                    fail("column " + std::to_string(c + 1) + ": no colour has this letter",
                         row.line);
                }
                attributes[r * shape.width + c] = at->second.attribute;
            }
        }
    }

    // Turns each console cell of a run into picture coordinates and skips cells outside the
    // picture. For example, with the picture at row 3, column 10, a run at row 5, column 12,
    // length 3 checks r = 2 and c = 2 to 4. The fault names the first printed cell and the blank
    // line.
    void checkBlanks() const {
        const ScreenShape& shape = source_.picture.shape;
        for (const BlankRun& run : source_.blanks) {
            for (int col = run.col; col < run.col + run.length; ++col) {
                const int r = run.row - shape.row;
                const int c = col - shape.col;
                if (r < 0 || r >= shape.height || c < 0 || c >= shape.width) continue;
                if (source_.picture.characters[static_cast<std::size_t>(r) * shape.width + c] !=
                    kBlank) {
                    fail("row " + std::to_string(run.row) + ", column " + std::to_string(col) +
                             " is printed over and must be blank",
                         run.line);
                }
            }
        }
    }

    // Both references point at the caller's text and name, so they must outlive the parser;
    // parseScreenSource uses the parser in one expression.
    std::string_view text_;
    const std::string& file_;
    // The 1-based number of the line being parsed; it is 0 before the first line.
    int lineNo_ = 0;
    Block block_ = Block::kNone;
    ScreenSource source_;
    std::pair<int, int> at_{0, 0};
    // A line number of 0 here, in sizeLine_ and in fillLine_ means that directive never appeared.
    int atLine_ = 0;
    std::pair<int, int> size_{0, 0};
    int sizeLine_ = 0;
    char fill_ = 0;
    int fillLine_ = 0;
    // Keyed by letter; each letter may be defined once.
    std::map<char, Legend> legend_;
    std::vector<Row> textRows_;
    std::vector<Row> colourRows_;
};

}  // namespace

ScreenSource parseScreenSource(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).parse();
}

}  // namespace zem::slb
