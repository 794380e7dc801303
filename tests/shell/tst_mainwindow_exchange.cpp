#include "faultinjection.h"
#include "shell/startup.h"
#include "testfixtures.h"
#include "windowfixture.h"
#include "workingfolderguard.h"

#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

const EntryList catalogue{{u"WINDOW_IMPORT"_s, u"Import a text file"_s},
                          {u"WINDOW_EXPORT"_s, u"Export to a text file"_s},
                          {u"WINDOW_ERROR"_s, u"Error"_s},
                          {u"TEXT_EXPORT_ERROR"_s, u"The file could not be exported:"_s}};

const EntryList stored{{u"a"_s, u"1"_s}, {u"b"_s, u"x\ny"_s}};
const QByteArray storedAsText = textFileBytes({u"{a}1"_s, u"{b}x\\ny"_s});

const QString documentBase = u"/documents/old"_s;

} // namespace

class TestMainWindowExchange : public WindowFixture
{
    Q_OBJECT

private:
    // Runs Export through its shortcut and describes what went wrong with its report of a failed
    // write of `fileName`; the empty text when the warning, the document's name and the title are
    // all as they should be.
    QString problemWithExportReport(const QString &fileName)
    {
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        if (requesters.warnings.size() != 1)
            return u"%1 warnings shown"_s.arg(requesters.warnings.size());
        const ScriptedRequesters::Message &warning = requesters.warnings[0];
        const QStringList lines = warning.text.split(u'\n');
        if (warning.title != u"Error"_s || lines.size() != 3 ||
            lines[0] != u"The file could not be exported:"_s || lines[1] != fileName ||
            lines[2].isEmpty())
            return u"warning: "_s + warning.title + u" / "_s + warning.text;
        if (state.documentBase != documentBase)
            return u"the document's name became "_s + state.documentBase;
        if (window->windowTitle() != markedTitle)
            return u"the title became "_s + window->windowTitle();
        return {};
    }

private slots:
    void init()
    {
        QVERIFY(resetWindowTest());
        fillTable(state.catalogueTable, catalogue);
    }

    void cleanup() { window.reset(); }

    void importThenExportThroughTheShortcuts_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("base");
        QTest::newRow("text file") << u"words.txt"_s << u"words"_s;
        QTest::newRow("name without ending kept whole") << u"glossary"_s << u"glossary"_s;
    }

    // Neither command touches the title: the mark of the replaced table stays, and Export does
    // not clear it because the document's own file was not written.
    void importThenExportThroughTheShortcuts()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, base);
        QVERIFY(writeWholeFile(pathOf(fileName), storedAsText));
        fillTable(state.documentTable, {{u"old"_s, u"v"_s}});
        state.documentBase = documentBase;
        startWindow();
        window->setTitle(markedTitle);

        requesters.pathAnswers = {pathOf(fileName), pathOf(u"copy.txt"_s)};
        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(window->listedKeys(), (QStringList{u"a"_s, u"b"_s}));
        QCOMPARE(window->statusText(), u"2/2"_s);
        QCOMPARE(state.documentBase, pathOf(base));
        QCOMPARE(window->windowTitle(), plainTitle); // the imported table is what is on disk

        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(readWholeFile(pathOf(u"copy.txt"_s)), storedAsText);
        QCOMPARE(state.documentBase, pathOf(u"copy"_s));
        QCOMPARE(window->windowTitle(), plainTitle); // Export leaves the mark as it was
        QCOMPARE(window->statusText(), u"2/2"_s);

        // Import asked about the unsaved changes first (the script's No discards them).
        QCOMPARE(requesters.requesterKinds(),
                 (QList{RequesterKind::YesNoCancel, RequesterKind::Open, RequesterKind::Save}));
        QCOMPARE(requesters.asked[1].title, u"Import a text file"_s);
        QCOMPARE(requesters.asked[1].text, u"/documents/"_s); // no file of its name there
        QCOMPARE(requesters.asked[2].title, u"Export to a text file"_s);
        QCOMPARE(requesters.asked[2].text, pathOf(base + u".txt"_s));
        QVERIFY(requesters.warnings.isEmpty());
    }

    void startupParameter_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<QString>("base");
        QTest::newRow("relative") << u"menu.txt"_s << u"menu.txt"_s << false << u"menu"_s;
        QTest::newRow("relative, ending in capitals")
            << u"Menu.TXT"_s << u"Menu.TXT"_s << false << u"Menu"_s;
        QTest::newRow("absolute, ending in capitals")
            << u"MENU.TXT"_s << u"MENU.TXT"_s << true << u"MENU"_s;
        QTest::newRow("missing") << u"menu.txt"_s << u"gone.txt"_s << false << QString();
    }

    // As start-up runs it: the program's folder becomes the working folder, the parameter is
    // loaded, and the window opens on the full listing, untitled when nothing was loaded.
    void startupParameter()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, parameter);
        QFETCH(bool, absolute);
        QFETCH(QString, base);
        QVERIFY(writeWholeFile(pathOf(fileName), storedAsText));
        const WorkingFolderGuard workingFolder;
        enterProgramFolder(state, folder->path());
        window = std::make_unique<ScriptedMainWindow>(state, &requesters);
        showEditorWindow(*window, absolute ? pathOf(parameter) : parameter);

        const bool loads = !base.isEmpty();
        QCOMPARE(window->listedKeys(), loads ? (QStringList{u"a"_s, u"b"_s}) : QStringList());
        QCOMPARE(window->statusText(), loads ? u"2/2"_s : u"0/0"_s);
        QCOMPARE(state.documentBase, absolute ? pathOf(base) : base);
        QCOMPARE(window->windowTitle(), plainTitle);
    }

    void failedExportIsReported_data()
    {
        QTest::addColumn<WriteFault>("fault");
        for (const WriteFault fault : {WriteFault::ParentIsAFile, WriteFault::FolderAtTarget,
                                       WriteFault::MissingFolder, WriteFault::FullDisk})
            QTest::newRow(writeFaultName(fault)) << fault;
    }

    // The warning names the file and the reason, the document keeps its name, and whatever stood
    // at the target's place is left as it was: on the full disk the existing file stays whole,
    // and no temporary file is left.
    void failedExportIsReported()
    {
        QFETCH(WriteFault, fault);
        // Larger than the full disk's room, so the export fails after it started writing.
        fillTable(state.documentTable, {{u"long"_s, QString(20000, u'x')}});
        state.documentBase = documentBase;
        const QString fileName = prepareWriteFault(fault, folder->path(), u"list.txt"_s);
        QVERIFY(!fileName.isEmpty());
        if (fault == WriteFault::FullDisk)
            QVERIFY(writeWholeFile(fileName, storedAsText));
        const QMap<QString, QByteArray> before = folderSnapshot(folder->path());
        startWindow();
        window->setTitle(markedTitle);
        requesters.pathAnswers = {fileName};

        if (fault == WriteFault::FullDisk) {
            const int status = runWithFileSizeLimit(4096, [&] {
                const QString problem = problemWithExportReport(fileName);
                if (!problem.isEmpty())
                    qWarning("%s", qPrintable(problem));
                return problem.isEmpty();
            });
            QCOMPARE(status, 0);
        } else {
            const QString problem = problemWithExportReport(fileName);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        QCOMPARE(folderSnapshot(folder->path()), before);
    }
};

QTEST_MAIN(TestMainWindowExchange)
#include "tst_mainwindow_exchange.moc"
