#pragma once

#include <QGenericPlugin>

// Loaded into the real program by Qt itself (QT_QPA_GENERIC_PLUGINS=boxanswer, with this
// plug-in's folder in QT_PLUGIN_PATH), for tests that start the program as a user does: it
// prints a line on standard output when the main window shows ("window", a tab, its title) and
// when a message box shows ("box", a tab, its text on one line), and answers each box with Enter
// sent to whatever has the focus, as a user at the keyboard does.
class BoxAnswerPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "boxanswer.json")

public:
    QObject *create(const QString &name, const QString &spec) override;
};
