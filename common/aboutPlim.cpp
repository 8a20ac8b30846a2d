/*
 * Shows the version numbers of the device library and the program, read once at construction, and
 * plays a sound when OK hides the box.
 */
#include "aboutPlim.h"

#include "ui_aboutPlim.h"

#include "AppVersion.h"
#include "HostWindow.h"
#include "SoundCue.h"

aboutPlim::aboutPlim(HostWindow *host)
    : QDialog(HostWindow::widgetOf(host))
    , ui(std::make_unique<Ui::aboutPlimSW>())
{
    ui->setupUi(this);
    fillVersions();
}

aboutPlim::~aboutPlim() = default;

void aboutPlim::fillVersions()
{
    // The zeros are what the box shows for any number getFileVersion leaves unset.
    int deviceLibrary[4] = {0, 0, 0, 0};
    int program[4] = {0, 0, 0, 0};
    getFileVersion(deviceLibrary, program);
    ui->sdkVersion->setText(QStringLiteral("%1.%2.%3.%4")
                                .arg(unsigned(deviceLibrary[0]))
                                .arg(unsigned(deviceLibrary[1]))
                                .arg(unsigned(deviceLibrary[2]))
                                .arg(unsigned(deviceLibrary[3])));
    // Only three of the program's four numbers are shown.
    ui->plimVersion->setText(
        QStringLiteral("%1.%2.%3").arg(unsigned(program[0])).arg(unsigned(program[1])).arg(unsigned(program[2])));
}

void aboutPlim::on_okButton_clicked()
{
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
    hide();
}
