#include "benchfiles.h"

#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QFile>

BenchFiles &BenchFiles::instance()
{
    static BenchFiles files;
    return files;
}

const QString &BenchFiles::maxBinaryPath()
{
    if (binaryPath.isEmpty()) {
        StringTable table;
        generateTable(table, maxTable);
        binaryPath = path(QStringLiteral("max.txt.strings.bin"));
        writeBinaryTableToPath(binaryPath, table);
    }
    return binaryPath;
}

const QByteArray &BenchFiles::maxBinaryBytes()
{
    if (binaryBytes.isEmpty()) {
        QFile file(maxBinaryPath());
        file.open(QIODevice::ReadOnly);
        binaryBytes = file.readAll();
    }
    return binaryBytes;
}
