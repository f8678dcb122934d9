/*
 * Builds the task list from the table, refreshes tasks when a counter changes and answers whether
 * a task is complete.
 */
#include "progression/research/TaskMgr.h"

#include "frame/core/MsgArgs.h"
#include "frame/core/Send.h"
#include "platform/core/Log.h"
#include "refdata/tables/RefTask.h"

void TaskMgr::Init() {
    InitList();
    subscriptions_.Add(SendType::TaskValueChange, this, &TaskMgr::OnTaskValueChange);
}

void TaskMgr::Clear() { subscriptions_.Clear(); }

void TaskMgr::InitList() {
    // Rebuilding destroys the old tasks, so pointers from GetTaskInfo must not be kept across it.
    taskInfoList.clear();
    for (const auto& [id, row] : RefTask::cacheMap) taskInfoList.push_back(std::make_unique<TaskInfo>(*row));
}

void TaskMgr::OnTaskValueChange(const MsgArgs& objs) {
    auto type = objs.GetEnum<TaskType>(0);
    // Tasks of one type share a counter, so one change may complete several of them.
    for (const auto& info : taskInfoList)
        if (info->refTask.TaskType == type) info->Refresh();
}

TaskInfo* TaskMgr::GetTaskInfo(int task) const {
    for (const auto& info : taskInfoList)
        if (info->refTask.TaskId == task) return info.get();
    return nullptr;
}

bool TaskMgr::TaskHasComplete(int task) const {
    const TaskInfo* info = GetTaskInfo(task);
    if (!info) {
        engine::Log::Error("taskinfo is null:" + std::to_string(task));
        return false;
    }
    return info->taskState == TaskState::Complete;
}
