/*
 * Builds a string table from a small catalogue of made-up words and derives the dialog texts from
 * it once. It then builds each kind of dialog with those texts and checks that its labels and
 * buttons show the catalogue's words, access-key marks included. The file and search requesters
 * are checked by collecting and sorting their button texts, so the order of the buttons does not
 * matter. The question and message boxes are checked button by button through QMessageBox's
 * standard buttons.
 */
#include "scratchhome.h"
#include "shell/dialogtexts.h"
#include "shell/filerequester.h"
#include "shell/questionbox.h"
#include "shell/searchrequester.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Words unlike Qt's own, so a text that Qt put back shows.
const EntryList catalogue{{u"BUTTON_OK"_s, u"Fine"_s},
                          {u"BUTTON_YES"_s, u"&Sure"_s},
                          {u"BUTTON_NO"_s, u"N&ever"_s},
                          {u"BUTTON_CANCEL"_s, u"Leave it"_s},
                          {u"BUTTON_OPEN"_s, u"&Take"_s},
                          {u"BUTTON_SAVE"_s, u"&Keep"_s},
                          {u"REQUESTER_LOOK_IN"_s, u"Folder:"_s},
                          {u"REQUESTER_FILE_NAME"_s, u"&Called:"_s},
                          {u"REQUESTER_FILE_TYPE"_s, u"Kind:"_s}};

QString labelText(const QWidget &dialog, const QString &name)
{
    const auto *label = dialog.findChild<QLabel *>(name);
    return label ? label->text() : u"(no label "_s + name + u')';
}

} // namespace

// The dialogs that Qt builds show the catalogue's words, not Qt's.
class TestDialogTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        keepUserSettingsIn(home);
        // The texts are looked up once here and shared by every test, so every dialog below gets
        // the same words.
        StringTable table;
        fillTable(table, catalogue);
        texts = lookUpDialogTexts(table);
    }

    void fileRequesterLabelsAndButtons_data()
    {
        QTest::addColumn<FileRequesterKind>("kind");
        QTest::addColumn<QString>("accept");
        QTest::newRow("open") << FileRequesterKind::Open << u"&Take"_s;
        QTest::newRow("save") << FileRequesterKind::Save << u"&Keep"_s;
    }

    void fileRequesterLabelsAndButtons()
    {
        QFETCH(FileRequesterKind, kind);
        QFETCH(QString, accept);
        FileRequester requester(nullptr, kind, u"Choose"_s, QString(),
                                u"Tables (*.txt.strings.bin)|*.txt.strings.bin"_s, texts);
        requester.show();
        // The requester is shown and exposed before its children are searched.
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        QCOMPARE(labelText(requester, u"lookInLabel"_s), u"Folder:"_s);
        QCOMPARE(labelText(requester, u"fileNameLabel"_s), u"&Called:"_s);
        QCOMPARE(labelText(requester, u"fileTypeLabel"_s), u"Kind:"_s);
        const auto *buttons = requester.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QStringList shown;
        for (const QAbstractButton *button : buttons->buttons())
            shown.append(button->text());
        // Sorting makes the comparison independent of the box's layout. For the open row the
        // result is {"&Take", "Leave it"}, because "&" sorts before "L".
        shown.sort();
        QCOMPARE(shown, (QStringList{accept, u"Leave it"_s}));
    }

    void questionBoxButtons()
    {
        QuestionBox box(nullptr, QuestionBox::Choices::YesNoCancel, u"Quit"_s, u"Save first?"_s,
                        texts);
        // The "&" marks the catalogue put in stay in the button texts.
        QCOMPARE(box.button(QMessageBox::Yes)->text(), u"&Sure"_s);
        QCOMPARE(box.button(QMessageBox::No)->text(), u"N&ever"_s);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Leave it"_s);
    }

    void messageBoxOk()
    {
        QMessageBox box(QMessageBox::Information, u"About"_s, u"Quillet"_s, QMessageBox::Ok);
        // A plain QMessageBox gets the catalogue's words only through setButtonTexts, applied
        // after it is built.
        setButtonTexts(box, texts);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), u"Fine"_s);
    }

    void choiceBoxCancel()
    {
        // This box names its own two choices, yet its Cancel button still takes its text from
        // `texts`.
        QuestionBox box(nullptr, u"Add"_s, u"Which value?"_s, u"&Theirs"_s, u"&Empty"_s, texts);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Leave it"_s);
    }

    void searchRequesterButtons()
    {
        SearchRequester requester(nullptr, u"Search"_s, u"Find:"_s, texts);
        QStringList shown;
        for (const QPushButton *button : requester.findChildren<QPushButton *>())
            shown.append(button->text());
        shown.sort();
        // The expected list is exactly OK and Cancel, sorted, so "Fine" comes before "Leave it".
        QCOMPARE(shown, (QStringList{u"Fine"_s, u"Leave it"_s}));
    }

private:
    // The temporary folder lives as long as the test object and is removed when the object is
    // destroyed.
    QTemporaryDir home;
    DialogTexts texts;
};

// A full application object is created because these tests build and show widgets.
QTEST_MAIN(TestDialogTexts)
#include "tst_dialogtexts.moc"
