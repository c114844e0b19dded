// The company and client screens: labels and lines centred on fixed rows, the entry of a line
// over its current text, and the confirmation loop that takes corrections by line number.
#include "calc/busloop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/entry_patterns.h"
#include "console/host/host.h"
#include "console/host/keys.h"
#include "console/keyboard_ops.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"

namespace zem::calc {
namespace {

namespace keys = host::keys;

constexpr int kLinesPerParty = 4;
constexpr int kFirstLabelRow = 5;
constexpr int kRowsPerLine = 4;      // label row, blank, value row, blank
constexpr int kValueBelowLabel = 2;  // rows from a line's label to its value
constexpr int kConfirmRow = 21;
constexpr int kAnswerHintRow = 23;
constexpr int kAnswerHintColumn = 33;
constexpr int kConfirmBlankWidth = 76;  // blanks that wipe rows 21 and 23 from column 1
constexpr int kIgnoreHintRow = 24;
constexpr int kIgnoreHintColumn = 10;
constexpr std::uint8_t kFirstPrintable = 32;

constexpr std::string_view kIgnoreHint =
    "Enter the data as desired above or press 'ENTER' to ignore.";
constexpr std::string_view kConfirmQuestion = "  Is the above data correct?  ";
constexpr std::string_view kAnswerHint = "  ( Y / N  )  ";
constexpr std::string_view kCorrectWhich = " Enter the number of the data to correct  ";

constexpr std::array<std::string_view, kLinesPerParty> kCompanyLabels = {
    "  1.  Enter company doing analysis: ",
    "  2.  Enter company's street address:  ",
    "  3.  Enter company's city:  ",
    "  4.  Enter company's state & zip:  ",
};
constexpr std::array<std::string_view, kLinesPerParty> kClientLabels = {
    "  1.  Enter Client's name: ",
    "  2.  Enter client's street address:  ",
    "  3.  Enter client's city:  ",
    "  4.  Enter client's state & zip:  ",
};
// The client correction screen opens with its own wording of line 1.
constexpr std::string_view kClientNameCorrectionLabel = "  1.  Enter client's name: ";

constexpr std::string_view kBusinessRunScreen = "busyesorno";
constexpr std::string_view kBusinessRunHelp = "businessapp1A";

using PartyLines = std::array<std::string*, kLinesPerParty>;

int labelRow(int lineNumber) {
    return kFirstLabelRow + (lineNumber - 1) * kRowsPerLine;
}

int valueRow(int lineNumber) {
    return labelRow(lineNumber) + kValueBelowLabel;
}

std::string_view labelFor(int lineNumber, Party party) {
    const auto& labels = party == Party::kCompany ? kCompanyLabels : kClientLabels;
    return labels.at(static_cast<std::size_t>(lineNumber - 1));
}

// What of a line fits on one row when centred: a longer text (from a data file) shows its start.
std::string_view shownPart(std::string_view line) {
    return line.substr(0, std::min(line.size(), kMaxDetailLength));
}

void printCentred(int row, std::string_view text) {
    console::printAt(row, console::centredColumn(shownPart(text)), shownPart(text));
}

// Blanks whole rows in the current colours; the cursor stays where it is.
void clearRows(int firstRow, int lastRow) {
    const std::uint8_t attribute = console::currentAttribute();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = 1; col <= host::kScreenCols; ++col) {
            console::pokeCell(row, col, ' ', attribute);
        }
    }
}

// Reads the typed text of a line at the cursor. Printable characters echo, a double quote as an
// apostrophe; Backspace rubs out the last one; Enter ends. At most kMaxDetailLength characters
// are taken, so the echo reaches at most the row below the value row and never scrolls.
std::string readDetailText() {
    using namespace console;
    host::Host& device = host::current();
    const bool cursorWasVisible = device.screen().cursor().visible;
    showCursor(true);
    const host::CursorState start = device.screen().cursor();
    const int startCell = (start.row - 1) * host::kScreenCols + (start.col - 1);
    std::string text;
    for (;;) {
        const host::Key key = device.waitForKey();
        if (key.isExtended()) continue;
        if (key == keys::kEnter) break;
        if (key == keys::kBackspace) {
            if (text.empty()) continue;
            text.pop_back();
            const int cell = startCell + static_cast<int>(text.size());
            const int row = cell / host::kScreenCols + 1;
            const int col = cell % host::kScreenCols + 1;
            pokeCell(row, col, ' ', currentAttribute());
            locate(row, col);
            continue;
        }
        if (key.code < kFirstPrintable || text.size() >= kMaxDetailLength) continue;
        const char typed = key.code == '"' ? '\'' : static_cast<char>(key.code);
        text += typed;
        print(std::string(1, typed));
    }
    endLine();
    showCursor(cursorWasVisible);
    return text;
}

// Waits until one of the given keys is pressed and returns it; every other key is ignored.
char waitForOneOf(std::string_view accepted) {
    for (;;) {
        const host::Key key = console::waitKey();
        if (key.isExtended()) continue;
        const char typed = static_cast<char>(key.code);
        if (accepted.find(typed) != std::string_view::npos) return typed;
    }
}

// Asks whether the lines shown are right; on N takes the number of a line and enters it again,
// until the answer is Y.
void confirmDetails(const PartyLines& lines, Party party, int hintForeground) {
    using namespace console;
    for (;;) {
        printAt(kConfirmRow, 1, std::string(kConfirmBlankWidth, ' '));
        printAt(kAnswerHintRow, 1, std::string(kConfirmBlankWidth, ' '));
        playBlip();
        setColours(kYellow, kCyan);
        printAt(kConfirmRow, centredColumn(kConfirmQuestion), kConfirmQuestion);
        setColours(hintForeground, kBlue);
        printAt(kAnswerHintRow, kAnswerHintColumn, kAnswerHint);
        setNormalColours();
        capsLockOn();
        if (waitForOneOf("YN") == 'Y') {
            capsLockOff();
            return;
        }

        clearRows(kConfirmRow, kAnswerHintRow);
        capsLockOff();
        playBlip();
        setColours(kYellow, kCyan);
        printAt(kConfirmRow, centredColumn(kCorrectWhich), kCorrectWhich);
        setNormalColours();
        const int lineNumber = waitForOneOf("1234") - '0';
        setColours(kLightGrey, kBlack);
        printAt(kConfirmRow, centredColumn(kCorrectWhich), kCorrectWhich);
        enterDetailLine(*lines.at(static_cast<std::size_t>(lineNumber - 1)), lineNumber, party);
    }
}

void enterDetails(const PartyLines& lines, Party party) {
    using namespace console;
    setNormalColours();
    clearTextArea();
    showTitleBar();
    for (int lineNumber = 1; lineNumber <= kLinesPerParty; ++lineNumber) {
        enterDetailLine(*lines.at(static_cast<std::size_t>(lineNumber - 1)), lineNumber, party);
    }
    confirmDetails(lines, party, kLightGrey);
}

void correctDetails(const PartyLines& lines, Party party) {
    using namespace console;
    openScreen();
    capsLockOff();
    for (int lineNumber = 1; lineNumber <= kLinesPerParty; ++lineNumber) {
        setColours(kLightGrey, kBlack);
        printCentred(valueRow(lineNumber), *lines.at(static_cast<std::size_t>(lineNumber - 1)));
        const std::string_view label = party == Party::kClient && lineNumber == 1
                                           ? kClientNameCorrectionLabel
                                           : labelFor(lineNumber, party);
        setColours(kWhite, kBlack);
        printCentred(labelRow(lineNumber), label);
    }
    confirmDetails(lines, party, kYellow);
}

}  // namespace

void enterDetailLine(std::string& line, int lineNumber, Party party) {
    using namespace console;
    lineNumber = std::clamp(lineNumber, 1, kLinesPerParty);
    const int labelAt = labelRow(lineNumber);
    const int valueAt = valueRow(lineNumber);
    const std::string_view label = labelFor(lineNumber, party);

    playBlip();
    if (lineNumber == 1) printAt(kIgnoreHintRow, kIgnoreHintColumn, kIgnoreHint);
    const std::string remembered = line;
    if (!remembered.empty()) {
        setColours(kLightGrey, kBlack);
        printCentred(valueAt, remembered);
    }
    setColours(kYellow, kCyan);
    printCentred(labelAt, label);
    setNormalColours();

    locate(valueAt, centredColumn(shownPart(remembered)));
    const std::string typed = readDetailText();
    line = typed.empty() ? remembered : typed;

    // A long echo may have run on into the row below the value.
    clearRows(labelAt, valueAt + 1);
    setColours(kWhite, kBlack);
    printCentred(labelAt, label);
    setColours(kLightGrey, kBlack);
    printCentred(valueAt, line);
}

void enterCompanyDetails(std::string& name, std::string& street, std::string& city,
                         std::string& stateZip) {
    enterDetails({&name, &street, &city, &stateZip}, Party::kCompany);
}

void enterClientDetails(std::string& name, std::string& street, std::string& city,
                        std::string& stateZip) {
    enterDetails({&name, &street, &city, &stateZip}, Party::kClient);
}

void correctCompanyDetails(std::string& name, std::string& street, std::string& city,
                           std::string& stateZip) {
    correctDetails({&name, &street, &city, &stateZip}, Party::kCompany);
}

void correctClientDetails(std::string& name, std::string& street, std::string& city,
                          std::string& stateZip) {
    correctDetails({&name, &street, &city, &stateZip}, Party::kClient);
}

console::Flow askBusinessRun(std::string& companyName, std::string& companyStreet,
                             std::string& companyCity, std::string& companyStateZip,
                             std::string& clientName, std::string& clientStreet,
                             std::string& clientCity, std::string& clientStateZip) {
    using namespace console;
    ChoiceScreen question;
    question.screenName = kBusinessRunScreen;
    question.legend = nullptr;  // the library screen names its own keys
    question.helpTopic = kBusinessRunHelp;
    question.enterKeeps = false;
    question.capsLockOffAfterEsc = false;
    const KeyChoice answer = chooseByLetter(question, "YN");
    if (answer.key != 'Y') return answer.flow;

    capsLockOff();
    if (companyName.empty()) {
        enterCompanyDetails(companyName, companyStreet, companyCity, companyStateZip);
    } else {
        correctCompanyDetails(companyName, companyStreet, companyCity, companyStateZip);
    }
    capsLockOff();
    if (clientName.empty()) {
        enterClientDetails(clientName, clientStreet, clientCity, clientStateZip);
    } else {
        correctClientDetails(clientName, clientStreet, clientCity, clientStateZip);
    }
    capsLockOff();
    return Flow::kForward;
}

}  // namespace zem::calc
