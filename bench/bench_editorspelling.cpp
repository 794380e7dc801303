// The editor's spelling with the system's French dictionary (skipped where it is missing): a
// keystroke in a value field of 32,767 code units, with and without spelling; opening the max
// table named as a French translation, with its reference set and the marks of the rows shown
// drawn; and Show spelling over the whole max table, the dictionary's answers not yet known.

#include "benchfiles.h"
#include "benchwindow.h"
#include "commands/editor.h"
#include "commands/editorstate.h"
#include "commands/systemdictionaries.h"
#include "formats/binaryformat.h"
#include "shell/valuefield.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextCursor>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// French prose of `length` code units on one line, the field's worst case (the highlighter works
// a line at a time), with a misspelt word now and then.
QString frenchValue(qsizetype length)
{
    const QString sentence =
        u"Le fichier « %1 » n’a pas pu être enregistré : vérifiez les droits du dossier et "
        u"l’espace libre sur le disque, puis recommencez. Une erreurr inatendue est survenue. "_s;
    QString text;
    while (text.size() < length)
        text += sentence;
    text.truncate(length);
    return text;
}

// Checks the window's document with the system's dictionaries; false, with the benchmark
// skipped, when they have none of its language.
bool spellWithSystemDictionaries(benchmark::State &state, MainWindow &window)
{
    window.editor().spelling().useDictionaries(std::make_unique<SystemDictionaries>());
    if (window.editor().spelling().isOn())
        return true;
    state.SkipWithError("no French dictionary");
    return false;
}

// One letter typed at the end of a value of 32,767 code units and taken back at the next, each
// laid out and painted; Arg(1) with spelling, Arg(0) without, so that the difference is what
// spelling adds to a keystroke.
void valueKeystroke(benchmark::State &state)
{
    EditorState editorState;
    editorState.documentBase = BenchFiles::instance().path(u"keystroke-fr"_s);
    BenchWindow window(editorState);
    if (state.range(0) == 1 && !spellWithSystemDictionaries(state, window))
        return;
    waitUntilShown(window);
    auto *field = window.findChild<ValueField *>();
    window.setValueText(frenchValue(32767));
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        QTextCursor cursor(field->document());
        cursor.movePosition(QTextCursor::End);
        if (typed)
            cursor.deletePreviousChar();
        else
            cursor.insertText(u"s"_s);
        typed = !typed;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(valueKeystroke)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The max table with its values changed, so that it translates the max table, stored under a
// French name.
const QString &maxFrenchPath()
{
    static const QString path = [] {
        StringTable table;
        generateTable(table, maxTable);
        for (StringEntry *entry = table.firstEntry(); entry; entry = table.entryAfter(entry))
            entry->value = u"« "_s + entry->value + u" »"_s;
        const QString french = BenchFiles::instance().path(u"max-fr.txt.strings.bin"_s);
        if (!writeBinaryTableToPath(french, table).ok)
            qFatal("cannot write the benchmark's French table");
        return french;
    }();
    return path;
}

// File → Open of the French max table, with the max table as reference: the table read, listed
// and its first rows' marks drawn; Arg(1) with spelling, each time with the dictionary read
// afresh and asked about the shown rows' words, Arg(0) without.
void openMaxTableSpelling(benchmark::State &state)
{
    EditorState editorState;
    BenchWindow window(editorState);
    waitUntilShown(window);
    Editor &editor = window.editor();
    window.openAnswer = BenchFiles::instance().maxBinaryPath();
    editor.chooseReference();
    window.openAnswer = maxFrenchPath();
    const bool spelling = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (spelling)
            editor.spelling().useDictionaries(std::make_unique<SystemDictionaries>());
        state.ResumeTiming();
        editor.document().openDocument();
        QCoreApplication::processEvents();
    }
    if (spelling && !editor.spelling().isOn())
        state.SkipWithError("no French dictionary");
}
BENCHMARK(openMaxTableSpelling)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Show spelling over the French max table: every value of the table split and its words asked of
// a dictionary that knows none of the answers yet.
void showSpellingMaxTable(benchmark::State &state)
{
    EditorState editorState;
    BenchWindow window(editorState);
    waitUntilShown(window);
    Editor &editor = window.editor();
    window.openAnswer = maxFrenchPath();
    editor.document().openDocument();
    for (auto _ : state) {
        state.PauseTiming();
        const bool checked = spellWithSystemDictionaries(state, window);
        state.ResumeTiming();
        if (!checked)
            break;
        editor.listing().showSpelling();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(showSpellingMaxTable)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
