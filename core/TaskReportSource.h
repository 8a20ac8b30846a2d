#pragma once

#include <orvinterface/ORVInterface.h>

#include <QObject>

// Carries the host's task reports to the windows it opens. The host emits taskReport once for
// every finished device task, on the GUI thread, after its own handling of the report; the
// pointer stays valid until the next report.
class TaskReportSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void taskReport(TASK_RESULT *result);
};
