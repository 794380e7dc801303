#include "documentcommandtest.h"
#include "testfixtures.h"
#include "tools/worddiff.h"

#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// A French translation made from `englishBefore`; the reference has since become `englishNow`:
// "open" and "save" changed, "quit" did not, "help" is new.
const EntryList french{{u"open"_s, u"Ouvrir"_s},
                       {u"quit"_s, u"Quitter"_s},
                       {u"save"_s, u"Enregistrer"_s},
                       {u"help"_s, u"Aide"_s}};
const EntryList englishBefore{
    {u"open"_s, u"Open the file"_s}, {u"quit"_s, u"Quit"_s}, {u"save"_s, u"Save"_s}};
const EntryList englishNow{{u"open"_s, u"Open this file"_s},
                           {u"quit"_s, u"Quit"_s},
                           {u"save"_s, u"Save all"_s},
                           {u"help"_s, u"Help"_s}};

} // namespace

// The earlier reference beside the reference: choosing and dropping it, the outdated entries it
// finds, their mark, their listing and what the reference field shows of their change. The
// catalogue has few texts, so most messages show as their keys.
class TestCommandsEarlierReference : public Quillet::DocumentCommandTest
{
    Q_OBJECT

    // Lists `document` with `reference` as the reference, through the menu command.
    void useReference(const EntryList &document, const EntryList &reference)
    {
        showDocument(document, QString(), plainTitle);
        chooseReference(u"en.txt.strings.bin"_s, reference);
    }

    void chooseReference(const QString &name, const EntryList &reference)
    {
        const QString path = pathOf(name);
        QVERIFY(storeTable(path, reference));
        requesters.pathAnswers = {path};
        editor.chooseReference();
        QVERIFY(view.referenceShown);
    }

    void chooseEarlier(const EntryList &earlier, const QString &name = u"en-1.0.txt.strings.bin"_s)
    {
        const QString path = pathOf(name);
        QVERIFY(storeTable(path, earlier));
        requesters.pathAnswers = {path};
        editor.chooseEarlierReference();
        QCOMPARE(view.earlierReferenceFileName, name);
    }

    // The french translation against both references, with the entry at `index` selected.
    void useBoth(int index = -1)
    {
        useReference(french, englishNow);
        chooseEarlier(englishBefore);
        if (index >= 0)
            select(index);
    }

    void select(int index)
    {
        view.selected = index;
        editor.selectEntry();
    }

    EntryMark markAt(int index) { return editor.reference().markOf(*view.entryAt(index)); }

private slots:
    void init()
    {
        QVERIFY(resetDocumentTest());
        fillTable(state.catalogueTable,
                  catalogue +
                      EntryList{{u"WINDOW_EARLIER_REFERENCE"_s, u"Earlier reference"_s},
                                {u"TEXT_EARLIER_REFERENCE_ERROR"_s, u"Earlier not read:"_s},
                                {u"TEXT_REFERENCE_LACKS_KEY"_s, u"(none)"_s},
                                {u"DESCRIPTION_REFERENCE_CHANGED"_s, u"Earlier: %1 Now: %2"_s}});
        editor.document().newDocument();
    }

    void choosingAsksForATableAndNamesIt()
    {
        useReference(french, englishNow);
        requesters.asked.clear();
        const int refreshes = view.markRefreshes;
        chooseEarlier(englishBefore);
        QCOMPARE(requesters.requesterKinds(), QList<RequesterKind>{RequesterKind::Open});
        QCOMPARE(requesters.asked[0].title, u"Earlier reference"_s);
        QCOMPARE(requesters.filePatterns(), QStringList{binaryPattern});
        QCOMPARE(view.markRefreshes, refreshes + 1);
        QCOMPARE(view.referenceFileName, u"en.txt.strings.bin"_s);
        // No part of the document: no step to undo and no mark in the title.
        QVERIFY(!view.history.canUndo);
        QCOMPARE(view.windowTitle, plainTitle);
        QCOMPARE(view.statusText, u"4/4"_s);
    }

    void choosingNeedsAReference()
    {
        showDocument(french, QString(), plainTitle);
        editor.chooseEarlierReference();
        QCOMPARE(requesters.asked.size(), 0);
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NO_REFERENCE"_s});
        QCOMPARE(view.earlierReferenceFileName, QString());
        QCOMPARE(view.markRefreshes, 0);
    }

    void cancelOrFailureKeepsTheEarlierReferenceAsItWas_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reported");
        QTest::newRow("cancel") << QString() << false;
        QTest::newRow("a file that does not exist") << u"absent.txt.strings.bin"_s << true;
        QTest::newRow("a folder") << u"."_s << true;
    }

    void cancelOrFailureKeepsTheEarlierReferenceAsItWas()
    {
        QFETCH(QString, answer);
        QFETCH(bool, reported);
        useBoth(0);
        const int refreshes = view.markRefreshes;
        requesters.pathAnswers = {answer.isEmpty() ? answer : pathOf(answer)};
        editor.chooseEarlierReference();
        QCOMPARE(requesters.warnings.size(), reported ? 1 : 0);
        if (reported)
            QVERIFY(
                requesters.warnings[0].text.startsWith(u"Earlier not read:\n"_s + pathOf(answer)));
        QCOMPARE(view.earlierReferenceFileName, u"en-1.0.txt.strings.bin"_s);
        QCOMPARE(view.markRefreshes, refreshes);
        QCOMPARE(markAt(0), EntryMark::Outdated);
    }

    // Which mark wins when an entry is outdated and more: a translation to make or mend comes
    // first, a change of the reference before done.
    void marksOfOutdatedEntries_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("earlier"); // the earlier reference's value of the key
        QTest::addColumn<QString>("now");     // the reference's value
        QTest::addColumn<EntryMark>("mark");

        QTest::newRow("changed") << u"Ouvrir"_s << u"Open"_s << u"Open file"_s
                                 << EntryMark::Outdated;
        QTest::newRow("unchanged") << u"Ouvrir"_s << u"Open"_s << u"Open"_s << EntryMark::Done;
        QTest::newRow("a problem first")
            << u"Enregistrer"_s << u"Save?"_s << u"Save %1?"_s << EntryMark::Problem;
        QTest::newRow("empty: needs work first")
            << QString() << u"Open"_s << u"Open file"_s << EntryMark::NeedsWork;
        QTest::newRow("untranslated: needs work first")
            << u"Open file"_s << u"Open"_s << u"Open file"_s << EntryMark::NeedsWork;
        QTest::newRow("still the earlier reference's text")
            << u"Open"_s << u"Open"_s << u"Open file"_s << EntryMark::Outdated;
        QTest::newRow("a case of its own is a change")
            << u"Ouvrir"_s << u"open"_s << u"Open"_s << EntryMark::Outdated;
    }

    void marksOfOutdatedEntries()
    {
        QFETCH(QString, translation);
        QFETCH(QString, earlier);
        QFETCH(QString, now);
        QFETCH(EntryMark, mark);
        useReference({{u"key"_s, translation}, {u"new"_s, u"Nouveau"_s}},
                     {{u"key"_s, now}, {u"new"_s, u"New"_s}});
        chooseEarlier({{u"key"_s, earlier}});
        QCOMPARE(markAt(0), mark);
        // A key the earlier reference lacked is new, not changed.
        QCOMPARE(markAt(1), EntryMark::Done);
        editor.dropEarlierReference();
        QCOMPARE(markAt(0), mark == EntryMark::Outdated ? EntryMark::Done : mark);
    }

    // A translator who mends an outdated entry is done with it: the translation is compared with
    // itself as it stood when the earlier reference was taken, or when its document was opened.
    void anEditedTranslationIsNoLongerOutdated()
    {
        useBoth(0); // open
        QCOMPARE(markAt(0), EntryMark::Outdated);
        view.value = u"Ouvrir ce fichier"_s;
        editor.modifyEntry();
        QCOMPARE(markAt(0), EntryMark::Done);
        QCOMPARE(markAt(2), EntryMark::Outdated); // save, not edited
        editor.history().undo();
        QCOMPARE(markAt(0), EntryMark::Outdated);

        // Another document opened while the earlier reference stays is judged as it was opened,
        // not against the values of the one before.
        const QString path = pathOf(u"fr.txt.strings.bin"_s);
        QVERIFY(storeTable(path, {{u"open"_s, u"Ouvrir ce fichier"_s}, {u"save"_s, u"Sauver"_s}}));
        requesters.pathAnswers = {path};
        editor.document().openDocument();
        QCOMPARE(view.earlierReferenceFileName, u"en-1.0.txt.strings.bin"_s);
        QCOMPARE(markAt(0), EntryMark::Outdated);
        QCOMPARE(markAt(1), EntryMark::Outdated);
    }

    // A key the translation lacked when the earlier reference was taken is translated from the
    // reference as it is now: new work, never outdated.
    void aKeyTranslatedLaterIsNotOutdated()
    {
        useReference({{u"quit"_s, u"Quitter"_s}}, englishNow);
        chooseEarlier(englishBefore);
        view.key = u"save"_s;
        view.value = u"Tout enregistrer"_s;
        editor.addEntry();
        const StringEntry *added = nullptr;
        for (const StringEntry *entry : listedEntries())
            added = entry->key == u"save" ? entry : added;
        QVERIFY(added);
        QCOMPARE(editor.reference().markOf(*added), EntryMark::Done);
    }

    void theFieldShowsWhatChanged()
    {
        useBoth(0); // open
        QCOMPARE(view.referenceChanges, diffWords(u"Open the file", u"Open this file"));
        QCOMPARE(view.referenceText, QString());
        QCOMPARE(view.referenceDescription, u"Earlier: Open the file Now: Open this file"_s);
        // Ctrl+B types the reference as it is now, without the marks of the change.
        editor.copyReferenceValue();
        QCOMPARE(view.typedValues, QStringList{u"Open this file"_s});

        select(1); // quit, unchanged
        QCOMPARE(view.referenceText, u"Quit"_s);
        QCOMPARE(view.referenceChanges, QList<WordChange>());
        QCOMPARE(view.referenceDescription, QString());
        select(3); // help, new
        QCOMPARE(view.referenceText, u"Help"_s);
        QCOMPARE(view.referenceChanges, QList<WordChange>());
    }

    void theFieldFollowsTheEarlierReference()
    {
        useReference(french, englishNow);
        select(2); // save
        QCOMPARE(view.referenceText, u"Save all"_s);
        chooseEarlier(englishBefore);
        QCOMPARE(view.referenceChanges, diffWords(u"Save", u"Save all"));
        editor.dropEarlierReference();
        QCOMPARE(view.referenceText, u"Save all"_s);
        QCOMPARE(view.referenceChanges, QList<WordChange>());
    }

    void aPlaceholderInTheEarlierTextIsKept()
    {
        useReference({{u"k"_s, u"Fichier %1"_s}}, {{u"k"_s, u"File %1 of %2"_s}});
        chooseEarlier({{u"k"_s, u"File %2"_s}});
        select(0);
        QCOMPARE(view.referenceDescription, u"Earlier: File %2 Now: File %1 of %2"_s);
    }

    void droppingItUndoesItsMarks()
    {
        useBoth(0);
        const int refreshes = view.markRefreshes;
        editor.dropEarlierReference();
        QCOMPARE(view.earlierReferenceFileName, QString());
        QCOMPARE(view.markRefreshes, refreshes + 1);
        QCOMPARE(markAt(0), EntryMark::Done);
        QVERIFY(view.referenceShown);
        // Again, with none to drop: the status bar says so.
        editor.dropEarlierReference();
        QCOMPARE(view.statusMessages, QStringList{u"STATUS_NO_EARLIER_REFERENCE"_s});
        QCOMPARE(view.markRefreshes, refreshes + 1);
    }

    void itGoesWithTheReference()
    {
        useBoth(0);
        editor.dropReference();
        QCOMPARE(view.earlierReferenceFileName, QString());
        chooseReference(u"en.txt.strings.bin"_s, englishNow);
        QCOMPARE(view.earlierReferenceFileName, QString());
        select(0);
        QCOMPARE(markAt(0), EntryMark::Done);
        QCOMPARE(view.referenceText, u"Open this file"_s);
    }

    void aNewReferenceIsComparedAgain()
    {
        useBoth();
        QCOMPARE(markAt(0), EntryMark::Outdated);
        // A reference where "open" is back as it was, and "quit" changed.
        EntryList reverted = englishBefore;
        reverted[1].second = u"Quit now"_s;
        chooseReference(u"en-reverted.txt.strings.bin"_s, reverted);
        QCOMPARE(view.earlierReferenceFileName, u"en-1.0.txt.strings.bin"_s);
        QCOMPARE(markAt(0), EntryMark::Done);
        QCOMPARE(markAt(1), EntryMark::Outdated);
        select(1);
        QCOMPARE(view.referenceChanges, diffWords(u"Quit", u"Quit now"));
    }

    void listingTheOutdatedEntries()
    {
        useBoth(1);
        editor.listing().showOutdated();
        QCOMPARE(view.itemTexts(), (QStringList{u"open"_s, u"save"_s}));
        QCOMPARE(view.statusText, u"2/4"_s);
        QCOMPARE(view.statusMessages, QStringList());
        // Ctrl+J stops at outdated entries too.
        editor.listing().displayAll();
        view.selected = 0;
        QVERIFY(editor.listing().selectNeedingWork(FindDirection::Forward));
        QCOMPARE(view.selected, 2);
        QCOMPARE(view.key, u"save"_s);
    }

    void listingWithNothingToListSaysWhy_data()
    {
        using Setup = std::function<void(TestCommandsEarlierReference &)>;
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("no reference") << Setup([](TestCommandsEarlierReference &test) {
            test.showDocument(french, QString(), plainTitle);
        }) << u"STATUS_NO_REFERENCE"_s;
        QTest::newRow("no earlier reference") << Setup([](TestCommandsEarlierReference &test) {
            test.useReference(french, englishNow);
        }) << u"STATUS_NO_EARLIER_REFERENCE"_s;
        QTest::newRow("nothing changed") << Setup([](TestCommandsEarlierReference &test) {
            test.useReference(french, englishNow);
            test.chooseEarlier(englishNow);
        }) << u"STATUS_NO_OUTDATED"_s;
    }

    void listingWithNothingToListSaysWhy()
    {
        QFETCH(std::function<void(TestCommandsEarlierReference &)>, setup);
        QFETCH(QString, message);
        setup(*this);
        view.statusMessages.clear();
        editor.listing().showOutdated();
        QCOMPARE(view.statusMessages, QStringList{message});
        // Without an earlier reference the listing shown stays; with one, it is empty.
        QCOMPARE(view.entryCount(), message == u"STATUS_NO_OUTDATED"_s ? 0 : 4);
    }
};

QTEST_GUILESS_MAIN(TestCommandsEarlierReference)
#include "tst_commands_earlierreference.moc"
