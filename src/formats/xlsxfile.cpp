#include "xlsxfile.h"

#include "exchangecolumns.h"
#include "table/exchangedocument.h"
#include "xlsxtext.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <array>
#include <memory>

namespace Quillet {

namespace {

// The columns' widths in characters, in the order of exchangeColumnNames: keys are short, the
// texts wrap in wide columns.
constexpr std::array<double, exchangeColumnNames.size()> columnWidths{32, 60, 60, 14};
constexpr lxw_col_t keyColumn = 0;

struct WorkbookCloser
{
    void operator()(lxw_workbook *workbook) const { workbook_close(workbook); }
};
using Workbook = std::unique_ptr<lxw_workbook, WorkbookCloser>;

WriteResult cannotWrite(lxw_error error)
{
    return WriteResult::failure(WriteFailure::CannotWrite,
                                QStringLiteral("the workbook could not be made: ") +
                                    QString::fromUtf8(lxw_strerror(error)));
}

// A surrogate without its partner has no UTF-8, so no place in the workbook's XML: the entry is
// refused rather than changed.
WriteResult checkCarried(const ExchangeUnit &unit)
{
    for (const QString *text : {&unit.key, &unit.source, &unit.translation})
        if (!text->isValidUtf16())
            return WriteResult::failure(
                WriteFailure::WouldLose,
                QStringLiteral("the entry \"%1\" holds a surrogate without its partner, which a "
                               "workbook cannot carry; nothing written")
                    .arg(unit.key));
    return WriteResult::success();
}

// The cells' looks: the header bold and locked, the key column locked, the others open to the
// translator; every cell wraps its text.
struct CellFormats
{
    lxw_format *header;
    lxw_format *locked;
    lxw_format *open;
};

CellFormats addFormats(lxw_workbook *workbook)
{
    const CellFormats formats{workbook_add_format(workbook), workbook_add_format(workbook),
                              workbook_add_format(workbook)};
    format_set_bold(formats.header);
    for (lxw_format *format : {formats.header, formats.locked, formats.open}) {
        format_set_text_wrap(format);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        // Text, so what a reviewer types ("50%", "1/2", "3-4") stays the text typed and does not
        // turn into a number or a date.
        format_set_num_format(format, "@");
    }
    format_set_unlocked(formats.open);
    return formats;
}

// Every text goes in as a string, never as a formula, so a text starting with "=" stays a text in
// the workbook and needs none of the CSV's protection.
lxw_error writeText(lxw_worksheet *sheet, lxw_row_t row, lxw_col_t column, QStringView text,
                    lxw_format *format)
{
    return worksheet_write_string(sheet, row, column, escapeXlsxText(text).toUtf8().constData(),
                                  format);
}

WriteResult textError(lxw_error error, const ExchangeUnit &unit)
{
    if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        return WriteResult::failure(WriteFailure::TextTooLong,
                                    QStringLiteral("a text of the entry \"") + unit.key +
                                        QStringLiteral("\" is longer than a workbook's cell "
                                                       "holds; nothing written"));
    return cannotWrite(error);
}

WriteResult fillSheet(lxw_workbook *workbook, const ExchangeDocument &document)
{
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, nullptr);
    const CellFormats formats = addFormats(workbook);
    for (lxw_col_t column = 0; column < exchangeColumnNames.size(); ++column) {
        worksheet_set_column(sheet, column, column, columnWidths[column],
                             column == keyColumn ? formats.locked : formats.open);
        const lxw_error error =
            writeText(sheet, 0, column, exchangeColumnNames[column], formats.header);
        if (error != LXW_NO_ERROR)
            return cannotWrite(error);
    }
    lxw_row_t row = 1;
    for (const ExchangeUnit &unit : document.units) {
        if (const WriteResult carried = checkCarried(unit); !carried.ok)
            return carried;
        const QString status = exchangeStatusName(unit.status);
        const std::array<QStringView, exchangeColumnNames.size()> cells{unit.key, unit.source,
                                                                        unit.translation, status};
        for (lxw_col_t column = 0; column < cells.size(); ++column) {
            const lxw_error error = writeText(sheet, row, column, cells[column],
                                              column == keyColumn ? formats.locked : formats.open);
            if (error != LXW_NO_ERROR)
                return textError(error, unit);
        }
        ++row;
    }
    worksheet_freeze_panes(sheet, 1, 0);
    // A filter on the header row, so a reviewer can show the entries of one status.
    worksheet_autofilter(sheet, 0, 0, row - 1, lxw_col_t(exchangeColumnNames.size() - 1));
    // No password: the lock keeps keys from being changed by accident, not from a determined user.
    // Columns and rows may still be resized, and the rows filtered and sorted.
    lxw_protection protection{};
    protection.format_columns = LXW_TRUE;
    protection.format_rows = LXW_TRUE;
    protection.sort = LXW_TRUE;
    protection.autofilter = LXW_TRUE;
    worksheet_protect(sheet, nullptr, &protection);
    return WriteResult::success();
}

// Excel warns of ZIP64 records in small files, so they are used only where a member of the archive
// might pass 4 GiB: every unit of every text in its longest escaped form, seven bytes.
bool needsZip64(const ExchangeDocument &document)
{
    qint64 units = 0;
    for (const ExchangeUnit &unit : document.units)
        units += unit.key.size() + unit.source.size() + unit.translation.size();
    return units * 7 >= (qint64(1) << 32);
}

WriteResult copyFile(const QString &path, QIODevice &device)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WriteResult::failure(WriteFailure::CannotWrite,
                                    QStringLiteral("the workbook made could not be read back: ") +
                                        file.errorString());
    while (!file.atEnd()) {
        const QByteArray piece = file.read(qint64(1) << 16);
        if (piece.isEmpty() || device.write(piece) != piece.size())
            return WriteResult::failure(WriteFailure::CannotWrite,
                                        QStringLiteral("the workbook could not be written: ") +
                                            device.errorString());
    }
    return WriteResult::success();
}

} // namespace

WriteResult writeXlsx(QIODevice &device, const ExchangeDocument &document)
{
    // libxlsxwriter writes to a file name only. The workbook, and any scratch file the library
    // makes, goes to a private temporary folder that is removed, with all in it, when this
    // function returns, whether it succeeds or not; the bytes reach the device by a copy.
    const QTemporaryDir folder;
    if (!folder.isValid())
        return WriteResult::failure(WriteFailure::CannotCreate,
                                    QStringLiteral("no temporary folder for the workbook: ") +
                                        folder.errorString());
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("export.xlsx")));
    QByteArray scratch = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = scratch.data();
    options.use_zip64 = needsZip64(document) ? LXW_TRUE : LXW_FALSE;
    Workbook workbook(workbook_new_opt(path.constData(), &options));
    if (!workbook)
        return WriteResult::failure(WriteFailure::CannotCreate,
                                    QStringLiteral("the workbook could not be started"));
    if (const WriteResult filled = fillSheet(workbook.get(), document); !filled.ok)
        return filled;
    if (const lxw_error error = workbook_close(workbook.release()); error != LXW_NO_ERROR)
        return cannotWrite(error);
    return copyFile(QFile::decodeName(path), device);
}

} // namespace Quillet
