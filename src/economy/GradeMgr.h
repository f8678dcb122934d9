#pragma once

#include "frame/core/Singleton.h"
#include "frame/save/SaveKey.h"

class MsgArgs;

// The player's grade and its experience bar. Only the grade is stored.
class GradeMgr : public Singleton<GradeMgr> {
public:
    static constexpr std::string_view GRADE = SaveKey::kGrade;
    static constexpr int DefaultMaxExp = 100;
    static constexpr int GradeMaxExp = 100;
    // Far above any grade a player reaches, and low enough that the experience bar cannot overflow.
    static constexpr int kMaxGrade = 1000000;

    void Init();
    void Clear() {}
    void MaxExpCalculation() { m_maxExp = GradeMaxExp * m_curGrade + DefaultMaxExp; }

    int CurGrade() const { return m_curGrade; }
    // Stores the grade, recomputes the bar and posts GradeChange [change, grade].
    void SetCurGrade(int value);
    int CurExp() const { return m_curExp; }
    int MaxExp() const { return m_maxExp; }
    // At most one grade per call; posts ExpChange [change, experience, needed].
    void SetCurExp(int value);
    // [0] int amount of experience gained.
    void OnExpAdd(const MsgArgs& objs);

private:
    friend class Singleton<GradeMgr>;
    GradeMgr() = default;

    int m_curGrade = 1;
    int m_maxExp = 200;
    int m_curExp = 0;
};
