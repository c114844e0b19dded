// The CSV report: the report's fields as columns, then one column for each part a load can
// have (a part that a building of the other type has is left empty).
#include "report/report_csv.h"

#include <array>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>

#include "report/report_fields.h"
#include "report/text_forms.h"

namespace zem::report {
namespace {

using calc::LoadPartId;

// header names the column, heating chooses between the heating and cooling loads, and id is the
// part looked for in that load.
struct PartColumn {
    std::string_view header;
    bool heating;
    LoadPartId id;
};

// Eight heating columns, then fifteen cooling ones; this order is the order of the columns, both
// in the header and in every row.
constexpr std::array<PartColumn, 23> kPartColumns{{
    {"heatingWalls", true, LoadPartId::kWalls},
    {"heatingWindows", true, LoadPartId::kWindows},
    {"heatingDoors", true, LoadPartId::kDoors},
    {"heatingFloor", true, LoadPartId::kFloor},
    {"heatingCeiling", true, LoadPartId::kCeiling},
    {"heatingPeople", true, LoadPartId::kPeople},
    {"heatingLights", true, LoadPartId::kLights},
    {"heatingEquipment", true, LoadPartId::kEquipment},
    {"coolingWalls", false, LoadPartId::kWalls},
    {"coolingWindowsNorth", false, LoadPartId::kWindowsNorth},
    {"coolingWindowsNorthEastWest", false, LoadPartId::kWindowsNorthEW},
    {"coolingWindowsEastWest", false, LoadPartId::kWindowsEW},
    {"coolingWindowsSouthEastWest", false, LoadPartId::kWindowsSouthEW},
    {"coolingWindowsSouth", false, LoadPartId::kWindowsSouth},
    {"coolingDoors", false, LoadPartId::kDoors},
    {"coolingFloor", false, LoadPartId::kFloor},
    {"coolingCeiling", false, LoadPartId::kCeiling},
    {"coolingOccupants", false, LoadPartId::kOccupants},
    {"coolingOccupantAllowance", false, LoadPartId::kOccupantAllowance},
    {"coolingHouseholdAllowance", false, LoadPartId::kHouseholdAllowance},
    {"coolingPeople", false, LoadPartId::kPeople},
    {"coolingLights", false, LoadPartId::kLights},
    {"coolingEquipment", false, LoadPartId::kEquipment},
}};

// Every row, the header included, ends in CR LF as RFC 4180 asks.
constexpr std::string_view kLineEnd = "\r\n";

// One cell, quoted only where RFC 4180 needs it.
std::string cell(std::string_view text) {
    // Text with no comma, quote, CR or LF is returned as it is. Otherwise it is wrapped in quotes
    // and each quote doubled: a "b", c becomes "a ""b"", c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

// None gives an empty cell, a float its shortest text, a whole number its decimal digits, and a
// text goes through the quoting above.
std::string cell(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, float>) {
                return shortestText(v);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return std::to_string(v);
            } else {
                return cell(std::string_view(v));
            }
        },
        value);
}

// The first part with the column's id in the chosen load gives the cell; a part that load lacks
// leaves the cell empty. btuPerHour is narrowed to float so that it prints as in the JSON report.
std::string partCell(const ReportModel& report, const PartColumn& column) {
    const calc::LoadParts& load = column.heating ? report.parts.heating : report.parts.cooling;
    for (const calc::LoadPart& part : load.parts) {
        if (part.id == column.id) return shortestText(static_cast<float>(part.btuPerHour));
    }
    return {};
}

template <typename Cells>
void appendRow(std::string& out, const Cells& cells) {
    bool first = true;
    for (const std::string& text : cells) {
        if (!first) out.push_back(',');
        first = false;
        out += text;
    }
    out += kLineEnd;
}

}  // namespace

std::string csvReport(std::span<const ReportModel> reports) {
    std::string out;
    std::vector<std::string> header;
    // The names do not depend on the values, so a default model yields them in the same order as
    // each file's fields below; the two factor headers and the part headers that follow must stay
    // in the order the rows are built.
    for (const ReportField& field : reportFields(ReportModel{})) header.emplace_back(field.name);
    header.emplace_back("allowanceFactor");
    header.emplace_back("summerMultiplier");
    for (const PartColumn& column : kPartColumns) header.emplace_back(column.header);
    appendRow(out, header);

    for (const ReportModel& report : reports) {
        std::vector<std::string> row;
        for (const ReportField& field : reportFields(report)) row.push_back(cell(field.value));
        // Same order as the two extra header cells above.
        row.push_back(shortestText(report.parts.allowanceFactor));
        row.push_back(shortestText(report.parts.summerMultiplier));
        for (const PartColumn& column : kPartColumns) row.push_back(partCell(report, column));
        appendRow(out, row);
    }
    return out;
}

}  // namespace zem::report
