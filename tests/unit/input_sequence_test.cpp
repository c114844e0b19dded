// The order of the input sequence: forward by building type, back with Esc, and the two steps
// that show nothing for some floor and ceiling types.
#include "calc/input_sequence.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "console/host/test_host.h"

namespace zem::calc {
namespace {

using console::Flow;

// Fake steps that record their visits; the user presses Esc on the visits listed in `escOn`
// (step, how many times it was visited before). Step 20 and 22 behave like their screens for
// floor type A and ceiling type A: 20 has nothing to ask, 22 always goes forward.
class SequenceRecorder {
public:
    SequenceRecorder(std::string type, std::set<std::pair<int, int>> escOn)
        : type_(std::move(type)), escOn_(std::move(escOn)) {}

    SequenceSteps steps() {
        SequenceSteps steps;
        for (int step = 1; step <= kStepCount; ++step) {
            steps[step] = [this, step](AnalysisRecord& record) {
                const int visit = visits_[step]++;
                order.push_back(step);
                if (step == kAnalysisTypeStep) record.analysisType = type_;
                if (step == 20) return Flow::kNothingAsked;
                const bool esc = step != 22 && escOn_.count({step, visit}) > 0;
                return esc ? Flow::kBack : Flow::kForward;
            };
        }
        return steps;
    }

    std::vector<int> order;

private:
    std::string type_;
    std::set<std::pair<int, int>> escOn_;
    std::map<int, int> visits_;
};

std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct SequenceCase {
    const char* name;
    std::string type;
    std::set<std::pair<int, int>> escOn;
    int firstStep;
    SequenceEnd end;
    std::vector<int> order;
};

class InputSequence : public ::testing::TestWithParam<SequenceCase> {
protected:
    host::TestHost host;
    host::HostScope scope{host};
};

TEST_P(InputSequence, VisitsTheStepsInOrder) {
    const SequenceCase& c = GetParam();
    SequenceRecorder recorder(c.type, c.escOn);
    AnalysisRecord record;
    EXPECT_EQ(runInputSequence(record, c.firstStep, recorder.steps()), c.end);
    EXPECT_EQ(recorder.order, c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, InputSequence,
    ::testing::Values(
        SequenceCase{"ResidentialSkipsTheInternalLoads",
                     "R",
                     {},
                     1,
                     SequenceEnd::kResults,
                     join({1, 2, 3}, range(7, 23))},
        SequenceCase{"CommercialAsksEverything", "C", {}, 1, SequenceEnd::kResults, range(1, 23)},
        SequenceCase{"EscOnTheFirstStepLeaves", "R", {{1, 0}}, 1, SequenceEnd::kOpeningPrompt, {1}},
        SequenceCase{"EscOnWinterOutsideLeavesForThePrompt",
                     "C",
                     {{7, 0}},
                     1,
                     SequenceEnd::kOpeningPrompt,
                     range(1, 7)},
        SequenceCase{"EscOnOccupantsGoesBackToTheType",
                     "C",
                     {{4, 0}},
                     1,
                     SequenceEnd::kResults,
                     join({1, 2, 3, 4, 3}, range(4, 23))},
        SequenceCase{"EscOnCeilingTypePassesOverAnEmptyFloorConstruction",
                     "R",
                     {{21, 0}},
                     18,
                     SequenceEnd::kResults,
                     join({18, 19, 20, 21, 20, 19}, range(20, 23))},
        SequenceCase{"EscInTheMenuPassesThroughAnEmptyCeilingInsulation",
                     "R",
                     {{23, 0}},
                     21,
                     SequenceEnd::kResults,
                     {21, 22, 23, 22, 23}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zem::calc
