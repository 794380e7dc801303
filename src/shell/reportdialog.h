#pragma once

#include "commands/requesters.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace Quillet {

// A report to act on before anything changes: the counts of the import of translations over the
// table of what it passes over and why, with check boxes for what the user may also allow. The
// proceed button (the default) and Enter accept; Cancel, Escape and the close box refuse. It fits
// the screen it opens on, its table scrolling where the rows need more room.
class ReportDialog : public QDialog
{
    Q_OBJECT

public:
    ReportDialog(QWidget *parent, const QString &title, const QString &text, const RowChoice &rows,
                 const QStringList &options, const QString &proceedText, const QString &cancelText);

    // Whether each option is ticked, in order.
    QList<bool> ticked() const;

    QTreeWidget *table() const { return rowTable; }
    const QList<QCheckBox *> &optionBoxes() const { return boxes; }
    QPushButton *proceedButton() const { return proceed; }

private:
    QTreeWidget *rowTable;
    QList<QCheckBox *> boxes;
    QPushButton *proceed;
};

} // namespace Quillet
