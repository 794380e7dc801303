#include "documentcommandtest.h"
#include "testfixtures.h"

#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// The keys are quoted as the catalogue says, here in the Spanish way.
const EntryList lossyExportCatalogue{{u"TEXT_LOSSY_EXPORT"_s, u"%1 changed: %2"_s},
                                     {u"TEXT_QUOTED_KEY"_s, u"«%1»"_s}};

} // namespace

// Export asks before it writes entries that the text format cannot bring back unchanged, naming
// how many and the first few keys; Cancel writes nothing and asks for no name.
class TestCommandsLossyExport : public Quillet::DocumentCommandTest
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        fillTable(state.catalogueTable, lossyExportCatalogue);
    }

    void exportAsksBeforeChangingEntries_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<QString>("question"); // empty: no question
        const std::pair plain{u"plain"_s, u"one\ntwo"_s};
        QTest::newRow("every entry comes back") << EntryList{plain} << QString();
        QTest::newRow("a key holding }")
            << EntryList{plain, {u"a}b"_s, u"v"_s}} << u"1 changed: «a}b»"_s;
        QTest::newRow("a key holding a line feed, shown on one line")
            << EntryList{{u"a\nb"_s, u"v"_s}} << u"1 changed: «a\\nb»"_s;
        QTest::newRow("values holding ¬, CR and backslash-n") << EntryList{{u"k1"_s, u"a\u00ACb"_s},
                                                                           plain,
                                                                           {u"k2"_s, u"a\rb"_s},
                                                                           {u"k3"_s, u"a\\nb"_s}}
                                                              << u"3 changed: «k1», «k2», «k3»"_s;
        QTest::newRow("more than three: the first three named")
            << EntryList{{u"k1"_s, u"\r"_s},
                         {u"k2"_s, u"\r"_s},
                         {u"k3"_s, u"\r"_s},
                         {u"k4"_s, u"\r"_s}}
            << u"4 changed: «k1», «k2», «k3», …"_s;
    }

    void exportAsksBeforeChangingEntries()
    {
        QFETCH(EntryList, entries);
        QFETCH(QString, question);
        fillTable(state.documentTable, entries);
        const QString base = pathOf(u"list"_s);

        // Cancel: nothing asked after the question, nothing written.
        requesters.promptAnswers = {PromptAnswer::Cancel};
        requesters.pathAnswers = {base};
        editor.document().exportDocument();
        if (question.isEmpty()) {
            QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Save});
            QVERIFY(QFileInfo::exists(base + u".txt"_s));
            return;
        }
        QCOMPARE(requesters.requesterKinds(), QList{RequesterKind::Proceed});
        QCOMPARE(requesters.asked[0].title, u"WINDOW_LOSSY_EXPORT"_s);
        QCOMPARE(requesters.asked[0].text, question);
        QCOMPARE(requesters.asked[0].pattern, u"BUTTON_EXPORT_ANYWAY"_s);
        QVERIFY(!QFileInfo::exists(base + u".txt"_s));
        QCOMPARE(state.documentBase, QString());

        // Export anyway: the file is written as the format can hold it.
        requesters.asked.clear();
        requesters.promptAnswers = {PromptAnswer::Yes};
        requesters.pathAnswers = {base};
        editor.document().exportDocument();
        QCOMPARE(requesters.requesterKinds(), (QList{RequesterKind::Proceed, RequesterKind::Save}));
        QVERIFY(QFileInfo::exists(base + u".txt"_s));
        QCOMPARE(state.documentBase, base);
        QVERIFY(requesters.warnings.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandsLossyExport)
#include "tst_commands_lossyexport.moc"
