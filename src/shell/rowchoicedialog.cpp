/*
 * Builds the row choice dialog from top to bottom: a wrapped plain-text line, a read-only table
 * with its count columns aligned right, and the choose and close buttons. The first row starts as
 * the current one. Activating a row or pressing choose accepts the dialog, and chosenRow then
 * reads the current item's index.
 */
#include "rowchoicedialog.h"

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

RowChoiceDialog::RowChoiceDialog(QWidget *parent, const QString &title, const QString &text,
                                 const RowChoice &choice, const QString &chooseText,
                                 const QString &closeText)
    : QDialog(parent), rows(new QTreeWidget(this))
{
    setWindowTitle(title);
    auto *label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setBuddy(rows);

    rows->setObjectName(QStringLiteral("choiceTable"));
    rows->setAccessibleName(title);
    // The table gets one column for each header.
    rows->setColumnCount(int(choice.headers.size()));
    rows->setHeaderLabels(choice.headers);
    rows->setRootIsDecorated(false);
    rows->setUniformRowHeights(true);
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The counts line up on the right, under headers that do too; the first two columns are names.
    for (int column = 2; column < rows->columnCount(); ++column)
        rows->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    for (qsizetype row = 0; row < choice.rows.size(); ++row) {
        auto *item = new QTreeWidgetItem(rows, choice.rows[row]);
        // Column 2 onward holds counts, aligned right in each row as in the header.
        for (int column = 2; column < rows->columnCount(); ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        // value(row) gives an empty string past the end of rowTips, so rows without a tip get
        // none.
        const QString tip = choice.rowTips.value(row);
        for (int column = 0; !tip.isEmpty() && column < rows->columnCount(); ++column)
            item->setToolTip(column, tip);
    }
    // Sizing every column to its contents makes the header's length the full table width used
    // below.
    for (int column = 0; column < rows->columnCount(); ++column)
        rows->resizeColumnToContents(column);
    // Making the first row current lets the choose button or Enter pick a row without a click;
    // chosenRow relies on the current item.
    if (rows->topLevelItemCount() > 0)
        rows->setCurrentItem(rows->topLevelItem(0));
    // Activating a row accepts the dialog while that row is current, so chosenRow returns it.
    connect(rows, &QTreeWidget::itemActivated, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(this);
    choose = buttons->addButton(chooseText, QDialogButtonBox::AcceptRole);
    choose->setDefault(true);
    // With no rows the choose button stays disabled, so accepting through it cannot happen without
    // a row.
    choose->setEnabled(rows->topLevelItemCount() > 0);
    buttons->addButton(closeText, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(rows);
    layout->addWidget(buttons);

    // Wide enough for every column where the screen allows, never wider than the screen.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    // The column widths plus both frames, the side margins and 20 pixels to spare.
    const int wanted = rows->header()->length() + 2 * rows->frameWidth() +
                       layout->contentsMargins().left() + layout->contentsMargins().right() + 20;
    // Unlike the report dialog, there is no lower bound here. For example, wanted 700 gives 700 on
    // a screen 1920 wide, but only 576 on one 640 wide.
    resize(std::min(wanted, room.width() * 9 / 10),
           std::min(sizeHint().height(), room.height() * 9 / 10));
    // The table takes the focus, so the arrow keys move the current row at once.
    rows->setFocus();
}

int RowChoiceDialog::chosenRow() const
{
    // Gives -1 after Close, Escape or the close box, and also when no row is current.
    if (result() != QDialog::Accepted || !rows->currentItem())
        return -1;
    return rows->indexOfTopLevelItem(rows->currentItem());
}

} // namespace Quillet
