#pragma once

#include <QCoreApplication>
#include <QString>

// What the status bar calls a tracker task when it tells that the task has ended, so that the
// end of a home the program started is not read as the result of the procedure beside it.
class TaskName
{
    Q_DECLARE_TR_FUNCTIONS(TaskName)

public:
    // By ORV_TASK_CODE; "Task <code>" for a code outside the table.
    static QString of(int taskCode);
};
