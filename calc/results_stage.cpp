// The results stage: each question is printed on row 23 under the results and answered with
// one key; Esc steps back one question, F10 asks whether to leave.
#include "calc/results_stage.h"

#include <optional>
#include <string>
#include <string_view>

#include "calc/analysis_type_date.h"
#include "calc/busloop.h"
#include "calc/calcs.h"
#include "calc/diskuser.h"
#include "calc/error_handler.h"
#include "calc/load_breakdown_screen.h"
#include "calc/print_report.h"
#include "calc/results_screen.h"
#include "calc/xitprgm.h"
#include "console/host/keys.h"
#include "console/keyboard_ops.h"
#include "console/shared_ops.h"
#include "console/text_output.h"
#include "console/tones.h"

namespace zem::calc {
namespace {

using host::charKey;
using host::Key;
namespace keys = host::keys;

constexpr int kPromptRow = 23;
constexpr int kPromptBlankWidth = 75;

enum class Question { kAnotherRun, kBusinessRun, kSameClient };

struct QuestionText {
    int column;
    std::string_view text;
};

constexpr QuestionText textOf(Question question) {
    switch (question) {
        case Question::kAnotherRun:
            return {23, " Another analysis run?  ( Y / N )"};
        case Question::kBusinessRun:
            return {28, " Business Run?  ( Y / N )"};
        case Question::kSameClient:
            break;
    }
    return {28, " Same client?  ( Y / N )"};
}

void printQuestion(Question question) {
    using namespace console;
    capsLockOn();
    printAt(kPromptRow, 1, std::string(kPromptBlankWidth, ' '));
    setNormalColours();
    const QuestionText q = textOf(question);
    printAt(kPromptRow, q.column, q.text);
}

// Waits for one of the keys every question answers to: Y, N, Esc, F10, and D for the loads by
// parts, S to save, P to print.
Key answerKey() {
    for (;;) {
        const Key key = console::waitKey();
        if (key == charKey('Y') || key == charKey('N') || key == keys::kEscape ||
            key == keys::kF10 || key == charKey('D') || key == charKey('S') ||
            key == charKey('P')) {
            return key;
        }
    }
}

class ResultsStage {
public:
    explicit ResultsStage(AnalysisRecord& record) : record_(record) {}

    ResultsOutcome run() {
        console::playBlip();
        console::capsLockOff();
        showResults(record_);
        for (;;) {
            std::optional<ResultsOutcome> outcome;
            // Each question is one step of the error handler: after an error (the launcher
            // missing, say) it is asked again over freshly drawn results.
            runStep([&] { outcome = ask(); });
            if (outcome) return *outcome;
        }
    }

private:
    // Asks the current question once; returns an outcome when the stage is over.
    std::optional<ResultsOutcome> ask() {
        if (redrawNeeded_) {
            showResults(record_);
            redrawNeeded_ = false;
        }
        printQuestion(question_);
        const Key key = answerKey();
        if (key == keys::kF10) {
            leaveIfConfirmed();
            return std::nullopt;
        }
        if (key == charKey('D')) {
            showParts();
            return std::nullopt;
        }
        if (key == charKey('S')) {
            save();
            return std::nullopt;
        }
        if (key == charKey('P')) {
            print();
            return std::nullopt;
        }
        switch (question_) {
            case Question::kAnotherRun:
                return answerAnotherRun(key);
            case Question::kBusinessRun:
                answerBusinessRun(key);
                return std::nullopt;
            case Question::kSameClient:
                return answerSameClient(key);
        }
        return std::nullopt;
    }

    // The data-file dialogue in write mode, as a step of its own: a disk error shows its
    // message and the dialogue starts again. Then the results are drawn again and the same
    // question is asked.
    void save() {
        console::capsLockOff();
        redrawNeeded_ = true;
        std::string dataFileName;
        runStep([&] { dataFileDialogue('S', dataFileName, record_); });
    }

    // The loads by parts, as a step of its own (F10 there may fail to start the launcher);
    // then the results and the same question again.
    void showParts() {
        redrawNeeded_ = true;
        runStep([&] { showLoadBreakdown(record_); });
    }

    // The report written as a PDF file, a step of its own as the save is.
    void print() {
        console::capsLockOff();
        redrawNeeded_ = true;
        runStep([&] { printReport(record_); });
    }

    // The exit routine; when the user stays, the results are drawn again.
    void leaveIfConfirmed() {
        redrawNeeded_ = true;
        exitProgram();
    }

    std::optional<ResultsOutcome> answerAnotherRun(Key key) {
        if (key == keys::kEscape) return ResultsOutcome::kViewEdit;
        console::capsLockOff();
        if (key == charKey('Y')) {
            showResults(record_);
            question_ = Question::kBusinessRun;
        } else {
            leaveIfConfirmed();
            console::clearTextArea();
            console::setNormalColours();
        }
        return std::nullopt;
    }

    void answerBusinessRun(Key key) {
        if (key == keys::kEscape) {
            question_ = Question::kAnotherRun;
        } else if (key == charKey('Y')) {
            console::capsLockOff();
            correctCompanyDetails(record_.companyName, record_.companyStreet, record_.companyCity,
                                  record_.companyStateZip);
            correctClientDetails(record_.clientName, record_.clientStreet, record_.clientCity,
                                 record_.clientStateZip);
            const console::Flow flow = chooseAnalysisType(record_.analysisType);
            // A new type changes the loads: the results drawn from here on, and what S saves,
            // are those of the record as it now stands.
            calculateLoads(record_);
            redrawNeeded_ = true;
            if (flow != console::Flow::kBack) toSameClient();
        } else {
            toSameClient();
        }
    }

    void toSameClient() {
        console::capsLockOff();
        console::openScreen();
        redrawNeeded_ = true;
        question_ = Question::kSameClient;
    }

    std::optional<ResultsOutcome> answerSameClient(Key key) {
        if (key == keys::kEscape) {
            question_ = Question::kBusinessRun;
            return std::nullopt;
        }
        if (key == charKey('Y')) return ResultsOutcome::kViewEdit;
        armErrorHandler();
        return ResultsOutcome::kNewAnalysis;
    }

    AnalysisRecord& record_;
    Question question_ = Question::kAnotherRun;
    bool redrawNeeded_ = false;
};

}  // namespace

ResultsOutcome runResultsStage(AnalysisRecord& record) {
    return ResultsStage(record).run();
}

}  // namespace zem::calc
