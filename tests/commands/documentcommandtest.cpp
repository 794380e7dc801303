/*
 * Sets up each document command test: the catalogue of texts the commands look up, the binary
 * requesters' file pattern, a fresh folder and editor per test function, and helpers that load a
 * document into the view and read back the entries it lists.
 */
#include "documentcommandtest.h"

using namespace Qt::StringLiterals;

namespace Quillet {

const EntryList DocumentCommandTest::catalogue{
    {u"FILE_STRINGS"_s, u"Tables"_s},     {u"WINDOW_OPEN"_s, u"Open"_s},
    {u"WINDOW_SAVE"_s, u"Save"_s},        {u"WINDOW_FUSION"_s, u"Merge"_s},
    {u"WINDOW_QUIT"_s, u"Quit"_s},        {u"TEXT_SAVE"_s, u"Save first?"_s},
    {u"WINDOW_ERROR"_s, u"Error"_s},      {u"TEXT_SAVE_ERROR"_s, u"Not saved:"_s},
    {u"TEXT_REPLACE"_s, u"Replace %1?"_s}};

const QString DocumentCommandTest::binaryPattern =
    u"Tables (*.txt.strings.bin)|*.txt.strings.bin"_s;

bool DocumentCommandTest::resetDocumentTest()
{
    // The catalogue is filled after resetEditor, which clears it; the folder's validity is
    // returned last, so the editor is reset even when the folder cannot be made.
    folder = std::make_unique<QTemporaryDir>();
    resetEditor();
    fillTable(state.catalogueTable, catalogue);
    return folder->isValid();
}

void DocumentCommandTest::showDocument(const EntryList &entries, const QString &base,
                                       const QString &title)
{
    fillTable(state.documentTable, entries);
    state.documentBase = base;
    editor.listing().displayAll();
    view.windowTitle = title;
}

QList<StringEntry *> DocumentCommandTest::listedEntries() const
{
    QList<StringEntry *> entries;
    for (const FakeEditorView::Item &item : view.items)
        entries.append(item.entry);
    return entries;
}

} // namespace Quillet
