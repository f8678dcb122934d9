#pragma once

#include "app/sim/Milestones.h"
#include "app/sim/RunSummary.h"
#include "app/sim/SimOptions.h"
#include "app/sim/Timeline.h"

// One bot playing one game for the asked hours; writes the timeline, the milestones, the
// summary, the report and the plot into the output folder.
class Simulation {
public:
    explicit Simulation(SimOptions options) : options_(std::move(options)) {}
    // 0 on success; 1 when the output cannot be written.
    int Run();

    const Timeline& GetTimeline() const { return timeline_; }
    const Milestones& GetMilestones() const { return milestones_; }
    const RunSummary& GetSummary() const { return summary_; }

private:
    bool MakeFolder() const;
    void Play();
    bool Write() const;

    SimOptions options_;
    Timeline timeline_;
    Milestones milestones_;
    RunSummary summary_;
};
