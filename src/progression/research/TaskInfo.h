#pragma once

#include <string>

#include "progression/research/ShopEnums.h"

class RefTask;

// One task and its progress; it completes once its counter reaches the target.
class TaskInfo {
public:
    explicit TaskInfo(const RefTask& row);

    const RefTask& refTask;
    TaskState taskState = TaskState::Doing;

    // Re-reads the stored state and the counter of the task's type.
    void Refresh();
    int CurValue() const { return m_curValue; }
    // Completes the task (stored, TaskComplete posted) when it reaches the target.
    void SetCurValue(int value);
    void CompleteTask();

private:
    std::string CompleteKey() const;

    int m_curValue = 0;
};
