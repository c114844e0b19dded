// The real host: the Unix terminal through ncursesw. One terminal thread owns ncurses: it reads
// keys into the keyboard buffer, runs the 18.2 Hz tick callbacks and draws changed cells.
#pragma once

#include <memory>

#include "console/host/host.h"

namespace zem::host {

class TerminalHost : public Host {
public:
    // Takes over the terminal (ncurses, key input, signal handlers) and starts the tick thread.
    TerminalHost();
    // Stops the tick thread and gives the terminal back as it was found.
    ~TerminalHost() override;
    TerminalHost(const TerminalHost&) = delete;
    TerminalHost& operator=(const TerminalHost&) = delete;

    TextScreen& screen() override;
    Keyboard& keyboard() override;
    Speaker& speaker() override;
    Clock& clock() override;
    Ticker& ticker() override;
    void waitForTick() override;
    Key waitForKey() override;
    [[nodiscard]] AdapterReport displayAdapters() const override;
    void showPicture(const MonoPicture& picture) override;
    void endPicture() override;
    FileDevice& files() override;
    // Gives the terminal back and replaces this process by the program; takes the terminal
    // again when that could not be done.
    int startProgram(const std::string& fileName) override;

    // Gives the terminal back now (before exec or exit); safe to call more than once.
    void restoreTerminal();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zem::host
