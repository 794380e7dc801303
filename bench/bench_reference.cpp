// The reference field on the max table, through the real window: what selecting an entry costs
// while a max table is the reference, the fields, the reference's value and the findings included.

#include "benchfiles.h"
#include "benchwindow.h"
#include "commands/editor.h"
#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The max table's translation: the reference's keys with new values, and one key in ten renamed,
// so that some selections find no entry in the reference.
void translateMaxTable(StringTable &table)
{
    generateTable(table, maxTable);
    int index = 0;
    for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry)) {
        if (index % 10 == 0)
            entry->key += u".old"_s;
        entry->value = u"&"_s + entry->value + u" (fr):"_s;
        ++index;
    }
}

// Selects entries spread over the list one after another, as a click would, each handled as the
// list's event is: the key and value fields and, with a reference, its value and the findings.
void selectEntries(benchmark::State &state, bool withReference)
{
    EditorState editorState;
    translateMaxTable(editorState.documentTable);
    BenchWindow window(editorState);
    waitUntilShown(window);
    Editor &editor = window.editor();
    editor.listing().displayAll();
    if (withReference) {
        window.openAnswer = BenchFiles::instance().maxBinaryPath();
        editor.reference().chooseReference();
    }
    const int count = window.entryCount();
    int index = 0;
    for (auto _ : state) {
        index = (index + 7919) % count;
        window.selectIndex(index);
        editor.selectEntry();
    }
}

void referenceOnSelect(benchmark::State &state)
{
    selectEntries(state, true);
}
BENCHMARK(referenceOnSelect)->Unit(benchmark::kMicrosecond);

// A Modify of the selected entry, then the selection of another: the first selection after a
// change builds the table's key index again, which this shows on top of the two commands.
void referenceAfterModify(benchmark::State &state)
{
    EditorState editorState;
    translateMaxTable(editorState.documentTable);
    BenchWindow window(editorState);
    waitUntilShown(window);
    Editor &editor = window.editor();
    editor.listing().displayAll();
    window.openAnswer = BenchFiles::instance().maxBinaryPath();
    editor.reference().chooseReference();
    const int count = window.entryCount();
    int index = 0;
    for (auto _ : state) {
        window.selectIndex(index);
        editor.selectEntry();
        editor.modifyEntry();
        index = (index + 7919) % count;
        window.selectIndex(index);
        editor.selectEntry();
    }
}
BENCHMARK(referenceAfterModify)->Unit(benchmark::kMicrosecond);

// One keystroke in the workbench's filter on the max table against the max reference: the listing
// made again from the whole table and the list laid out and painted. The texts typed grow and
// shrink letter by letter, so that each keystroke changes what is listed, from most of the table
// to a few entries.
void filterKeystroke(benchmark::State &state)
{
    EditorState editorState;
    translateMaxTable(editorState.documentTable);
    BenchWindow window(editorState);
    waitUntilShown(window);
    Editor &editor = window.editor();
    window.openAnswer = BenchFiles::instance().maxBinaryPath();
    editor.chooseReference();
    QCoreApplication::processEvents();
    const QStringList keystrokes{u"e"_s,     u"er"_s,   u"err"_s, u"erro"_s,
                                 u"error"_s, u"erro"_s, u"err"_s, u"er"_s};
    qsizetype next = 0;
    for (auto _ : state) {
        editor.listing().filterEntries(keystrokes[next]);
        QCoreApplication::processEvents();
        next = (next + 1) % keystrokes.size();
    }
}
BENCHMARK(filterKeystroke)->Unit(benchmark::kMillisecond);

// Selections of entries that need work, whose suggestions are looked up: every tenth entry of the
// max table is left untranslated, the same as the reference's value.
void selectWithSuggestions(benchmark::State &state)
{
    EditorState editorState;
    generateTable(editorState.documentTable, maxTable);
    int number = 0;
    for (StringEntry *entry = editorState.documentTable.firstEntry(); entry;
         entry = editorState.documentTable.entryAfter(entry)) {
        if (number++ % 10 != 0)
            entry->value = u"« "_s + entry->value + u" »"_s;
    }
    BenchWindow window(editorState);
    waitUntilShown(window);
    Editor &editor = window.editor();
    editor.listing().displayAll();
    window.openAnswer = BenchFiles::instance().maxBinaryPath();
    editor.chooseReference();
    // The first selection builds the document's suggestion index, which a change rebuilds.
    window.selectIndex(0);
    editor.selectEntry();
    const int count = window.entryCount();
    int index = 0;
    for (auto _ : state) {
        index = (index + 7919 * 10) % count;
        window.selectIndex(index - index % 10);
        editor.selectEntry();
    }
}
BENCHMARK(selectWithSuggestions)->Unit(benchmark::kMicrosecond);

// The max table as the reference of a set with three other languages, each as large, in a folder
// of their own so that the other cases' reference stands alone; returns the reference's path.
QString writeMaxLanguageSet()
{
    const QString folder = BenchFiles::instance().path(u"languages"_s);
    const QString reference = folder + u"/max.txt.strings.bin"_s;
    if (QFileInfo::exists(reference))
        return reference;
    if (!QDir().mkpath(folder))
        qFatal("cannot make the benchmark's folder of languages");
    StringTable table;
    generateTable(table, maxTable);
    bool written = writeBinaryTableToPath(reference, table).ok;
    for (const QString &language : {u"de"_s, u"es"_s, u"it"_s}) {
        translateMaxTable(table);
        written = written && writeBinaryTableToPath(
                                 folder + u"/max-"_s + language + u".txt.strings.bin"_s, table)
                                 .ok;
    }
    if (!written)
        qFatal("cannot write the benchmark's tables of languages");
    return reference;
}

// The same selections as referenceOnSelect with three other languages of the max table beside
// the reference: each selection also looks the key up in each and marks its value.
void selectWithOtherLanguages(benchmark::State &state)
{
    EditorState editorState;
    translateMaxTable(editorState.documentTable);
    BenchWindow window(editorState);
    waitUntilShown(window);
    Editor &editor = window.editor();
    editor.listing().displayAll();
    window.openAnswer = writeMaxLanguageSet();
    editor.chooseReference();
    QCoreApplication::processEvents();
    const int count = window.entryCount();
    int index = 0;
    for (auto _ : state) {
        index = (index + 7919) % count;
        window.selectIndex(index);
        editor.selectEntry();
    }
}
BENCHMARK(selectWithOtherLanguages)->Unit(benchmark::kMicrosecond);

// The same selections without a reference: what the reference adds is the difference.
void selectWithoutReference(benchmark::State &state)
{
    selectEntries(state, false);
}
BENCHMARK(selectWithoutReference)->Unit(benchmark::kMicrosecond);

} // namespace
