// The PDF canvas: a cairo PDF surface that writes into a string, and one pango layout reused for
// every line of text.
#include "report/pdf_canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <stdexcept>

namespace zem::report {
namespace {

// Set on the font description at every text call; only weight and size change between calls.
constexpr const char* kFontFamily = "DejaVu Sans";

// The stream callback for the cairo surface: closure is the canvas's bytes_, so the whole document
// accumulates in memory, and each chunk is reported as written.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void setColour(cairo_t* cairo, const Colour& colour) {
    cairo_set_source_rgb(cairo, colour.red, colour.green, colour.blue);
}

// Lets each drawing call drop a shape or text whose coordinates or size are NaN or infinite
// instead of handing them to cairo.
bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

// The surface keeps the address of bytes_, which is why the canvas cannot be copied. Ellipsizing
// at the end plus single-paragraph mode keep every text call to one line: a newline is shown as a
// character, not a break, and text wider than the set width ends in an ellipsis.
PdfCanvas::PdfCanvas(const std::string& title) {
    surface_ =
        cairo_pdf_surface_create_for_stream(appendBytes, &bytes_, kLetterWidthPt, kLetterHeightPt);
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "zemcalc");
    cairo_ = cairo_create(surface_);
    layout_ = pango_cairo_create_layout(cairo_);
    pango_layout_set_ellipsize(layout_, PANGO_ELLIPSIZE_END);
    pango_layout_set_single_paragraph_mode(layout_, TRUE);
}

// finish() nulls each pointer it releases, so only what it has not freed is released here, layout
// first, then context, then surface.
PdfCanvas::~PdfCanvas() {
    if (layout_ != nullptr) g_object_unref(layout_);
    if (cairo_ != nullptr) cairo_destroy(cairo_);
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
}

void PdfCanvas::text(double x, double y, double width, std::string_view utf8,
                     const TextStyle& style) {
    // With drawing off, empty text or a non-finite position, width or size, the call has no
    // effect.
    if (!drawing_ || utf8.empty() || !finite(x, y, width, style.sizePt)) return;
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, kFontFamily);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Sizes are in pango units: 9 pt times PANGO_SCALE (1024) gives 9216, and since the surface's
    // unit is the point this is the size on the page.
    pango_font_description_set_absolute_size(font, style.sizePt * PANGO_SCALE);
    pango_layout_set_font_description(layout_, font);
    pango_font_description_free(font);

    // The width is the bound at which the ellipsis cuts in and across which the alignment places
    // the line.
    pango_layout_set_width(layout_, pango_units_from_double(width));
    pango_layout_set_alignment(layout_, style.align == Align::kLeft     ? PANGO_ALIGN_LEFT
                                        : style.align == Align::kCentre ? PANGO_ALIGN_CENTER
                                                                        : PANGO_ALIGN_RIGHT);
    pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.size()));
    setColour(cairo_, style.colour);
    // The layout is drawn from the current point as its top left corner, which is why y is the top
    // of the line, not its baseline.
    cairo_move_to(cairo_, x, y);
    pango_cairo_show_layout(cairo_, layout_);
}

void PdfCanvas::fill(double x, double y, double width, double height, const Colour& colour) {
    if (!drawing_ || !finite(x, y, width, height)) return;
    setColour(cairo_, colour);
    cairo_rectangle(cairo_, x, y, width, height);
    cairo_fill(cairo_);
}

void PdfCanvas::line(double x1, double y1, double x2, double y2, const Colour& colour,
                     double widthPt) {
    if (!drawing_ || !finite(x1, y1, x2, y2)) return;
    setColour(cairo_, colour);
    cairo_set_line_width(cairo_, widthPt);
    cairo_move_to(cairo_, x1, y1);
    cairo_line_to(cairo_, x2, y2);
    cairo_stroke(cairo_);
}

void PdfCanvas::nextPage() {
    // While drawing is off no page is emitted, so a trial run that only counts pages leaves the
    // document empty.
    if (drawing_) cairo_show_page(cairo_);
}

// The layout and context are released before the surface is finished; the context's status is read
// before it is destroyed, cairo_surface_finish flushes the rest of the document through
// appendBytes into bytes_, and a drawing error takes precedence over a writing error.
std::string PdfCanvas::finish() {
    g_object_unref(layout_);
    layout_ = nullptr;
    const cairo_status_t drawn = cairo_status(cairo_);
    cairo_destroy(cairo_);
    cairo_ = nullptr;
    cairo_surface_finish(surface_);
    const cairo_status_t written = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
    const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : written;
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("the PDF could not be made: ") +
                                 cairo_status_to_string(status));
    }
    return std::move(bytes_);
}

}  // namespace zem::report
