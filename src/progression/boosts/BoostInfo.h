#pragma once

class RefBoost;

// The charges of one boost item held in the backpack.
class BoostInfo {
public:
    // Reads the stored charges without posting.
    explicit BoostInfo(const RefBoost& row);

    int BoostBackpack() const { return m_boostBackpack; }
    // Stores the count and posts BoostBackpackChange.
    void SetBoostBackpack(int value);
    void Add(bool showTip);
    // Spends `count` charges into the timer of the row's type; refused when too few are held.
    void Use(int count);

    const RefBoost* refBoost;
    int index;

private:
    int m_boostBackpack = 0;
};
