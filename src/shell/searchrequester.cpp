#include "searchrequester.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace Quillet {

SearchRequester::SearchRequester(QWidget *parent, const QString &title, const QString &prompt,
                                 const DialogTexts &texts)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      field(new QLineEdit(this))
{
    setWindowTitle(title);
    setFixedSize(300, 130);

    auto *okButton = new QPushButton(texts.ok, this);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    layout->addWidget(field);
    layout->addStretch();
    layout->addLayout(buttonRow);

    field->setFocus();
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QString SearchRequester::answer() const
{
    return result() == QDialog::Accepted ? field->text() : QString();
}

QString SearchRequester::ask(QWidget *parent, const QString &title, const QString &prompt,
                             const DialogTexts &texts)
{
    SearchRequester requester(parent, title, prompt, texts);
    requester.exec();
    return requester.answer();
}

} // namespace Quillet
