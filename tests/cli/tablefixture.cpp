/*
 * Builds table files for the tests with the core's own writers and reads binary ones back. write
 * fills a StringTable and picks a writer by the lower-cased ending, writeBytes lays down raw
 * bytes, and files lists the temporary folder so a test can see what a run left behind.
 */
#include "tablefixture.h"

#include "formats/binaryformat.h"
#include "formats/jsonformat.h"
#include "formats/textformat.h"
#include "table/stringtable.h"

#include <QDir>

namespace Quillet {

QString TableFixture::write(const QString &name, const EntryList &entries) const
{
    StringTable table;
    fillTable(table, entries);
    const QString file = path(name);
    const QString lower = name.toLower();
    // Any other ending, .txt.strings.bin included, gets the binary writer.
    const WriteResult result =
        lower.endsWith(QStringLiteral(".json"))  ? writeJsonTableToPath(file, table)
        : lower.endsWith(QStringLiteral(".txt")) ? exportTextToPath(file, table)
                                                 : writeBinaryTableToPath(file, table);
    return result.ok ? file : QString();
}

QString TableFixture::writeBytes(const QString &name, const QByteArray &bytes) const
{
    return writeWholeFile(path(name), bytes) ? path(name) : QString();
}

EntryList TableFixture::readBinary(const QString &name) const
{
    StringTable table;
    // A refused file yields a one-entry list naming it, so a comparison against the expected
    // entries fails visibly.
    if (!readBinaryTable(path(name), table, false).ok)
        return {{QStringLiteral("unreadable"), name}};
    return entriesOf(table);
}

QStringList TableFixture::files() const
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

} // namespace Quillet
