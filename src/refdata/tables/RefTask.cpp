/*
 * Fills a task row: id, counter kind and condition.
 */
#include "refdata/tables/RefTask.h"

void RefTask::LoadByLine(const RowMap& value, int _line) {
    RefBase::LoadByLine(value, _line);
    TaskId = GetInt("TaskId");
    TaskType = GetEnum<::TaskType>("TaskType");
    Condition = GetInt("Condition");
}
