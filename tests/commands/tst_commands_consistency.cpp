#include "documentcommandtest.h"
#include "testfixtures.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// "save" and "keep" translate one reference text in two ways; "close" and "shut" two reference
// texts one way; "quit" agrees with nothing.
const EntryList reference{{u"save"_s, u"Save"_s},
                          {u"keep"_s, u"Save"_s},
                          {u"close"_s, u"Close"_s},
                          {u"shut"_s, u"Shut"_s},
                          {u"quit"_s, u"Quit"_s}};
const EntryList translation{{u"save"_s, u"Enregistrer"_s},
                            {u"keep"_s, u"Sauver"_s},
                            {u"close"_s, u"Fermer"_s},
                            {u"shut"_s, u"Fermer"_s},
                            {u"quit"_s, u"Quitter"_s}};

} // namespace

// What the editor's checks take beyond one entry: the groups of entries whose translations
// disagree across the table, and the length limit chosen for the run. The catalogue here has
// none of the finding texts, so each shows as its key.
class TestCommandsConsistency : public Quillet::DocumentCommandTest
{
    Q_OBJECT

    void useReference(const EntryList &entries)
    {
        showDocument(entries, QString(), plainTitle);
        const QString path = pathOf(u"en.txt.strings.bin"_s);
        QVERIFY(storeTable(path, reference));
        requesters.pathAnswers = {path};
        editor.reference().chooseReference();
    }

    void select(int index)
    {
        view.selected = index;
        editor.selectEntry();
    }

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        fillTable(state.catalogueTable,
                  catalogue + EntryList{{u"FINDING_SEPARATOR"_s, u"; "_s},
                                        {u"TEXT_LENGTH_LIMIT"_s, u"Now: %1"_s},
                                        {u"LENGTH_LIMIT_RATIO"_s, u"%1 times + %2"_s}});
        editor.document().newDocument();
    }

    void everyEntryOfAGroupIsNamed_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("findings");
        QTest::newRow("first of one text two ways") << 0 << u"FINDING_CONSISTENCY"_s;
        QTest::newRow("second of one text two ways") << 1 << u"FINDING_CONSISTENCY"_s;
        QTest::newRow("first of two texts one way") << 2 << u"FINDING_TRANSLATED_ALIKE"_s;
        QTest::newRow("second of two texts one way") << 3 << u"FINDING_TRANSLATED_ALIKE"_s;
        QTest::newRow("in no group") << 4 << QString();
    }

    void everyEntryOfAGroupIsNamed()
    {
        QFETCH(int, selected);
        QFETCH(QString, findings);
        useReference(translation);
        select(selected);
        QCOMPARE(view.findingsText, findings);
    }

    void anEntryInBothKindsNamesBoth()
    {
        useReference(
            {{u"save"_s, u"Fermer"_s}, {u"keep"_s, u"Sauver"_s}, {u"close"_s, u"Fermer"_s}});
        select(0);
        QCOMPARE(view.findingsText, u"FINDING_CONSISTENCY; FINDING_TRANSLATED_ALIKE"_s);
    }

    // The groups are taken again after a change of the table, and only then.
    void groupsFollowTheTable()
    {
        useReference(translation);
        select(1);
        view.value = u"Enregistrer"_s;
        editor.modifyEntry();
        QCOMPARE(view.findingsText, QString());
        select(0);
        QCOMPARE(view.findingsText, QString());
        editor.history().undo();
        select(0);
        QCOMPARE(view.findingsText, u"FINDING_CONSISTENCY"_s);
    }

    void problemsListEveryEntryOfAGroup()
    {
        useReference(translation);
        editor.listing().showProblems();
        QStringList keys;
        for (const StringEntry *entry : listedEntries())
            keys.append(entry->key);
        QCOMPARE(keys, (QStringList{u"save"_s, u"keep"_s, u"close"_s, u"shut"_s}));
    }

    // Tools → Maximum length offers no limit and three ratios, says which holds now, and keeps
    // the choice for the run; closing the table changes nothing.
    void lengthLimitIsChosenForTheRun()
    {
        useReference(translation);
        requesters.rowAnswers = {2, -1};
        const int refreshes = view.markRefreshes;
        editor.reference().chooseLengthLimit();
        QCOMPARE(requesters.tablesShown.size(), 1);
        const RowChoice &offered = requesters.tablesShown.front();
        QCOMPARE(offered.headers, QStringList{u"LENGTH_LIMIT_COLUMN"_s});
        QCOMPARE(offered.rows, (QList<QStringList>{{u"LENGTH_LIMIT_NONE"_s},
                                                   {u"1.5 times + 10"_s},
                                                   {u"2 times + 10"_s},
                                                   {u"3 times + 10"_s}}));
        QCOMPARE(requesters.asked.last().text, u"Now: LENGTH_LIMIT_NONE"_s);
        QCOMPARE(view.markRefreshes, refreshes + 1);
        editor.reference().chooseLengthLimit();
        QCOMPARE(requesters.asked.last().text, u"Now: 2 times + 10"_s);
        QCOMPARE(view.markRefreshes, refreshes + 1);
    }
};

QTEST_GUILESS_MAIN(TestCommandsConsistency)
#include "tst_commands_consistency.moc"
