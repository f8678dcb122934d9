#pragma once

#include <string>
#include <vector>

class RefCEO;
class RefCEOSkill;

// One CEO: its level (0 until hired) and its skills.
class CEOInfo {
public:
    static constexpr int MAX_LV = 5;

    explicit CEOInfo(const RefCEO& row);

    const RefCEO& refCEO;
    // The row's skills in the order its Skills text lists them.
    std::vector<const RefCEOSkill*> skillList;

    int Lv() const { return m_lv; }
    // Stores the level under the CEO's key.
    void SetLv(int value);

    // Diamond price of the next level.
    double GetCost() const;
    bool CanUpgrade() const;
    bool IsMax() const { return m_lv > MAX_LV - 1; }
    // Pays (unless free), gains one level and posts CEOUpgrade; unaffordable does nothing.
    void Upgrade(bool free);
    float GetSkillAddition(const RefCEOSkill& skill) const;
    const std::string& GetName() const;
    const std::string& GetCEOIcon() const;

private:
    void ReadSkills();

    int m_lv = 0;
};
