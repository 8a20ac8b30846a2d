#pragma once

#include <QFont>
#include <QIcon>
#include <QVector>

class QAction;
class QMenu;

// The highlight of the action the mouse rests on: a highlighted picture and a bold text for it,
// the normal picture and text for every other action of the table. Pressing an action ends it.
class ActionHighlighter
{
public:
    // Pictures are names under ":/rsc/image/".
    void add(QAction *action, const QString &highlighted, const QString &normal);
    // The pictures go to the submenu that holds the action instead of to the action.
    void addOnMenu(QAction *action, QMenu *menu, const QString &highlighted, const QString &normal);
    void addFontOnly(QAction *action);

    QVector<QAction *> actions() const;

    // Restores everything, then highlights action when it is in the table.
    void highlight(QAction *action);
    void restore();

private:
    struct Row
    {
        QAction *action;
        QMenu *menu;   // null: the picture belongs to the action
        QIcon highlighted;
        QIcon normal;
        bool hasPictures;
    };

    void addRow(const Row &row);
    static void show(const Row &row, bool highlighted, const QFont &font);

    QVector<Row> m_rows;
};
