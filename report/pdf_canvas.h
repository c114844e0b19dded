// Drawing on the pages of a PDF document held in memory: single lines of text laid out by pango
// in a DejaVu font (cut short with an ellipsis where they would not fit), filled rectangles and
// lines, in points from the top left corner of a US Letter page. A canvas can also run without
// drawing anything, so that a layout can be tried first to count its pages.
#pragma once

#include <memory>
#include <string>
#include <string_view>

using cairo_surface_t = struct _cairo_surface;
using cairo_t = struct _cairo;
using PangoLayout = struct _PangoLayout;

namespace zem::report {

inline constexpr double kLetterWidthPt = 612;   // 8.5 in
inline constexpr double kLetterHeightPt = 792;  // 11 in

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
};

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
    double sizePt = 9;
    bool bold = false;
    Colour colour;
    Align align = Align::kLeft;
};

class PdfCanvas {
public:
    // A document whose pages are added with nextPage(); title goes into its metadata.
    explicit PdfCanvas(const std::string& title);
    ~PdfCanvas();
    PdfCanvas(const PdfCanvas&) = delete;
    PdfCanvas& operator=(const PdfCanvas&) = delete;

    // While drawing is off, nothing reaches the document, page ends included.
    void setDrawing(bool on) { drawing_ = on; }

    // One line of text whose top is at y, within [x, x + width].
    void text(double x, double y, double width, std::string_view utf8, const TextStyle& style);
    void fill(double x, double y, double width, double height, const Colour& colour);
    void line(double x1, double y1, double x2, double y2, const Colour& colour, double widthPt);

    // Ends the current page.
    void nextPage();
    // Ends the document and returns its bytes. Throws std::runtime_error when cairo failed.
    [[nodiscard]] std::string finish();

private:
    std::string bytes_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    PangoLayout* layout_ = nullptr;
    bool drawing_ = true;
};

}  // namespace zem::report
