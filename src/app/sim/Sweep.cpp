/*
 * Runs the same simulation for consecutive seeds, each in its own child process, and merges their
 * milestones into one report. Run() keeps at most one child per core going, waits for all of them
 * and then reads each seed's milestones.csv back, so results travel through the folders and only
 * success or failure through the exit code. The report is written even when some runs failed.
 */
#include "app/sim/Sweep.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/PacingReport.h"

namespace {

std::string SeedFolder(const SimOptions& o, std::uint32_t seed) {
    return (std::filesystem::path(o.out) / ("seed-" + std::to_string(seed))).string();
}

// A file that cannot be opened gives an empty list, which the report counts as a run that reached
// nothing.
std::vector<Milestones::Milestone> ReadMilestones(const std::string& folder) {
    std::vector<Milestones::Milestone> list;
    std::ifstream in(std::filesystem::path(folder) / "milestones.csv");
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        auto comma = line.find(',');
        if (comma == std::string::npos) continue;
        // strtod() stops at the comma: "312.5,floor 2" gives 312.5 and "floor 2".
        list.push_back({std::strtod(line.c_str(), nullptr), line.substr(comma + 1)});
    }
    return list;
}

// The cores this process may run on, so `taskset` can keep a sweep to a share of the machine.
unsigned Cores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

// A child process of this same program, so every run has its own game and singletons.
int Sweep::RunOne(const char* program, std::uint32_t seed) const {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        std::vector<std::string> args = {program, "simulate", "--hours", std::to_string(options_.hours),
                                         "--bot", options_.bot, "--seed", std::to_string(seed), "--fps",
                                         std::to_string(options_.fps), "--out", SeedFolder(options_, seed), "--quiet"};
        if (!options_.resources.empty()) args.insert(args.end(), {"--resources", options_.resources});
        std::vector<char*> argv;
        // execv() takes a null-terminated array of pointers; these point into args, which must not
        // change from here on.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        // Reached only when execv() fails. _exit() skips the exit handlers and stream buffers
        // copied from the parent, and 127 makes reap() count a failure.
        _exit(127);
    }
    return pid;
}

int Sweep::Run(const char* program) {
    unsigned cores = Cores();
    std::set<pid_t> running;
    int failed = 0;
    auto reap = [&] {
        int status = 0;
        pid_t done = wait(&status);
        if (done > 0) running.erase(done);
        // A child ended by a signal has no exit code and counts as failed too.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    };
    for (int i = 0; i < options_.sweep; ++i) {
        while (running.size() >= cores) reap();
        pid_t pid = RunOne(program, options_.seed + static_cast<std::uint32_t>(i));
        if (pid > 0) running.insert(pid);
        else ++failed;
    }
    while (!running.empty()) reap();
    std::vector<std::vector<Milestones::Milestone>> runs;
    // Read in seed order, whatever order the children ended in: seed 5 with a sweep of 3 reads 5,
    // 6 and 7.
    for (int i = 0; i < options_.sweep; ++i)
        runs.push_back(ReadMilestones(SeedFolder(options_, options_.seed + static_cast<std::uint32_t>(i))));
    PacingReport report(options_, std::move(runs));
    report.Write((std::filesystem::path(options_.out) / "report.md").string());
    report.WriteSpreadCsv((std::filesystem::path(options_.out) / "milestone_spread.csv").string());
    if (!options_.quiet) std::cout << report.Summary();
    if (failed > 0) std::cerr << "error: " << failed << " of " << options_.sweep << " runs failed\n";
    return failed > 0 ? 1 : 0;
}
