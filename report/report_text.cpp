// The text report, in columns for a terminal or a plain file.
#include "report/report_text.h"

#include <string_view>

#include "report/text_forms.h"

namespace zem::report {
namespace {

constexpr std::string_view kLoadPattern = "##,###,###";
constexpr std::string_view kAirflowPattern = "###,###";
constexpr std::string_view kTonsPattern = "##,###.#";
constexpr std::size_t kLabelWidth = 14;
constexpr std::size_t kPartNameWidth = 26;
constexpr std::size_t kFigureWidth = 12;

// Code points are counted by skipping UTF-8 continuation bytes, whose top bits are 10. For
// example, " °F" is four bytes but counts as 3. Widths assume one column per code point.
std::size_t codePoints(std::string_view utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// The text is never cut. Text longer than the width comes back unchanged and pushes the columns
// after it to the right.
std::string padRight(std::string text, std::size_t width) {
    const std::size_t length = codePoints(text);
    if (length < width) text.append(width - length, ' ');
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t length = codePoints(text);
    return length < width ? std::string(width - length, ' ') + text : text;
}

// Empty address lines are skipped so that no stray commas appear. When every line is empty the
// result is "-".
std::string joined(const std::array<std::string, 4>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!text.empty()) text += ", ";
        text += line;
    }
    return text.empty() ? "-" : text;
}

std::string degrees(float value) {
    return readableNumber(value) + " \u00B0F";
}

// This follows the same three cases as the PDF, but in lower case and with two spaces in place of
// the middle dot.
std::string selection(const Selection& s) {
    if (s.key.empty() && s.description.empty()) return "none chosen";
    if (s.description.empty()) return s.key + " (not a listed type)";
    return s.key + "  " + s.description;
}

// Each line starts with two spaces and the label padded to 14. An empty label makes a continuation
// line whose text sits under the text above it.
void line(std::string& out, std::string_view label, const std::string& text) {
    out += "  ";
    out += padRight(std::string(label), kLabelWidth);
    out += text;
    out += '\n';
}

std::string factorsText(float heat, float cool) {
    return "heat factor " + readableNumber(heat) + ", cool factor " + readableNumber(cool);
}

void factors(std::string& out, std::string_view label, const std::string& text, float heat,
             float cool) {
    line(out, label, text);
    line(out, "", factorsText(heat, cool));
}

void inputs(std::string& out, const ReportModel& m) {
    const calc::AnalysisRecord& r = m.record;
    out += "Design conditions\n";
    line(out, "Winter",
         degrees(r.winterOutsideTemp) + " outside, " + degrees(r.winterInsideTemp) +
             " inside (difference " + degrees(m.breakdown.winterTempDiff) + ")");
    line(out, "Summer",
         degrees(r.summerOutsideTemp) + " outside, " + degrees(r.summerInsideTemp) +
             " inside (difference " + degrees(m.summerTempDiffF) + ")");
    line(out, "Building",
         "perimeter " + readableNumber(r.perimeter) + " ft, wall height " +
             readableNumber(r.wallHeight) + " ft, floor space " + readableNumber(r.floorSpace) +
             " sq ft");

    out += "Construction\n";
    line(out, "Walls", m.wall.empty() ? std::string("none chosen") : m.wall);
    line(out, "", "factor " + readableNumber(r.wallFactor));
    factors(out, "Doors", readableNumber(r.doorCount) + " of type " + selection(m.door),
            r.doorHeatFactor, r.doorCoolFactor);
    line(out, "Windows", readableNumber(r.windowCountTotal) + " of type " + selection(m.window));
    line(out, "", "heat factor " + readableNumber(r.windowHeatFactor));
    const struct {
        std::string_view facing;
        float count;
        float coolFactor;
    } orientations[] = {
        {"north", r.windowCountNorth, r.windowCoolFactorNorth},
        {"north-east/west", r.windowCountNorthEW, r.windowCoolFactorNorthEW},
        {"east/west", r.windowCountEW, r.windowCoolFactorEW},
        {"south-east/west", r.windowCountSouthEW, r.windowCoolFactorSouthEW},
        {"south", r.windowCountSouth, r.windowCoolFactorSouth},
    };
    // Each facing name is padded to 16 and its count right-aligned in 6, so the counts and cool
    // factors line up down the five rows.
    for (const auto& o : orientations) {
        line(out, "",
             padRight(std::string(o.facing), 16) + padLeft(readableNumber(o.count), 6) +
                 "  cool factor " + readableNumber(o.coolFactor));
    }
    line(out, "Floor", selection(m.floor));
    if (m.floorConstruction) line(out, "", "construction " + std::string(1, *m.floorConstruction));
    line(out, "", factorsText(r.floorHeatFactor, r.floorCoolFactor));
    line(out, "Ceiling", selection(m.ceiling));
    if (!m.ceilingInsulation.empty()) line(out, "", "insulation " + m.ceilingInsulation);
    line(out, "", factorsText(r.ceilingHeatFactor, r.ceilingCoolFactor));

    out += "Internal loads\n";
    line(out, "Occupants", readableNumber(r.personCount));
    line(out, "Lighting",
         readableNumber(r.lightCount) + " units" +
             (m.residential() ? " (not counted for a home)" : ""));
    line(out, "Equipment",
         readableNumber(r.equipmentCount) + " units" +
             (m.residential() ? " (not counted for a home)" : ""));
}

void results(std::string& out, const ReportModel& m) {
    const calc::ResultFigures& f = m.figures;
    out += "Results\n";
    line(out, "Heating load",
         patternNumber(m.record.heatingLoad, kLoadPattern) + " Btu/h, " +
             patternNumber(f.heatingAirflow, kAirflowPattern) + " CFM for heating");
    line(out, "Cooling load",
         patternNumber(m.record.coolingLoad, kLoadPattern) + " Btu/h, " +
             patternNumber(f.coolingTons, kTonsPattern) + " tons");
    line(out, "Cooling air",
         patternNumber(f.coolingAirflow, kAirflowPattern) + " CFM for a summer difference of " +
             degrees(m.summerTempDiffF) + " (" + bandText(f.coolingBand) + ")");
    const struct {
        calc::CoolingBand band;
        float airflow;
    } bands[] = {{calc::CoolingBand::kLow, f.coolingAirflowLow},
                 {calc::CoolingBand::kMid, f.coolingAirflowMid},
                 {calc::CoolingBand::kHigh, f.coolingAirflowHigh}};
    for (const auto& b : bands) {
        // The band words are padded to 20 and the air flow right-aligned in 8. Only the band equal
        // to the figures' coolingBand gets the marker.
        line(out, "",
             padRight(bandText(b.band), 20) +
                 padLeft(patternNumber(b.airflow, kAirflowPattern), 8) + " CFM" +
                 (b.band == f.coolingBand ? "  <- this building" : ""));
    }
}

void parts(std::string& out, std::string_view title, const calc::LoadParts& load) {
    // The header takes the same widths as the rows below it: 2 + 26 for the name, 12 for Btu/h and
    // 10 for the share.
    out += padRight(std::string(title), kPartNameWidth + 2) + padLeft("Btu/h", kFigureWidth) +
           padLeft("share", 10) + '\n';
    for (const calc::LoadPart& p : load.parts) {
        out += "  " + padRight(std::string(p.name), kPartNameWidth) +
               padLeft(groupedWhole(p.wholeBtuPerHour), kFigureWidth) +
               padLeft(percentText(p.sharePercent), 10) + '\n';
    }
    // As in the PDF chart, a nonzero wholeTotal is printed as a whole figure. A zero one falls
    // back to the patterned float total.
    out += "  " + padRight("Total", kPartNameWidth) +
           padLeft(load.wholeTotal ? groupedWhole(load.wholeTotal)
                                   : patternNumber(load.total, kLoadPattern),
                   kFigureWidth) +
           '\n';
}

}  // namespace

// Both the text and the PDF writers use these two sentences. The allowance and the summer
// multiplier are read from the parts, along with the outside temperature the multiplier belongs
// to.
std::array<std::string, 2> spreadNote(const calc::ComponentLoads& parts) {
    return {"Every part includes the 10 % allowance (\u00D7 " +
                readableNumber(parts.allowanceFactor) + ").",
            "Every cooling part also includes the summer multiplier \u00D7 " +
                readableNumber(parts.summerMultiplier) + " for " +
                degrees(parts.summerOutsideTempF) + " outside."};
}

std::string textReport(std::span<const ReportModel> reports) {
    std::string out;
    for (const ReportModel& m : reports) {
        // A blank line separates the reports; none comes before the first.
        if (!out.empty()) out += '\n';
        out += shownName(m.fileName) + '\n';
        out += m.analysisTypeName + " building, analysis date " +
               (m.analysisDate.empty() ? std::string("-") : m.analysisDate) + '\n';
        line(out, "Company", joined(m.company));
        line(out, "Client", joined(m.client));
        inputs(out, m);
        results(out, m);
        parts(out, "Heating load by part", m.parts.heating);
        parts(out, "Cooling load by part", m.parts.cooling);
        const auto note = spreadNote(m.parts);
        // The two notes are joined with a space into one closing line for each report.
        out += note[0] + ' ' + note[1] + '\n';
    }
    return out;
}

}  // namespace zem::report
