/*
 * Gives each window test a blank start: resetWindowTest clears everything, openWindow fills the
 * catalogue and document tables, then startWindow builds the window over the shared state and
 * requesters.
 */
#include "windowfixture.h"

#include <QTest>

namespace Quillet {

bool WindowFixture::resetWindowTest()
{
    // Closed first, because the window holds the state and a pointer to the requesters that the
    // next lines replace.
    window.reset();
    state.documentTable.clear();
    state.catalogueTable.clear();
    state.documentBase.clear();
    requesters = ScriptedRequesters();
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid();
}

void WindowFixture::openWindow(const EntryList &entries, const EntryList &catalogue)
{
    QVERIFY(resetWindowTest());
    fillTable(state.catalogueTable, catalogue);
    fillTable(state.documentTable, entries);
    startWindow();
}

void WindowFixture::startWindow(const QString &parameter)
{
    window = std::make_unique<ScriptedMainWindow>(state, &requesters);
    window->editor().document().openStartupDocument(parameter);
    window->editor().listing().displayAll();
    window->showActive();
}

} // namespace Quillet
