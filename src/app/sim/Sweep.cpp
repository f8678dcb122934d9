/*
 * Simulates each combination of advert mode and seed in a child process, then reads the children's
 * CSV files back and combines them into reports and plots. Run calls RunAll, which collects its
 * children before it returns, so Report starts on finished folders. Results pass from child to
 * parent only through files: SeedFolder names both the folder a child writes to and the one Report
 * reads. Modes and Jobs are worked out from the options at each call and give the same order each
 * time, which Report relies on when it pairs curves with modes.
 */
#include "app/sim/Sweep.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <thread>

#include "app/sim/Milestones.h"
#include "app/sim/PacingPlot.h"
#include "app/sim/PacingReport.h"
#include "app/sim/RunSummary.h"
#include "app/sim/Timeline.h"

namespace {

// The cores this process may run on, so `taskset` can keep a sweep to a share of the machine.
unsigned Cores() {
    cpu_set_t set;
    // The result must be at least 1: RunAll waits for a child while the running count has reached
    // it, so 0 would make it wait before starting one. hardware_concurrency may return 0 when it
    // cannot tell.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::string In(const std::string& folder, const char* file) {
    return (std::filesystem::path(folder) / file).string();
}

}  // namespace

std::vector<std::string> Sweep::Modes() const {
    if (options_.ads == "both") return {"none", "all"};
    return {options_.ads};
}

// Seeds count up from the first within each mode: seed 7 with a sweep of 3 and `both` gives none
// 7, 8, 9 and then all 7, 8, 9.
std::vector<Sweep::Job> Sweep::Jobs() const {
    std::vector<Job> jobs;
    for (const std::string& ads : Modes())
        for (int i = 0; i < options_.sweep; ++i)
            jobs.push_back({ads, options_.seed + static_cast<std::uint32_t>(i)});
    return jobs;
}

std::string Sweep::ModeFolder(const std::string& ads) const {
    return options_.ads == "both" ? In(options_.out, ads.c_str()) : options_.out;
}

std::string Sweep::SeedFolder(const Job& job) const {
    return In(ModeFolder(job.ads), ("seed-" + std::to_string(job.seed)).c_str());
}

// A child process of this same program, so every run has its own game and singletons.
int Sweep::RunOne(const char* program, const Job& job) const {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        std::vector<std::string> args = {program,   "simulate",
                                         "--hours", std::to_string(options_.hours),
                                         "--bot",   options_.bot,
                                         "--ads",   job.ads,
                                         "--seed",  std::to_string(job.seed),
                                         "--fps",   std::to_string(options_.fps),
                                         "--out",   SeedFolder(job),
                                         "--quiet"};
        if (!options_.resources.empty()) args.insert(args.end(), {"--resources", options_.resources});
        std::vector<char*> argv;
        // The pointers refer into the strings of args, so they are taken after the last insert,
        // which may move those strings. execv needs the closing null.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and the buffered output
        // inherited from the parent, and the nonzero code makes reap count the run as failed.
        _exit(127);
    }
    return pid;
}

// Every job, as many at once as there are cores; the number of runs that failed.
int Sweep::RunAll(const char* program) const {
    unsigned cores = Cores();
    std::set<pid_t> running;
    int failed = 0;
    // wait takes whichever child ends first, so one slow seed does not hold up the other slots.
    // Death by a signal counts as a failure, as a nonzero exit does.
    auto reap = [&] {
        int status = 0;
        pid_t done = wait(&status);
        if (done > 0) running.erase(done);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    };
    for (const Job& job : Jobs()) {
        while (running.size() >= cores) reap();
        pid_t pid = RunOne(program, job);
        if (pid > 0) running.insert(pid);
        else ++failed;
    }
    while (!running.empty()) reap();
    return failed;
}

int Sweep::Run(const char* program) {
    int failed = RunAll(program);
    // Failed runs do not stop the report; they only add the error line and turn the exit code to
    // 1.
    Report();
    int runs = static_cast<int>(Jobs().size());
    if (failed > 0) std::cerr << "error: " << failed << " of " << runs << " runs failed\n";
    return failed > 0 ? 1 : 0;
}

void Sweep::Report() const {
    std::vector<PacingReport> reports;
    std::vector<Timeline> timelines;
    std::vector<Milestones> firsts;
    for (const std::string& ads : Modes()) {
        SimOptions mode = options_;
        mode.ads = ads;
        std::vector<std::vector<Milestones::Milestone>> runs;
        std::vector<RunSummary::Measures> summaries;
        for (const Job& job : Jobs()) {
            if (job.ads != ads) continue;
            runs.push_back(Milestones::ReadCsv(In(SeedFolder(job), "milestones.csv")).List());
            summaries.push_back(RunSummary::ReadCsv(In(SeedFolder(job), "summary.csv")));
        }
        Job first{ads, options_.seed};
        timelines.push_back(Timeline::ReadCsv(In(SeedFolder(first), "timeline.csv")));
        firsts.push_back(Milestones::ReadCsv(In(SeedFolder(first), "milestones.csv")));
        PacingReport report(mode, std::move(runs), std::move(summaries));
        std::string folder = ModeFolder(ads);
        report.Write(In(folder, "report.md"));
        report.WriteSpreadCsv(In(folder, "milestone_spread.csv"));
        report.Measures().WriteCsv(In(folder, "summary_spread.csv"));
        if (!options_.quiet) std::cout << report.Summary();
        // Moved from, so this stays after the last use of report in the loop.
        reports.push_back(std::move(report));
    }
    std::vector<PacingPlot::Run> curves;
    // The curves hold pointers into timelines and firsts, so they are built only once both vectors
    // have stopped growing; a later push_back could leave them dangling.
    for (std::size_t i = 0; i < timelines.size(); ++i)
        curves.push_back({Modes()[i], &timelines[i], &firsts[i]});
    PacingPlot plot(std::move(curves));
    plot.WritePng(In(options_.out, "pacing.png"));
    plot.WriteSvg(In(options_.out, "pacing.svg"));
    // Two reports exist only with `both`, whose own reports went into the subfolders. A single
    // mode has already written its report.md to this path in the loop.
    if (reports.size() == 2) PacingReport::WriteBoth(reports[0], reports[1], In(options_.out, "report.md"));
}
