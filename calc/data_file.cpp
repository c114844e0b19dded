// The data file line: the 48 saved fields in their fixed order, written with the console's
// number text and read back into a copy of the record that replaces it only when all is well.
#include "calc/data_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <variant>

#include "console/number_text.h"

namespace zem::calc {
namespace {

using TextField = std::string AnalysisRecord::*;
using NumberField = float AnalysisRecord::*;
using Field = std::variant<TextField, NumberField>;

// The order of the fields in the file.
const std::array<Field, kDataFileFieldCount> kFields = {
    &AnalysisRecord::companyName,
    &AnalysisRecord::companyStreet,
    &AnalysisRecord::companyCity,
    &AnalysisRecord::companyStateZip,
    &AnalysisRecord::clientName,
    &AnalysisRecord::clientStreet,
    &AnalysisRecord::clientCity,
    &AnalysisRecord::clientStateZip,
    &AnalysisRecord::analysisDate,
    &AnalysisRecord::heatingLoad,
    &AnalysisRecord::coolingLoad,
    &AnalysisRecord::wallText,
    &AnalysisRecord::doorType,
    &AnalysisRecord::analysisType,
    &AnalysisRecord::wallFactor,
    &AnalysisRecord::personCount,
    &AnalysisRecord::equipmentCount,
    &AnalysisRecord::lightCount,
    &AnalysisRecord::winterOutsideTemp,
    &AnalysisRecord::winterInsideTemp,
    &AnalysisRecord::summerOutsideTemp,
    &AnalysisRecord::summerInsideTemp,
    &AnalysisRecord::perimeter,
    &AnalysisRecord::wallHeight,
    &AnalysisRecord::doorCount,
    &AnalysisRecord::doorHeatFactor,
    &AnalysisRecord::doorCoolFactor,
    &AnalysisRecord::windowCountTotal,
    &AnalysisRecord::windowCountNorthEW,
    &AnalysisRecord::windowCountNorth,
    &AnalysisRecord::windowCountEW,
    &AnalysisRecord::windowCountSouthEW,
    &AnalysisRecord::windowCountSouth,
    &AnalysisRecord::windowHeatFactor,
    &AnalysisRecord::windowCoolFactorNorth,
    &AnalysisRecord::windowCoolFactorNorthEW,
    &AnalysisRecord::windowCoolFactorEW,
    &AnalysisRecord::windowCoolFactorSouthEW,
    &AnalysisRecord::windowCoolFactorSouth,
    &AnalysisRecord::windowType,
    &AnalysisRecord::floorSpace,
    &AnalysisRecord::floorType,
    &AnalysisRecord::floorHeatFactor,
    &AnalysisRecord::floorCoolFactor,
    &AnalysisRecord::ceilingType,
    &AnalysisRecord::ceilingHeatFactor,
    &AnalysisRecord::ceilingCoolFactor,
    &AnalysisRecord::ceilingInsulationText,
};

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

// A decimal number in plain or scientific notation and nothing else: an optional sign, digits
// with at most one point (at least one digit), an optional exponent of E or D, a sign and
// digits. Returns false for anything else or a value beyond the 32-bit range.
bool parseNumber(std::string_view text, float& value) {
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
    if (digits == 0) return false;
    if (i < text.size()) {
        const char e = text[i];
        if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
        normal.push_back('E');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) normal.push_back(text[i++]);
        if (i == exponentStart || i != text.size()) return false;
    }
    double parsed = 0;
    const char* end = normal.data() + normal.size();
    const auto [stop, error] = std::from_chars(normal.data(), end, parsed);
    if (error != std::errc{} || stop != end) return false;
    if (std::fabs(parsed) > std::numeric_limits<float>::max()) return false;
    value = static_cast<float>(parsed);
    return std::isfinite(value);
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

// Reads the fields of a line (without its line end) into the record.
bool readFields(std::string_view line, AnalysisRecord& record) {
    std::size_t at = 0;
    for (std::size_t index = 0; index < kFields.size(); ++index) {
        if (index > 0) {
            if (at >= line.size() || line[at] != ',') return false;
            ++at;
        }
        if (const auto* text = std::get_if<TextField>(&kFields[index])) {
            if (at >= line.size() || line[at] != kQuote) return false;
            const std::size_t close = line.find(kQuote, at + 1);
            if (close == std::string_view::npos) return false;
            record.*(*text) = std::string(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else {
            std::size_t end = line.find(',', at);
            if (end == std::string_view::npos) end = line.size();
            const NumberField field = std::get<NumberField>(kFields[index]);
            const std::string_view number = line.substr(at, end - at);
            if (!parseNumber(number, record.*field) &&
                !(isWorkedOut(field) && parseNonFinite(number, record.*field))) {
                return false;
            }
            at = end;
        }
    }
    return at == line.size();
}

}  // namespace

std::string dataFileLine(const AnalysisRecord& record) {
    std::string line;
    for (std::size_t index = 0; index < kFields.size(); ++index) {
        if (index > 0) line.push_back(',');
        if (const auto* text = std::get_if<TextField>(&kFields[index])) {
            std::string value = record.*(*text);
            std::replace(value.begin(), value.end(), kQuote, kApostrophe);
            line.push_back(kQuote);
            line += value;
            line.push_back(kQuote);
        } else {
            line += console::numberText(record.*std::get<NumberField>(kFields[index]));
        }
    }
    line += "\r\n";
    return line;
}

bool readDataFileLine(std::string_view contents, AnalysisRecord& record) {
    std::string_view line = contents;
    if (line.ends_with("\r\n")) {
        line.remove_suffix(2);
    } else if (line.ends_with('\n')) {
        line.remove_suffix(1);
    }
    // One line only: no line end, nor a stray carriage return, may remain inside.
    if (line.find_first_of("\r\n") != std::string_view::npos) return false;

    AnalysisRecord read = record;
    if (!readFields(line, read)) return false;
    if (std::find(kOfferedSummerOutsideTempsF.begin(), kOfferedSummerOutsideTempsF.end(),
                  read.summerOutsideTemp) == kOfferedSummerOutsideTempsF.end()) {
        return false;
    }
    record = std::move(read);
    return true;
}

}  // namespace zem::calc
