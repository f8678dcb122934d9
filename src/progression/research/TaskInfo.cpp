/*
 * Tracks one task against a saved counter and completes it when the target is met, which can
 * happen as early as construction.
 */
#include "progression/research/TaskInfo.h"

#include "frame/save/LocalSave.h"
#include "frame/save/SaveKey.h"
#include "frame/save/StoredValue.h"
#include "frame/core/Send.h"
#include "refdata/tables/RefTask.h"

TaskInfo::TaskInfo(const RefTask& row) : refTask(row) { Refresh(); }

std::string TaskInfo::CompleteKey() const { return SaveKey::Fill(SaveKey::kTaskComplete, {refTask.TaskId}); }

void TaskInfo::Refresh() {
    taskState = LocalSave::GetBool(CompleteKey(), false) ? TaskState::Complete : TaskState::Doing;
    SetCurValue(StoredValue::Count(SaveKey::Fill(SaveKey::kCounter, {refTask.TaskType})));
}

void TaskInfo::SetCurValue(int value) {
    m_curValue = value;
    if (taskState == TaskState::Doing && value >= refTask.Condition) CompleteTask();
}

void TaskInfo::CompleteTask() {
    // Must be stored before Refresh: Refresh would otherwise read Doing again, and SetCurValue
    // would call back here without end.
    LocalSave::SetBool(CompleteKey(), true);
    Refresh();
    Send::SendMsg(SendType::TaskComplete, refTask.TaskId);
}
