/*
 * Holds each table of the reference's language set in memory, with a key index, the reason it
 * could not be read if any, and a watcher on its file. follow() builds the set and drop() empties
 * it; both reset the rows shown, and the reference they store is what rowOf() and statistics()
 * judge against. Each watcher calls back with its table's position in `tables`, so a change made
 * outside rereads just that table. showKey() leaves out the document's own file and records which
 * table each row stands for.
 */
#include "otherlanguages.h"

#include "documentwatcher.h"
#include "editorstate.h"
#include "entryfields.h"
#include "failuretext.h"
#include "formats/binaryformat.h"
#include "formats/filereader.h"
#include "interfacetext.h"
#include "languagenames.h"
#include "table/stringtable.h"
#include "tools/keyindex.h"
#include "tools/languageset.h"
#include "tools/languagestats.h"
#include "translationreference.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The one name of a file however it was reached, so that the document is known among the set's
// tables; a file that does not exist keeps its absolute path.
QString sameFileName(const QString &path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

} // namespace

struct OtherLanguages::Table
{
    QString path;
    QString sameFile; // the path as sameFileName() gives it
    QString language; // its name in the user's language
    StringTable table;
    KeyIndex index;  // of `table`; rebuilt whenever it is read
    QString failure; // why the file could not be read; empty when it was
    std::unique_ptr<DocumentWatcher> watcher;
};

OtherLanguages::OtherLanguages(const EditorState &state, EntryFields &fields)
    : state(state), fields(fields)
{}

OtherLanguages::~OtherLanguages() = default;

QString OtherLanguages::text(QStringView key) const
{
    return interfaceText(state.catalogueTable, key);
}

void OtherLanguages::follow(const QString &referencePath, const TranslationReference &held)
{
    // The old tables go first, together with their watchers, so positions count from 0 again.
    tables.clear();
    reference = &held;
    const LanguageSet set = findLanguageSet(referencePath);
    for (const SetMember &member : set.members) {
        auto table = std::make_unique<Table>();
        table->path = member.path;
        table->sameFile = sameFileName(member.path);
        table->language = languageName(state.catalogueTable, member.language);
        read(*table);
        // This is the position the table will take once pushed: the third member gets 2, the
        // number its callback passes back.
        const int number = int(tables.size());
        table->watcher =
            std::make_unique<DocumentWatcher>([this, number] { tableChangedOutside(number); });
        table->watcher->follow(member.path);
        tables.push_back(std::move(table));
    }
    showKey(std::nullopt);
}

void OtherLanguages::drop()
{
    tables.clear();
    reference = nullptr;
    showKey(std::nullopt);
}

void OtherLanguages::read(Table &table)
{
    // The index points into the table's keys, so it goes before they do.
    table.index = KeyIndex();
    // Asked of the file system first: a pipe without a writer would block the open for good.
    ReadResult result = checkRegularFile(table.path);
    if (result.ok)
        result = readBinaryTable(table.path, table.table, false);
    if (!result.ok) {
        table.table.clear();
        // A failed read leaves the table empty and keeps the reason, worded by the catalogue, for
        // the table's row.
        table.failure = readFailureText(state.catalogueTable, result);
    } else {
        table.failure.clear();
    }
    // The index is rebuilt after success and failure alike, so it matches the table's current
    // keys.
    table.index = KeyIndex(table.table);
}

void OtherLanguages::tableChangedOutside(int number)
{
    if (number < 0 || number >= tableCount())
        return;
    Table &table = *tables[number];
    // When the watcher has no unreported change, the table is left as it was read.
    if (!table.watcher->takeUnheardChange())
        return;
    read(table);
    table.watcher->follow(table.path);
    // The rows are made again for the key last shown, so the fields show the new file at once.
    showKey(shownKey);
}

QString OtherLanguages::documentFile() const
{
    return state.documentBase.isEmpty()
               ? QString()
               : sameFileName(binaryFileFormat.fileName(state.documentBase));
}

OtherLanguageRow OtherLanguages::rowOf(const Table &table, const std::optional<QString> &key) const
{
    OtherLanguageRow row{table.language, QFileInfo(table.path).fileName(), QString(), {}};
    // An unreadable table shows why in place of a value, and it gets no mark whatever the key.
    if (!table.failure.isEmpty()) {
        row.value = text(u"TEXT_OTHER_UNREADABLE").replace(u"%1"_s, table.failure);
        return row;
    }
    if (!key)
        return row;
    // The table's own index is asked, and the entry found is marked by the reference's findings of
    // it.
    if (const StringEntry *theirs = table.index.find(*key)) {
        row.value = theirs->value;
        row.mark = entryMarkOf(reference->findingsOf(*theirs));
    } else {
        row.value = text(u"TEXT_OTHER_LACKS_KEY");
        // A key the table lacks gets the mark of the Missing finding.
        row.mark = entryMarkOf(TranslationCheck::Missing);
    }
    return row;
}

void OtherLanguages::showKey(std::optional<QString> key)
{
    shownKey = std::move(key);
    shownTables.clear();
    QList<OtherLanguageRow> rows;
    const QString document = tables.empty() ? QString() : documentFile();
    for (int number = 0; number < tableCount(); ++number) {
        // The document's own table gets no row, so row and table numbers can differ: with tables
        // 0, 1 and 2 and the document at 1, shownTables is {0, 2}, and row 1 is table 2.
        if (tables[number]->sameFile == document)
            continue;
        shownTables.append(number);
        rows.append(rowOf(*tables[number], shownKey));
    }
    fields.setOtherLanguages(rows);
}

QString OtherLanguages::pathOfRow(int row) const
{
    return row >= 0 && row < shownTables.size() ? tables[shownTables[row]]->path : QString();
}

QString OtherLanguages::tablePath(int number) const
{
    return number >= 0 && number < tableCount() ? tables[number]->path : QString();
}

bool OtherLanguages::isDocument(const QString &path) const
{
    return !state.documentBase.isEmpty() && sameFileName(path) == documentFile();
}

RowChoice OtherLanguages::statistics(const StringTable &document) const
{
    RowChoice choice;
    choice.headers = {
        text(u"HEADER_LANGUAGE"),   text(u"HEADER_FILE"),         text(u"HEADER_ENTRIES"),
        text(u"HEADER_TRANSLATED"), text(u"HEADER_UNTRANSLATED"), text(u"HEADER_EMPTY"),
        text(u"HEADER_MISSING"),    text(u"HEADER_PROBLEMS"),     text(u"HEADER_DONE")};
    const QString documentPath = tables.empty() ? QString() : documentFile();
    for (const std::unique_ptr<Table> &table : tables) {
        QStringList cells{table->language, QFileInfo(table->path).fileName()};
        if (!table->failure.isEmpty()) {
            // An unreadable table fills every column after language and file with a dash, seven of
            // the nine, and its tip says why.
            while (cells.size() < choice.headers.size())
                cells.append(u"–"_s);
            choice.rows.append(cells);
            choice.rowTips.append(text(u"TEXT_OTHER_UNREADABLE").replace(u"%1"_s, table->failure));
            continue;
        }
        const bool isDocument = table->sameFile == documentPath;
        const LanguageStats stats =
            languageStats(isDocument ? document : table->table, reference->referenceTable());
        for (const int count : {stats.entries, stats.translated, stats.untranslated, stats.empty,
                                stats.missing, stats.withProblems})
            cells.append(QString::number(count));
        cells.append(
            text(u"TEXT_PERCENT").replace(u"%1"_s, QString::number(int(stats.shareDone() * 100))));
        choice.rows.append(cells);
        // An empty tip keeps rowTips one for one with rows.
        choice.rowTips.append(QString());
    }
    return choice;
}

} // namespace Quillet
