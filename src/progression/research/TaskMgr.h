#pragma once

#include <memory>
#include <vector>

#include "frame/core/BusSubscriptions.h"
#include "frame/core/Singleton.h"
#include "progression/research/TaskInfo.h"

class MsgArgs;

// The tasks that can gate shop items.
class TaskMgr : public Singleton<TaskMgr> {
public:
    void Init();
    void Clear();
    void InitList();

    TaskInfo* GetTaskInfo(int task) const;
    // False, with an error line, for a task that is not loaded.
    bool TaskHasComplete(int task) const;

private:
    friend class Singleton<TaskMgr>;
    TaskMgr() = default;

    void OnTaskValueChange(const MsgArgs& objs);

    std::vector<std::unique_ptr<TaskInfo>> taskInfoList;

    BusSubscriptions subscriptions_;
};
