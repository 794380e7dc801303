#pragma once

#include <QPoint>
#include <QTreeView>

namespace Quillet {

// The single-selection entry list. It raises userEvent() for what the user does to it: a press that
// changes the selection, the release of a press made on an item (so a click on the item already
// selected counts), a double click, a keyboard move and a drag from an item beyond the drag
// distance. A selection made through selectRow() raises nothing.
//
// It is a list of rows with columns, without the tree's branches. The classic list shows one
// column and no header, as a plain list; the workbench shows its columns under a header that does
// not sort, since the items' order is the table's, which the arrows change and Save writes.
class EntryListView : public QTreeView
{
    Q_OBJECT

public:
    explicit EntryListView(QWidget *parent = nullptr);

    // The selected row, -1 when none.
    int selectedRow() const;
    // Selects `row` (none for -1) and scrolls it into view.
    void selectRow(int row);

    // After the model's reset: the header and the columns' sizes for the workbench's columns, or
    // no header for the classic list's one.
    void reset() override;

    // Gives the workbench's key column its first width, a share of the list's, which the user may
    // change from there.
    void fitKeyColumn();

signals:
    void userEvent();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A single-selection list the user cannot empty: a click beside the items, or Ctrl+click on
    // the selected one, leaves the selection as it is.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    QPoint pressPosition;
    bool pressedOnItem = false;
    bool dragRaised = false;
};

} // namespace Quillet
