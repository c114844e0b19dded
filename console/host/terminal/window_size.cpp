// The window-size request and the decisions around it.
#include "console/host/terminal/window_size.h"

#include <algorithm>

#include "console/host/text_screen.h"

namespace zem::host {

std::optional<WindowSize> enlargementFor(WindowSize now) {
    // A size of zero or less is taken as unknown, so nothing is asked.
    if (now.rows <= 0 || now.cols <= 0) return std::nullopt;
    if (now.rows >= kScreenRows && now.cols >= kScreenCols) return std::nullopt;
    // Each direction grows only as far as needed: with the 80 x 25 screen, a 30 x 70 window is
    // asked for 30 x 80.
    return WindowSize{std::max(now.rows, kScreenRows), std::max(now.cols, kScreenCols)};
}

std::string windowSizeRequest(WindowSize size) {
    return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.cols) + "t";
}

// Nothing is asked back when the request was for the size the window already had.
bool shouldAskBack(const SizeRequest& request, WindowSize now) {
    return now == request.requested && now != request.original;
}

}  // namespace zem::host
