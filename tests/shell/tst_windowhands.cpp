/*
 * Drives the real main window through WindowFixture with simulated user input. A file dropped on
 * any control opens once posted events run. The drop is accepted before any question or warning
 * appears. Clicks cannot leave the list without a selection, every menu shortcut dispatches from
 * every focused control, and fromStartingFolder resolves relative names against the current
 * folder. control maps the names used in the data rows to the window's widgets, and cleanup
 * destroys the window after each test so the next openWindow starts fresh.
 */
#include "shell/entrylistview.h"
#include "shell/keyfield.h"
#include "shell/startup.h"
#include "shell/valuefield.h"
#include "testfixtures.h"
#include "windowfixture.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

// The window does what the user's hand says: the list keeps its selection, every menu shortcut
// works wherever the focus is, and a relative start-up path means the folder the user is in.
class TestWindowHands : public WindowFixture
{
    Q_OBJECT

private:
    // Turns the names used in data rows into the window's widgets; an unknown name gives nullptr,
    // so each name a row uses has to be listed here.
    QWidget *control(const QString &name) const
    {
        if (name == u"list"_s)
            return window->entryList();
        if (name == u"key field"_s)
            return window->keyField();
        if (name == u"value field"_s)
            return window->valueField();
        if (name == u"Add"_s)
            return window->button(Control::AddButton);
        if (name == u"Down"_s)
            return window->button(Control::DownButton);
        return nullptr;
    }

private slots:
    void cleanup() { window.reset(); }

    void fileDroppedAnywhereOpens_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << u"window"_s;
        QTest::newRow("list") << u"list"_s;
        QTest::newRow("key field") << u"key field"_s;
        QTest::newRow("value field") << u"value field"_s;
    }

    // A file dropped on a text field opens too, instead of its address being typed into it.
    void fileDroppedAnywhereOpens()
    {
        QFETCH(QString, target);
        QTemporaryDir folder;
        // The document base checked after the drop is this path without its ".txt.strings.bin"
        // ending.
        const QString file = folder.filePath(u"dropped.txt.strings.bin"_s);
        QVERIFY(storeTable(file, numbered(u"dropped"_s, 2)));
        // The window first lists k0, k1 and k2, so a changed list afterwards shows that the
        // dropped file was opened.
        openWindow(numbered(u"k"_s, 3));
        QWidget *widget = target == u"window"_s ? window.get() : control(target);
        // A scroll area such as the list takes mouse and drag events on its viewport, so the
        // events are sent there instead of to its frame.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
            widget = area->viewport();

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPoint middle = widget->rect().center();
        // The enter event must be accepted for a drag to go on to a drop; both events go straight
        // to the widget without the window system.
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &drop);
        QVERIFY(drop.isAccepted());
        // The file opens once the drop is over, from the event loop.
        QCOMPARE(window->listedKeys(), (QStringList{u"k0"_s, u"k1"_s, u"k2"_s}));
        // Running the queued events is what reads the file and replaces the list.
        QCoreApplication::sendPostedEvents();

        QCOMPARE(window->listedKeys(), (QStringList{u"dropped0"_s, u"dropped1"_s}));
        QCOMPARE(state.documentBase, folder.filePath(u"dropped"_s));
        // Opening a file leaves both fields empty.
        QCOMPARE(window->keyText(), QString());
        QCOMPARE(window->valueText(), QString());
    }

    void dropIsTakenBeforeAnyQuestionOrWarning_data()
    {
        QTest::addColumn<int>("files");
        QTest::newRow("one file, over unsaved changes: the question") << 1;
        QTest::newRow("two files: the warning that refuses them") << 2;
    }

    // The dragging program hears that the drop was taken before the window asks or warns, so it
    // never waits on a box the user has not answered yet.
    void dropIsTakenBeforeAnyQuestionOrWarning()
    {
        QFETCH(int, files);
        QTemporaryDir folder;
        QList<QUrl> urls;
        for (int index = 0; index < files; ++index) {
            const QString file = folder.filePath(u"dropped%1.txt.strings.bin"_s.arg(index));
            QVERIFY(storeTable(file, numbered(u"dropped"_s, 2)));
            urls.append(QUrl::fromLocalFile(file));
        }
        openWindow(numbered(u"k"_s, 3));
        // The marked title puts the window over unsaved changes, as the first row's name says, and
        // the queued Cancel answers the question that follows.
        window->setTitle(markedTitle);
        requesters.promptAnswers = {PromptAnswer::Cancel};

        QMimeData data;
        data.setUrls(urls);
        const QPoint middle = window->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        QVERIFY(drop.isAccepted());
        // When the drop returns accepted, nothing has been asked or warned yet; both come only
        // from the posted event.
        QVERIFY(requesters.asked.isEmpty());
        QVERIFY(requesters.warnings.isEmpty());

        QCoreApplication::sendPostedEvents();
        // One file gives one Yes/No/Cancel question and no warning; two files give no question but
        // one warning with TEXT_DROP_SEVERAL.
        QCOMPARE(requesters.requesterKinds(),
                 files == 1 ? QList{RequesterKind::YesNoCancel} : QList<RequesterKind>());
        QCOMPARE(requesters.warnings.size(), files == 1 ? 0 : 1);
        if (files > 1)
            QCOMPARE(requesters.warnings[0].text, u"TEXT_DROP_SEVERAL"_s);
        // In both rows the original three keys remain, because the question was cancelled or the
        // several files were refused.
        QCOMPARE(window->listedKeys(), keysOf(numbered(u"k"_s, 3)));
    }

    void clicksCannotEmptyTheSelection_data()
    {
        QTest::addColumn<bool>("onItem");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("click beside the items") << false << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+click beside the items") << false << Qt::KeyboardModifiers(Qt::CTRL);
        // A Ctrl+click on the selected item is the case that could deselect it in a list allowing
        // toggled selection.
        QTest::newRow("Ctrl+click on the selected item") << true << Qt::KeyboardModifiers(Qt::CTRL);
    }

    void clicksCannotEmptyTheSelection()
    {
        QFETCH(bool, onItem);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        openWindow({{u"a"_s, u"first"_s}, {u"b"_s, u"second"_s}});
        window->clickItem(1);
        QCOMPARE(window->valueText(), u"second"_s);
        EntryListView *list = window->entryList();
        const QPoint where = onItem ? list->visualRect(list->model()->index(1, 0)).center()
                                    : QPoint(10, list->viewport()->height() - 5);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, where);
        QCOMPARE(window->selectedIndex(), 1);
        // Modify still writes into the entry the fields show.
        window->retype(window->valueField(), u"changed"_s);
        window->clickButton(Control::ModifyButton);
        QCOMPARE(state.documentTable.lastEntry()->value, u"changed"_s);
    }

    void everyShortcutWorksFromEveryControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<MenuCommand>("command");
        const QList<std::pair<QKeyCombination, MenuCommand>> shortcuts{
            {Qt::CTRL | Qt::Key_N, MenuCommand::New},
            {Qt::CTRL | Qt::Key_O, MenuCommand::Open},
            {Qt::CTRL | Qt::Key_S, MenuCommand::Save},
            {Qt::CTRL | Qt::Key_I, MenuCommand::Import},
            {Qt::CTRL | Qt::Key_E, MenuCommand::Export},
            {Qt::CTRL | Qt::Key_Q, MenuCommand::Quit},
            {Qt::CTRL | Qt::Key_F, MenuCommand::Search},
            {QKeyCombination(Qt::Key_F1), MenuCommand::Help},
        };
        // Five focus targets times eight shortcuts give 40 rows, named like "list: Ctrl+N" in
        // portable text.
        for (const QString &focus :
             {u"list"_s, u"key field"_s, u"value field"_s, u"Add"_s, u"Down"_s}) {
            for (const auto &[keys, command] : shortcuts) {
                const QString row =
                    focus + u": "_s + QKeySequence(keys).toString(QKeySequence::PortableText);
                QTest::newRow(qPrintable(row)) << focus << keys << command;
            }
        }
    }

    void everyShortcutWorksFromEveryControl()
    {
        QFETCH(QString, focus);
        QFETCH(QKeyCombination, keys);
        QFETCH(MenuCommand, command);
        openWindow({{u"a"_s, u"value"_s}});
        window->clickItem(0);
        QWidget *target = control(focus);
        target->setFocus();
        // QTRY_VERIFY waits because focus may arrive only once the window is active.
        QTRY_VERIFY(target->hasFocus());
        QSignalSpy dispatched(window.get(), &MainWindow::menuCommandDispatched);
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        // Exactly one dispatch: the key must neither be swallowed by the focused control nor reach
        // the command twice.
        QCOMPARE(dispatched.size(), 1);
        QCOMPARE(dispatched[0][0].value<MenuCommand>(), command);
    }

    void relativeStartupPathIsTakenFromTheStartingFolder()
    {
        QTemporaryDir starting;
        QVERIFY(starting.isValid());
        // The file only has to exist; a found relative name comes back absolute, while a missing
        // one comes back as given.
        QVERIFY(writeWholeFile(starting.filePath(u"words.txt.strings.bin"_s), QByteArray(2, 0)));
        const QString before = QDir::currentPath();
        // The current folder is changed and restored before any QCOMPARE, because a failing
        // comparison returns from the test and would leave the process in the temporary folder.
        QVERIFY(QDir::setCurrent(starting.path()));
        const QString found = fromStartingFolder(u"words.txt.strings.bin"_s);
        const QString missing = fromStartingFolder(u"elsewhere.txt.strings.bin"_s);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(found, QDir(starting.path()).absoluteFilePath(u"words.txt.strings.bin"_s));
        QCOMPARE(missing, u"elsewhere.txt.strings.bin"_s);
        // An absolute path is returned unchanged.
        QCOMPARE(fromStartingFolder(u"/abs/x.txt"_s), u"/abs/x.txt"_s);
    }
};

QTEST_MAIN(TestWindowHands)
#include "tst_windowhands.moc"
