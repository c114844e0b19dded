// The data file line: its exact form, the round trip of all 48 fields, and damaged files that
// are refused without touching the record.
#include "calc/data_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "calc/calcs.h"
#include "tests/support/sample_records.h"

namespace zem::calc {
namespace {

// The residential building of the worked example, as the screens leave it.
AnalysisRecord workedExample() {
    // Starts from the shared sample house and sets the remaining texts, letters and cooling
    // factors. The loads are then worked out so that the two load fields hold computed values, as
    // after a real session.
    AnalysisRecord r = test::workedExampleHouse();
    r.analysisDate = "12-12-2026";
    r.wallText = " Frame wall w/R-11. ";
    r.windowType = "A";
    r.windowText = "Single glazed, plain, no storm. ";
    r.windowCoolFactorNorthEW = 65;
    r.windowCoolFactorSouthEW = 80;
    r.doorType = "A";
    r.doorText = "Solid wood, no storm.";
    r.floorType = "B";
    r.ceilingType = "B";
    r.ceilingInsulationText = "R-19. ";
    (void)calculateLoads(r);
    return r;
}

// The exact bytes the worked example must save to: 48 comma-separated fields ending in CR LF. The
// two numbers after the date are the heating and cooling loads produced by calculateLoads.
constexpr const char* kWorkedExampleLine =
    R"("","","","","","","","","12-12-2026",59437.66,17019.2," Frame wall w/R-11. ","A","R",)"
    R"(.07,2,0,0,10,72,95,75,160,8,2,.713,.46,8,0,2,4,0,2,1.505,30,65,90,80,50,"A",1600,"B",)"
    R"(.312,0,"B",.053,.053,"R-19. ")"
    "\r\n";

// Reads in binary so the CR LF reaches the comparison unchanged. A file that cannot be opened
// yields an empty string, which then fails whatever it is compared with.
std::string readAsset(const std::string& name) {
    std::ifstream in(std::string(ZEM_SOURCE_DIR) + "/assets/samples/" + name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Counting the expected line: 9 quoted fields, 2 zeros, 3 quoted, 25 zeros, then 4 quoted and 5
// zeros mixed. That gives 16 quote pairs and 32 zeros, 48 fields in all. Zero is written as a bare
// 0 with no point.
TEST(DataFileLineTest, EmptyRecordIsSixteenQuotePairsAndThirtyTwoZeros) {
    const std::string expected = R"("","","","","","","","","",0,0,"","","",)"
                                 "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                 R"("",0,"",0,0,"",0,0,"")"
                                 "\r\n";
    EXPECT_EQ(dataFileLine(AnalysisRecord{}), expected);
}

TEST(DataFileLineTest, WorkedExampleLineAndItsSample) {
    EXPECT_EQ(dataFileLine(workedExample()), kWorkedExampleLine);
    // The shipped residential sample must be byte for byte what the writer produces today.
    EXPECT_EQ(readAsset("diagnos.zem"), kWorkedExampleLine);

    // The commercial sample loads and gives the loads it carries.
    AnalysisRecord commercial;
    // The loads stored in the commercial sample are kept before recalculating. The two float
    // comparisons then show that the file's loads are what calculateLoads gives for its inputs.
    ASSERT_TRUE(readDataFileLine(readAsset("diagnosc.zem"), commercial));
    const float heating = commercial.heatingLoad;
    const float cooling = commercial.coolingLoad;
    (void)calculateLoads(commercial);
    EXPECT_EQ(commercial.analysisType, "C");
    EXPECT_FLOAT_EQ(commercial.heatingLoad, heating);
    EXPECT_FLOAT_EQ(commercial.coolingLoad, cooling);
}

// A double quote would end the quoted field early, so the writer puts an apostrophe in its place.
// The read-back shows the apostrophe is kept rather than turned back.
TEST(DataFileLineTest, DoubleQuoteInATextIsWrittenAsAnApostrophe) {
    AnalysisRecord r = workedExample();
    r.companyName = R"(The "Best" Air, Inc.)";
    const std::string line = dataFileLine(r);
    // 25 characters cover the 22-character first field (20 letters plus its quotes), its comma and
    // the empty second field.
    EXPECT_EQ(line.substr(0, 25), R"("The 'Best' Air, Inc.","")");
    AnalysisRecord read;
    ASSERT_TRUE(readDataFileLine(line, read));
    EXPECT_EQ(read.companyName, "The 'Best' Air, Inc.");
}

// The written line is read into a record that already holds values, then written again. Equal
// lines prove every one of the 48 saved fields survived.
TEST(DataFileReadTest, WriteThenReadRestoresAll48Fields) {
    AnalysisRecord original = workedExample();
    original.companyName = "A, B & C";  // a comma inside a text
    // Bytes above 0x7F must pass through the writer and reader unchanged.
    original.companyStreet =
        "\x81"
        "ber Stra\xE1"
        "e 5";  // code page 437 letters
    original.clientCity = "Fairview";
    original.winterOutsideTemp = -12.5F;
    original.summerOutsideTemp = 119;
    original.heatingLoad = 123456789.0F;  // scientific notation
    original.coolingLoad = 1.0F / 3.0F;
    // A value far below 1 and one near the lowest float test the extremes of the number form.
    original.equipmentCount = 0.00000001F;
    original.lightCount = -3.402823E+38F;

    AnalysisRecord read;
    // These three fields are not among the 48, so their values here must survive the read
    // untouched.
    read.windowText = "kept";
    read.doorText = "kept too";
    read.coolingTons = 7;
    ASSERT_TRUE(readDataFileLine(dataFileLine(original), read));

    // Comparing the rewritten lines checks all 48 fields at once. The single EXPECTs below only
    // pin down some of them.
    EXPECT_EQ(dataFileLine(read), dataFileLine(original));
    EXPECT_EQ(read.companyName, original.companyName);
    EXPECT_EQ(read.companyStreet, original.companyStreet);
    EXPECT_EQ(read.winterOutsideTemp, -12.5F);
    EXPECT_EQ(read.ceilingInsulationText, "R-19. ");
    // The writer keeps only seven significant digits, so 123456789 comes back within 100 of
    // itself. Rewriting it still gives the same text.
    EXPECT_NEAR(read.heatingLoad, original.heatingLoad, 100.0F);  // seven digits carry
    EXPECT_FLOAT_EQ(read.coolingLoad, original.coolingLoad);
    // The fields that are not saved keep their values.
    EXPECT_EQ(read.windowText, "kept");
    EXPECT_EQ(read.doorText, "kept too");
    EXPECT_EQ(read.coolingTons, 7);
}

// Huge entries overflow the fields the program works out; such a record is saved as it stands
// and must load back to the same 48 fields.
TEST(DataFileReadTest, RecordsWithOverflowingResultsLoadBack) {
    // Each case changes the entered fields so that a computed result leaves the float range, and
    // names the token the line must then contain.
    struct Case {
        const char* what;
        void (*change)(AnalysisRecord&);
        const char* expectedInLine;
    };
    const Case cases[] = {
        {"loads beyond the 32-bit range",
         [](AnalysisRecord& r) { r.perimeter = r.wallHeight = 9E37F; }, ",INF,INF,"},
        {"no temperature difference times an endless wall",
         [](AnalysisRecord& r) {
             // Equal inside and outside winter temperatures give a zero difference. Zero times the
             // infinite wall area gives NaN.
             r.perimeter = r.wallHeight = 9E37F;
             r.winterInsideTemp = r.winterOutsideTemp;
         },
         ",NAN,"},
        {"lights that outweigh every loss",
         [](AnalysisRecord& r) {
             // A commercial record with 3E38 lights drives heating to minus infinity and cooling
             // to plus infinity.
             r.analysisType = "C";
             r.lightCount = 3E38F;
         },
         ",-INF,INF,"},
        {"a window total beyond the range",
         [](AnalysisRecord& r) {
             // 3E38 plus 3E38 already overflows when the total is formed, so the saved window
             // total is INF.
             r.windowCountNorth = r.windowCountSouth = 3E38F;
             r.windowCountTotal = r.windowCountNorth + r.windowCountSouth;
         },
         ",INF,"},
    };
    // Computed fields may hold INF, -INF and NAN on load. The damaged-file cases show the same
    // tokens refused in entered fields and in other spellings.
    for (const Case& c : cases) {
        AnalysisRecord original = workedExample();
        c.change(original);
        (void)calculateLoads(original);
        const std::string line = dataFileLine(original);
        EXPECT_NE(line.find(c.expectedInLine), std::string::npos) << c.what << ": " << line;
        AnalysisRecord read;
        ASSERT_TRUE(readDataFileLine(line, read)) << c.what << ": " << line;
        EXPECT_EQ(dataFileLine(read), line) << c.what;
    }
}

// The reader also takes a bare LF, no line end, a D exponent, a plus sign with a trailing point,
// and a value too small for a float.
TEST(DataFileReadTest, AcceptsOtherLineEndsAndNumberForms) {
    std::string line = kWorkedExampleLine;
    // Drops the CR LF so that each case can end the line its own way.
    line.resize(line.size() - 2);
    // ",.07," appears once in the line, so `at` finds the wall factor, field 15.
    const std::string wallFactor = ",.07,";
    const std::size_t at = line.find(wallFactor);
    ASSERT_NE(at, std::string::npos);

    struct Case {
        std::string contents;
        float wallFactor;
    };
    const Case cases[] = {
        {line + "\n", 0.07F},
        {line, 0.07F},
        {std::string(line).replace(at, wallFactor.size(), ",7D-02,"), 0.07F},
        {std::string(line).replace(at, wallFactor.size(), ",+7.e-2,"), 0.07F},
        {std::string(line).replace(at, wallFactor.size(), ",1E-50,"), 0.0F},
    };
    for (const Case& c : cases) {
        AnalysisRecord read;
        ASSERT_TRUE(readDataFileLine(c.contents, read)) << c.contents;
        EXPECT_FLOAT_EQ(read.wallFactor, c.wallFactor) << c.contents;
    }
}

// Replaces field number `field` (1-based) of the worked example's line.
std::string withField(int field, const std::string& text) {
    // Walks the line without its CR LF, counting commas only outside quotes, so commas inside
    // texts do not split fields.
    std::string line = kWorkedExampleLine;
    line.resize(line.size() - 2);
    std::size_t start = 0;
    int number = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ',' && !quoted) {
            // The text from `start` up to the comma ending the field is replaced. The comma itself
            // is kept by substr(i). For field 1, `start` is 0 and the comma is at 2, so `""` is
            // replaced.
            if (number == field) return line.substr(0, start) + text + line.substr(i) + "\r\n";
            ++number;
            start = i + 1;
        }
    }
    // Field 48 has no comma after it, so it is replaced here through the end of the line. A field
    // number above 48 also lands here and replaces field 48.
    return line.substr(0, start) + text + "\r\n";
}

TEST(DataFileReadTest, DamagedFilesLeaveTheRecordUntouched) {
    std::string good = kWorkedExampleLine;
    // Cutting at the last comma drops field 48 and leaves 47 fields.
    std::string shortLine = good.substr(0, good.rfind(',')) + "\r\n";
    struct Case {
        const char* what;
        std::string contents;
    };
    const Case cases[] = {
        {"nothing", ""},
        {"a blank line", "\r\n"},
        {"47 fields", shortLine},
        {"49 fields", good.substr(0, good.size() - 2) + ",0\r\n"},
        {"text where a number belongs", withField(10, R"("59437.66")")},
        {"number where a text belongs", withField(1, "0")},
        {"letters after a number", withField(15, "12abc")},
        {"empty number", withField(16, "")},
        {"a lone point", withField(16, ".")},
        {"blank before a number", withField(16, " 2")},
        {"two points", withField(16, "1.2.3")},
        {"exponent without digits", withField(16, "1E+")},
        {"too large for 32 bits", withField(10, "3.5E+38")},
        {"too negative for 32 bits", withField(19, "-1E+39")},
        {"exponent beyond any range", withField(10, "1E+99999")},
        {"an entered field without end", withField(23, "INF")},
        {"an entered field that is no number", withField(24, "NAN")},
        {"an endless load spelt otherwise", withField(10, "inf")},
        {"an endless load with a plus sign", withField(11, "+INF")},
        {"summer outside not offered", withField(21, "96")},
        {"summer outside zero", withField(21, "0")},
        {"text without its closing quote", withField(48, R"("R-19. )")},
        {"bytes after a quote", withField(12, R"(" Frame "x)")},
        {"a second line", good + good},
        {"bytes after the line", good + "x"},
        {"carriage return inside", withField(9, "\"12-12\r2026\"")},
    };
    // The record is filled with a marked company name before each read. Comparing its written line
    // before and after shows a refused file changes none of the 48 fields, not even the ones
    // before the damage.
    for (const Case& c : cases) {
        AnalysisRecord record = workedExample();
        record.companyName = "in memory";
        const std::string before = dataFileLine(record);
        EXPECT_FALSE(readDataFileLine(c.contents, record)) << c.what;
        EXPECT_EQ(dataFileLine(record), before) << c.what;
    }
}

// The reader says which field is wrong, by its place and its name, and why; pieces of the file
// are quoted with anything that is not printable ASCII escaped.
TEST(DataFileReadTest, DamagedFilesAreExplained) {
    const std::string good = kWorkedExampleLine;
    struct Case {
        const char* what;
        std::string contents;
        int fieldNumber;
        const char* fieldName;
        const char* reason;
    };
    // A fault of the whole file reports field 0 and an empty name. A short line names the first
    // missing field, 48.
    const Case cases[] = {
        {"nothing", "", 0, "", "the file is empty"},
        {"47 fields", good.substr(0, good.rfind(',')) + "\r\n", 48, "ceilingInsulationText",
         "missing: the line ends after field 47"},
        {"49 fields", good.substr(0, good.size() - 2) + ",0\r\n", 0, "",
         "the line goes on after its last field: \",0\""},
        {"a second line", good + good, 0, "", "the file holds more than one line"},
        {"number where a text belongs", withField(1, "0"), 1, "companyName",
         "a text in double quotes was expected, not \"0\""},
        {"letters after a number", withField(15, "12abc"), 15, "wallFactor",
         "\"12abc\" is not a number"},
        {"empty number", withField(16, ""), 16, "personCount", "a number is missing"},
        {"too large for 32 bits", withField(10, "3.5E+38"), 10, "heatingLoad",
         "\"3.5E+38\" is beyond the range of a number"},
        {"an entered field without end", withField(23, "INF"), 23, "perimeter",
         "\"INF\" is not a number"},
        {"summer outside not offered", withField(21, "96"), 21, "summerOutsideTemp",
         "96 is none of the summer outside temperatures 85, 90, 95, 100, 105, 119"},
        {"text without its closing quote", withField(48, R"("R-19. )"), 48, "ceilingInsulationText",
         "the text has no closing double quote"},
        {"bytes after a quote", withField(12, R"(" Frame "x)"), 12, "wallText",
         R"(the text goes on after its closing quote: "x,"A","R",.07,2,0,0,10,7...")"},
        {"control bytes", withField(19, "1\x1b[2J"), 19, "winterOutsideTemp",
         "\"1\\x1B[2J\" is not a number"},
    };
    for (const Case& c : cases) {
        AnalysisRecord record;
        DataFileProblem problem;
        EXPECT_FALSE(readDataFileLine(c.contents, record, problem)) << c.what;
        EXPECT_EQ(problem.fieldNumber, c.fieldNumber) << c.what;
        EXPECT_EQ(problem.fieldName, c.fieldName) << c.what;
        EXPECT_EQ(problem.reason, c.reason) << c.what;
    }
    // A nonzero field number adds "field N (name): " before the reason. Number 0 gives the reason
    // alone.
    EXPECT_EQ(describe({21, "summerOutsideTemp", "96 is none"}),
              "field 21 (summerOutsideTemp): 96 is none");
    EXPECT_EQ(describe({0, "", "the file is empty"}), "the file is empty");
}

}  // namespace
}  // namespace zem::calc
