// zemcalc's batch mode, run as a user runs it: the JSON of the worked example and the CSV of the
// two sample analyses field by field, the PDF's text, damaged and missing files among good ones,
// names with characters a terminal must not see, outputs that cannot be written, and the
// command line itself.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/batch/zemcalc_process.h"
#include "tests/support/scratch_directory.h"

namespace zem::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Reads the whole file in binary mode, so CR LF pairs and any bytes reach the test unchanged.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

void write(const fs::path& path, const std::string& contents) {
    // The temporary stream truncates the file, and it is flushed and closed at the end of this
    // statement, before the program under test reads the file.
    std::ofstream(path, std::ios::binary) << contents;
}

// A scratch directory holding the two sample analyses.
class BatchModeTest : public ::testing::Test {
protected:
    // Each test gets a fresh scratch directory, so copy_file never meets an existing target.
    // ZEM_SOURCE_DIR comes from the build.
    BatchModeTest() {
        for (const char* name : {"diagnos.zem", "diagnosc.zem"}) {
            fs::copy_file(fs::path(ZEM_SOURCE_DIR) / "assets" / "samples" / name,
                          scratch_.path() / name);
        }
    }
    [[nodiscard]] const fs::path& dir() const { return scratch_.path(); }
    [[nodiscard]] ProcessRun zemcalc(const std::vector<std::string>& arguments) const {
        ProcessOptions options;
        // Running inside the scratch directory lets arguments be bare names, and the messages and
        // reports then echo those names exactly as given.
        options.workingDirectory = dir().string();
        return runZemcalc(arguments, options);
    }

private:
    ScratchDirectory scratch_;
};

// The worked example with the loads it carries replaced: a report works them out again.
std::string withWrongLoads(std::string line) {
    // The sample stores the two loads as this exact text. Putting 1 and 2 in their place shows
    // that a report recalculates the loads rather than copying them.
    const std::string stored = "59437.66,17019.2";
    line.replace(line.find(stored), stored.size(), "1,2");
    return line;
}

float asFloat(const Json& value) {
    // JSON numbers come back as double. Narrowing to float restores the 32-bit value whose
    // shortest text was written, so float literals such as 0.07F compare exactly.
    return static_cast<float>(value.get<double>());
}

// The number texts of a JSON document: those that follow ": " or "[" and its spaces.
std::vector<std::string> numberTexts(const std::string& json) {
    // This is a plain scan, not a parser. A value after ": " or the first element after "[" counts
    // only when it starts with a digit or a minus and a digit, so quoted strings, true, false and
    // null are skipped.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto inNumber = [&](char c) {
        return isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
    };
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < json.size(); ++i) {
        std::size_t start = 0;
        if (json[i] == ':' && i + 1 < json.size() && json[i + 1] == ' ') {
            start = i + 2;
        } else if (json[i] == '[') {
            // When only spaces follow the bracket this gives npos, which the size check below
            // skips.
            start = json.find_first_not_of(' ', i + 1);
        } else {
            continue;
        }
        if (start >= json.size()) {
            continue;
        }
        // For "x": -12.5, start is at the minus and digit is one past it. The number text then
        // runs from the minus through the last number character.
        const std::size_t digit = json[start] == '-' ? start + 1 : start;
        if (digit >= json.size() || !isDigit(json[digit])) {
            continue;
        }
        std::size_t end = digit;
        while (end < json.size() && inNumber(json[end])) {
            ++end;
        }
        // Only values after ": " or the first one after "[" are collected; later elements of an
        // array are not.
        texts.push_back(json.substr(start, end - start));
    }
    return texts;
}

// Every number in the document must be the shortest text that reads back to its 32-bit value.
void expectShortestNumbers(const std::string& json) {
    const std::vector<std::string> texts = numberTexts(json);
    for (const std::string& text : texts) {
        float value = 0;
        // Each text must parse completely as a float before its shortest form can be compared.
        ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), value).ec, std::errc{})
            << text;
        char shortest[32];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        // Rendering the float again in shortest form must give the same characters, so 2 must be
        // written as 2 and not 2.0, and 59437.664 must not carry extra digits.
        EXPECT_EQ(text, std::string(shortest, end));
    }
    // More than 80 matches shows the scan actually found the document's numbers, so an empty match
    // set cannot pass silently.
    EXPECT_GT(texts.size(), 80U);
}

TEST_F(BatchModeTest, JsonOfTheWorkedExampleFieldByField) {
    write(dir() / "stale.zem", withWrongLoads(slurp(dir() / "diagnos.zem")));
    const ProcessRun run = zemcalc({"--report", "--format", "json", "stale.zem"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectShortestNumbers(run.out);
    // The loads as the calculation stores them, whatever the file said.
    EXPECT_NE(run.out.find("\"heatingLoad\": 59437.664,"), std::string::npos);
    EXPECT_NE(run.out.find("\"coolingLoad\": 17019.201,"), std::string::npos);

    const Json all = Json::parse(run.out);
    ASSERT_TRUE(all.is_array());
    // One input file gives one element in the top-level array.
    ASSERT_EQ(all.size(), 1U);
    const Json& r = all[0];
    EXPECT_EQ(r["file"], "stale.zem");

    struct Text {
        const char* pointer;
        const char* expected;
    };
    for (const Text& t : {
             Text{"/identification/analysisType", "R"},
             Text{"/identification/analysisTypeName", "Residential"},
             Text{"/identification/analysisDate", "12-12-2026"},
             Text{"/identification/companyName", ""},
             Text{"/identification/clientName", ""},
             Text{"/walls/wallText", "Frame wall w/R-11."},
             Text{"/doors/doorType", "A"},
             Text{"/doors/doorDescription", "Solid wood, no storm."},
             Text{"/windows/windowType", "A"},
             Text{"/windows/windowDescription", "Single glazed, plain, no storm."},
             Text{"/floor/floorType", "B"},
             Text{"/floor/floorDescription", "Over unconditioned basement/enclosed crawl."},
             Text{"/floor/floorConstruction", "A"},
             Text{"/ceiling/ceilingType", "B"},
             Text{"/ceiling/ceilingDescription", "Ceiling under a vent. attic/unconditioned room."},
             Text{"/ceiling/ceilingInsulationText", "R-19."},
             Text{"/results/coolingBand", "mid"},
         }) {
        // at() throws on a missing pointer, so an absent field fails the test instead of comparing
        // null.
        EXPECT_EQ(r.at(Json::json_pointer(t.pointer)), t.expected) << t.pointer;
    }

    struct Number {
        const char* pointer;
        float expected;
    };
    for (const Number& n : {
             Number{"/climate/winterOutsideTemp", 10},
             Number{"/climate/winterInsideTemp", 72},
             Number{"/climate/summerOutsideTemp", 95},
             Number{"/climate/summerInsideTemp", 75},
             Number{"/dimensions/perimeter", 160},
             Number{"/dimensions/wallHeight", 8},
             Number{"/dimensions/floorSpace", 1600},
             Number{"/walls/wallFactor", 0.07F},
             Number{"/doors/doorCount", 2},
             Number{"/doors/doorHeatFactor", 0.713F},
             Number{"/doors/doorCoolFactor", 0.46F},
             Number{"/windows/windowCountNorth", 2},
             Number{"/windows/windowCountNorthEW", 0},
             Number{"/windows/windowCountEW", 4},
             Number{"/windows/windowCountSouthEW", 0},
             Number{"/windows/windowCountSouth", 2},
             Number{"/windows/windowCountTotal", 8},
             Number{"/windows/windowHeatFactor", 1.505F},
             Number{"/windows/windowCoolFactorNorth", 30},
             Number{"/windows/windowCoolFactorNorthEW", 65},
             Number{"/windows/windowCoolFactorEW", 90},
             Number{"/windows/windowCoolFactorSouthEW", 80},
             Number{"/windows/windowCoolFactorSouth", 50},
             Number{"/floor/floorHeatFactor", 0.312F},
             Number{"/floor/floorCoolFactor", 0},
             Number{"/ceiling/ceilingHeatFactor", 0.053F},
             Number{"/ceiling/ceilingCoolFactor", 0.053F},
             Number{"/internalLoads/personCount", 2},
             Number{"/internalLoads/equipmentCount", 0},
             Number{"/internalLoads/lightCount", 0},
             Number{"/results/summerTempDiff", 20},
             Number{"/breakdown/allowanceFactor", 1.1F},
             Number{"/breakdown/summerOutsideTemp", 95},
             Number{"/breakdown/summerMultiplier", 1},
         }) {
        // Exact equality holds because asFloat narrows to the same float that the expected literal
        // denotes.
        EXPECT_EQ(asFloat(r.at(Json::json_pointer(n.pointer))), n.expected) << n.pointer;
    }

    // Air flows and tons as the results screen shows them: 675, 511 (425, 511, 596) and 1.4.
    const Json& results = r["results"];
    // The tolerances accept small float differences while still pinning the figures the screen
    // rounds to 675, 511, 425, 596 and 1.4.
    EXPECT_NEAR(asFloat(results["heatingAirflow"]), 675.43, 0.01);
    EXPECT_NEAR(asFloat(results["coolingAirflow"]), 510.58, 0.01);
    EXPECT_NEAR(asFloat(results["coolingAirflowLow"]), 425.48, 0.01);
    EXPECT_NEAR(asFloat(results["coolingAirflowHigh"]), 595.67, 0.01);
    EXPECT_NEAR(asFloat(results["coolingTons"]), 1.4183, 1e-4);

    // The breakdown: whole figures that add up to the totals on the screen.
    const auto wholes = [](const Json& load) {
        std::map<std::string, std::int64_t> byPart;
        std::int64_t sum = 0;
        for (const Json& part : load["parts"]) {
            byPart[part["part"]] = part["wholeBtuPerHour"].get<std::int64_t>();
            sum += part["wholeBtuPerHour"].get<std::int64_t>();
        }
        EXPECT_EQ(sum, load["wholeTotal"].get<std::int64_t>());
        return byPart;
    };
    const Json& breakdown = r["breakdown"];
    EXPECT_EQ(breakdown["heating"]["wholeTotal"], 59438);
    // 5347 + 12317 + 1945 + 34046 + 5783 = 59438, the heating wholeTotal.
    EXPECT_EQ(wholes(breakdown["heating"]),
              (std::map<std::string, std::int64_t>{{"walls", 5347},
                                                   {"windows", 12317},
                                                   {"doors", 1945},
                                                   {"floor", 34046},
                                                   {"ceiling", 5783}}));
    EXPECT_EQ(breakdown["cooling"]["wholeTotal"], 17019);
    const auto cooling = wholes(breakdown["cooling"]);
    EXPECT_EQ(cooling.size(), 12U);
    EXPECT_EQ(cooling.at("windowsEastWest"), 5940);
    EXPECT_EQ(cooling.at("occupantAllowance"), 2024);
    EXPECT_EQ(cooling.at("householdAllowance"), 1760);
    EXPECT_EQ(breakdown["heating"]["parts"][3]["name"], "Floor");
    // The floor's 34,046 of about 59,438 Btu/h is roughly 57.28 %.
    EXPECT_NEAR(asFloat(breakdown["heating"]["parts"][3]["sharePercent"]), 57.28, 0.01);
}

// A minimal RFC 4180 reader: rows of cells, quotes doubled inside quoted cells.
std::vector<std::vector<std::string>> readCsv(const std::string& text) {
    // Reading starts with one row holding one empty cell, and every comma or CR LF opens a new
    // one.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& cell = rows.back().back();
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character, and a single quote
            // ends the quoted part. Commas and line breaks inside quotes stay in the cell.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell.push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell.push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            rows.emplace_back(1);
        } else {
            cell.push_back(c);
        }
    }
    // The last CR LF opens a row with one empty cell; it is dropped. For example, a,"b""c"
    // followed by CR LF reads as a single row of a and b"c.
    if (rows.back() == std::vector<std::string>(1)) rows.pop_back();
    return rows;
}

TEST_F(BatchModeTest, CsvOfTheTwoSamplesFieldByField) {
    // A name with a quote, a comma and a space forces the CSV writer to quote the cell and double
    // the quotes.
    fs::copy_file(dir() / "diagnos.zem", dir() / "odd \"name\", 1.zem");
    const ProcessRun run = zemcalc(
        {"--report", "--format", "csv", "diagnos.zem", "diagnosc.zem", "odd \"name\", 1.zem"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Every line ends in CR LF; cells with commas or quotes are quoted, quotes doubled.
    EXPECT_EQ(run.out.find('\n'), run.out.find("\r\n") + 1);
    // The odd name appears as a quoted cell with doubled quotes at the start of a row, followed by
    // the analysis type R.
    EXPECT_NE(run.out.find("\r\n\"odd \"\"name\"\", 1.zem\",R,"), std::string::npos);

    const auto rows = readCsv(run.out);
    // One header row plus one row for each of the three files.
    ASSERT_EQ(rows.size(), 4U);
    const std::vector<std::string>& header = rows[0];
    // Every row has as many cells as the header, so no cell spilled over at the quoted comma.
    for (const auto& row : rows) ASSERT_EQ(row.size(), header.size());
    // Cells are looked up by header name, so the test does not depend on column order. A missing
    // column fails and yields "?".
    const auto cell = [&](std::size_t row, const std::string& column) {
        const auto at = std::find(header.begin(), header.end(), column);
        EXPECT_NE(at, header.end()) << column;
        return at == header.end() ? std::string("?")
                                  : rows[row][static_cast<std::size_t>(at - header.begin())];
    };

    struct Column {
        const char* name;
        const char* residential;
        const char* commercial;
    };
    // An empty expected cell means the part does not apply to that analysis type, such as people
    // in the residential heating load.
    const Column columns[] = {
        {"file", "diagnos.zem", "diagnosc.zem"},
        {"analysisType", "R", "C"},
        {"analysisDate", "12-12-2026", "12-12-2026"},
        {"companyName", "", "Hollis Air Systems"},
        {"companyStreet", "", "412 Maple Avenue"},
        {"companyCity", "", "Fairview"},
        {"companyStateZip", "", "OH 44120"},
        {"clientName", "", "Benton Hardware"},
        {"clientStreet", "", "88 Commerce Street"},
        {"clientCity", "", "Fairview"},
        {"clientStateZip", "", "OH 44121"},
        {"winterOutsideTemp", "10", "10"},
        {"winterInsideTemp", "72", "72"},
        {"summerOutsideTemp", "95", "95"},
        {"summerInsideTemp", "75", "75"},
        {"perimeter", "160", "160"},
        {"wallHeight", "8", "8"},
        {"floorSpace", "1600", "1600"},
        {"wallText", "Frame wall w/R-11.", "Frame wall w/R-11."},
        {"wallFactor", "0.07", "0.07"},
        {"doorCount", "2", "2"},
        {"doorType", "A", "A"},
        {"doorDescription", "Solid wood, no storm.", "Solid wood, no storm."},
        {"doorHeatFactor", "0.713", "0.713"},
        {"doorCoolFactor", "0.46", "0.46"},
        {"windowCountNorth", "2", "2"},
        {"windowCountEW", "4", "4"},
        {"windowCountSouth", "2", "2"},
        {"windowCountTotal", "8", "8"},
        {"windowHeatFactor", "1.505", "1.505"},
        {"windowCoolFactorEW", "90", "90"},
        {"floorType", "B", "B"},
        {"floorHeatFactor", "0.312", "0.312"},
        {"ceilingInsulationText", "R-19.", "R-19."},
        {"ceilingHeatFactor", "0.053", "0.053"},
        {"personCount", "2", "2"},
        {"lightCount", "0", "0"},
        {"equipmentCount", "0", "0"},
        {"heatingLoad", "59437.664", "58777.664"},
        {"coolingLoad", "17019.201", "13235.2"},
        {"coolingBand", "mid", "mid"},
        {"allowanceFactor", "1.1", "1.1"},
        {"summerMultiplier", "1", "1"},
        {"heatingWalls", "5346.88", "5346.88"},
        {"heatingPeople", "", "-660"},
        {"heatingLights", "", "0"},
        {"coolingWindowsEastWest", "5940", "5940"},
        {"coolingHouseholdAllowance", "1760", ""},
        {"coolingPeople", "", "660"},
    };
    for (const Column& c : columns) {
        EXPECT_EQ(cell(1, c.name), c.residential) << c.name;
        EXPECT_EQ(cell(2, c.name), c.commercial) << c.name;
    }
    EXPECT_EQ(cell(3, "file"), "odd \"name\", 1.zem");
    // The odd-named copy of the residential sample reports the same heating load as the original.
    EXPECT_EQ(cell(3, "heatingLoad"), "59437.664");
}

// The text of the PDF (pdftotext) of the two samples, one report after the other.
TEST_F(BatchModeTest, PdfHoldsTheClientTheLoadsAndTheParts) {
    const ProcessRun run =
        zemcalc({"--report", "--format", "pdf", "-o", "both.pdf", "diagnos.zem", "diagnosc.zem"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    ASSERT_EQ(slurp(dir() / "both.pdf").substr(0, 5), "%PDF-");

    // pdftotext comes from the build through ZEM_PDFTOTEXT. -layout keeps the columns of the
    // report in place, and the command runs through the shell inside the scratch directory.
    const std::string command = std::string(ZEM_PDFTOTEXT) + " -layout both.pdf both.txt";
    ASSERT_EQ(std::system(("cd '" + dir().string() + "' && " + command).c_str()), 0);
    const std::string text = slurp(dir() / "both.txt");
    // pdftotext ends each page with a form feed, so two form feeds mean one page for each of the
    // two reports.
    const auto pages = std::count(text.begin(), text.end(), '\f');
    EXPECT_EQ(pages, 2) << text;
    for (const char* expected : {"Heating and Cooling Load Report",
                                 "Residential building",
                                 "Commercial building",
                                 "Analysis date 12-12-2026",
                                 "Hollis Air Systems",
                                 "Benton Hardware",
                                 "88 Commerce Street",
                                 "59,438 Btu/h",
                                 "17,019 Btu/h",
                                 "58,778 Btu/h",
                                 "13,235 Btu/h",
                                 "675 CFM",
                                 "1.4 tons",
                                 "425 CFM",
                                 "511 CFM",
                                 "596 CFM",
                                 "Solid wood, no storm.",
                                 "Single glazed, plain, no storm.",
                                 "R-19.",
                                 "Walls",
                                 "Windows east/west",
                                 "Occupant allowance",
                                 "Household allowance",
                                 "People",
                                 "Equipment",
                                 "34,046",
                                 "-660",
                                 "Page 1 of 1",
                                 "diagnosc.zem"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }

    // To standard output when it is no terminal.
    const ProcessRun piped = zemcalc({"--report", "--format", "pdf", "diagnos.zem"});
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out.substr(0, 5), "%PDF-");
}

TEST_F(BatchModeTest, TextIsTheDefault) {
    // Without --format the report is plain text.
    const ProcessRun run = zemcalc({"--report", "diagnosc.zem"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const char* expected :
         {"diagnosc.zem\nCommercial building, analysis date 12-12-2026", "Benton Hardware",
          "58,778 Btu/h", "13,235 Btu/h", "15 to under 25 \u00B0F        397 CFM  <- this building",
          "  People                            -660    -1.1 %"}) {
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    }
}

TEST_F(BatchModeTest, ADamagedFileAmongGoodOnes) {
    std::string damaged = slurp(dir() / "diagnos.zem");
    // Changing 95 to 96 leaves the file readable, but the summer outside temperature is then none
    // of the allowed values.
    damaged.replace(damaged.find(",95,75,"), 7, ",96,75,");
    write(dir() / "damaged.zem", damaged);
    const ProcessRun run = zemcalc({"--report", "--format", "json", "diagnos.zem", "damaged.zem",
                                    "missing.zem", "diagnosc.zem"});
    // Any file that fails makes the exit status 1, while the good files are still reported.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "zemcalc: damaged.zem: damaged data file: field 21 (summerOutsideTemp): 96 is none "
              "of the summer outside temperatures 85, 90, 95, 100, 105, 119\n"
              "zemcalc: missing.zem: cannot be read: No such file or directory\n");
    const Json all = Json::parse(run.out);
    // Only the two good files appear, in their command-line order; the damaged and missing ones
    // leave no entry.
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0]["file"], "diagnos.zem");
    EXPECT_EQ(all[1]["file"], "diagnosc.zem");

    // With nothing to report nothing is written, and an older output file stays.
    write(dir() / "old.csv", "kept");
    // The damaged file and the directory both fail, so there is nothing to report.
    const ProcessRun none = zemcalc({"--report", "-o", "old.csv", "damaged.zem", "."});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("zemcalc: .: cannot be read: Is a directory\n"), std::string::npos);
    EXPECT_NE(none.err.find("nothing was written"), std::string::npos);
    EXPECT_EQ(slurp(dir() / "old.csv"), "kept");
}

TEST_F(BatchModeTest, NamesWithCharactersATerminalMustNotSee) {
    // This file exists, and its name holds control bytes that a terminal would act on if written
    // raw.
    const std::string good = "title\x1b]0;owned\x07.zem";
    fs::copy_file(dir() / "diagnos.zem", dir() / good);
    const ProcessRun run =
        zemcalc({"--report", "--format", "json", good, "gone\x1b[2J\n.zem", "bad\xff.zem"});
    EXPECT_EQ(run.status, 1);
    // No raw escape byte may reach standard error.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
    // Each bad byte appears as \xHH with upper-case digits: escape as \x1B, newline as \x0A, 0xFF
    // as \xFF.
    EXPECT_EQ(run.err,
              "zemcalc: gone\\x1B[2J\\x0A.zem: cannot be read: No such file or directory\n"
              "zemcalc: bad\\xFF.zem: cannot be read: No such file or directory\n");
    const Json all = Json::parse(run.out);
    ASSERT_EQ(all.size(), 1U);
    // The parsed JSON string holds a literal backslash, so the file entry carries the escaped form
    // and not the raw bytes.
    EXPECT_EQ(all[0]["file"], "title\\x1B]0;owned\\x07.zem");

    const ProcessRun text = zemcalc({"--report", good});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
    // The text report opens with the escaped name on its own line.
    EXPECT_TRUE(text.out.starts_with("title\\x1B]0;owned\\x07.zem\n")) << text.out;
}

TEST_F(BatchModeTest, OutputsThatCannotBeWritten) {
    fs::create_directory(dir() / "folder");
    write(dir() / "plain", "x");
    struct Case {
        const char* output;
        const char* reason;
    };
    // Each output path fails for a different reason, and the expected message carries the system's
    // text for that errno.
    std::vector<Case> cases = {
        {"missing/out.csv", "No such file or directory"},
        {"plain/out.csv", "Not a directory"},
        {"folder", "Is a directory"},
    };
    if (::geteuid() != 0) {  // permissions do not stop root
        fs::create_directory(dir() / "locked");
        // Read and search but no write permission, so no new file can be created inside the
        // directory.
        fs::permissions(dir() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        cases.push_back({"locked/out.csv", "Permission denied"});
    }
    for (const Case& c : cases) {
        const ProcessRun run =
            zemcalc({"--report", "--format", "csv", "-o", c.output, "diagnos.zem"});
        EXPECT_EQ(run.status, 1) << c.output;
        EXPECT_EQ(run.err,
                  std::string("zemcalc: cannot write ") + c.output + ": " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
    // A failed write creates no directory on the way.
    EXPECT_FALSE(fs::exists(dir() / "missing"));
    // Writing to a directory neither replaces it nor leaves a temporary file inside it.
    EXPECT_TRUE(fs::is_empty(dir() / "folder"));

    // Standard output that fails.
    ProcessOptions full;
    full.workingDirectory = dir().string();
    // Writes to /dev/full fail with ENOSPC, which the program must report as a failure of standard
    // output rather than exit with 0.
    full.outputPath = "/dev/full";
    const ProcessRun run = runZemcalc({"--report", "diagnos.zem"}, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "zemcalc: cannot write the report to standard output: No space left on device\n");
}

TEST_F(BatchModeTest, AnOutputFileIsReplacedWhole) {
    // The old file is far larger than the report, so any of its bytes left at the end would make
    // the JSON fail to parse.
    write(dir() / "jobs.json", std::string(100000, 'x'));
    const ProcessRun run =
        zemcalc({"--report", "--format", "json", "-o", "jobs.json", "diagnos.zem"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The file now holds exactly the new report, a one-element array.
    EXPECT_EQ(Json::parse(slurp(dir() / "jobs.json")).size(), 1U);
    // Nothing but the inputs and the output in the directory: no temporary file is left.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir())) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted before comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"diagnos.zem", "diagnosc.zem", "jobs.json"}));
}

TEST_F(BatchModeTest, CommandLine) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* out;
        const char* err;
    };
    // An empty expected out or err matches any output, because find("") is 0, so each case checks
    // only the stream it names. Status 2 marks a command line that is not understood.
    const Case cases[] = {
        {{"--help"}, 0, "--format", ""},
        {{"-h"}, 0, "Usage", ""},
        {{"--version"}, 0, "zemcalc 2.0.0sw\n", ""},
        {{"--bogus"}, 2, "", "--bogus"},
        {{"--report", "--format", "xml", "diagnos.zem"}, 2, "", "xml"},
        {{"diagnos.zem"}, 2, "", "reports need --report"},
        {{"--report"}, 2, "", "--report needs at least one data file"},
        {{"--report", "--format", "CSV", "diagnos.zem"}, 0, "file,analysisType,", ""},
        // A report never replaces a data file, as -o followed by a wildcard would.
        {{"--report", "-o", "diagnosc.zem", "diagnos.zem"},
         2,
         "",
         "a report is not written over a data file: diagnosc.zem is a data file name"},
        {{"--report", "-o", "./copy", "copy"}, 2, "", "copy is one of the files to report on"},
    };
    // The copy must exist before the cases run, so the last case names a real file.
    fs::copy_file(dir() / "diagnos.zem", dir() / "copy");
    const std::string sample = slurp(dir() / "diagnosc.zem");
    for (const Case& c : cases) {
        const ProcessRun run = zemcalc(c.arguments);
        // The first and last arguments label each case in failure messages.
        const std::string what = c.arguments.front() + " " + c.arguments.back();
        EXPECT_EQ(run.status, c.status) << what;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << what << ": " << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << what << ": " << run.err;
        // A command line that is not understood shows how to use the program.
        if (c.status == 2) {
            EXPECT_NE(run.err.find("Usage:"), std::string::npos) << what;
        }
    }
    // The data files are unchanged after every case, including those whose -o named them.
    EXPECT_EQ(slurp(dir() / "diagnosc.zem"), sample);
    // The copy still matches its source byte for byte.
    EXPECT_EQ(slurp(dir() / "copy"), slurp(dir() / "diagnos.zem"));
}

TEST_F(BatchModeTest, APdfIsNotWrittenToATerminal) {
    int controller = -1;
    int terminal = -1;
    // openpty gives a pseudo-terminal pair. The program's standard output is the terminal end, so
    // it sees a terminal.
    ASSERT_EQ(::openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    ProcessOptions options;
    options.workingDirectory = dir().string();
    options.outputDescriptor = terminal;
    // Both ends are closed only after the run, so the terminal stays open while the program checks
    // it.
    const ProcessRun run = runZemcalc({"--report", "--format", "pdf", "diagnos.zem"}, options);
    ::close(terminal);
    ::close(controller);
    // The program refuses with status 1 and writes its reason to standard error.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "zemcalc: a PDF is not written to a terminal; name a file with -o, or redirect the "
              "output\n");
}

}  // namespace
}  // namespace zem::test
