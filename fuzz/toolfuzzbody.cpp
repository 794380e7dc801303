#include "fuzzbodies.h"

#include "quillettool.h"
#include "table/stringtable.h"
#include "tablefile.h"
#include "toolconsole.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <cstdlib>

namespace Quillet {

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

QList<std::pair<QString, QString>> pairsOf(const StringTable &table)
{
    QList<std::pair<QString, QString>> pairs;
    for (const StringEntry &entry : table.entries())
        pairs.append({entry.key, entry.value});
    return pairs;
}

const QString endings[] = {QStringLiteral(".txt.strings.bin"), QStringLiteral(".txt"),
                           QStringLiteral(".json")};

int runTool(const QStringList &arguments)
{
    ToolConsole console;
    const int status =
        runQuilletTool(QStringList{QStringLiteral("quillet-tool")} + arguments, console);
    console.finishOutput();
    return status;
}

} // namespace

void fuzzToolCommands(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return;
    // One folder for the whole run; every input replaces the files of the one before.
    static QTemporaryDir folder;
    require(folder.isValid());
    const QString input = folder.filePath(QStringLiteral("in") + endings[data[0] % 3]);
    for (const QString &ending : endings) {
        QFile::remove(folder.filePath(QStringLiteral("in") + ending));
        QFile::remove(folder.filePath(QStringLiteral("out") + ending));
    }
    QFile file(input);
    require(file.open(QIODevice::WriteOnly));
    require(file.write(reinterpret_cast<const char *>(data) + 1, qint64(size - 1)) ==
            qint64(size - 1));
    file.close();

    StringTable expected;
    const bool readable = readTableFile(input, expected).outcome == TableReadResult::Read;
    for (const QString &ending : endings) {
        const QString output = folder.filePath(QStringLiteral("out") + ending);
        const int status = runTool({QStringLiteral("convert"), input, output});
        // A refusal (an unreadable input, or a table the output's format would change) writes
        // nothing; a success writes a file that reads back as the table that was read.
        require(status == 0 || status == 2);
        if (status != 0 || !readable) {
            require(status == 2 && !QFile::exists(output));
            continue;
        }
        StringTable back;
        require(readTableFile(output, back).outcome == TableReadResult::Read);
        require(pairsOf(back) == pairsOf(expected));
    }
}

} // namespace Quillet
