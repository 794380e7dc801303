// Benchmarks of the history on the max table, through the real window as the user meets it: the
// undo and the redo of the commands that change the whole table, each with the listing it shows
// afterwards, and the memory a long history of small changes holds. Each case works on a table of
// the format's 32,767 entries (Merge makes one).

#include "benchfiles.h"
#include "benchwindow.h"
#include "commands/editor.h"
#include "commands/editorstate.h"
#include "formats/binaryformat.h"
#include "table/stringtable.h"
#include "tablegenerator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <functional>

using namespace Quillet;

namespace {

enum class Direction { Undo, Redo };

// Runs `change` once on `shape`, then times the undo (or the redo) of it, with the listing laid
// out and painted; the opposite step, which puts the table back for the next round, is not timed.
void historyCase(benchmark::State &state, const TableShape &shape, Direction timed,
                 const std::function<void(BenchWindow &)> &change)
{
    EditorState editorState;
    generateTable(editorState.documentTable, shape);
    BenchWindow window(editorState);
    waitUntilShown(window);
    window.editor().listing().displayAll();
    change(window);
    QCoreApplication::processEvents();
    Editor &editor = window.editor();
    for (auto _ : state) {
        if (timed == Direction::Undo) {
            editor.history().undo();
            QCoreApplication::processEvents();
            state.PauseTiming();
            editor.history().redo();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            editor.history().undo();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            editor.history().redo();
            QCoreApplication::processEvents();
        }
    }
}

const TableShape halfRepeatedMaxTable{32767, 16384, 3};

void sortAscending(BenchWindow &window)
{
    window.editor().sortTable(SortDirection::Ascending);
}

void removeDuplicates(BenchWindow &window)
{
    window.editor().removeDuplicates();
}

// Merge is refused past the format's 32,767 entries, so half a max table is merged into the
// other half, which makes a max table.
const TableShape firstHalfOfMaxTable{16384, 16384, 4};

const QString &secondHalfOfMaxTablePath()
{
    static const QString path = [] {
        const QString file = BenchFiles::instance().path(QStringLiteral("half.txt.strings.bin"));
        StringTable half;
        generateTable(half, TableShape{16383, 16383, 5});
        if (!writeBinaryTableToPath(file, half).ok)
            qFatal("cannot write the table to merge");
        return file;
    }();
    return path;
}

void mergeHalfTable(BenchWindow &window)
{
    window.openAnswer = secondHalfOfMaxTablePath();
    window.editor().document().mergeDocument();
    if (window.entryCount() != maxTable.entries)
        qFatal("the merge did not make a max table");
}

void undoSort(benchmark::State &state)
{
    historyCase(state, maxTable, Direction::Undo, sortAscending);
}
BENCHMARK(undoSort)->Unit(benchmark::kMillisecond);

void redoSort(benchmark::State &state)
{
    historyCase(state, maxTable, Direction::Redo, sortAscending);
}
BENCHMARK(redoSort)->Unit(benchmark::kMillisecond);

void undoRemoveDuplicates(benchmark::State &state)
{
    historyCase(state, halfRepeatedMaxTable, Direction::Undo, removeDuplicates);
}
BENCHMARK(undoRemoveDuplicates)->Unit(benchmark::kMillisecond);

void redoRemoveDuplicates(benchmark::State &state)
{
    historyCase(state, halfRepeatedMaxTable, Direction::Redo, removeDuplicates);
}
BENCHMARK(redoRemoveDuplicates)->Unit(benchmark::kMillisecond);

void undoMerge(benchmark::State &state)
{
    historyCase(state, firstHalfOfMaxTable, Direction::Undo, mergeHalfTable);
}
BENCHMARK(undoMerge)->Unit(benchmark::kMillisecond);

void redoMerge(benchmark::State &state)
{
    historyCase(state, firstHalfOfMaxTable, Direction::Redo, mergeHalfTable);
}
BENCHMARK(redoMerge)->Unit(benchmark::kMillisecond);

std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// What a heap block holding `text` costs at least: its characters and the header before them.
std::size_t textBytes(const QString &text)
{
    return text.isEmpty() ? 0 : std::size_t(text.capacity()) * sizeof(char16_t) + 16;
}

// 1,000 Modify steps spread over the max table, each giving an entry a new key and value. The
// counter is the heap the steps added beyond the texts they replaced (which the history must keep
// to undo them): the history's own cost, plus the new texts, which the table holds.
void historyOfModifySteps(benchmark::State &state)
{
    constexpr int steps = 1000;
    double heldBeyondReplaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EditorState editorState;
        generateTable(editorState.documentTable, maxTable);
        BenchWindow window(editorState);
        window.editor().listing().displayAll();
        const int stride = window.entryCount() / steps;
        std::size_t replaced = 0;
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        for (int i = 0; i < steps; ++i) {
            window.selectIndex(i * stride);
            const StringEntry *entry = window.entryAt(i * stride);
            replaced += textBytes(entry->key) + textBytes(entry->value);
            window.setKeyText(QStringLiteral("modified.%1").arg(i));
            window.setValueText(QStringLiteral("value %1").arg(i));
            window.editor().modifyEntry();
        }
        state.PauseTiming();
        heldBeyondReplaced = double(heapInUse() - before) - double(replaced);
        state.ResumeTiming();
    }
    state.counters["heldBeyondReplacedMB"] = heldBeyondReplaced / (1024.0 * 1024.0);
}
BENCHMARK(historyOfModifySteps)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
