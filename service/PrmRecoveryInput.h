#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What the user gave the PRM recovery: the factory PRM file, the tracker's serial number and
// its IPv4 address as four fields (first number first). check() tests them in the order the
// dialog reports them and yields what the transfer needs.
class PrmRecoveryInput
{
    Q_DECLARE_TR_FUNCTIONS(PrmRecoveryInput)

public:
    enum class Problem {
        None,
        NoFile,
        NoSerial,
        NoAddress,
        AddressOutOfRange,
        FileNameNotSerial,
        SerialMismatch,
        FileMissing,
        FileNotRegular,
        FileUnreadable,
        FileEmpty,
        FileTooLarge,
    };

    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    PrmRecoveryInput(const QString &filePath, const QString &serialText, const QStringList &addressFields);

    Problem check() const;
    // The message for a problem; the empty path is an information, every other a warning.
    QString message(Problem problem) const;

    QString filePath() const { return m_filePath; }
    QString address() const;     // "a.b.c.d", decimal without leading zeros
    int serial() const;          // the serial field as a number
    QString remoteName() const;  // the name the file is stored under: "<serial>.prm"

private:
    Problem checkFile() const;

    QString m_filePath;
    QString m_serialText;
    QStringList m_addressFields;
};
