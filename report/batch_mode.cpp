// Batch mode: the command line (CLI11), each data file read with the program's own reader and
// its loads worked out again, the report in the chosen format, and where it goes.
#include "report/batch_mode.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/data_file.h"
#include "console/host/host_paths.h"
#include "report/report_csv.h"
#include "report/report_json.h"
#include "report/report_model.h"
#include "report/report_pdf.h"
#include "report/report_text.h"
#include "report/text_forms.h"
#include "report/whole_file.h"

namespace zem::report {
namespace {

// Exit statuses other than success: kStatusFailed (1) when a file could not be read or the report
// not formatted or written, kStatusUsage (2) for a command line that is not understood; report()
// returns 0 directly.
constexpr int kStatusFailed = 1;
constexpr int kStatusUsage = 2;

// The whole line is built first and passed to one fputs call, so each complaint goes out as a
// single "zemcalc: ..." line on standard error.
void complain(const std::string& message) {
    const std::string line = "zemcalc: " + message + "\n";
    std::fputs(line.c_str(), stderr);
}

// Turns the errno-style code that the host calls return into its text.
std::string reason(int error) {
    return std::strerror(error);
}

// Reads one data file into a fresh record. On failure, says what is wrong with it.
bool readAnalysis(const std::string& name, calc::AnalysisRecord& record, std::string& problem) {
    // A failed read, a file longer than kDataFileMaxBytes and a line the data-file reader rejects
    // each fill problem with a phrase that the caller puts after the file's shown name; only a
    // file that passes all three checks is parsed into record.
    std::string contents;
    if (const int error = host::readHostFile(name, calc::kDataFileMaxBytes, contents)) {
        problem = "cannot be read: " + reason(error);
        return false;
    }
    if (contents.size() > calc::kDataFileMaxBytes) {
        problem = "is no data file: it is larger than any data file can be (" +
                  std::to_string(calc::kDataFileMaxBytes) + " bytes)";
        return false;
    }
    calc::DataFileProblem fault;
    if (!calc::readDataFileLine(contents, record, fault)) {
        problem = "damaged data file: " + calc::describe(fault);
        return false;
    }
    return true;
}

// Complains on its own, so a caller that gets false only has to return the failure status.
bool writeToStandardOutput(std::string_view bytes) {
    if (const int error = host::writeStandardOutput(bytes)) {
        complain("cannot write the report to standard output: " + reason(error));
        return false;
    }
    return true;
}

// The format has already been checked and lowercased by the CLI11 transform, so any value other
// than json, csv or pdf means text; report() catches the std::runtime_error any writer throws.
std::string formatted(const std::string& format, const std::vector<ReportModel>& reports) {
    if (format == "json") return jsonReport(reports);
    if (format == "csv") return csvReport(reports);
    if (format == "pdf") return pdfReport(reports);
    return textReport(reports);
}

// Filled by the CLI11 parse in runBatchMode; an empty output means standard output.
struct Options {
    bool report = false;
    std::string format = "text";
    std::string output;
    std::vector<std::string> files;
};

// Why the output must not take the place it is given, if it must not: a report never replaces a
// data file, neither one of the files read (under any name) nor any other *.zem file, which a
// mistyped command line (-o followed by a wildcard) would otherwise overwrite.
std::string outputRefused(const Options& options) {
    // An empty output is standard output and is never refused. The last four characters are
    // compared lowercased, so "JOB1.ZEM" is refused, while a name shorter than four characters has
    // no extension; each input file is also compared through the host, which can catch one file
    // under two spellings.
    const std::string& output = options.output;
    if (output.empty()) return {};
    std::string extension = output.size() >= 4 ? output.substr(output.size() - 4) : "";
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".zem") return shownName(output) + " is a data file name";
    for (const std::string& name : options.files) {
        if (host::isSameHostFile(name, output)) {
            return shownName(output) + " is one of the files to report on";
        }
    }
    return {};
}

// Prints the message, then the full help, both to standard error, and gives status 2.
int usageError(const CLI::App& app, const std::string& message) {
    complain(message);
    std::cerr << app.help();
    return kStatusUsage;
}

int report(const Options& options) {
    // Checked before any file is read, so nothing is parsed for a PDF that could not go anywhere.
    if (options.format == "pdf" && options.output.empty() && host::standardOutputIsTerminal()) {
        complain("a PDF is not written to a terminal; name a file with -o, or redirect the output");
        return kStatusFailed;
    }
    std::vector<ReportModel> reports;
    // A file that fails is named and skipped while the rest are still reported: with three files
    // and one damaged, two reports are written and the status is 1.
    bool allRead = true;
    for (const std::string& name : options.files) {
        calc::AnalysisRecord record;
        std::string problem;
        if (readAnalysis(name, record, problem)) {
            reports.push_back(buildReport(name, record));
        } else {
            complain(shownName(name) + ": " + problem);
            allRead = false;
        }
    }
    // Only when every file failed is nothing written at all.
    if (reports.empty()) {
        complain("no file could be reported; nothing was written");
        return kStatusFailed;
    }

    std::string bytes;
    // Formatting happens wholly in memory before any output is touched, so a writer failure leaves
    // an existing output file untouched.
    try {
        bytes = formatted(options.format, reports);
    } catch (const std::runtime_error& error) {
        complain(error.what());
        return kStatusFailed;
    }
    // No -o writes to standard output; otherwise the named file is replaced whole.
    if (options.output.empty()) {
        if (!writeToStandardOutput(bytes)) return kStatusFailed;
    } else if (const int error = writeFileWhole(options.output, bytes); error != 0) {
        complain("cannot write " + shownName(options.output) + ": " + reason(error));
        return kStatusFailed;
    }
    return allRead ? 0 : kStatusFailed;
}

}  // namespace

int runBatchMode(int argc, char** argv) {
    // The description and name appear at the head of the help that usageError prints.
    CLI::App app{
        "zemcalc works out the heating and cooling loads of a building.\n"
        "Started with no arguments it runs the analysis on the terminal; with --report\n"
        "it reports on saved analyses (*.zem) without one.",
        "zemcalc"};
    Options options;
    app.add_flag("--report", options.report,
                 "Report on the data files given: their loads are worked out afresh");
    // IsMember with ignore_case both rejects unknown formats as a parse error and rewrites "JSON"
    // to "json", so formatted() can compare exactly; capture_default_str puts "text" into the
    // help.
    app.add_option("--format", options.format, "What to write: text, json, csv or pdf")
        ->transform(CLI::IsMember({"text", "json", "csv", "pdf"}, CLI::ignore_case))
        ->capture_default_str()
        ->type_name("FORMAT");
    app.add_option("-o,--output", options.output,
                   "Write to this file (replaced whole) instead of standard output")
        ->type_name("OUT");
    // The positional option collects every remaining argument, so "*.zem" expanded by the shell
    // gives one entry per file.
    app.add_option("files", options.files, "Saved analyses to report on")->type_name("FILE.zem");
    app.set_version_flag("--version", std::string("zemcalc ") + kZemcalcVersion);
    app.footer(
        "Examples:\n"
        "  zemcalc --report job1.zem job2.zem\n"
        "  zemcalc --report --format csv -o jobs.csv *.zem\n"
        "  zemcalc --report --format pdf -o job1.pdf job1.zem");

    // CLI11 reports --help and --version by throwing CLI::Success; app.exit prints the help or
    // version and returns its status, while a real parse error gets the usage text and status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& done) {  // --help or --version
        return app.exit(done);
    } catch (const CLI::ParseError& error) {
        return usageError(app, error.what());
    }
    // Without --report every other combination is a usage error, since batch mode only makes
    // reports.
    if (!options.report) {
        return usageError(app,
                          "reports need --report; with no arguments zemcalc runs on the "
                          "terminal");
    }
    if (options.files.empty()) return usageError(app, "--report needs at least one data file");
    // This is a usage error (status 2), decided before any data file is read.
    if (const std::string refused = outputRefused(options); !refused.empty()) {
        return usageError(app, "a report is not written over a data file: " + refused);
    }
    return report(options);
}

}  // namespace zem::report
