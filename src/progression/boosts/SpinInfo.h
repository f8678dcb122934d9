#pragma once

class RefSpin;

// One segment of the spin wheel and what it pays.
class SpinInfo {
public:
    explicit SpinInfo(const RefSpin& row) : refSpin(&row) {}

    // Cash segments pay seconds of the total income; diamond segments their value; items nothing.
    double GetRewardValue() const;
    void GetReward() const;

    const RefSpin* refSpin;
};
