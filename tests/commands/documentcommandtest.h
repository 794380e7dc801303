#pragma once

#include "commandtest.h"
#include "testbytes.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace Quillet {

// The base of the document command tests (New, Open, Merge, Save, Save As, Quit, Export and the
// reads that fail): CommandTest with a fresh folder for the files of each test function and a
// catalogue for the requesters' and boxes' texts.
class DocumentCommandTest : public CommandTest
{
    Q_OBJECT

protected:
    // The texts the document commands look up.
    static const EntryList catalogue;
    // The one file type the binary-table requesters offer, as the catalogue above names it.
    static const QString binaryPattern;

    std::unique_ptr<QTemporaryDir> folder;

    // Gives the test function a new empty folder, the editor as new and the catalogue; false when
    // the folder could not be made.
    bool resetDocumentTest();

    QString pathOf(const QString &name) const { return folder->filePath(name); }

    // The document `entries` listed in full, titled `base` and carrying `title`.
    void showDocument(const EntryList &entries, const QString &base, const QString &title);

    // The entries the list's items refer to, in list order.
    QList<StringEntry *> listedEntries() const;
};

} // namespace Quillet
