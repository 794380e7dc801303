/*
 * Opens the real MainWindow in each shipped language, loading its catalogue through
 * enterProgramFolder along with Qt's own translation, and checks what a reader sees. Tooltips
 * spell shortcuts natively, controls keep their size hints without overlapping at larger fonts,
 * the German layout at the default font matches controlPlaces, and the search requester shows its
 * whole prompt on screen. The anonymous-namespace helpers find the control buttons by their
 * control property and work out each one's shortcut and catalogue tip key. initTestCase points
 * user settings at a temporary home and saves the application font; cleanup destroys the window
 * and restores that font after each test.
 */
#include "cataloguesources.h"
#include "commands/editorstate.h"
#include "commands/interfacetext.h"
#include "scratchhome.h"
#include "shell/controlplaces.h"
#include "shell/dialogrequesters.h"
#include "shell/mainwindow.h"
#include "shell/searchrequester.h"
#include "shell/startup.h"
#include "shell/valuefield.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace Quillet;

namespace {

// Only buttons carrying MainWindow::controlProperty count, so other push buttons in the central
// widget are left out.
QList<QPushButton *> controlButtons(const MainWindow &window)
{
    QList<QPushButton *> buttons;
    for (QPushButton *button : window.centralWidget()->findChildren<QPushButton *>()) {
        if (button->property(MainWindow::controlProperty).isValid())
            buttons.append(button);
    }
    return buttons;
}

// The key the user presses for the button's control: the window's, or the button's own that is
// not just the access key of its caption.
QKeySequence shortcutOf(const MainWindow &window, const QPushButton &button)
{
    // The first window action carrying the same control value wins over any shortcut set on the
    // button itself.
    const QVariant control = button.property(MainWindow::controlProperty);
    for (const QAction *action : window.actions()) {
        if (action->property(MainWindow::controlProperty) == control)
            return action->shortcut();
    }
    // A shortcut equal to the caption's mnemonic, such as Alt+A for "&Add", is only the access
    // key, so it counts as no shortcut.
    if (button.shortcut() == QKeySequence::mnemonic(button.text()))
        return {};
    return button.shortcut();
}

// The catalogue's tooltip for each button, by its Control.
QString tipKeyOf(const QPushButton &button)
{
    // A button with any other control gets an empty key, and its tip is then looked up under that
    // empty key.
    switch (Control(button.property(MainWindow::controlProperty).toInt())) {
    case Control::AddButton:
        return u"TIP_ADD"_s;
    case Control::ModifyButton:
        return u"TIP_MODIFY"_s;
    case Control::DeleteButton:
        return u"TIP_DELETE"_s;
    case Control::UpButton:
        return u"TIP_MOVE_UP"_s;
    case Control::DownButton:
        return u"TIP_MOVE_DOWN"_s;
    default:
        return QString();
    }
}

} // namespace

// The real window in each shipped language, as a user reads it: a shortcut that a tooltip names
// is spelled as Qt spells it in the menus; at a larger desktop font every caption has its room;
// the search requester shows its whole prompt.
class TestWindowInLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        keepUserSettingsIn(home);
        // The starting font is kept so cleanup can undo the point sizes set by the font test.
        defaultFont = QApplication::font();
    }

    void cleanup()
    {
        window.reset();
        QApplication::setFont(defaultFont);
    }

    void cleanupTestCase() { installQtTranslation(QString()); }

    void shortcutTipsSpellTheShortcut_data() { addLanguageRows(); }

    void shortcutTipsSpellTheShortcut()
    {
        QFETCH(QString, language);
        openWindow(language);
        int named = 0;
        for (const QPushButton *button : controlButtons(*window)) {
            const QString tip = interfaceText(state->catalogueTable, tipKeyOf(*button));
            const QKeySequence shortcut = shortcutOf(*window, *button);
            // A button without a shortcut shows the catalogue tip unchanged.
            if (shortcut.isEmpty()) {
                QCOMPARE(button->toolTip(), tip);
                continue;
            }
            ++named;
            // A tip for a button with a shortcut must hold exactly one %1, which is where the
            // native shortcut text goes.
            QCOMPARE(tip.count(u"%1"_s), 1);
            const QString native = shortcut.toString(QKeySequence::NativeText);
            QVERIFY(button->toolTip().contains(native));
            QCOMPARE(button->toolTip(), QString(tip).replace(u"%1"_s, native));
        }
        // Exactly four buttons end up with a shortcut in every language.
        QCOMPARE(named, 4);
        // The value field's tip takes Tab for %1 and Ctrl+Tab for %2, both in native spelling.
        const QString valueTip = interfaceText(state->catalogueTable, u"TIP_VALUE_FIELD");
        QCOMPARE(
            window->findChild<ValueField *>()->toolTip(),
            QString(valueTip)
                .replace(u"%1"_s, QKeySequence(Qt::Key_Tab).toString(QKeySequence::NativeText))
                .replace(u"%2"_s,
                         QKeySequence(Qt::CTRL | Qt::Key_Tab).toString(QKeySequence::NativeText)));
    }

    void captionsKeepTheirRoomAtALargerFont_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pointSize");
        for (const QString &language : shippedLanguages()) {
            // Three sizes per language give rows named like "de, 14 pt".
            for (const int size : {10, 11, 14})
                QTest::addRow("%s, %d pt", qPrintable(language), size) << language << size;
        }
    }

    // Every button at least as large as it asks to be, the key field as tall, and no control
    // over another or outside the area between the menu bar and the status bar, with the
    // reference shown or not (and with it, three other languages), at the window's least size
    // and larger.
    void captionsKeepTheirRoomAtALargerFont()
    {
        QFETCH(QString, language);
        QFETCH(int, pointSize);
        QFont font = defaultFont;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        openWindow(language);
        // The window opens at its minimum size, so the first pass checks the tightest layout.
        QCOMPARE(window->size(), window->minimumSize());
        const OtherLanguageRow row{u"Français (Canada)"_s, u"app-fr_CA.txt.strings.bin"_s,
                                   u"Bonjour"_s, EntryMark::Done};
        // Three copies of one row give the other-languages part three rows to lay out.
        window->setOtherLanguages({row, row, row});
        // Each layout is checked at the minimum size and again at a size larger in both
        // directions.
        for (const QSize more : {QSize(0, 0), QSize(301, 157)}) {
            window->resize(window->minimumSize() + more);
            // QTRY_COMPARE waits because a resize can take effect only after the window system
            // answers.
            QTRY_COMPARE(window->size(), window->minimumSize() + more);
            for (const bool reference : {false, true}) {
                // The reference is hidden and then shown at each size, since it changes which
                // controls appear.
                window->setReferenceShown(reference);
                QString problem = roomProblem();
                QVERIFY2(problem.isEmpty(), qPrintable(problem));
            }
        }
    }

    // At the default font the German captions fit the classic places, which stay as they were.
    void classicPlacesAtTheDefaultFont()
    {
        openWindow(u"de"_s);
        QCOMPARE(window->size(), openingWindowSize);
        // With no extra size and no reference, controlPlaces gives the classic rectangles that the
        // five buttons and the key field must match exactly.
        const ControlPlaces classic = controlPlaces(QSize(0, 0), false);
        const QList<QPushButton *> buttons = controlButtons(*window);
        QCOMPARE(buttons.size(), 5);
        const QList<QRect> places{classic.addButton, classic.modifyButton, classic.deleteButton,
                                  classic.upButton, classic.downButton};
        // The buttons are compared in the order findChildren returns them, which must be Add,
        // Modify, Delete, Up and Down.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(buttons[i]->geometry(), places[i]);
        QCOMPARE(window->findChild<QLineEdit *>()->geometry(), classic.keyField);
    }

    void searchPromptShowsWhole_data() { addLanguageRows(); }

    void searchPromptShowsWhole()
    {
        QFETCH(QString, language);
        openWindow(language);
        const QString prompt = interfaceText(state->catalogueTable, u"TEXT_INPUT");
        // The requester is built on its own with the catalogue's title and prompt and the
        // catalogue's dialog texts.
        SearchRequester requester(window.get(),
                                  interfaceText(state->catalogueTable, u"WINDOW_INPUT"), prompt,
                                  lookUpDialogTexts(state->catalogueTable));
        requester.show();
        QVERIFY(QTest::qWaitForWindowExposed(&requester));
        const auto *label = requester.findChild<QLabel *>();
        QCOMPARE(label->text(), prompt);
        // heightForWidth gives the height the wrapped prompt needs at the label's present width.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(label->height() >= needed,
                 qPrintable(u"%1 pixels high, needs %2"_s.arg(label->height()).arg(needed)));
        // The longest line fits the label's width.
        QVERIFY(label->fontMetrics()
                    .boundingRect(label->contentsRect(), Qt::TextWordWrap, prompt)
                    .width() <= label->contentsRect().width());
        // The whole frame must lie inside the screen's available area.
        QVERIFY(requester.screen()->availableGeometry().contains(requester.frameGeometry()));
    }

private:
    static void addLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    void openWindow(const QString &language)
    {
        // The current folder is saved and put back around enterProgramFolder, so relative paths in
        // later tests resolve as before.
        const QString startFolder = QDir::currentPath();
        window.reset();
        state = std::make_unique<EditorState>();
        const QString spoken =
            enterProgramFolder(*state, QStringLiteral(QUILLET_PROGRAM_FOLDER), {language});
        QDir::setCurrent(startFolder);
        // The returned language must be the one asked for, or the row would be testing another
        // language.
        QCOMPARE(spoken, language);
        installQtTranslation(spoken);
        window = std::make_unique<MainWindow>(*state);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // What is wrong with the controls' room, or the empty text.
    QString roomProblem() const
    {
        QStringList problems;
        QList<QWidget *> controls;
        // Only visible direct children of the central widget are compared, so widgets nested
        // inside a control do not count as overlapping it.
        for (QWidget *child :
             window->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                controls.append(child);
        }
        const QRect area = window->centralWidget()->rect();
        const auto name = [](const QWidget *widget) -> QString {
            const auto *button = qobject_cast<const QPushButton *>(widget);
            // Buttons are named by their tooltip and other widgets by object name, after the class
            // name, so a failure says which control is at fault.
            return QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                   (button ? button->toolTip() : widget->objectName());
        };
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget *control = controls[i];
            if (!area.contains(control->geometry()))
                problems.append(name(control) + u" leaves the area"_s);
            // Starting j after i compares each pair once.
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                if (control->geometry().intersects(controls[j]->geometry()))
                    problems.append(name(control) + u" overlaps "_s + name(controls[j]));
            }
            const QSize hint = control->sizeHint();
            // Buttons must meet their size hint in both width and height; line edits and labels
            // only in height.
            if (qobject_cast<const QPushButton *>(control) &&
                (control->width() < hint.width() || control->height() < hint.height()))
                problems.append(name(control) + u" is smaller than its size hint"_s);
            if ((qobject_cast<const QLineEdit *>(control) ||
                 qobject_cast<const QLabel *>(control)) &&
                control->height() < hint.height())
                problems.append(name(control) + u" is lower than its size hint"_s);
        }
        // Fewer than eight visible controls means some went missing, which would otherwise pass
        // with too little to compare.
        if (controls.size() < 8)
            problems.append(u"only %1 controls shown"_s.arg(controls.size()));
        return problems.join(u'\n');
    }

    QTemporaryDir home;
    QFont defaultFont;
    std::unique_ptr<EditorState> state;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(TestWindowInLanguages)
#include "tst_windowinlanguages.moc"
