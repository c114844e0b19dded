// The data file line: the 48 saved fields in their fixed order, written with the console's
// number text and read back into a copy of the record that replaces it only when all is well.
#include "calc/data_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "console/number_text.h"

namespace zem::calc {
namespace {

using TextField = std::string AnalysisRecord::*;
using NumberField = float AnalysisRecord::*;
using Field = std::variant<TextField, NumberField>;

struct NamedField {
    Field field;
    std::string_view name;
};

// The order of the fields in the file, each with its name in the record.
const std::array<NamedField, kDataFileFieldCount> kFields = {{
    {&AnalysisRecord::companyName, "companyName"},
    {&AnalysisRecord::companyStreet, "companyStreet"},
    {&AnalysisRecord::companyCity, "companyCity"},
    {&AnalysisRecord::companyStateZip, "companyStateZip"},
    {&AnalysisRecord::clientName, "clientName"},
    {&AnalysisRecord::clientStreet, "clientStreet"},
    {&AnalysisRecord::clientCity, "clientCity"},
    {&AnalysisRecord::clientStateZip, "clientStateZip"},
    {&AnalysisRecord::analysisDate, "analysisDate"},
    {&AnalysisRecord::heatingLoad, "heatingLoad"},
    {&AnalysisRecord::coolingLoad, "coolingLoad"},
    {&AnalysisRecord::wallText, "wallText"},
    {&AnalysisRecord::doorType, "doorType"},
    {&AnalysisRecord::analysisType, "analysisType"},
    {&AnalysisRecord::wallFactor, "wallFactor"},
    {&AnalysisRecord::personCount, "personCount"},
    {&AnalysisRecord::equipmentCount, "equipmentCount"},
    {&AnalysisRecord::lightCount, "lightCount"},
    {&AnalysisRecord::winterOutsideTemp, "winterOutsideTemp"},
    {&AnalysisRecord::winterInsideTemp, "winterInsideTemp"},
    {&AnalysisRecord::summerOutsideTemp, "summerOutsideTemp"},
    {&AnalysisRecord::summerInsideTemp, "summerInsideTemp"},
    {&AnalysisRecord::perimeter, "perimeter"},
    {&AnalysisRecord::wallHeight, "wallHeight"},
    {&AnalysisRecord::doorCount, "doorCount"},
    {&AnalysisRecord::doorHeatFactor, "doorHeatFactor"},
    {&AnalysisRecord::doorCoolFactor, "doorCoolFactor"},
    {&AnalysisRecord::windowCountTotal, "windowCountTotal"},
    {&AnalysisRecord::windowCountNorthEW, "windowCountNorthEW"},
    {&AnalysisRecord::windowCountNorth, "windowCountNorth"},
    {&AnalysisRecord::windowCountEW, "windowCountEW"},
    {&AnalysisRecord::windowCountSouthEW, "windowCountSouthEW"},
    {&AnalysisRecord::windowCountSouth, "windowCountSouth"},
    {&AnalysisRecord::windowHeatFactor, "windowHeatFactor"},
    {&AnalysisRecord::windowCoolFactorNorth, "windowCoolFactorNorth"},
    {&AnalysisRecord::windowCoolFactorNorthEW, "windowCoolFactorNorthEW"},
    {&AnalysisRecord::windowCoolFactorEW, "windowCoolFactorEW"},
    {&AnalysisRecord::windowCoolFactorSouthEW, "windowCoolFactorSouthEW"},
    {&AnalysisRecord::windowCoolFactorSouth, "windowCoolFactorSouth"},
    {&AnalysisRecord::windowType, "windowType"},
    {&AnalysisRecord::floorSpace, "floorSpace"},
    {&AnalysisRecord::floorType, "floorType"},
    {&AnalysisRecord::floorHeatFactor, "floorHeatFactor"},
    {&AnalysisRecord::floorCoolFactor, "floorCoolFactor"},
    {&AnalysisRecord::ceilingType, "ceilingType"},
    {&AnalysisRecord::ceilingHeatFactor, "ceilingHeatFactor"},
    {&AnalysisRecord::ceilingCoolFactor, "ceilingCoolFactor"},
    {&AnalysisRecord::ceilingInsulationText, "ceilingInsulationText"},
}};

// The fields the program works out rather than takes from an entry. Huge entries can make them
// overflow, and the writer then gives them the number texts INF, -INF or NAN; the reader takes
// those back here (the loads are worked out again after a load anyway). An entered field is
// always finite, so such a text anywhere else marks a damaged file.
const std::array<NumberField, 3> kWorkedOutFields = {
    &AnalysisRecord::heatingLoad,
    &AnalysisRecord::coolingLoad,
    &AnalysisRecord::windowCountTotal,
};

// The summer outside temperatures the program offers, in degrees Fahrenheit.
constexpr std::array<float, 6> kOfferedSummerOutsideTempsF = {85, 90, 95, 100, 105, 119};

constexpr char kQuote = '"';
constexpr char kApostrophe = '\'';

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class NumberRead { kOk, kNotANumber, kOutOfRange };

// A decimal number in plain or scientific notation and nothing else: an optional sign, digits
// with at most one point (at least one digit), an optional exponent of E or D, a sign and
// digits. Anything else is no number; a value beyond the 32-bit range is out of range.
NumberRead parseNumber(std::string_view text, float& value) {
    std::string normal;  // the form from_chars takes: no plus sign, E for the exponent
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal.push_back('-');
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
        normal.push_back(text[i]);
    }
    if (digits == 0) return NumberRead::kNotANumber;
    if (i < text.size()) {
        const char e = text[i];
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return NumberRead::kNotANumber;
        normal.push_back('E');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) normal.push_back(text[i++]);
        if (i == exponentStart || i != text.size()) return NumberRead::kNotANumber;
    }
    double parsed = 0;
    const char* end = normal.data() + normal.size();
    const auto [stop, error] = std::from_chars(normal.data(), end, parsed);
    if (error == std::errc::result_out_of_range) return NumberRead::kOutOfRange;
    if (error != std::errc{} || stop != end) return NumberRead::kNotANumber;
    if (std::fabs(parsed) > std::numeric_limits<float>::max()) return NumberRead::kOutOfRange;
    value = static_cast<float>(parsed);
    return NumberRead::kOk;
}

// The number text of a value that is no finite number, as the writer gives it.
bool parseNonFinite(std::string_view text, float& value) {
    if (text == "INF" || text == "-INF") {
        value = text.front() == '-' ? -std::numeric_limits<float>::infinity()
                                    : std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "NAN") {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    return false;
}

bool isWorkedOut(NumberField field) {
    return std::find(kWorkedOutFields.begin(), kWorkedOutFields.end(), field) !=
           kWorkedOutFields.end();
}

// A piece of the file as a message can show it: in double quotes, cut after a few characters,
// with every byte that is not plain printable ASCII as \xHH, so that nothing in a damaged file
// can reach the user's terminal as a control sequence.
std::string shown(std::string_view text) {
    constexpr std::size_t kMostShown = 24;
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kMostShown; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= ' ' && byte < 0x7F && byte != '\\') {
            out.push_back(static_cast<char>(byte));
        } else {
            out += "\\x";
            out.push_back(kHexDigits[byte >> 4]);
            out.push_back(kHexDigits[byte & 0xF]);
        }
    }
    if (text.size() > kMostShown) out += "...";
    out.push_back('"');
    return out;
}

std::string offeredSummerTemps() {
    std::string list;
    for (const float temp : kOfferedSummerOutsideTempsF) {
        if (!list.empty()) list += ", ";
        list += console::numberText(temp);
    }
    return list;
}

DataFileProblem fieldProblem(std::size_t index, std::string reason) {
    return {static_cast<int>(index) + 1, std::string(kFields[index].name), std::move(reason)};
}

// Reads the fields of a line (without its line end) into the record; the first fault found
// stops the reading.
std::optional<DataFileProblem> readFields(std::string_view line, AnalysisRecord& record) {
    std::size_t at = 0;
    for (std::size_t index = 0; index < kFields.size(); ++index) {
        if (index > 0) {
            if (at >= line.size()) {
                return fieldProblem(index,
                                    "missing: the line ends after field " + std::to_string(index));
            }
            if (line[at] != ',') {
                // Only a text's closing quote can be followed by anything but a comma.
                return fieldProblem(index - 1, "the text goes on after its closing quote: " +
                                                   shown(line.substr(at)));
            }
            ++at;
        }
        const std::string_view rest = line.substr(at);
        if (const auto* text = std::get_if<TextField>(&kFields[index].field)) {
            if (rest.empty() || rest.front() != kQuote) {
                return fieldProblem(index, "a text in double quotes was expected, not " +
                                               shown(rest.substr(0, rest.find(','))));
            }
            const std::size_t close = line.find(kQuote, at + 1);
            if (close == std::string_view::npos) {
                return fieldProblem(index, "the text has no closing double quote");
            }
            record.*(*text) = std::string(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            const std::string_view number = rest.substr(0, rest.find(','));
            const NumberField field = std::get<NumberField>(kFields[index].field);
            const NumberRead read = parseNumber(number, record.*field);
            if (read == NumberRead::kOutOfRange) {
                return fieldProblem(index, shown(number) + " is beyond the range of a number");
            }
            if (read == NumberRead::kNotANumber &&
                !(isWorkedOut(field) && parseNonFinite(number, record.*field))) {
                return fieldProblem(index, number.empty() ? std::string("a number is missing")
                                                          : shown(number) + " is not a number");
            }
            at += number.size();
        }
    }
    if (at != line.size()) {
        return DataFileProblem{0, "",
                               "the line goes on after its last field: " + shown(line.substr(at))};
    }
    return std::nullopt;
}

}  // namespace

std::string dataFileLine(const AnalysisRecord& record) {
    std::string line;
    for (std::size_t index = 0; index < kFields.size(); ++index) {
        if (index > 0) line.push_back(',');
        if (const auto* text = std::get_if<TextField>(&kFields[index].field)) {
            std::string value = record.*(*text);
            std::replace(value.begin(), value.end(), kQuote, kApostrophe);
            line.push_back(kQuote);
            line += value;
            line.push_back(kQuote);
        } else {
            line += console::numberText(record.*std::get<NumberField>(kFields[index].field));
        }
    }
    line += "\r\n";
    return line;
}

std::string describe(const DataFileProblem& problem) {
    if (problem.fieldNumber == 0) return problem.reason;
    return "field " + std::to_string(problem.fieldNumber) + " (" + problem.fieldName +
           "): " + problem.reason;
}

bool readDataFileLine(std::string_view contents, AnalysisRecord& record, DataFileProblem& problem) {
    if (contents.empty()) {
        problem = {0, "", "the file is empty"};
        return false;
    }
    std::string_view line = contents;
    if (line.ends_with("\r\n")) {
        line.remove_suffix(2);
    } else if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    // One line only: no line end, nor a stray carriage return, may remain inside.
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        problem = {0, "", "the file holds more than one line"};
        return false;
    }

    AnalysisRecord read = record;
    if (auto found = readFields(line, read)) {
        problem = std::move(*found);
        return false;
    }
    if (std::find(kOfferedSummerOutsideTempsF.begin(), kOfferedSummerOutsideTempsF.end(),
                  read.summerOutsideTemp) == kOfferedSummerOutsideTempsF.end()) {
        const auto field = static_cast<std::size_t>(
            std::find_if(kFields.begin(), kFields.end(),
                         [](const NamedField& f) { return f.name == "summerOutsideTemp"; }) -
            kFields.begin());
        problem = fieldProblem(field, console::numberText(read.summerOutsideTemp) +
                                          " is none of the summer outside temperatures " +
                                          offeredSummerTemps());
        return false;
    }
    record = std::move(read);
    return true;
}

bool readDataFileLine(std::string_view contents, AnalysisRecord& record) {
    DataFileProblem ignored;
    return readDataFileLine(contents, record, ignored);
}

}  // namespace zem::calc
