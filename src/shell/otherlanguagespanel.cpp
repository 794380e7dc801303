#include "otherlanguagespanel.h"

#include <QHeaderView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quillet {

OtherLanguagesPanel::OtherLanguagesPanel(MarkLooks looks, const QStringList &headers,
                                         QWidget *parent)
    : QTreeWidget(parent), looks(std::move(looks))
{
    setObjectName(u"otherLanguages"_s);
    setColumnCount(ColumnCount);
    // The headers name the columns for a screen reader; the panel's label is its heading on
    // screen, which leaves the rows the room.
    setHeaderLabels(headers);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    // The two columns share the width exactly (fitColumns), so no value runs past the edge.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
    connect(this, &QTreeWidget::activated, this,
            [this](const QModelIndex &index) { emit rowActivated(index.row()); });
}

void OtherLanguagesPanel::showRows(const QList<OtherLanguageRow> &rows)
{
    // Selecting entry after entry changes the values only, never the tables: the items stay.
    if (rows == shown)
        return;
    while (topLevelItemCount() > rows.size())
        delete takeTopLevelItem(topLevelItemCount() - 1);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        QTreeWidgetItem *item = topLevelItem(int(row));
        if (!item)
            item = new QTreeWidgetItem(this);
        fillItem(*item, rows[row]);
    }
    shown = rows;
    fitColumns();
}

void OtherLanguagesPanel::resizeEvent(QResizeEvent *event)
{
    QTreeWidget::resizeEvent(event);
    fitColumns();
}

void OtherLanguagesPanel::fitColumns()
{
    const int width = viewport()->width();
    const int languageWidth = std::min(sizeHintForColumn(LanguageColumn), width * 3 / 5);
    setColumnWidth(LanguageColumn, languageWidth);
    setColumnWidth(ValueColumn, std::max(0, width - languageWidth));
}

void OtherLanguagesPanel::fillItem(QTreeWidgetItem &item, const OtherLanguageRow &row) const
{
    const int mark = row.mark ? int(*row.mark) : -1;
    item.setIcon(LanguageColumn, mark >= 0 ? looks.icons[mark] : QIcon());
    item.setText(LanguageColumn, row.language);
    item.setToolTip(LanguageColumn, row.fileName);
    // The words of the mark, which the icon shows, for a screen reader.
    item.setData(LanguageColumn, Qt::AccessibleDescriptionRole,
                 mark >= 0 ? looks.words[mark] : QString());
    item.setText(ValueColumn, row.value.section(u'\n', 0, 0));
    item.setToolTip(ValueColumn, row.value);
}

} // namespace Quillet
