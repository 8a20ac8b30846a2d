/*
 * Checks what the user entered for a recovery and derives the tracker's address and the remote
 * file name from it. The constructor trims the texts, check() returns the first problem it finds,
 * and message() turns that into text for the user. address() and remoteName() convert without
 * checking, so they are meaningful only after check() has returned None.
 */
#include "PrmRecoveryInput.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The name up to its first dot, when it is a decimal number.
bool serialOfFileName(const QString &path, qlonglong &serial)
{
    // Eighteen digits always fit a qlonglong, so the conversion below cannot overflow. Signs,
    // spaces and letters are refused.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    // baseName() stops at the first dot, so 305.old.prm also yields 305.
    const QString baseName = QFileInfo(path).baseName();
    if (!digits.match(baseName).hasMatch())
        return false;
    serial = baseName.toLongLong();
    return true;
}

} // namespace

PrmRecoveryInput::PrmRecoveryInput(const QString &filePath, const QString &serialText, const QStringList &addressFields)
    : m_filePath(filePath)
    , m_serialText(serialText.trimmed())
    , m_addressFields(addressFields)
{
    for (QString &field : m_addressFields)
        field = field.trimmed();
}

PrmRecoveryInput::Problem PrmRecoveryInput::check() const
{
    if (m_filePath.isEmpty())
        return Problem::NoFile;
    if (m_serialText.isEmpty())
        return Problem::NoSerial;
    if (m_addressFields.size() != 4)
        return Problem::NoAddress;
    // All fields are tested for being empty before one is tested for its range, so 300 next to an
    // empty field reports NoAddress.
    for (const QString &field : m_addressFields) {
        if (field.isEmpty())
            return Problem::NoAddress;
    }
    for (const QString &field : m_addressFields) {
        bool number = false;
        const int value = field.toInt(&number);
        // toInt() clears the flag for text that is no number and for one too large for an int.
        if (!number || value < 0 || value > 255)
            return Problem::AddressOutOfRange;
    }
    qlonglong fileSerial = 0;
    if (!serialOfFileName(m_filePath, fileSerial))
        return Problem::FileNameNotSerial;
    bool number = false;
    const qlonglong serialValue = m_serialText.toLongLong(&number);
    // Compared as numbers, so the entry 0305 matches the file 305.prm.
    if (!number || serialValue != fileSerial)
        return Problem::SerialMismatch;
    // The disk is looked at last, once the entered texts agree with each other.
    return checkFile();
}

PrmRecoveryInput::Problem PrmRecoveryInput::checkFile() const
{
    const QFileInfo file(m_filePath);
    // Comes before isFile(), which is false for a missing path too and would report it as not
    // regular.
    if (!file.exists())
        return Problem::FileMissing;
    if (!file.isFile())
        return Problem::FileNotRegular;
    if (!file.isReadable())
        return Problem::FileUnreadable;
    if (file.size() == 0)
        return Problem::FileEmpty;
    // A file of exactly maxFileBytes passes. The size can still change before the file is read,
    // which is why recover() tests the content it has read again.
    if (file.size() > maxFileBytes)
        return Problem::FileTooLarge;
    return Problem::None;
}

QString PrmRecoveryInput::message(Problem problem) const
{
    switch (problem) {
    case Problem::None:
        return QString();
    case Problem::NoFile:
        return tr("You should select a PRM file to be used as a recovery PRM file!");
    case Problem::NoSerial:
        return tr("Enter a valid ORV Laser Tracker serial number!");
    case Problem::NoAddress:
        return tr("Enter a valid IP address!");
    case Problem::AddressOutOfRange:
        return tr("ORV Laser Tracker IP address is not correct!");
    case Problem::FileNameNotSerial:
        return tr("The recovery file must be named after the ORV Laser Tracker serial number (for example 305.prm)!");
    case Problem::SerialMismatch:
        return tr("ORV Laser Tracker serial number does not match with the recovery file chosen!");
    case Problem::FileMissing:
        return tr("The recovery file does not exist:\n%1").arg(m_filePath);
    case Problem::FileNotRegular:
        return tr("The recovery file is not a regular file:\n%1").arg(m_filePath);
    case Problem::FileUnreadable:
        return tr("The recovery file cannot be read:\n%1").arg(m_filePath);
    case Problem::FileEmpty:
        return tr("The recovery file is empty:\n%1").arg(m_filePath);
    case Problem::FileTooLarge:
        return tr("The recovery file is too large for a PRM file:\n%1").arg(m_filePath);
    }
    return QString();
}

QString PrmRecoveryInput::address() const
{
    QStringList numbers;
    // Going through a number drops leading zeros: a field of 007 becomes 7. Text that is no number
    // would become 0.
    for (const QString &field : m_addressFields)
        numbers << QString::number(field.toInt());
    return numbers.join(QLatin1Char('.'));
}

int PrmRecoveryInput::serial() const
{
    return m_serialText.toInt();
}

QString PrmRecoveryInput::remoteName() const
{
    // Built from the serial number and not from the local name, so a chosen 0305.prm is stored as
    // 305.prm.
    return QStringLiteral("%1.prm").arg(serial());
}
