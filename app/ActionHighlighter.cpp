#include "ActionHighlighter.h"

#include "LazyIconEngine.h"

#include <QAction>
#include <QFont>
#include <QMenu>

namespace {

// Decoded when a menu first shows it: most pictures never show in a session.
QIcon picture(const QString &name)
{
    return LazyIconEngine::icon(QStringLiteral(":/rsc/image/") + name);
}

QFont fontOfWeight(int weight)
{
    QFont font;
    font.setWeight(weight);
    return font;
}

} // namespace

void ActionHighlighter::add(QAction *action, const QString &highlighted, const QString &normal)
{
    addRow({action, nullptr, picture(highlighted), picture(normal), true});
}

void ActionHighlighter::addOnMenu(QAction *action, QMenu *menu, const QString &highlighted, const QString &normal)
{
    addRow({action, menu, picture(highlighted), picture(normal), true});
}

void ActionHighlighter::addFontOnly(QAction *action)
{
    addRow({action, nullptr, QIcon(), QIcon(), false});
}

// A press ends the highlight: what the action starts (a home first that may fail, a window) is
// no longer the mouse resting on it.
void ActionHighlighter::addRow(const Row &row)
{
    m_rows.append(row);
    QObject::connect(row.action, &QAction::triggered, row.action, [this] { restore(); });
}

QVector<QAction *> ActionHighlighter::actions() const
{
    QVector<QAction *> list;
    for (const Row &row : m_rows)
        list.append(row.action);
    return list;
}

void ActionHighlighter::show(const Row &row, bool highlighted, const QFont &font)
{
    if (row.hasPictures) {
        const QIcon &icon = highlighted ? row.highlighted : row.normal;
        if (row.menu)
            row.menu->setIcon(icon);
        else
            row.action->setIcon(icon);
    }
    row.action->setFont(font);
}

void ActionHighlighter::restore()
{
    const QFont normal = fontOfWeight(QFont::Normal);
    for (const Row &row : m_rows)
        show(row, false, normal);
}

void ActionHighlighter::highlight(QAction *action)
{
    restore();
    const QFont bold = fontOfWeight(QFont::Bold);
    for (const Row &row : m_rows) {
        if (row.action == action) {
            show(row, true, bold);
            return;
        }
    }
}
