// Save and Export at a name that is not a regular file: nothing is written, and the reason the
// writer gives is shown in the user's language.
#include "commandtest.h"
#include "testfixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The user's words for the texts the warnings are built from; REASON_SPECIAL_FILE is the reason
// the writer gives for a target that is not a regular file.
const EntryList catalogue{{u"WINDOW_ERROR"_s, u"Error"_s},
                          {u"TEXT_SAVE_ERROR"_s, u"Not saved:"_s},
                          {u"TEXT_EXPORT_ERROR"_s, u"Not exported:"_s},
                          {u"TEXT_REPLACE"_s, u"Replace %1?"_s},
                          {u"REASON_SPECIAL_FILE"_s, u"Not a regular file."_s}};

} // namespace

class TestCommandsSaveTargets : public Quillet::CommandTest
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh editor per test function, with the catalogue and a two-entry document.
        resetEditor();
        fillTable(state.catalogueTable, catalogue);
        fillTable(state.documentTable, numbered(u"k"_s, 2));
    }

    void specialFileIsRefusedInTheUsersWords_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("Save over a FIFO") << false << false;
        QTest::newRow("Save through a link to a FIFO") << false << true;
        QTest::newRow("Export over a FIFO") << true << false;
        QTest::newRow("Export through a link to a FIFO") << true << true;
    }

    void specialFileIsRefusedInTheUsersWords()
    {
        QFETCH(bool, exporting);
        QFETCH(bool, throughLink);
        // Each row works in its own temporary folder, so a FIFO or link left by one row cannot
        // reach another.
        QTemporaryDir dir;
        // Export writes the ".txt" file, Save the table's ".txt.strings.bin" file.
        const QString ending = exporting ? u".txt"_s : u".txt.strings.bin"_s;
        const QString base = dir.filePath(u"menu"_s);
        const QString fifo = dir.filePath(u"fifo"_s);
        // A FIFO that only the owner can read and write.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Either a symbolic link at the target points to the FIFO, or the FIFO itself is moved to
        // the target name.
        if (throughLink)
            QVERIFY(QFile::link(fifo, base + ending));
        else
            QVERIFY(QFile::rename(fifo, base + ending));
        // System and Hidden bring FIFOs and links into the listing, so any entry added or removed
        // shows.
        const QStringList before =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

        if (exporting) {
            requesters.pathAnswers = {base};
            // Yes is scripted for the prompt that may come up during export at an existing name.
            requesters.promptAnswers = {PromptAnswer::Yes};
            editor.document().exportDocument();
        } else {
            state.documentBase = base;
            QVERIFY(!editor.document().saveDocument());
        }

        QCOMPARE(requesters.warnings.size(), 1);
        const QStringList lines = requesters.warnings[0].text.split(u'\n');
        QCOMPARE(lines.value(0), exporting ? u"Not exported:"_s : u"Not saved:"_s);
        // The third line is the reason, in the catalogue's words.
        QCOMPARE(lines.value(2), u"Not a regular file."_s);
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            before);
        // Through a link the FIFO itself is checked, since the target name is the link.
        const QFileInfo fifoAfter(throughLink ? fifo : base + ending);
        // Still a FIFO: it exists, is not a regular file, and was not replaced by a link.
        QVERIFY(fifoAfter.exists() && !fifoAfter.isFile() && !fifoAfter.isSymbolicLink());
    }
};

QTEST_GUILESS_MAIN(TestCommandsSaveTargets)
#include "tst_commands_savetargets.moc"
