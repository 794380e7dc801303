// Benchmarks of the editor's window: the full listing into the real list, and start-up until the
// window is shown, empty and with the max table as its parameter.

#include "benchfiles.h"
#include "commands/editor.h"
#include "commands/editorstate.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "tablegenerator.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Quillet;

namespace {

void waitUntilExposed(MainWindow &window)
{
    while (!window.windowHandle() || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the first paint
}

void listAllIntoView(benchmark::State &state)
{
    EditorState editorState;
    generateTable(editorState.documentTable, maxTable);
    MainWindow window(editorState);
    window.show();
    waitUntilExposed(window);
    for (auto _ : state) {
        window.editor().listing().displayAll();
        QCoreApplication::processEvents(); // lays out and paints the list
    }
}
BENCHMARK(listAllIntoView)->Unit(benchmark::kMillisecond);

// The steps of the editor's start-up from reading the catalogue to the shown window; closing the
// window and freeing the tables afterwards is not part of it.
void startupCase(benchmark::State &state, const QString &parameter)
{
    for (auto _ : state) {
        auto editorState = std::make_unique<EditorState>();
        enterProgramFolder(*editorState, QCoreApplication::applicationDirPath());
        auto window = std::make_unique<MainWindow>(*editorState);
        showEditorWindow(*window, parameter);
        waitUntilExposed(*window);
        state.PauseTiming();
        window.reset();
        editorState.reset();
        state.ResumeTiming();
    }
}

void startupEmpty(benchmark::State &state)
{
    startupCase(state, QString());
}
BENCHMARK(startupEmpty)->Unit(benchmark::kMillisecond);

void startupWithMaxTable(benchmark::State &state)
{
    startupCase(state, BenchFiles::instance().maxBinaryPath());
}
BENCHMARK(startupWithMaxTable)->Unit(benchmark::kMillisecond);

} // namespace
