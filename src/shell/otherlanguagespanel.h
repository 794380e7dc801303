#pragma once

#include "commands/entrymark.h"
#include "commands/otherlanguagerow.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>

#include <array>

namespace Quillet {

// The workbench's list of the reference's tables in other languages: a row for each, with the
// mark of its value of the selected entry's key, the language's name and the value's first line;
// the file's name and the whole value in the tooltips. It is read-only: Enter or a double-click
// (whatever activates an item in the desktop's style) asks for the row's table to be opened.
class OtherLanguagesPanel : public QTreeWidget
{
    Q_OBJECT

public:
    // The marks' words and icons, in EntryMark's order: needs work, problem, done, outdated,
    // spelling.
    struct MarkLooks
    {
        std::array<QString, entryMarkCount> words;
        std::array<QIcon, entryMarkCount> icons;
    };

    enum Column { LanguageColumn, ValueColumn, ColumnCount };

    OtherLanguagesPanel(MarkLooks looks, const QStringList &headers, QWidget *parent = nullptr);

    // Shows `rows` in place of those shown before, keeping the current row where it still is.
    void showRows(const QList<OtherLanguageRow> &rows);

signals:
    void rowActivated(int row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The languages' names take the room they need up to three fifths of the width; the values
    // the rest.
    void fitColumns();
    void fillItem(QTreeWidgetItem &item, const OtherLanguageRow &row) const;

    MarkLooks looks;
    QList<OtherLanguageRow> shown;
};

} // namespace Quillet
