/*
 * Renders a stats report as an aligned text table, as a JSON object, or as CSV. All three share
 * one column list from countColumns, which adds the outdated column only when the report counted
 * it. Each Column pairs a header name with a pointer to a LanguageStats member, so every format
 * reads the counts the same way. Each format ends with a total: the stats of all rows added up,
 * with the share done worked out from those sums.
 */
#include "statsreport.h"

#include "terminaltext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The columns after the language and the file, in the order every format gives them.
struct Column
{
    QString name;
    // Pointer to an int member of LanguageStats. stats.*count reads that count from any stats
    // value.
    int LanguageStats::*count;
};

QList<Column> countColumns(const StatsReport &report)
{
    QList<Column> columns{{u"entries"_s, &LanguageStats::entries},
                          {u"translated"_s, &LanguageStats::translated},
                          {u"untranslated"_s, &LanguageStats::untranslated},
                          {u"empty"_s, &LanguageStats::empty},
                          {u"missing"_s, &LanguageStats::missing},
                          {u"obsolete"_s, &LanguageStats::obsolete},
                          {u"problems"_s, &LanguageStats::withProblems}};
    if (report.withOutdated)
        columns.append({u"outdated"_s, &LanguageStats::outdated});
    return columns;
}

LanguageStats totalOf(const StatsReport &report)
{
    // With no rows the total stays as a default LanguageStats; with no reference keys, donePercent
    // then shows 100.0.
    LanguageStats total;
    for (const StatsRow &row : report.rows)
        total += row.stats;
    return total;
}

// The share done in percent, rounded down to a tenth, so that 99.96 % is not shown as done.
QString donePercent(const LanguageStats &stats)
{
    const int keys = stats.referenceKeys();
    // For example, 1999 of 2000 keys translated gives 1999000 / 2000 = 999 tenths, shown as
    // "99.9". No reference keys counts as 1000 tenths, shown as "100.0". The product is taken in
    // qint64 so that counts above about two million do not overflow int.
    const qint64 tenths = keys == 0 ? 1000 : qint64(stats.translated) * 1000 / keys;
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
}

// The cells of one line: language, file, the counts, the share done.
QStringList cellsOf(const QString &language, const QString &file, const LanguageStats &stats,
                    const QList<Column> &columns)
{
    QStringList cells{language, file};
    for (const Column &column : columns)
        cells.append(QString::number(stats.*column.count));
    cells.append(donePercent(stats));
    return cells;
}

QStringList headerOf(const QList<Column> &columns)
{
    QStringList header{u"language"_s, u"file"_s};
    for (const Column &column : columns)
        header.append(column.name);
    header.append(u"done"_s);
    return header;
}

QJsonObject countsObject(const LanguageStats &stats, const QList<Column> &columns)
{
    QJsonObject object;
    for (const Column &column : columns)
        object.insert(column.name, stats.*column.count);
    // The same rounded-down text is turned back into a number, so JSON gives 99.9 where the text
    // table shows "99.9%".
    object.insert(u"done"_s, donePercent(stats).toDouble());
    return object;
}

QString csvField(const QString &field)
{
    // A field is quoted only when it holds a comma, a quote or a line break. Inner quotes are
    // doubled, so a"b becomes "a""b".
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\r') &&
        !field.contains(u'\n'))
        return field;
    return u'"' + QString(field).replace(u"\""_s, u"\"\""_s) + u'"';
}

} // namespace

QByteArray statsText(const StatsReport &report)
{
    const QList<Column> columns = countColumns(report);
    QList<QStringList> lines;
    lines.append(headerOf(columns));
    for (const StatsRow &row : report.rows) {
        lines.append(cellsOf(row.language, singleLineText(row.file), row.stats, columns));
        // The percent sign is added before the widths are measured, so the last column is wide
        // enough to hold it.
        lines.last().last() += u'%';
    }
    lines.append(cellsOf(u"total"_s, QString(), totalOf(report), columns));
    lines.last().last() += u'%';
    // Every line has one cell per header cell, because all lines are built from the same columns.
    // The header's size therefore gives the column count.
    QList<qsizetype> widths(lines.first().size(), 0);
    for (const QStringList &cells : lines) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], cells[i].size());
    }
    QString text;
    for (const QStringList &cells : lines) {
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                line += u"  "_s;
            // The names read from the left, the numbers line up on the right.
            line += i < 2 ? cells[i].leftJustified(widths[i]) : cells[i].rightJustified(widths[i]);
        }
        text += line + u'\n';
    }
    return text.toUtf8();
}

QByteArray statsJson(const StatsReport &report)
{
    const QList<Column> columns = countColumns(report);
    QJsonArray languages;
    for (const StatsRow &row : report.rows) {
        QJsonObject object = countsObject(row.stats, columns);
        object.insert(u"language"_s, row.language);
        object.insert(u"file"_s, row.file);
        languages.append(object);
    }
    const QJsonObject reference{{u"file"_s, report.reference},
                                {u"language"_s, report.referenceLanguage.isEmpty()
                                                    ? QJsonValue()
                                                    : QJsonValue(report.referenceLanguage)}};
    const QJsonObject document{{u"reference"_s, reference},
                               {u"languages"_s, languages},
                               {u"total"_s, countsObject(totalOf(report), columns)}};
    return QJsonDocument(document).toJson();
}

QByteArray statsCsv(const StatsReport &report)
{
    const QList<Column> columns = countColumns(report);
    QList<QStringList> lines;
    lines.append(headerOf(columns));
    for (const StatsRow &row : report.rows)
        lines.append(cellsOf(row.language, row.file, row.stats, columns));
    lines.append(cellsOf(u"total"_s, QString(), totalOf(report), columns));
    QString text;
    for (const QStringList &cells : lines) {
        QStringList fields;
        for (const QString &cell : cells)
            fields.append(csvField(cell));
        // Each row, the last included, ends in CR LF.
        text += fields.join(u',') + u"\r\n"_s;
    }
    return text.toUtf8();
}

} // namespace Quillet
