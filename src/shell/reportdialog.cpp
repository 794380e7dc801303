/*
 * Builds the report dialog from top to bottom: a wrapped plain-text line, a read-only table of the
 * rows, one check box for each option, then the proceed and cancel buttons. It then sizes itself
 * to the table's columns within the screen. After exec, ticked() reads the boxes back in the order
 * of `options`.
 */
#include "reportdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Quillet {

ReportDialog::ReportDialog(QWidget *parent, const QString &title, const QString &text,
                           const RowChoice &rows, const QStringList &options,
                           const QString &proceedText, const QString &cancelText)
    : QDialog(parent), rowTable(new QTreeWidget(this))
{
    setWindowTitle(title);
    auto *label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // The label is the table's buddy, so its access key moves the focus to the table.
    label->setBuddy(rowTable);

    rowTable->setObjectName(QStringLiteral("reportTable"));
    rowTable->setAccessibleName(title);
    // The table gets one column for each header.
    rowTable->setColumnCount(int(rows.headers.size()));
    rowTable->setHeaderLabels(rows.headers);
    rowTable->setRootIsDecorated(false);
    rowTable->setUniformRowHeights(true);
    rowTable->setSelectionMode(QAbstractItemView::SingleSelection);
    rowTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (qsizetype row = 0; row < rows.rows.size(); ++row) {
        auto *item = new QTreeWidgetItem(rowTable, rows.rows[row]);
        // value(row) gives an empty string past the end of rowTips, so the tips list may be
        // shorter than the rows, and a row without a tip gets none.
        const QString tip = rows.rowTips.value(row);
        for (int column = 0; !tip.isEmpty() && column < rowTable->columnCount(); ++column)
            item->setToolTip(column, tip);
    }
    // Sizing every column to its contents makes the header's length the width the whole table
    // needs, which is used below.
    for (int column = 0; column < rowTable->columnCount(); ++column)
        rowTable->resizeColumnToContents(column);
    // With no rows the table is hidden, leaving the text and the options.
    rowTable->setVisible(!rows.rows.isEmpty());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(rowTable);
    for (const QString &option : options) {
        auto *box = new QCheckBox(option, this);
        // The boxes are kept in the order of `options`, so the n-th value of ticked() answers the
        // n-th option.
        boxes.append(box);
        layout->addWidget(box);
    }

    auto *buttons = new QDialogButtonBox(this);
    proceed = buttons->addButton(proceedText, QDialogButtonBox::AcceptRole);
    proceed->setDefault(true);
    buttons->addButton(cancelText, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Wide enough for every column where the screen allows, never wider nor taller than it.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    // The sum of the column widths, plus both frames, the layout's side margins and 20 pixels to
    // spare.
    const int wanted = rowTable->header()->length() + 2 * rowTable->frameWidth() +
                       layout->contentsMargins().left() + layout->contentsMargins().right() + 20;
    // The width is never below sizeHint, and its upper bound is raised to sizeHint so that clamp
    // always gets low ≤ high. For example, with sizeHint 400, a screen 1000 wide and wanted 1200,
    // the width is clamp(1200, 400, 900) = 900.
    resize(
        std::clamp(wanted, sizeHint().width(), std::max(sizeHint().width(), room.width() * 9 / 10)),
        std::min(sizeHint().height(), room.height() * 9 / 10));
    // The proceed button takes the focus, so Enter or Space acts on it at once.
    proceed->setFocus();
}

QList<bool> ReportDialog::ticked() const
{
    QList<bool> states;
    for (const QCheckBox *box : boxes)
        states.append(box->isChecked());
    return states;
}

} // namespace Quillet
