// What reports cost, measured in one run: the staged zemcalc in batch mode on 1,000 data files
// to CSV, to JSON and to one PDF of 1,000 pages (wall and processor time of the whole process,
// the median of several runs), one PDF report as a process, and inside one process where the
// time of a PDF report goes: setting up the fonts, then each report with the fonts ready.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/data_file.h"
#include "report/pdf_canvas.h"
#include "report/report_model.h"
#include "report/report_pdf.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 1000;
constexpr int kRuns = 5;
constexpr int kWarmReports = 30;

struct Cost {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system time of the process
};

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// 1,000 analyses: the two samples in turn, each with its own perimeter and floor space.
std::vector<std::string> makeDataFiles(const fs::path& directory) {
    std::vector<zem::calc::AnalysisRecord> samples(2);
    const fs::path stage(ZEM_STAGE_DIR);
    if (!zem::calc::readDataFileLine(slurp(stage / "diagnos.zem"), samples[0]) ||
        !zem::calc::readDataFileLine(slurp(stage / "diagnosc.zem"), samples[1])) {
        std::fprintf(stderr, "the staged samples cannot be read\n");
        std::exit(1);
    }
    std::vector<std::string> names;
    for (int i = 0; i < kFiles; ++i) {
        zem::calc::AnalysisRecord record = samples[static_cast<std::size_t>(i % 2)];
        record.perimeter = 100.0F + static_cast<float>(i);
        record.floorSpace = 800.0F + 7.0F * static_cast<float>(i);
        char name[32];
        std::snprintf(name, sizeof name, "job%04d.zem", i);
        std::ofstream(directory / name, std::ios::binary) << zem::calc::dataFileLine(record);
        names.emplace_back(name);
    }
    return names;
}

Cost runZemcalc(const fs::path& directory, const std::vector<std::string>& arguments) {
    const std::string program = std::string(ZEM_STAGE_DIR) + "/zemcalc";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(directory.c_str()) != 0) ::_exit(126);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    Cost cost;
    cost.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    cost.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "zemcalc failed\n");
        std::exit(1);
    }
    return cost;
}

// The median of several runs, by wall time.
Cost medianRun(const fs::path& directory, const std::vector<std::string>& arguments, int runs) {
    std::vector<Cost> costs(static_cast<std::size_t>(runs));
    for (Cost& cost : costs) cost = runZemcalc(directory, arguments);
    std::sort(costs.begin(), costs.end(),
              [](const Cost& a, const Cost& b) { return a.wallSeconds < b.wallSeconds; });
    return costs[costs.size() / 2];
}

std::vector<std::string> batch(const char* format, const char* output,
                               const std::vector<std::string>& files) {
    std::vector<std::string> arguments{"--report", "--format", format, "-o", output};
    arguments.insert(arguments.end(), files.begin(), files.end());
    return arguments;
}

void row(const char* what, const Cost& cost) {
    std::printf("| %s | %.0f ms | %.0f ms |\n", what, cost.wallSeconds * 1000,
                cost.cpuSeconds * 1000);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
    char pattern[] = "/tmp/zem-batch-cost-XXXXXX";
    const fs::path directory = ::mkdtemp(pattern);
    const std::vector<std::string> files = makeDataFiles(directory);

    std::printf("| run of the staged zemcalc | wall time (median of %d) | processor time |\n",
                kRuns);
    std::printf("|---|---|---|\n");
    row("1,000 data files to CSV", medianRun(directory, batch("csv", "all.csv", files), kRuns));
    row("1,000 data files to JSON", medianRun(directory, batch("json", "all.json", files), kRuns));
    row("1,000 data files to text", medianRun(directory, batch("text", "all.txt", files), kRuns));
    row("1,000 data files to one PDF of 1,000 pages",
        medianRun(directory, batch("pdf", "all.pdf", files), 1));
    row("one data file to a PDF", medianRun(directory, batch("pdf", "one.pdf", {files[0]}), kRuns));
    std::printf("\nPDF of 1,000 pages: %ju bytes; one page: %ju bytes\n",
                static_cast<std::uintmax_t>(fs::file_size(directory / "all.pdf")),
                static_cast<std::uintmax_t>(fs::file_size(directory / "one.pdf")));

    // Inside one process: the first text drawn sets up fontconfig, pango and the font; after
    // that a report costs only its layout, drawing and compression.
    zem::calc::AnalysisRecord record;
    (void)zem::calc::readDataFileLine(slurp(directory / files[0]), record);
    const std::vector<zem::report::ReportModel> one{zem::report::buildReport(files[0], record)};
    auto start = Clock::now();
    {
        zem::report::PdfCanvas canvas("fonts");
        canvas.text(0, 0, 100, "Heating", {});
        (void)canvas.finish();
    }
    const double fontSetUp = millisecondsSince(start);
    std::vector<double> warm;
    for (int i = 0; i < kWarmReports; ++i) {
        start = Clock::now();
        (void)zem::report::pdfReport(one);
        warm.push_back(millisecondsSince(start));
    }
    std::sort(warm.begin(), warm.end());
    std::printf("\n| inside one process | time |\n|---|---|\n");
    std::printf("| font set-up: the first line of text on a first canvas | %.1f ms |\n", fontSetUp);
    std::printf("| one PDF report with the fonts ready (median of %d) | %.1f ms |\n", kWarmReports,
                warm[warm.size() / 2]);
    fs::remove_all(directory);
    return 0;
}
