// Both programs under long random key sequences on the test host, seeded so that a failure can be
// replayed: after every key the program must still be in a defined state and the analysis
// record must hold together (window total, factors from their tables, loads as calculated).
// ZEM_MONKEY_KEYS and ZEM_MONKEY_SEED make a longer or a different run.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "calc/analysis_record.h"
#include "calc/calcs.h"
#include "calc/doors.h"
#include "calc/envelope_tables.h"
#include "calc/window_tables.h"
#include "calc/zemcalc.h"
#include "console/host/test_host.h"
#include "menu/zemmenu.h"
#include "tests/support/scratch_directory.h"

namespace zem::monkey {
namespace {

using calc::AnalysisRecord;
using host::Key;
namespace keys = host::keys;

// --- the keys ----------------------------------------------------------------------------------

// Every key the programs read, weighted so that a run gets deep into the analysis: Enter and
// digits often, the keys that leave a screen or the program now and then.
class KeySource {
public:
    explicit KeySource(std::uint32_t seed) : random_(seed) {}

    Key next() {
        const std::uint32_t roll = pick(1000);
        if (roll < 300) return keys::kEnter;
        if (roll < 500) return host::charKey(static_cast<char>('0' + pick(10)));
        if (roll < 620) return host::charKey(static_cast<char>('A' + pick(26)));
        if (roll < 680) return host::charKey(static_cast<char>('a' + pick(26)));
        if (roll < 760) {
            // The answers that move a run on: new run, yes and no, residential or commercial.
            static constexpr char kAnswers[] = {'N', 'Y', 'R', 'C', 'A', 'B'};
            return host::charKey(kAnswers[pick(sizeof kAnswers)]);
        }
        if (roll < 785) return keys::kEscape;
        if (roll < 810) return keys::kF1;
        if (roll < 820) return keys::kF10;
        if (roll < 860) return keys::kBackspace;
        if (roll < 880) return host::charKey(',');
        if (roll < 910) {
            static constexpr char kOthers[] = {'.', '-', '+', ' ', 'E'};
            return host::charKey(kOthers[pick(sizeof kOthers)]);
        }
        if (roll < 950) {
            static constexpr Key kIgnored[] = {keys::kF2,    keys::kF5,    keys::kUp,
                                               keys::kDown,  keys::kHome,  keys::kTab,
                                               keys::kCtrlP, keys::kDelete};
            return kIgnored[pick(std::size(kIgnored))];
        }
        // Any byte at all, as a terminal might deliver it.
        return Key{static_cast<std::uint8_t>(1 + pick(255)), 0};
    }

private:
    // The generator's own output, so that a seed plays the same keys on every standard library.
    std::uint32_t pick(std::uint32_t below) {
        return static_cast<std::uint32_t>(random_() % below);
    }
    std::mt19937 random_;
};

std::uint32_t keysPerRun(std::uint32_t fallback) {
    const char* text = std::getenv("ZEM_MONKEY_KEYS");
    return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : fallback;
}

std::vector<std::uint32_t> seeds(std::vector<std::uint32_t> fallback) {
    if (const char* text = std::getenv("ZEM_MONKEY_SEED")) {
        return {static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10))};
    }
    return fallback;
}

// --- the record's invariants
// ----------------------------------------------------------------------

// Same number, NaN included.
bool same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (a == b);
}

template <typename Row, typename Match>
bool anyRow(std::span<const Row> table, Match match) {
    for (const Row& row : table) {
        if (match(row)) return true;
    }
    return false;
}

// What is wrong with the record's factors, or nothing. A factor is 0 before its first choice;
// once chosen it is the row of one table, and a choice key that names a row has that row's
// factors.
std::optional<std::string> factorFault(const AnalysisRecord& r) {
    using namespace calc;
    const bool doorOk =
        (r.doorHeatFactor == 0 && r.doorCoolFactor == 0) ||
        anyRow<DoorTypeRow>(kDoorTypeTable, [&](const DoorTypeRow& row) {
            return row.heatFactor == r.doorHeatFactor && row.coolFactor == r.doorCoolFactor;
        });
    if (!doorOk) return "door factors from no row of the door table";
    if (const DoorTypeRow* row = findDoorType(r.doorType);
        row != nullptr &&
        (row->heatFactor != r.doorHeatFactor || row->coolFactor != r.doorCoolFactor)) {
        return "door type " + r.doorType + " with another row's factors";
    }

    const auto windowMatches = [&](const WindowTypeRow& row) {
        return row.heatFactor == r.windowHeatFactor && row.coolNorth == r.windowCoolFactorNorth &&
               row.coolNorthEW == r.windowCoolFactorNorthEW && row.coolEW == r.windowCoolFactorEW &&
               row.coolSouthEW == r.windowCoolFactorSouthEW &&
               row.coolSouth == r.windowCoolFactorSouth;
    };
    const bool noWindowType = r.windowHeatFactor == 0 && r.windowCoolFactorNorth == 0 &&
                              r.windowCoolFactorNorthEW == 0 && r.windowCoolFactorEW == 0 &&
                              r.windowCoolFactorSouthEW == 0 && r.windowCoolFactorSouth == 0;
    if (!noWindowType && !anyRow<WindowTypeRow>(kWindowTypeTable, windowMatches)) {
        return "window factors from no single row of the glazing table";
    }
    if (const WindowTypeRow* row = findWindowType(r.windowType);
        row != nullptr && !windowMatches(*row)) {
        return "glazing type " + r.windowType + " with another row's factors";
    }

    const auto wallMatches = [&](const WallRow& row) { return row.factor == r.wallFactor; };
    if (r.wallFactor != 0 && !anyRow<WallRow>(kUninsulatedWallTable, wallMatches) &&
        !anyRow<WallRow>(kInsulatedWallTable, wallMatches)) {
        return "wall factor from no row of the wall tables";
    }

    const auto floorMatches = [&](const FactorRow& row) {
        return row.heatFactor == r.floorHeatFactor && row.coolFactor == r.floorCoolFactor;
    };
    bool floorOk = r.floorHeatFactor == 0 && r.floorCoolFactor == 0;
    for (const FloorTypeRow& type : kFloorTypeTable) {
        floorOk = floorOk || anyRow<FactorRow>(type.constructions, floorMatches) ||
                  (type.constructions.empty() && type.fixedHeatFactor == r.floorHeatFactor &&
                   type.fixedCoolFactor == r.floorCoolFactor);
    }
    if (!floorOk) return "floor factors from no row of the floor tables";

    const auto ceilingMatches = [&](const InsulationRow& row) {
        return row.heatFactor == r.ceilingHeatFactor && row.coolFactor == r.ceilingCoolFactor;
    };
    bool ceilingOk = (r.ceilingHeatFactor == 0 && r.ceilingCoolFactor == 0);
    for (const CeilingTypeRow& type : kCeilingTypeTable) {
        ceilingOk = ceilingOk || anyRow<InsulationRow>(type.insulations, ceilingMatches);
    }
    if (!ceilingOk) return "ceiling factors from no row of the ceiling tables";
    return std::nullopt;
}

bool showing(const host::ScreenSnapshot& screen, std::string_view text) {
    for (int row = 1; row <= host::kScreenRows; ++row) {
        if (screen.row(row).find(text) != std::string::npos) return true;
    }
    return false;
}

// Where the program stands with respect to its last calculation, from what the screen shows.
// The review pages are drawn right after a calculation. The results under their first question
// are too, until a later question (business run, same client) has let the user change the
// record for the next analysis: from then on the results on the screen are the last analysis's,
// and Esc back to the first question does not calculate again.
class CalculationTracker {
public:
    // True when the screen shows figures that must match a calculation of the record now.
    bool justCalculated(const host::ScreenSnapshot& screen) {
        if (showing(screen, "VIEW / EDIT  page")) {
            fresh_ = true;
            return true;
        }
        if (!showing(screen, "Heating load at winter design conditions")) return false;
        if (showing(screen, "Another analysis run?")) return fresh_;
        fresh_ = false;
        return false;
    }

private:
    bool fresh_ = false;
};

std::optional<std::string> recordFault(const AnalysisRecord& r, bool justCalculated) {
    if (auto fault = factorFault(r)) return fault;
    if (!justCalculated) return std::nullopt;
    const float total = r.windowCountNorth + r.windowCountNorthEW + r.windowCountEW +
                        r.windowCountSouthEW + r.windowCountSouth;
    if (!same(total, r.windowCountTotal)) return "window total is not the sum of the counts";
    AnalysisRecord recalculated = r;
    (void)calc::calculateLoads(recalculated);
    if (!same(recalculated.heatingLoad, r.heatingLoad) ||
        !same(recalculated.coolingLoad, r.coolingLoad)) {
        std::ostringstream fault;
        fault << "loads " << r.heatingLoad << "/" << r.coolingLoad << " differ from "
              << recalculated.heatingLoad << "/" << recalculated.coolingLoad
              << ", a calculation of the record";
        return fault.str();
    }
    return std::nullopt;
}

std::optional<std::string> stateFault(const host::TestHost& host,
                                      const host::ScreenSnapshot& screen) {
    // Column 81 is the place after a character printed in column 80: the next one wraps.
    if (screen.cursor.row < 1 || screen.cursor.row > host::kScreenRows || screen.cursor.col < 1 ||
        screen.cursor.col > host::kScreenCols + 1) {
        return "cursor off the screen";
    }
    const host::ConsoleState& console = host.console;
    if (console.viewTop < 1 || console.viewTop > console.viewBottom ||
        console.viewBottom > host::kScreenRows) {
        return "scrolling region outside the screen";
    }
    return std::nullopt;
}

// --- the runs
// -------------------------------------------------------------------------------------

// A fault found after some key: stops the run. Not a std::exception, so that the program's
// own handlers let it pass.
struct Fault {
    std::string what;
};

// The install set in a scratch directory made current for the test: the programs find their
// libraries, the launcher finds the analysis program, and whatever a run writes stays there.
class MonkeyTest : public ::testing::Test {
protected:
    MonkeyTest() {
        for (const auto& entry : std::filesystem::directory_iterator(ZEM_STAGE_DIR)) {
            if (entry.is_regular_file()) {
                std::filesystem::copy_file(entry.path(), scratch_.path() / entry.path().filename());
            }
        }
    }

    // Plays `count` keys into runs of the program, a fresh run whenever one ends, checking
    // before every key. A run gets its next key only when it asks for one, so that no key is lost
    // when a run ends. Returns the report of the first fault, or nothing.
    template <typename Run>
    std::optional<std::string> play(std::uint32_t seed, std::uint32_t count, Run run) {
        KeySource source(seed);
        std::uint32_t played = 0;
        while (played < count) {
            host::TestHost host;
            const host::HostScope scope(host);
            const auto check = [&](const std::optional<std::string>& fault) {
                if (fault) throw Fault{*fault};
            };
            const auto nextKey = [&] {
                host.keyWaits.clear();  // the checks look at the screen itself
                if (played < count && host.keyboard().empty()) {
                    host.press(source.next());
                    ++played;
                }
            };
            std::optional<std::string> fault;
            try {
                fault = run(host, check, nextKey);
            } catch (const Fault& found) {
                fault = found.what;
            } catch (const host::ScriptEnded&) {
            } catch (const host::ProgramStarted&) {
            }
            if (fault) {
                std::ostringstream report;
                report << *fault << " (seed " << seed << ", before key " << played << ")\n"
                       << host.dump();
                return report.str();
            }
        }
        return std::nullopt;
    }

    static std::optional<std::string> endFault(const console::ProgramOutcome& outcome) {
        if (outcome.status == 0) return std::nullopt;
        return "ended with status " + std::to_string(outcome.status) + ": " + outcome.report;
    }

    test::ScratchDirectory scratch_;
};

TEST_F(MonkeyTest, AnalysisProgramKeepsItsRecordWhole) {
    int reviewed = 0;  // key waits on the review pages or the results
    for (const std::uint32_t seed : seeds({1, 2, 3})) {
        const auto fault =
            play(seed, keysPerRun(10000), [&](host::TestHost& host, auto check, auto nextKey) {
                AnalysisRecord record;
                CalculationTracker tracker;
                host.onKeyWait = [&] {
                    const host::ScreenSnapshot screen = host.snapshot();
                    const bool calculated = tracker.justCalculated(screen);
                    check(stateFault(host, screen));
                    check(recordFault(record, calculated));
                    reviewed += calculated ? 1 : 0;
                    nextKey();
                };
                return endFault(calc::runZemcalc(record));
            });
        EXPECT_FALSE(fault.has_value()) << *fault;
    }
    // A monkey that never gets through an analysis checks little.
    EXPECT_GT(reviewed, 0);
}

TEST_F(MonkeyTest, LauncherStaysInADefinedState) {
    for (const std::uint32_t seed : seeds({11, 12})) {
        const auto fault =
            play(seed, keysPerRun(5000), [&](host::TestHost& host, auto check, auto nextKey) {
                host.onKeyWait = [&] {
                    check(stateFault(host, host.snapshot()));
                    nextKey();
                };
                menu::FileServices files(host.files());
                return endFault(menu::runLauncher(files));
            });
        EXPECT_FALSE(fault.has_value()) << *fault;
    }
}

}  // namespace
}  // namespace zem::monkey
