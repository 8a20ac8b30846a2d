#pragma once

#include <QBuffer>
#include <QString>

// The report of the current run: the HTML sections that finished procedures append, in order.
// It is never cleared during a run and never saved; the report page reads `text`.
class memFile : public QBuffer
{
    Q_OBJECT

public:
    explicit memFile(QObject *parent = nullptr);
    ~memFile() override;

    // Adds one piece followed by a carriage return and a line feed.
    void append(QString piece);

    // Shared snippets of a report section. Text typed by the user (notes, remarks) is escaped,
    // so it shows as typed and cannot break the report's markup.
    void appendOperationTitle(const QString &procedure);
    void appendCheckTitle(const QString &check);
    void appendDoneAt();
    void appendNotes(const QString &plainNotes);
    void appendSpacer();

    static QString doneAtSnippet(const QDateTime &when);

    QString text;
};
