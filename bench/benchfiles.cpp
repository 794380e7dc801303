/*
 * Builds the max table's files in the run's temporary folder on first demand, and keeps their
 * paths and bytes in the one shared BenchFiles. Each path getter generates the table and writes
 * the file only while its path is still empty. Each bytes getter asks its path getter first, so
 * asking only for the bytes also makes the file. A failed write ends the process.
 */
#include "benchfiles.h"

#include "formats/binaryformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QFile>

namespace Quillet {

BenchFiles &BenchFiles::instance()
{
    // A function-local static is made on the first call and lives until the process ends, so the
    // temporary folder and its files last the whole run.
    static BenchFiles files;
    return files;
}

const QString &BenchFiles::maxBinaryPath()
{
    if (binaryPath.isEmpty()) {
        StringTable table;
        generateTable(table, maxTable);
        binaryPath = path(QStringLiteral("max.txt.strings.bin"));
        if (!writeBinaryTableToPath(binaryPath, table).ok)
            qFatal("cannot write the benchmark's binary table");
    }
    return binaryPath;
}

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

const QByteArray &BenchFiles::maxBinaryBytes()
{
    // Empty bytes mean "not read yet", so an empty file would be read again on every call.
    if (binaryBytes.isEmpty())
        binaryBytes = readAll(maxBinaryPath());
    return binaryBytes;
}

const QString &BenchFiles::maxTextPath()
{
    if (textPath.isEmpty()) {
        StringTable table;
        generateTable(table, maxTable);
        textPath = path(QStringLiteral("max.txt"));
        if (!exportTextToPath(textPath, table).ok)
            qFatal("cannot write the benchmark's text file");
    }
    return textPath;
}

const QByteArray &BenchFiles::maxTextBytes()
{
    if (textBytes.isEmpty())
        textBytes = readAll(maxTextPath());
    return textBytes;
}

} // namespace Quillet
