/*
 * Turns gained experience into grades: OnExpAdd feeds SetCurExp, which fills the bar and raises
 * the grade. Experience restarts at 0 on Init.
 */
#include "economy/GradeMgr.h"

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"

void GradeMgr::Init() {
    m_curGrade = StoredValue::Int(GRADE, 1, 1, kMaxGrade);
    MaxExpCalculation();
    m_curExp = 0;
}

void GradeMgr::SetCurGrade(int value) {
    int old = m_curGrade;
    m_curGrade = value;
    LocalSave::SetInt(GRADE, value);
    MaxExpCalculation();
    Send::SendMsg(SendType::GradeChange, value - old, value);
}

void GradeMgr::SetCurExp(int value) {
    int old = m_curExp;
    m_curExp = value;
    if (value >= m_maxExp) {
        // Subtract before SetCurGrade enlarges the bar: at grade 1 it holds 200, so 230 leaves 30.
        m_curExp = value - m_maxExp;
        SetCurGrade(m_curGrade + 1);
    }
    Send::SendMsg(SendType::ExpChange, value - old, m_curExp, m_maxExp);
}

void GradeMgr::OnExpAdd(const MsgArgs& objs) { SetCurExp(m_curExp + objs.Get<int>(0)); }
