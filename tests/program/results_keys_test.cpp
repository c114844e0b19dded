// D and P under the results, as a user meets them: the worked example's loads by parts (as a
// home and as a commercial building) adding up to the results, the page's help and the exit
// question, the way back to the question that was asked, and the PDF report with its name
// rules, its overwrite question and a disk that fills up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/analysis_record.h"
#include "calc/zemcalc.h"
#include "console/host/cp437.h"
#include "console/host/test_file_device.h"
#include "console/host/test_host.h"
#include "console/text_output.h"
#include "tests/support/host_files.h"
#include "tests/support/scratch_directory.h"

namespace zem::calc {
namespace {

namespace fs = std::filesystem;
using host::ScreenSnapshot;
namespace keys = host::keys;

// Under the results, each question starts on row 23: this one at column 23, and the business-run
// and same-client questions at column 28, as the cases below use.
constexpr std::string_view kAnotherRun = " Another analysis run?  ( Y / N )";
constexpr std::string_view kBusinessRun = " Business Run?  ( Y / N )";
constexpr std::string_view kSameClient = " Same client?  ( Y / N )";

// The breakdown page is recognised by its 27-character column heading on row 5 from column 3.
bool isBreakdown(const ScreenSnapshot& wait) {
    return wait.text(5, 3, 27) == "Part            Btu/h Share";
}

// The question must begin exactly at the given column on row 23; a match anywhere else on the row
// does not count.
bool isAt(const ScreenSnapshot& wait, std::string_view question, int column) {
    return wait.text(23, column, static_cast<int>(question.size())) == question;
}

// One run of zemcalc on a test host of its own, from the results of a loaded analysis.
struct Session {
    // Members are built in declaration order, so host exists before scope takes it, and scope is
    // destroyed first.
    host::TestHost host;
    host::HostScope scope{host};

    // Loads the analysis and takes it to the results (date and both review pages kept), then
    // plays the script: "\r" Enter, "~" Esc, "!" F10, "?" F1, anything else typed as it is.
    void play(std::string_view analysis, std::string_view script) {
        // Enter passes the opening screen, L picks load, and the name is followed by a carriage
        // return. The three Enters that follow keep the date and pass both review pages, so the
        // script starts at the results.
        host.press(keys::kEnter).type("L").type(std::string(analysis) + "\r");
        host.press(keys::kEnter).press(keys::kEnter).press(keys::kEnter);
        // Each script character becomes a single key press. For example, "D?R!N~" gives D, F1, R,
        // F10, N and Esc.
        for (const char c : script) {
            switch (c) {
                case '\r':
                    host.press(keys::kEnter);
                    break;
                case '~':
                    host.press(keys::kEscape);
                    break;
                case '!':
                    host.press(keys::kF10);
                    break;
                case '?':
                    host.press(keys::kF1);
                    break;
                default:
                    host.press(host::charKey(c));
            }
        }
        // The record is discarded. play returns when the keys run out and runZemcalc's ScriptEnded
        // is swallowed, so tests read only the host's key waits.
        AnalysisRecord record;
        try {
            (void)runZemcalc(record);
        } catch (const host::ScriptEnded&) {
        }
    }

    // This is the wait at which the script ran out, which is the screen the last keys led to.
    [[nodiscard]] const ScreenSnapshot& last() const { return host.keyWaits.back(); }

    // The first wait at the question, with the results drawn above it.
    [[nodiscard]] std::optional<ScreenSnapshot> firstAt(std::string_view question,
                                                        int column) const {
        // The first wait is taken rather than the last, because the same question is often asked
        // again after a detour.
        for (const ScreenSnapshot& wait : host.keyWaits) {
            if (isAt(wait, question, column)) return wait;
        }
        return std::nullopt;
    }

    [[nodiscard]] bool shownOnRow(int row, std::string_view text) const {
        // True if the text appears anywhere on the row at any key wait, even at a screen that was
        // left later.
        for (const ScreenSnapshot& wait : host.keyWaits) {
            if (wait.row(row).find(text) != std::string::npos) return true;
        }
        return false;
    }
};

// A scratch directory with the built libraries and the two sample analyses: the worked example
// as a home (diagnos) and as a commercial building (diagnosc).
class ResultsKeys : public ::testing::Test {
protected:
    // The files are copied to bare names, so they land in the current directory. The tests later
    // list "." and expect exactly these four files plus any report they wrote.
    ResultsKeys() {
        for (const char* library : {"zemscrns.slb", "zemhlp.slb"}) {
            fs::copy_file(fs::path(ZEM_STAGE_DIR) / library, library);
        }
        for (const char* sample : {"diagnos.zem", "diagnosc.zem"}) {
            fs::copy_file(fs::path(ZEM_SOURCE_DIR) / "assets" / "samples" / sample, sample);
        }
    }

    test::ScratchDirectory directory;
};

std::string utf8(const ScreenSnapshot& wait, int row, int column, int length) {
    // The cells hold CP437 bytes. Converting them lets the bar blocks and the degree sign be
    // compared with UTF-8 literals.
    return host::cp437ToUtf8(wait.text(row, column, length));
}

// The Btu per hour of a part row, commas taken out.
long long partValue(const ScreenSnapshot& wait, int row, int numberColumn) {
    // For example, "  5,347" gives 5347 and "   -660" gives -660; the sign stays and only commas
    // and blanks are dropped.
    std::string digits;
    for (const char c : wait.text(row, numberColumn, 7)) {
        if (c != ',' && c != ' ') digits.push_back(c);
    }
    return std::stoll(digits);
}

TEST_F(ResultsKeys, WorkedExampleByPartsAddsUpToTheResults) {
    struct Case {
        const char* analysis;
        const char* heatingTotal;
        const char* coolingTotal;
        std::vector<std::string> heating;  // columns 3-39 of the rows from 7
        std::vector<std::string> cooling;  // columns 42-79
    };
    const Case cases[] = {
        {"diagnos",
         "    59,438 Btu/h",
         "    17,019 Btu/h",
         {
             "Walls           5,347   9% █▌        ",
             "Windows        12,317  21% ███▌      ",
             "Doors           1,945   3% ▌         ",
             "Floor          34,046  57% █████████ ",
             "Ceiling         5,783  10% █▌        ",
         },
         {
             "Walls            1,725  10% ██▌       ",
             "Windows N          990   6% █▌        ",
             "Windows NE/NW        0   0%           ",
             "Windows E/W      5,940  35% █████████ ",
             "Windows SE/SW        0   0%           ",
             "Windows S        1,650  10% ██▌       ",
             "Doors              405   2% ▌         ",
             "Floor                0   0%           ",
             "Ceiling          1,865  11% ███       ",
             "Occupants          660   4% █         ",
             "Occ. allowance   2,024  12% ███       ",
             "Home allowance   1,760  10% ██▌       ",
         }},
        {"diagnosc",
         "    58,778 Btu/h",
         "    13,235 Btu/h",
         {
             "Walls           5,347   9% █▌        ",
             "Windows        12,317  21% ███▌      ",
             "Doors           1,945   3% ▌         ",
             "Floor          34,046  58% █████████ ",
             "Ceiling         5,783  10% █▌        ",
             "People           -660  -1% ▌         ",
             "Lights              0   0%           ",
             "Equipment           0   0%           ",
         },
         {
             "Walls            1,725  13% ██▌       ",
             "Windows N          990   7% █▌        ",
             "Windows NE/NW        0   0%           ",
             "Windows E/W      5,940  45% █████████ ",
             "Windows SE/SW        0   0%           ",
             "Windows S        1,650  12% ██▌       ",
             "Doors              405   3% ▌         ",
             "Floor                0   0%           ",
             "Ceiling          1,865  14% ███       ",
             "People             660   5% █         ",
             "Lights               0   0%           ",
             "Equipment            0   0%           ",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analysis);
        Session s;
        s.play(c.analysis, "D");
        // The results screen is the first wait at "Another analysis run?", before D was pressed.
        const auto results = s.firstAt(kAnotherRun, 23);
        ASSERT_TRUE(results.has_value()) << s.host.dump();
        ASSERT_TRUE(isBreakdown(s.last())) << s.host.dump();
        const ScreenSnapshot& parts = s.last();

        // The totals are those of the results screen, and the whole numbers add up to them.
        EXPECT_EQ(parts.text(4, 14, 16), c.heatingTotal);
        EXPECT_EQ(parts.text(4, 54, 16), c.coolingTotal);
        // Only the first 10 characters are compared, because the unit differs: "Btu/h" here and
        // "BTU's" on the results, where the heating load is on row 4 and the cooling load on row
        // 10 from column 60.
        EXPECT_EQ(parts.text(4, 14, 10), results->text(4, 60, 10));
        EXPECT_EQ(parts.text(4, 54, 10), results->text(10, 60, 10));
        struct Panel {
            const std::vector<std::string>& rows;
            int column;
            int width;
            int numberColumn;
            const char* total;
        };
        // Heating fills columns 3 to 39 with its figures at column 17. Cooling fills columns 42 to
        // 79 with its figures at column 57.
        for (const Panel& panel : {Panel{c.heating, 3, 37, 17, c.heatingTotal},
                                   Panel{c.cooling, 42, 38, 57, c.coolingTotal}}) {
            long long sum = 0;
            for (std::size_t i = 0; i < panel.rows.size(); ++i) {
                // Parts are listed one per row starting at row 7; cooling's 12 parts reach row 18.
                const int row = 7 + static_cast<int>(i);
                EXPECT_EQ(utf8(parts, row, panel.column, panel.width), panel.rows[i]) << row;
                sum += partValue(parts, row, panel.numberColumn);
            }
            // Every row below the last part, down to row 18, must be blank across the panel's
            // width.
            for (int row = 7 + static_cast<int>(panel.rows.size()); row <= 18; ++row) {
                EXPECT_EQ(parts.text(row, panel.column, panel.width),
                          std::string(static_cast<std::size_t>(panel.width), ' '));
            }
            // Worked example: "    58,778 Btu/h" becomes "    58778 Btu/h". Its first 10
            // characters, "    58778 ", read as 58778. That equals the diagnosc heating rows: 5347
            // + 12317 + 1945 + 34046 + 5783 − 660.
            std::string total = panel.total;
            std::erase(total, ',');
            EXPECT_EQ(sum, std::stoll(total.substr(0, 10)));
        }
        // The cooling panel's footnote line on row 22, read from column 42.
        EXPECT_EQ(utf8(parts, 22, 42, 31), "term x 1.1 x 1.00 for 95 °F    ");
    }
}

TEST_F(ResultsKeys, PartsAreColouredByTheirSign) {
    Session s;
    s.play("diagnosc", "D");
    ASSERT_TRUE(isBreakdown(s.last())) << s.host.dump();
    const ScreenSnapshot& parts = s.last();
    using console::attributeFor;
    // Walls heat: white figures, a light red bar; People below zero: green; Lights zero: grey.
    EXPECT_EQ(parts.cell(7, 21).attribute, attributeFor(console::kWhite, console::kBlack));
    // Column 21 is in a part's figures and column 30 is in its bar; row 7 is Walls.
    EXPECT_EQ(parts.cell(7, 30).attribute, attributeFor(console::kLightRed, console::kBlack));
    // Row 12 is People, whose heating figure is −660, so both its figures and its bar are light
    // green.
    EXPECT_EQ(parts.cell(12, 21).attribute, attributeFor(console::kLightGreen, console::kBlack));
    EXPECT_EQ(parts.cell(12, 30).attribute, attributeFor(console::kLightGreen, console::kBlack));
    // Row 13 is Lights, with a zero load, so both its name and its share are dark grey.
    EXPECT_EQ(parts.cell(13, 3).attribute, attributeFor(console::kDarkGrey, console::kBlack));
    EXPECT_EQ(parts.cell(13, 23).attribute, attributeFor(console::kDarkGrey, console::kBlack));
    // Cooling bars are light cyan.
    EXPECT_EQ(parts.cell(7, 70).attribute, attributeFor(console::kLightCyan, console::kBlack));
}

TEST_F(ResultsKeys, EscAndEnterReturnToTheQuestionThatWasAsked) {
    struct Case {
        const char* reach;  // keys from the first question to this one
        std::string_view question;
        int column;
    };
    // Y reaches the business-run question and YN reaches the same-client question, so D is pressed
    // under each of the three questions in turn.
    const Case cases[] = {
        {"", kAnotherRun, 23},
        {"Y", kBusinessRun, 28},
        {"YN", kSameClient, 28},
    };
    for (const Case& c : cases) {
        for (const char* leave : {"~", "\r"}) {
            SCOPED_TRACE(std::string(c.question) + (leave[0] == '~' ? ", Esc" : ", Enter"));
            Session s;
            s.play("diagnos", std::string(c.reach) + "D" + leave);
            const std::vector<ScreenSnapshot>& waits = s.host.keyWaits;
            ASSERT_GE(waits.size(), 2U);
            // The next-to-last wait is the breakdown page; the last one is the question the leave
            // key returned to.
            const ScreenSnapshot& parts = waits[waits.size() - 2];
            EXPECT_TRUE(isBreakdown(parts)) << s.host.dump();
            EXPECT_FALSE(parts.capsLock);  // no letter is awaited there

            const ScreenSnapshot& back = s.last();
            EXPECT_TRUE(isAt(back, c.question, c.column)) << s.host.dump();
            // On return the results are drawn again above the question; the diagnos heating load
            // is still shown.
            EXPECT_EQ(back.text(4, 60, 16), "    59,438 BTU's");
            EXPECT_EQ(back.text(24, 20, 11), "[D] DETAILS");
            EXPECT_TRUE(back.capsLock);
        }
    }
}

TEST_F(ResultsKeys, HelpAndADeclinedExitShowTheBreakdownAgain) {
    // F1, R back from the page; F10 answered N; then Esc to the results.
    Session s;
    s.play("diagnos", "D?R!N~");
    std::vector<std::string> seen;
    for (const ScreenSnapshot& wait : s.host.keyWaits) {
        // Waits before the results first appear are the load and review screens, so they are
        // skipped.
        if (seen.empty() && !isAt(wait, kAnotherRun, 23)) continue;  // on the way there
        if (isBreakdown(wait)) {
            seen.emplace_back("breakdown");
        } else if (wait.row(2).find("LOADS BY PARTS") != std::string::npos) {
            EXPECT_EQ(wait.text(24, 20, 41), " Press [C] to continue or [R] to return. ");
            seen.emplace_back("help");
        } else if (isAt(wait, kAnotherRun, 23)) {
            seen.emplace_back("results");
        } else {
            seen.emplace_back("other");  // the exit question
        }
    }
    // The F10 question sits between two breakdowns, which shows that N returns to the breakdown
    // and not to the results.
    EXPECT_EQ(seen, (std::vector<std::string>{"results", "breakdown", "help", "breakdown", "other",
                                              "breakdown", "results"}))
        << s.host.dump();
}

// The text of a PDF file, by pdftotext.
std::string pdfText(const fs::path& pdf) {
    const fs::path text = fs::path(pdf).replace_extension(".txt");
    // The paths are put in single quotes for the shell. The .txt is written beside the PDF, read,
    // then removed.
    const std::string command =
        std::string(ZEM_PDFTOTEXT) + " -layout '" + pdf.string() + "' '" + text.string() + "'";
    // If pdftotext fails, an empty string is returned, so every search in the calling test fails
    // and prints the text.
    if (std::system(command.c_str()) != 0) return {};
    std::string contents = test::readHostFile(text);
    fs::remove(text);
    return contents;
}

TEST_F(ResultsKeys, PWritesTheReportAndReturnsToTheQuestion) {
    Session s;
    // Y leads to the business-run question, and P there writes the report and comes back to that
    // same question.
    s.play("diagnosc", "YPjob1\r");
    ASSERT_TRUE(fs::exists("job1.pdf")) << s.host.dump();
    EXPECT_EQ(test::readHostFile("job1.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(s.shownOnRow(3, "These are the PDF reports on disk at this time."));
    EXPECT_TRUE(isAt(s.last(), kBusinessRun, 28)) << s.host.dump();
    EXPECT_EQ(s.last().text(4, 60, 16), "    58,778 BTU's");

    const std::string text = pdfText("job1.pdf");
    // These are the commercial sample's client, type, both loads, part names and the negative
    // People figure, all looked for anywhere in the extracted text.
    for (const char* expected :
         {"Benton Hardware", "Commercial building", "58,778 Btu/h", "13,235 Btu/h", "Walls",
          "Windows east/west", "Ceiling", "People", "Equipment", "-660"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

TEST_F(ResultsKeys, PAsksBeforeReplacingAReport) {
    std::ofstream("job1.pdf") << "old";
    Session aborted;
    // A answers the "already exists" question, which leaves the old file as it was. The Enter that
    // follows, at the report dialogue, returns to the results.
    aborted.play("diagnos", "Pjob1\rA\r");
    EXPECT_TRUE(aborted.shownOnRow(23, " << FILE ALREADY EXISTS >> "));
    EXPECT_EQ(test::readHostFile("job1.pdf"), "old");
    EXPECT_TRUE(isAt(aborted.last(), kAnotherRun, 23)) << aborted.host.dump();

    Session replaced;
    // The name is typed in capitals, yet the only report listed afterwards is job1.pdf, so the
    // existing lower-case file is the one replaced.
    replaced.play("diagnos", "PJOB1\rC");
    EXPECT_EQ(test::readHostFile("job1.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(test::namesIn("."),
              (std::vector<std::string>{"diagnos.zem", "diagnosc.zem", "job1.pdf", "zemhlp.slb",
                                        "zemscrns.slb"}));
}

TEST_F(ResultsKeys, PThatFailsShowsTheMessageLeavesNothingAndAsksAgain) {
    struct Case {
        const char* name;
        std::optional<host::TestFileDevice::Fault> fault;
        const char* message;
    };
    // Two cases are disk faults armed on the host's file device. The rest are names the program
    // rejects itself: a * or + gives a bad name, and drive Q: gives "disk not ready".
    const Case cases[] = {
        {"job1", host::TestFileDevice::Fault{host::FileCall::kWrite, "", kErrorDiskFull},
         " <<<< DISK FULL >>>> "},
        {"job1", host::TestFileDevice::Fault{host::FileCall::kFlush, "", kErrorDiskMedia},
         " <<<< DISK MEDIA ERROR >>>> "},
        {"a*b", std::nullopt, " <<<< BAD FILE NAME >>>> "},
        {"a+b", std::nullopt, " <<<< BAD FILE NAME >>>> "},
        {"Q:job1", std::nullopt, " <<<< DISK NOT READY >>>> "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        // The fault is armed before play, so it strikes during the report's write or flush.
        if (c.fault) s.host.files().fail(*c.fault);
        // The message, a key, the dialogue again, and Enter there returns to the results.
        s.play("diagnos", std::string("P") + c.name + "\r \r");
        EXPECT_TRUE(s.shownOnRow(23, c.message)) << s.host.dump();
        int prompts = 0;  // the waits for the name's first key
        for (const ScreenSnapshot& wait : s.host.keyWaits) {
            const bool reports =
                wait.text(3, 16, 47) == "These are the PDF reports on disk at this time.";
            // Row 22, column 37 is where the dialogue waits for a name's first key. Two such waits
            // mean the one before the failure and the one after the message.
            if (reports && wait.cursor.row == 22 && wait.cursor.col == 37) ++prompts;
        }
        EXPECT_EQ(prompts, 2);
        EXPECT_TRUE(isAt(s.last(), kAnotherRun, 23)) << s.host.dump();
        // A failed report leaves no file behind, not even a partly written one.
        EXPECT_EQ(test::namesIn("."), (std::vector<std::string>{"diagnos.zem", "diagnosc.zem",
                                                                "zemhlp.slb", "zemscrns.slb"}));
    }
}

}  // namespace
}  // namespace zem::calc
