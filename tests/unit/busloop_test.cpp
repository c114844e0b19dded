// The company and client screens: the business-run question and its keys, entering and
// correcting the four lines of each party, centring and labels, the confirmation loop, and how a
// typed line is cleaned and limited.
#include "calc/busloop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/analysis_record.h"
#include "console/entry_patterns.h"
#include "console/host/test_host.h"
#include "console/session.h"
#include "console/text_output.h"
#include "tests/support/screen_places.h"

namespace zem::calc {
namespace {

namespace places = test::places;

using console::Flow;
using enum console::Flow;

constexpr std::uint8_t kGreyOnBlack = 0x07;
constexpr std::uint8_t kWhiteOnBlack = 0x0F;
constexpr std::uint8_t kYellowOnCyan = 0x3E;
constexpr std::uint8_t kGreyOnBlue = 0x17;
constexpr std::uint8_t kYellowOnBlue = 0x1E;

// The texts are compared character for character, padding blanks included.
constexpr const char* kConfirmQuestion = "  Is the above data correct?  ";
constexpr const char* kCorrectWhich = " Enter the number of the data to correct  ";

// A host of its own for one case of a table, with the work area set up.
struct CaseHost {
    // Members are built before this body runs, so the scroll region is set while this case's host
    // is the one in scope.
    CaseHost() { console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom); }
    host::TestHost host;
    host::HostScope scope{host};
};

struct Lines {
    std::string name, street, city, stateZip;
};

class BusloopTest : public ::testing::Test {
protected:
    void SetUp() override {
        console::setScrollingRegion(console::kWorkAreaTop, console::kWorkAreaBottom);
        // Unlike the shared entry fixture, these hooks only record and print nothing.
        console::setEntryHooks({[this](std::string_view topic) { helpTopics.emplace_back(topic); },
                                [this] { ++exits; }});
    }

    // The record's eight lines are passed by reference, company first and then client, so whatever
    // the screens change lands in the record.
    Flow askOn(AnalysisRecord& r) {
        return askBusinessRun(r.companyName, r.companyStreet, r.companyCity, r.companyStateZip,
                              r.clientName, r.clientStreet, r.clientCity, r.clientStateZip);
    }

    // The text on the screen and whether all of it has the given attribute.
    void expectText(int row, int col, const std::string& text, std::uint8_t attribute) {
        // On a mismatch the whole screen is dumped along with the row.
        EXPECT_EQ(host.text(row, col, static_cast<int>(text.size())), text) << "row " << row << "\n"
                                                                            << host.dump();
        // Each cell's attribute is checked on its own, so a wrong colour is reported with its
        // column.
        for (int i = 0; i < static_cast<int>(text.size()); ++i) {
            EXPECT_EQ(host.cell(row, col + i).attribute, attribute)
                << "row " << row << " col " << col + i;
        }
    }
    void expectBlankRow(int row) { EXPECT_EQ(host.row(row), std::string(80, ' ')) << row; }

    host::TestHost host;
    host::HostScope scope{host};
    console::Session session;
    std::vector<std::string> helpTopics;
    int exits = 0;
};

// With withNames false, both names are empty, which sends askBusinessRun to the entry screens
// instead of the correction screens.
AnalysisRecord filledRecord(bool withNames) {
    AnalysisRecord r;
    r.companyName = withNames ? "Cold Air Co" : "";
    r.companyStreet = "1 Duct Way";
    r.companyCity = "Fargo";
    r.companyStateZip = "ND 58102";
    r.clientName = withNames ? "Ann Lee" : "";
    r.clientStreet = "9 Elm St";
    r.clientCity = "Moorhead";
    r.clientStateZip = "MN 56560";
    return r;
}

// Every scripted key was read.
bool allKeysUsed(host::TestHost& testHost) {
    return static_cast<host::ScriptedKeyboard&>(testHost.keyboard()).scriptEmpty();
}

// Only the eight company and client lines are compared; the other fields of the record are
// ignored.
bool sameDetails(const AnalysisRecord& a, const AnalysisRecord& b) {
    return a.companyName == b.companyName && a.companyStreet == b.companyStreet &&
           a.companyCity == b.companyCity && a.companyStateZip == b.companyStateZip &&
           a.clientName == b.clientName && a.clientStreet == b.clientStreet &&
           a.clientCity == b.clientCity && a.clientStateZip == b.clientStateZip;
}

TEST_F(BusloopTest, BusinessRunQuestionKeys) {
    struct Case {
        const char* name;
        const char* keys;
        Flow flow;
        bool capsLockAfter;
        int helps;
        int exits;
    };
    // Lower-case y and n, Enter, other letters, F2 and digits are all ignored at the question. A
    // declined exit or a help page only asks again, so Esc or N still has to answer.
    const Case cases[] = {
        {"N", "N", kForward, false, 0, 0},
        {"Esc leaves Caps Lock on", "{Esc}", kBack, true, 0, 0},
        {"ignored keys", "yn{Enter}X{F2}1N", kForward, false, 0, 0},
        {"help, then asked again", "{F1}N", kForward, false, 1, 0},
        {"exit declined, then asked again", "{F10}{Esc}", kBack, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh host, but the fixture's hooks stay installed, so the help and
        // exit records are cleared by hand.
        CaseHost fresh;
        host::TestHost& caseHost = fresh.host;
        helpTopics.clear();
        exits = 0;
        caseHost.type(c.keys);
        AnalysisRecord record = filledRecord(true);
        EXPECT_EQ(askOn(record), c.flow);
        EXPECT_EQ(caseHost.keyboard().capsLock(), c.capsLockAfter);
        EXPECT_EQ(static_cast<int>(helpTopics.size()), c.helps);
        if (c.helps > 0) {
            EXPECT_EQ(helpTopics.front(), "businessapp1A");
        }
        EXPECT_EQ(exits, c.exits);
        // The script is used up exactly, which shows the question stopped at the key that answered
        // it and read nothing after.
        EXPECT_TRUE(allKeysUsed(caseHost));
        // None of these answers enters a party, so the details are untouched.
        EXPECT_TRUE(sameDetails(record, filledRecord(true)));
        // The question waits with Caps Lock on and the cursor hidden.
        for (const auto& wait : caseHost.keyWaits) {
            EXPECT_TRUE(wait.capsLock);
            EXPECT_FALSE(wait.cursor.visible);
        }
    }
}

TEST_F(BusloopTest, YesEntersPartiesWithoutNamesAndCorrectsTheOthers) {
    {
        // Y answers the question. Then the name is typed, three Enters keep the street, city and
        // state/zip already held, and Y confirms. The same keys follow for the client.
        SCOPED_TRACE("names empty: two entry screens, address lines offered as defaults");
        AnalysisRecord record = filledRecord(false);
        host.type("YHeat Pros{Enter}{Enter}{Enter}{Enter}YBob Day{Enter}{Enter}{Enter}{Enter}Y");
        EXPECT_EQ(askOn(record), kForward);
        AnalysisRecord expected = filledRecord(false);
        expected.companyName = "Heat Pros";
        expected.clientName = "Bob Day";
        EXPECT_TRUE(sameDetails(record, expected));
        EXPECT_FALSE(host.keyboard().capsLock());
        EXPECT_TRUE(allKeysUsed(host));
    }
    {
        SCOPED_TRACE("names set: two correction screens answered Y at once");
        CaseHost fresh;
        host::TestHost& caseHost = fresh.host;
        AnalysisRecord record = filledRecord(true);
        // Three keys: one Y for the question and one to confirm each party.
        caseHost.type("YYY");
        EXPECT_EQ(askOn(record), kForward);
        EXPECT_TRUE(sameDetails(record, filledRecord(true)));
        EXPECT_TRUE(allKeysUsed(caseHost));
        // The second wait is the company's confirmation with the client name not yet shown.
        ASSERT_EQ(caseHost.keyWaits.size(), 3U);
        // Wait 0 is the question, 1 is the company's confirmation and 2 is the client's.
        const auto& company = caseHost.keyWaits[1];
        // Values are centred at column (80 − length) / 2 with integer division. For example, the
        // 11 characters of "Cold Air Co" start at (80 − 11) / 2 = 34.
        EXPECT_EQ(company.text(7, 34, 11), "Cold Air Co");
        EXPECT_EQ(company.text(21, 25, 30), kConfirmQuestion);
        EXPECT_EQ(caseHost.keyWaits[2].text(7, 36, 7), "Ann Lee");
    }
}

TEST_F(BusloopTest, EntryScreenTakesFourLinesAndShowsThemCentred) {
    Lines lines;
    lines.city = "Fargo";  // left from an earlier run
    host.type("Cold Air Co{Enter}1 Duct Way{Enter}{Enter}ND 58102{Enter}");
    // The script ends at the confirmation question, so the call throws ScriptEnded there and
    // leaves the screen as it waited. The third Enter keeps "Fargo".
    EXPECT_THROW(enterCompanyDetails(lines.name, lines.street, lines.city, lines.stateZip),
                 host::ScriptEnded);
    EXPECT_EQ(lines.name, "Cold Air Co");
    EXPECT_EQ(lines.street, "1 Duct Way");
    EXPECT_EQ(lines.city, "Fargo");
    EXPECT_EQ(lines.stateZip, "ND 58102");

    // Waiting for the answer: every label white and every value light grey, each centred.
    expectText(5, 22, "  1.  Enter company doing analysis: ", kWhiteOnBlack);
    expectText(7, 34, "Cold Air Co", kGreyOnBlack);
    expectText(9, 20, "  2.  Enter company's street address:  ", kWhiteOnBlack);
    expectText(11, 35, "1 Duct Way", kGreyOnBlack);
    expectText(13, 25, "  3.  Enter company's city:  ", kWhiteOnBlack);
    expectText(15, 37, "Fargo", kGreyOnBlack);
    expectText(17, 22, "  4.  Enter company's state & zip:  ", kWhiteOnBlack);
    expectText(19, 36, "ND 58102", kGreyOnBlack);
    expectText(21, 25, kConfirmQuestion, kYellowOnCyan);
    expectText(23, 33, "  ( Y / N  )  ", kGreyOnBlue);
    EXPECT_EQ(host.text(24, 10, 59), "Enter the data as desired above or press 'ENTER' to ignore.");
    EXPECT_EQ(host.at(places::title), " ZEM ANALYSIS");
    EXPECT_TRUE(host.keyboard().capsLock());
}

TEST_F(BusloopTest, LineEntryShowsLabelAndCurrentValueWhileTyping) {
    std::string street = "9 Elm St";
    host.type("12 Oak");
    // The script ends in the middle of the line, before Enter, so the value passed in is not
    // replaced (checked at the end).
    EXPECT_THROW(enterDetailLine(street, 2, Party::kClient), host::ScriptEnded);
    expectText(9, 21, "  2.  Enter client's street address:  ", kYellowOnCyan);
    // The typed text echoes over the current value, from where it starts.
    expectText(11, 36, "12 Oak", kGreyOnBlack);
    EXPECT_EQ(host.text(11, 42, 2), "St");
    const auto& typing = host.keyWaits.back();
    EXPECT_TRUE(typing.cursor.visible);
    EXPECT_EQ(typing.cursor.row, 11);
    EXPECT_EQ(typing.cursor.col, 42);
    // The line is typed with Caps Lock off, unlike the Y/N waits.
    EXPECT_FALSE(typing.capsLock);
    expectBlankRow(24);  // the hint belongs to line 1 only
    EXPECT_EQ(street, "9 Elm St");
}

TEST_F(BusloopTest, EnterOnEveryLineOfAnEmptyPartyPrintsNothing) {
    Lines lines;
    host.type("{Enter}{Enter}{Enter}{Enter}");
    EXPECT_THROW(enterClientDetails(lines.name, lines.street, lines.city, lines.stateZip),
                 host::ScriptEnded);
    EXPECT_TRUE(lines.name.empty() && lines.street.empty() && lines.city.empty() &&
                lines.stateZip.empty());
    for (int row : {7, 11, 15, 19}) expectBlankRow(row);
    // An empty line's typing starts at column 40.
    EXPECT_EQ(host.keyWaits.front().cursor.col, 40);
    // On an entry screen for the client, the label reads "Client's", with a capital C.
    expectText(5, 26, "  1.  Enter Client's name: ", kWhiteOnBlack);
}

TEST_F(BusloopTest, ValuesCentreAndTypingStartsAtTheCentredColumn) {
    struct Case {
        std::size_t length;
        int column;
    };
    // Each pair is a length and its column, (80 − length) / 2: 1 gives 39, 10 gives 35, and 77
    // gives 1, the same as 78.
    const Case cases[] = {{0, 40}, {1, 39}, {2, 39}, {10, 35}, {77, 1}, {78, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        CaseHost fresh;
        host::TestHost& caseHost = fresh.host;
        std::string line(c.length, 'a');
        caseHost.type("{Enter}");
        // Enter ends the line, so the call returns without throwing, and an untouched line is kept
        // as it was.
        enterDetailLine(line, 3, Party::kCompany);
        EXPECT_EQ(line, std::string(c.length, 'a'));
        EXPECT_EQ(caseHost.keyWaits.front().cursor.row, 15);
        EXPECT_EQ(caseHost.keyWaits.front().cursor.col, c.column);
        if (c.length > 0) {
            EXPECT_EQ(caseHost.text(15, c.column, static_cast<int>(c.length)), line);
            // The column before a centred value is blank, so nothing from an earlier draw joins
            // onto it.
            if (c.column > 1) {
                EXPECT_EQ(caseHost.cell(15, c.column - 1).character, ' ');
            }
        }
    }
}

TEST_F(BusloopTest, ConfirmTakesOnlyYNAndDigitsOneToFour) {
    Lines lines{"Cold Air Co", "1 Duct Way", "Fargo", "ND 58102"};
    // The two scripts are read in order. At the confirmation, Esc, F10, F1 and lower-case y are
    // ignored until N. At the number prompt, Esc, F1, 0, 5 and n are ignored, and then the script
    // ends.
    host.type("{Esc}{F10}{F1}yN");
    host.type("{Esc}{F1}05n");
    EXPECT_THROW(correctCompanyDetails(lines.name, lines.street, lines.city, lines.stateZip),
                 host::ScriptEnded);
    // F1 and F10 never reach the hooks at either prompt.
    EXPECT_TRUE(helpTopics.empty());
    EXPECT_EQ(exits, 0);
    expectText(21, 19, kCorrectWhich, kYellowOnCyan);
    expectBlankRow(22);
    expectBlankRow(23);
    EXPECT_FALSE(host.keyboard().capsLock());
    // The Y/N question waited with Caps Lock on.
    EXPECT_TRUE(host.keyWaits.front().capsLock);
}

TEST_F(BusloopTest, CorrectionByNumberReentersThatLineAndConfirmsAgain) {
    Lines lines{"Cold Air Co", "1 Duct Way", "Fargo", "ND 58102"};
    // N, then 4 and a new state/zip. When asked again, N, then 2 with Enter, which keeps the
    // street, and then Y.
    host.type("N4ND 58103{Enter}N2{Enter}Y");
    correctCompanyDetails(lines.name, lines.street, lines.city, lines.stateZip);
    EXPECT_EQ(lines.stateZip, "ND 58103");
    EXPECT_EQ(lines.street, "1 Duct Way");
    EXPECT_EQ(lines.name, "Cold Air Co");
    EXPECT_FALSE(host.keyboard().capsLock());

    // While line 4 was typed the number prompt stayed, grey, and the line's label was yellow.
    const auto& typing = host.keyWaits[2];
    EXPECT_EQ(typing.text(21, 19, 42), kCorrectWhich);
    EXPECT_EQ(typing.cell(21, 19).attribute, kGreyOnBlack);
    EXPECT_EQ(typing.cell(17, 23).attribute, kYellowOnCyan);
    EXPECT_EQ(typing.text(19, 36, 8), "ND 58102");

    // Asked again: the prompt row wiped and the question back, hint yellow on blue.
    expectText(21, 25, kConfirmQuestion, kYellowOnCyan);
    // When asked again, the hint is drawn yellow on blue, not the grey on blue of the first
    // asking.
    expectText(23, 33, "  ( Y / N  )  ", kYellowOnBlue);
    // The number prompt began at column 19, before the question's column 25, so columns 1 to 24
    // must be wiped to leave nothing of it behind.
    EXPECT_EQ(host.text(21, 1, 24), std::string(24, ' '));
    expectText(19, 36, "ND 58103", kGreyOnBlack);
}

TEST_F(BusloopTest, ClientCorrectionLabelTakesEntryWordingOnceLineOneIsReentered) {
    Lines lines{"Ann Lee", "9 Elm St", "Moorhead", "MN 56560"};
    host.type("N1Ann Lee-Ray{Enter}");
    EXPECT_THROW(correctClientDetails(lines.name, lines.street, lines.city, lines.stateZip),
                 host::ScriptEnded);
    const auto& before = host.keyWaits.front();
    EXPECT_EQ(before.text(5, 26, 27), "  1.  Enter client's name: ");
    EXPECT_EQ(before.cell(5, 26).attribute, kWhiteOnBlack);
    EXPECT_EQ(before.text(7, 36, 7), "Ann Lee");
    EXPECT_EQ(before.text(21, 25, 30), kConfirmQuestion);

    EXPECT_EQ(lines.name, "Ann Lee-Ray");
    expectText(5, 26, "  1.  Enter Client's name: ", kWhiteOnBlack);
    expectText(9, 21, "  2.  Enter client's street address:  ", kWhiteOnBlack);
    expectText(13, 26, "  3.  Enter client's city:  ", kWhiteOnBlack);
    expectText(17, 22, "  4.  Enter client's state & zip:  ", kWhiteOnBlack);
    expectText(7, 34, "Ann Lee-Ray", kGreyOnBlack);
    // Re-entering line 1 shows the hint on row 24.
    EXPECT_EQ(host.text(24, 10, 9), "Enter the");
}

TEST_F(BusloopTest, DoubleQuoteIsTakenAsApostrophe) {
    std::string name;
    host.type("Joe \"Bud\" Day{Enter}");
    enterDetailLine(name, 1, Party::kClient);
    // The double quote is replaced in both the stored line and its echo. The echo starts at column
    // 40 because the name was empty.
    EXPECT_EQ(name, "Joe 'Bud' Day");
    EXPECT_EQ(host.keyWaits.back().text(7, 40, 13), "Joe 'Bud' Day");  // the echo
}

TEST_F(BusloopTest, TypedLineStopsAtTheWidestCentredText) {
    std::string name;
    host.type(std::string(85, 'x') + "{Enter}");
    enterDetailLine(name, 1, Party::kCompany);
    // Only kMaxDetailLength of the 85 typed characters are kept. The redraw shows 78 of them at
    // column (80 − 78) / 2 = 1, with row 8 wiped.
    EXPECT_EQ(name, std::string(kMaxDetailLength, 'x'));
    expectText(7, 1, std::string(78, 'x'), kGreyOnBlack);
    expectBlankRow(8);

    // From column 40 the echo ran on into the row below, which the redraw wiped.
    const auto& typing = host.keyWaits.back();
    // Typing from column 40, the first 41 characters fill columns 40 to 80 and the next 37 run
    // onto row 8. That makes 41 + 37 = 78, so column 38 stays blank and the remaining keys add
    // nothing.
    EXPECT_EQ(typing.text(7, 40, 41), std::string(41, 'x'));
    EXPECT_EQ(typing.text(8, 1, 38), std::string(37, 'x') + " ");
}

TEST_F(BusloopTest, BackspaceRubsOutOnlyWhatWasTyped) {
    struct Case {
        const char* name;
        std::string start;
        std::string keys;
        std::string stored;
    };
    const Case cases[] = {
        {"within the row", "", "abc{Backspace}{Backspace}Z{Enter}", "aZ"},
        {"more than typed", "Old", "a{Backspace}{Backspace}{Backspace}{Enter}", "Old"},
        {"back across the wrap", "", std::string(42, 'w') + "{Backspace}{Backspace}q{Enter}",
         std::string(40, 'w') + "q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseHost fresh;
        host::TestHost& caseHost = fresh.host;
        std::string line = c.start;
        caseHost.type(c.keys);
        enterDetailLine(line, 2, Party::kCompany);
        EXPECT_EQ(line, c.stored);
        // Nothing the echo left behind survives the redraw.
        EXPECT_EQ(caseHost.row(12), std::string(80, ' '));
    }
}

TEST_F(BusloopTest, OverlongLineFromAFileShowsItsStartAndIsKept) {
    // A 90-character value, longer than typing allows, is kept whole by Enter. Only its first 78
    // characters show, from column 1; columns 79 and 80 stay blank and nothing spills onto row 16.
    std::string city(90, 'c');
    city.back() = 'Z';
    host.type("{Enter}");
    enterDetailLine(city, 3, Party::kClient);
    EXPECT_EQ(city.size(), 90U);
    EXPECT_EQ(city.back(), 'Z');
    EXPECT_EQ(host.text(15, 1, 78), std::string(78, 'c'));
    EXPECT_EQ(host.text(15, 79, 2), "  ");
    expectBlankRow(16);
}

}  // namespace
}  // namespace zem::calc
