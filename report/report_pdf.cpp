// The PDF report: the layout of one report on Letter pages, section by section from the top.
// Each report is laid out twice, first without drawing to count its pages, so that every page
// can say "Page 1 of 2".
#include "report/report_pdf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "report/pdf_canvas.h"
#include "report/report_text.h"
#include "report/text_forms.h"

namespace zem::report {
namespace {

// The printed area, in points: half-inch side margins and room for the footer.
constexpr double kLeft = 48;
// US Letter is 612 by 792 points, so kRight is 564 and kWidth is 516. That makes kHalfWidth (516 -
// 12) / 2 = 252, the width of each of the two side-by-side columns.
constexpr double kRight = kLetterWidthPt - 48;
constexpr double kWidth = kRight - kLeft;
constexpr double kTop = 40;
// A piece must end above kBottom. The footer rule at 752 and its text lie below that line, in the
// space left on the 792-point page.
constexpr double kBottom = 742;
constexpr double kFooterRule = 752;
constexpr double kColumnGap = 12;
constexpr double kHalfWidth = (kWidth - kColumnGap) / 2;
constexpr double kRow = 12;  // one line of 8-9 pt text

constexpr Colour kInk{0.13, 0.13, 0.15};
constexpr Colour kMuted{0.40, 0.43, 0.48};
constexpr Colour kNavy{0.11, 0.22, 0.36};
constexpr Colour kRule{0.78, 0.80, 0.84};
constexpr Colour kPanel{0.95, 0.96, 0.97};
constexpr Colour kHighlight{0.86, 0.92, 0.97};
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kPaleWhite{0.82, 0.87, 0.93};
constexpr Colour kHeatBar{0.80, 0.35, 0.22};
constexpr Colour kCoolBar{0.17, 0.49, 0.66};
constexpr Colour kReducingBar{0.50, 0.66, 0.56};

// These patterns are passed to patternNumber and are the same ones the text report uses, so both
// writers show loads, air flows and tons alike.
constexpr std::string_view kLoadPattern = "##,###,###";
constexpr std::string_view kAirflowPattern = "###,###";
constexpr std::string_view kTonsPattern = "##,###.#";

TextStyle style(double sizePt, bool bold = false, Colour colour = kInk,
                Align align = Align::kLeft) {
    return TextStyle{sizePt, bold, colour, align};
}

std::string degrees(float value) {
    return readableNumber(value) + " \u00B0F";
}

// There are three cases. With no key and no description the result is "None chosen". A key with no
// description is a letter that no table lists. Otherwise the key and its description are joined by
// a middle dot.
std::string selectionText(const Selection& s) {
    if (s.key.empty() && s.description.empty()) return "None chosen";
    if (s.description.empty()) return "Type " + s.key + " (not a listed type)";
    return s.key + " \u00B7 " + s.description;
}

class ReportLayout {
public:
    // The layout keeps references only, so the canvas and the model must outlive it.
    ReportLayout(PdfCanvas& canvas, const ReportModel& report) : c_(canvas), m_(report) {}

    // Lays the report out; returns the number of pages it took.
    int run(int pageCount) {
        // The page state is reset on every call, so one layout can be run twice: once to count the
        // pages and once to draw them.
        pageCount_ = pageCount;
        page_ = 1;
        y_ = kTop;
        header();
        parties();
        conditions();
        construction();
        results();
        breakdown();
        footer();
        // Turning the page at the end means the next report in pdfReport starts on a page of its
        // own.
        c_.nextPage();
        return page_;
    }

private:
    // Starts a new page when the next piece would run into the footer.
    void ensure(double height) {
        // Pieces that fit return at once. Otherwise this page is closed with its footer and a new
        // one begins with a shorter continuation header, 30 points tall, that carries the client's
        // name on the right.
        if (y_ + height <= kBottom) return;
        footer();
        c_.nextPage();
        ++page_;
        y_ = kTop;
        c_.text(kLeft, y_, kWidth, "Heating and Cooling Load Report (continued)",
                style(11, true, kNavy));
        c_.text(kLeft, y_ + 1, kWidth, m_.client[0], style(9, false, kMuted, Align::kRight));
        c_.line(kLeft, y_ + 19, kRight, y_ + 19, kNavy, 1);
        y_ += 30;
    }

    void header() {
        constexpr double kHeight = 48;
        c_.fill(kLeft, y_, kWidth, kHeight, kNavy);
        c_.text(kLeft + 14, y_ + 7, 330, "Heating and Cooling Load Report",
                style(17, true, kWhite));
        c_.text(kLeft + 14, y_ + 30, 330, "ZEM load analysis", style(8.5, false, kPaleWhite));
        // The two right-aligned texts share a 220-point box that ends 14 points inside the navy
        // band's right edge.
        const double right = kRight - 14 - 220;
        c_.text(right, y_ + 9, 220, m_.analysisTypeName + " building",
                style(10.5, true, kWhite, Align::kRight));
        c_.text(right, y_ + 27, 220,
                "Analysis date " + (m_.analysisDate.empty() ? std::string("-") : m_.analysisDate),
                style(9, false, kWhite, Align::kRight));
        y_ += kHeight + 10;
    }

    static std::size_t linesGiven(const std::array<std::string, 4>& lines) {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [](const std::string& l) { return !l.empty(); }));
    }

    // The company or the client: the name in bold over the lines of the address that are given.
    void party(double x, std::string_view label, const std::array<std::string, 4>& lines) {
        c_.text(x, y_, kHalfWidth, label, style(7.5, true, kMuted));
        // When all four lines are empty, "Not given" is shown in place of the name and address.
        if (linesGiven(lines) == 0) {
            c_.text(x, y_ + 12, kHalfWidth, "Not given", style(9, false, kMuted));
            return;
        }
        double lineY = y_ + 11;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            // Only index 0, the name, is bold at 10 points with a 13.5-point step. If the name is
            // empty, the first address line that is given still takes the 9-point style.
            c_.text(x, lineY, kHalfWidth, lines[i], style(i == 0 ? 10 : 9, i == 0));
            lineY += i == 0 ? 13.5 : 11.5;
        }
    }

    void parties() {
        // Both columns advance by the height of the longer party, and never less than one line, so
        // there is room for "Not given". For example, three company lines and two client lines
        // give 11 + 13.5 + 2 × 11.5 = 47.5 points.
        const std::size_t lines =
            std::max<std::size_t>({linesGiven(m_.company), linesGiven(m_.client), 1});
        const double height = 11 + 13.5 + static_cast<double>(lines - 1) * 11.5;
        ensure(height);
        party(kLeft, "PREPARED BY", m_.company);
        party(kLeft + kHalfWidth + kColumnGap, "PREPARED FOR", m_.client);
        y_ += height + 6;
    }

    void heading(std::string_view title, double following) {
        // The heading asks ensure for its own 22 points plus the height of what follows, so a
        // title is never left alone at the foot of a page.
        ensure(22 + following);
        c_.text(kLeft, y_, kWidth, title, style(10.5, true, kNavy));
        c_.line(kLeft, y_ + 16, kRight, y_ + 16, kNavy, 0.8);
        y_ += 22;
    }

    // A label in grey and its value, in a column of the given width.
    void pair(double x, double width, std::string_view label, const std::string& value,
              double labelWidth) {
        c_.text(x, y_, labelWidth, label, style(8.5, false, kMuted));
        c_.text(x + labelWidth, y_, width - labelWidth, value, style(9, true));
    }

    void conditions() {
        const calc::AnalysisRecord& r = m_.record;
        heading("Design conditions", 3 * kRow);
        constexpr double kColumn = kWidth / 3;
        // Each inner array is one printed row. Its three cells fall in the winter, summer and
        // building columns, each kWidth / 3 = 172 points wide, with a 90-point label.
        const std::array<std::array<std::pair<std::string_view, std::string>, 3>, 3> grid{{
            {{{"Winter outside", degrees(r.winterOutsideTemp)},
              {"Summer outside", degrees(r.summerOutsideTemp)},
              {"Perimeter", readableNumber(r.perimeter) + " ft"}}},
            {{{"Winter inside", degrees(r.winterInsideTemp)},
              {"Summer inside", degrees(r.summerInsideTemp)},
              {"Wall height", readableNumber(r.wallHeight) + " ft"}}},
            {{{"Winter difference", degrees(m_.breakdown.winterTempDiff)},
              {"Summer difference", degrees(m_.summerTempDiffF)},
              {"Floor space", readableNumber(r.floorSpace) + " sq ft"}}},
        }};
        for (const auto& row : grid) {
            for (std::size_t column = 0; column < row.size(); ++column) {
                pair(kLeft + static_cast<double>(column) * kColumn, kColumn - 8, row[column].first,
                     row[column].second, 90);
            }
            y_ += kRow;
        }
        y_ += 6;
    }

    // A row of the construction table; shaded rows alternate.
    void constructionRow(std::string_view item, const std::string& choice, const std::string& heat,
                         const std::string& cool, bool shaded, bool header = false) {
        // The shading starts 2 points above the text and is kRow + 1 tall, matching the step by
        // which y_ advances, so shaded rows touch without overlapping.
        if (shaded) c_.fill(kLeft, y_ - 2, kWidth, kRow + 1, kPanel);
        const TextStyle text = header ? style(7.5, true, kMuted) : style(8.5);
        c_.text(kLeft + 4, y_, 84, item, header ? text : style(8.5, true));
        c_.text(kLeft + 92, y_, 280, choice, text);
        TextStyle number = text;
        number.align = Align::kRight;
        c_.text(kLeft + 376, y_, 64, heat, number);
        c_.text(kLeft + 448, y_, 64, cool, number);
        y_ += kRow + 1;
    }

    void construction() {
        const calc::AnalysisRecord& r = m_.record;
        // The space asked for is six rows of kRow + 1: the header row and the five items.
        heading("Construction", 6 * (kRow + 1));
        constructionRow("ITEM", "SELECTION", "HEAT FACTOR", "COOL FACTOR", false, true);
        constructionRow("Walls", m_.wall.empty() ? std::string("None chosen") : m_.wall,
                        readableNumber(r.wallFactor), readableNumber(r.wallFactor), true);
        constructionRow("Doors (" + readableNumber(r.doorCount) + ")", selectionText(m_.door),
                        readableNumber(r.doorHeatFactor), readableNumber(r.doorCoolFactor), false);
        constructionRow("Windows (" + readableNumber(r.windowCountTotal) + ")",
                        selectionText(m_.window), readableNumber(r.windowHeatFactor), "by facing",
                        true);
        std::string floor = selectionText(m_.floor);
        if (m_.floorConstruction)
            floor += " (construction " + std::string(1, *m_.floorConstruction) + ")";
        constructionRow("Floor", floor, readableNumber(r.floorHeatFactor),
                        readableNumber(r.floorCoolFactor), false);
        std::string ceiling = selectionText(m_.ceiling);
        if (!m_.ceilingInsulation.empty()) ceiling += " Insulation " + m_.ceilingInsulation;
        constructionRow("Ceiling", ceiling, readableNumber(r.ceilingHeatFactor),
                        readableNumber(r.ceilingCoolFactor), true);
        y_ += 6;
        windows();
        internalLoads();
    }

    void windows() {
        const calc::AnalysisRecord& r = m_.record;
        // The space reserved covers the facing header and both rows. Each of those advances kRow +
        // 1, so the total of 39 points is slightly more than the 36 reserved.
        ensure(3 * kRow);
        constexpr double kLabelWidth = 166;
        // The five facing columns share what the label leaves: (516 - 166) / 5 = 70 points each.
        constexpr double kColumn = (kWidth - kLabelWidth) / 5;
        const std::array<std::string_view, 5> facing = {"North", "NE / NW", "East / West",
                                                        "SE / SW", "South"};
        const std::array<float, 5> counts = {r.windowCountNorth, r.windowCountNorthEW,
                                             r.windowCountEW, r.windowCountSouthEW,
                                             r.windowCountSouth};
        const std::array<float, 5> factors = {r.windowCoolFactorNorth, r.windowCoolFactorNorthEW,
                                              r.windowCoolFactorEW, r.windowCoolFactorSouthEW,
                                              r.windowCoolFactorSouth};
        c_.text(kLeft + 4, y_, kLabelWidth, "WINDOWS BY FACING", style(7.5, true, kMuted));
        for (std::size_t i = 0; i < facing.size(); ++i) {
            c_.text(kLeft + kLabelWidth + static_cast<double>(i) * kColumn, y_, kColumn - 6,
                    facing[i], style(7.5, true, kMuted, Align::kRight));
        }
        y_ += kRow + 1;
        const auto row = [&](std::string_view label, const std::array<float, 5>& values,
                             bool shaded) {
            if (shaded) c_.fill(kLeft, y_ - 2, kWidth, kRow + 1, kPanel);
            c_.text(kLeft + 4, y_, kLabelWidth, label, style(8.5, true));
            for (std::size_t i = 0; i < values.size(); ++i) {
                c_.text(kLeft + kLabelWidth + static_cast<double>(i) * kColumn, y_, kColumn - 6,
                        readableNumber(values[i]), style(8.5, false, kInk, Align::kRight));
            }
            y_ += kRow + 1;
        };
        row("Windows", counts, true);
        row("Cool factor, Btu/h per sq ft", factors, false);
        y_ += 6;
    }

    void internalLoads() {
        const calc::AnalysisRecord& r = m_.record;
        ensure(kRow);
        pair(kLeft + 4, 96, "Occupants", readableNumber(r.personCount), 56);
        pair(kLeft + 104, 104, "Lighting units", readableNumber(r.lightCount), 68);
        pair(kLeft + 212, 104, "Equipment units", readableNumber(r.equipmentCount), 74);
        // The note only explains counts that are still printed above it; it does not change any
        // figure.
        if (m_.residential()) {
            c_.text(kLeft + 320, y_, kWidth - 320, "Homes: lighting and equipment not counted.",
                    style(7.5, false, kMuted, Align::kRight));
        }
        y_ += kRow + 6;
    }

    void resultPanel(double x, std::string_view label, const std::string& figure,
                     const std::string& detail, const Colour& accent) {
        constexpr double kHeight = 52;
        c_.fill(x, y_, kHalfWidth, kHeight, kPanel);
        c_.fill(x, y_, 3.5, kHeight, accent);
        c_.text(x + 14, y_ + 6, kHalfWidth - 20, label, style(7.5, true, kMuted));
        c_.text(x + 14, y_ + 16, kHalfWidth - 20, figure, style(17, true));
        c_.text(x + 14, y_ + 37, kHalfWidth - 20, detail, style(8.5, false, kMuted));
    }

    void results() {
        const calc::ResultFigures& f = m_.figures;
        // The space reserved covers the 52-point panels, a 6-point gap and the 28-point strip of
        // bands, so the panels and the bands stay on one page.
        heading("Results", 52 + 6 + 28);
        resultPanel(kLeft, "HEATING LOAD",
                    patternNumber(m_.record.heatingLoad, kLoadPattern) + " Btu/h",
                    patternNumber(f.heatingAirflow, kAirflowPattern) + " CFM air flow for heating",
                    kHeatBar);
        resultPanel(kLeft + kHalfWidth + kColumnGap, "COOLING LOAD",
                    patternNumber(m_.record.coolingLoad, kLoadPattern) + " Btu/h",
                    patternNumber(f.coolingTons, kTonsPattern) + " tons of cooling \u00B7 " +
                        patternNumber(f.coolingAirflow, kAirflowPattern) +
                        " CFM air flow for cooling",
                    kCoolBar);
        y_ += 52 + 6;
        const std::array<std::pair<calc::CoolingBand, float>, 3> bands{{
            {calc::CoolingBand::kLow, f.coolingAirflowLow},
            {calc::CoolingBand::kMid, f.coolingAirflowMid},
            {calc::CoolingBand::kHigh, f.coolingAirflowHigh},
        }};
        // There are three cells with two 8-point gaps between them: (516 - 16) / 3 ≈ 166.7 points
        // each.
        constexpr double kCell = (kWidth - 2 * 8) / 3;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const double x = kLeft + static_cast<double>(i) * (kCell + 8);
            // Only the band equal to the figures' coolingBand is shaded with the highlight and
            // underlined by a 2-point bar along the bottom of its 28-point cell.
            const bool chosen = bands[i].first == f.coolingBand;
            c_.fill(x, y_, kCell, 28, chosen ? kHighlight : kPanel);
            if (chosen) c_.fill(x, y_ + 26, kCell, 2, kCoolBar);
            c_.text(x + 10, y_ + 3, kCell - 20, "Summer difference " + bandText(bands[i].first),
                    style(7.5, false, kMuted));
            c_.text(x + 10, y_ + 13, kCell - 20,
                    patternNumber(bands[i].second, kAirflowPattern) + " CFM", style(9.5, true));
            if (chosen) {
                // This text is right-aligned on the same line as the left-aligned air-flow figure,
                // so the two share the line without overlapping unless the cell is too narrow.
                c_.text(x + 10, y_ + 14, kCell - 20,
                        "this building, " + degrees(m_.summerTempDiffF),
                        style(7.5, true, kCoolBar, Align::kRight));
            }
        }
        y_ += 28 + 10;
    }

    // The bar chart of one load: a row for each part with its bar, whole figure and share.
    void chart(double x, std::string_view title, const calc::LoadParts& load,
               const Colour& barColour) {
        constexpr double kNameWidth = 104;
        constexpr double kFigureWidth = 44;
        constexpr double kShareWidth = 38;
        const double barLeft = x + kNameWidth + 4;
        // Each bar gets 252 - 104 - 44 - 38 - 12 = 54 points; the figure and share columns follow
        // it.
        const double barWidth = kHalfWidth - kNameWidth - kFigureWidth - kShareWidth - 12;
        const double figureX = barLeft + barWidth + 4;
        const double shareX = figureX + kFigureWidth + 4;

        // The largest positive part and the largest negative magnitude are found, skipping
        // non-finite values. Both start at 0, so a chart with no negative parts puts its axis at
        // the bar's left edge.
        double most = 0;
        double mostBelowZero = 0;
        for (const calc::LoadPart& p : load.parts) {
            if (!std::isfinite(p.btuPerHour)) continue;
            most = std::max(most, p.btuPerHour);
            mostBelowZero = std::max(mostBelowZero, -p.btuPerHour);
        }
        const double span = most + mostBelowZero;
        // The axis splits the bar width in proportion. With parts 300 and -100, span is 400 and
        // the axis sits a quarter of the way in: 300 draws right over 40.5 points and -100 draws
        // left over 13.5. When span is 0, no bars and no axis are drawn.
        const double axis = span > 0 ? barLeft + barWidth * mostBelowZero / span : barLeft;

        double rowY = y_;
        c_.text(x, rowY, kNameWidth + barWidth, title, style(9, true));
        c_.text(figureX, rowY + 1, kFigureWidth, "BTU/H", style(7, true, kMuted, Align::kRight));
        c_.text(shareX, rowY + 1, kShareWidth, "SHARE", style(7, true, kMuted, Align::kRight));
        rowY += 15;
        for (const calc::LoadPart& p : load.parts) {
            c_.text(x, rowY, kNameWidth, p.name, style(8));
            if (span > 0 && std::isfinite(p.btuPerHour) && p.btuPerHour != 0) {
                const double length = barWidth * std::fabs(p.btuPerHour) / span;
                const double start = p.btuPerHour < 0 ? axis - length : axis;
                // A nonzero part is given at least 0.75 points so that it still shows as a sliver.
                c_.fill(start, rowY + 2.5, std::max(length, 0.75), 7,
                        p.btuPerHour < 0 ? kReducingBar : barColour);
            }
            c_.text(figureX, rowY, kFigureWidth, groupedWhole(p.wholeBtuPerHour),
                    style(8, false, kInk, Align::kRight));
            c_.text(shareX, rowY, kShareWidth, percentText(p.sharePercent),
                    style(8, false, kMuted, Align::kRight));
            rowY += kRow;
        }
        if (span > 0) c_.line(axis, y_ + 14, axis, rowY, kRule, 0.6);
        c_.line(x, rowY + 1, x + kHalfWidth, rowY + 1, kRule, 0.6);
        // A nonzero wholeTotal is printed as a grouped whole figure. When it is zero, the float
        // total is formatted with the load pattern instead.
        const std::string total = load.wholeTotal ? groupedWhole(load.wholeTotal)
                                                  : patternNumber(load.total, kLoadPattern);
        c_.text(x, rowY + 4, kNameWidth, "Total", style(8.5, true));
        // The total's box reaches 40 points further left than the figure column, so a wider total
        // than the part figures can still fit.
        c_.text(figureX - 40, rowY + 4, kFigureWidth + 40, total,
                style(8.5, true, kInk, Align::kRight));
    }

    void breakdown() {
        // Both charts are given the height of the longer list: 15 points for the title row, kRow
        // for each part and 18 for the total. y_ then advances past both.
        const std::size_t rows =
            std::max(m_.parts.heating.parts.size(), m_.parts.cooling.parts.size());
        const double chartHeight = 15 + static_cast<double>(rows) * kRow + 18;
        // The space asked for is the chart plus room for the two lines of notes below it.
        heading("Where the load comes from", chartHeight + 28);
        chart(kLeft, "Heating load by part", m_.parts.heating, kHeatBar);
        chart(kLeft + kHalfWidth + kColumnGap, "Cooling load by part", m_.parts.cooling, kCoolBar);
        y_ += chartHeight + 4;
        const auto note = spreadNote(m_.parts);
        c_.text(kLeft, y_, kWidth,
                note[0] + " Whole figures are rounded so that they add up to the totals.",
                style(7.5, false, kMuted));
        c_.text(kLeft, y_ + 10, kWidth, note[1], style(7.5, false, kMuted));
        y_ += 22;
    }

    void footer() {
        c_.line(kLeft, kFooterRule, kRight, kFooterRule, kRule, 0.6);
        // The file name takes the left three quarters of the line, and the page number is
        // right-aligned across the full width on the same line.
        c_.text(kLeft, kFooterRule + 5, kWidth * 0.75,
                "ZEM load analysis \u00B7 " + shownName(m_.fileName), style(7.5, false, kMuted));
        c_.text(kLeft, kFooterRule + 5, kWidth,
                "Page " + std::to_string(page_) + " of " + std::to_string(pageCount_),
                style(7.5, false, kMuted, Align::kRight));
    }

    PdfCanvas& c_;
    const ReportModel& m_;
    double y_ = kTop;
    int page_ = 1;
    int pageCount_ = 1;
};

}  // namespace

std::string pdfReport(std::span<const ReportModel> reports) {
    std::string title = "Heating and cooling load report";
    // The document title names the file only when there is exactly one report.
    if (reports.size() == 1) title += ": " + shownName(reports.front().fileName);
    PdfCanvas canvas(title);
    for (const ReportModel& report : reports) {
        ReportLayout layout(canvas, report);
        // With drawing off, run(0) only counts pages, and the footers of that pass print "of 0".
        // The second pass prints the real count. Both passes break pages in the same places
        // because the layout depends only on the model, never on the drawing state.
        canvas.setDrawing(false);
        const int pages = layout.run(0);
        canvas.setDrawing(true);
        layout.run(pages);
    }
    return canvas.finish();
}

}  // namespace zem::report
