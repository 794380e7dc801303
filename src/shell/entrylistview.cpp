/*
 * Shows the entry list as a row-wise tree view with single selection and no editing, sorting or
 * expanding. It tells the window through userEvent when the user acts on the list. Each mouse and
 * key handler compares the selected row before and after Qt's own handling, and it emits on a
 * change, on the start of a drag or on a release or double-click over an item. reset switches the
 * header and the column sizing between the one-column list and the four-column workbench whenever
 * the model resets.
 */
#include "entrylistview.h"

#include "entrylistmodel.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace Quillet {

EntryListView::EntryListView(QWidget *parent) : QTreeView(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    // The vertical bar always takes its room, so the width left for the items does not change as
    // rows come and go; long texts are cut, never scrolled sideways.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The header stays hidden until reset finds a model with more than one column.
    header()->setVisible(false);
}

void EntryListView::reset()
{
    QTreeView::reset();
    // The column count tells which mode the model is in: more than one column means the workbench.
    const bool workbench = model() && model()->columnCount() > 1;
    header()->setVisible(workbench);
    // In the classic list the single key column fills the width; in the workbench the stretch
    // modes below share it.
    header()->setStretchLastSection(!workbench);
    if (workbench) {
        // Fixed: fitting the column to its contents would work out the marks of a thousand rows
        // on every listing, where drawing needs only those in view.
        header()->setSectionResizeMode(EntryListModel::MarkColumn, QHeaderView::Fixed);
        // The small icon's size plus 12 pixels of room, so a 16-pixel icon gives a column 28 wide.
        header()->resizeSection(EntryListModel::MarkColumn,
                                style()->pixelMetric(QStyle::PM_SmallIconSize) + 12);
        header()->setSectionResizeMode(EntryListModel::KeyColumn, QHeaderView::Interactive);
        header()->setSectionResizeMode(EntryListModel::TranslationColumn, QHeaderView::Stretch);
        header()->setSectionResizeMode(EntryListModel::ReferenceColumn, QHeaderView::Stretch);
    }
}

void EntryListView::fitKeyColumn()
{
    // Gives the key column three tenths of the viewport, with integer division: a 500-pixel
    // viewport gives 150.
    header()->resizeSection(EntryListModel::KeyColumn, viewport()->width() * 3 / 10);
}

int EntryListView::selectedRow() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Single selection leaves at most one selected row; the result is -1 when none is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void EntryListView::selectRow(int row)
{
    const QModelIndex index = model() ? model()->index(row, 0) : QModelIndex();
    if (!index.isValid()) {
        // A row with no valid index, such as -1 or one past the end, clears the selection instead.
        selectionModel()->clearSelection();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void EntryListView::mousePressEvent(QMouseEvent *event)
{
    const int before = selectedRow();
    QTreeView::mousePressEvent(event);
    // Recorded after Qt's handling; the drag distance below is measured from this point.
    pressPosition = event->position().toPoint();
    // A press on the empty space below the rows never leads to a drag notice or a release notice.
    pressedOnItem = indexAt(pressPosition).isValid();
    dragRaised = false;
    if (selectedRow() != before)
        emit userEvent();
}

void EntryListView::mouseMoveEvent(QMouseEvent *event)
{
    const int before = selectedRow();
    QTreeView::mouseMoveEvent(event);
    if (selectedRow() != before) {
        emit userEvent();
        return;
    }
    // The drag is reported once per press, only with the left button held after a press on an
    // item, and only once the pointer has moved the platform's drag distance in Manhattan length.
    const bool dragging = pressedOnItem && !dragRaised && (event->buttons() & Qt::LeftButton) &&
                          (event->position().toPoint() - pressPosition).manhattanLength() >=
                              QApplication::startDragDistance();
    if (dragging) {
        dragRaised = true;
        emit userEvent();
    }
}

void EntryListView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    // Each release that follows a press on an item is reported, even when the selection stayed the
    // same.
    if (pressedOnItem) {
        pressedOnItem = false;
        emit userEvent();
    }
}

void EntryListView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeView::mouseDoubleClickEvent(event);
    // A double-click outside every row is not reported.
    if (indexAt(event->position().toPoint()).isValid())
        emit userEvent();
}

void EntryListView::keyPressEvent(QKeyEvent *event)
{
    const int before = selectedRow();
    const int rows = model() ? model()->rowCount() : 0;
    const bool upOrDown = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    // Only plain Up or Down, with nothing selected in a non-empty list, takes this path; with a
    // modifier, Qt handles the key.
    if (before < 0 && rows > 0 && upOrDown && event->modifiers() == Qt::NoModifier) {
        // With nothing selected, Down starts at the first item and Up at the last, instead of
        // moving on from an invisible current item.
        selectRow(event->key() == Qt::Key_Down ? 0 : rows - 1);
        emit userEvent();
        return;
    }
    QTreeView::keyPressEvent(event);
    if (selectedRow() != before)
        emit userEvent();
}

QItemSelectionModel::SelectionFlags EntryListView::selectionCommand(const QModelIndex &index,
                                                                    const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags flags = QTreeView::selectionCommand(index, event);
    // A click on empty space and a click that would deselect or toggle leave the selection as it
    // is, so the user can move a selection but never clear it.
    if (!index.isValid() ||
        flags.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return flags;
}

} // namespace Quillet
