/*
 * Builds a fixed-size search requester: a prompt that wraps at a set width, a line edit holding
 * the proposed text selected, and OK and Cancel buttons, centred on the screen. After exec,
 * answer() reads the field only when the requester was accepted, and ask runs the whole round
 * trip.
 */
#include "searchrequester.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace Quillet {

namespace {

// The requester's width while its prompt is short; a longer prompt wraps at it.
constexpr int classicWidth = 300;

} // namespace

SearchRequester::SearchRequester(QWidget *parent, const QString &title, const QString &prompt,
                                 const DialogTexts &texts, const QString &proposed)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      field(new QLineEdit(this))
{
    setWindowTitle(title);

    auto *promptLabel = new QLabel(prompt, this);
    promptLabel->setTextFormat(Qt::PlainText);
    promptLabel->setWordWrap(true);
    promptLabel->setBuddy(field);
    // Every '&' is removed from the copy, so the access-key marker is not part of the name given
    // to screen readers.
    field->setAccessibleName(QString(prompt).remove(u'&'));
    field->setText(proposed);
    field->selectAll();

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *okButton = buttons->addButton(texts.ok, QDialogButtonBox::AcceptRole);
    okButton->setDefault(true);
    buttons->addButton(texts.cancel, QDialogButtonBox::RejectRole);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel);
    layout->addWidget(field);
    layout->addWidget(buttons);
    // As tall as the wrapped prompt needs at the classic width, and never smaller than that.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The label's minimum width is 300 less the side margins, which makes the whole requester 300
    // wide; with margins of 11 each, the label gets 278.
    promptLabel->setMinimumWidth(classicWidth - layout->contentsMargins().left() -
                                 layout->contentsMargins().right());

    field->setFocus();
    // The position comes from sizeHint because the requester is not shown yet. It is centred on
    // the parent's screen, or on the primary screen when there is no parent.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), sizeHint());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QString SearchRequester::answer() const
{
    // Only an accepted dialog returns the field's text.
    return result() == QDialog::Accepted ? field->text() : QString();
}

QString SearchRequester::ask(QWidget *parent, const QString &title, const QString &prompt,
                             const DialogTexts &texts, const QString &proposed)
{
    SearchRequester requester(parent, title, prompt, texts, proposed);
    requester.exec();
    return requester.answer();
}

} // namespace Quillet
