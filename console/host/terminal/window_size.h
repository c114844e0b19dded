// Asking a terminal window that is too small for the 80 x 25 screen to grow, and for its old size
// back when the programs are done with it, by the xterm window-size request (which many terminal
// windows honour and the others ignore).
#pragma once

#include <optional>
#include <string>

namespace zem::host {

struct WindowSize {
    int rows = 0;
    int cols = 0;
    bool operator==(const WindowSize&) const = default;
};

// The size to ask a window of this size for: at least 80 x 25, never smaller than it is in
// either direction. Nothing when the window is big enough already or its size is unknown.
[[nodiscard]] std::optional<WindowSize> enlargementFor(WindowSize now);

// The control sequence that asks the terminal window for this many rows and columns of text.
[[nodiscard]] std::string windowSizeRequest(WindowSize size);

// A window-size request made while the programs ran: what the window was before, and what it was
// asked to become.
struct SizeRequest {
    WindowSize original;
    WindowSize requested;
};

// Whether to ask for the original size back at the end: only when the window still has the size
// that was asked for, so a size the user chose since is left alone.
[[nodiscard]] bool shouldAskBack(const SizeRequest& request, WindowSize now);

}  // namespace zem::host
