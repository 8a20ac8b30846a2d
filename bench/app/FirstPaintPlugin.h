#pragma once

#include <QGenericPlugin>

// Loaded into an unchanged program by Qt itself (QT_QPA_GENERIC_PLUGINS=firstpaint, with this
// plug-in's folder in QT_PLUGIN_PATH): when the program's main window (the first QMainWindow) has
// painted, it prints the microseconds since VELTAR_LAUNCH_NS (CLOCK_MONOTONIC, set by whoever
// started the program) and the number of shared libraries loaded, as the last line on standard
// output, and ends the process at once.
class FirstPaintPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstpaint.json")

public:
    QObject *create(const QString &name, const QString &spec) override;
};
