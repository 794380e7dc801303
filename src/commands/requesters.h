#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quillet {

// The user's answer to a Yes/No/Cancel prompt; Escape and the prompt's close box give Cancel.
enum class PromptAnswer { Yes, No, Cancel };

// The modal questions and messages the commands put to the user: file requesters, the search
// requester and message boxes. They are apart from EditorView, so a test hands the commands a
// script that answers them and no command ever waits on a dialog that a test cannot answer; the
// real program answers them with Qt's dialogs over the window.
// A table of texts to choose a row from: the columns' headers, each row's texts, one for each
// column, and a tooltip for each row (empty for none).
struct RowChoice
{
    QStringList headers;
    QList<QStringList> rows;
    QStringList rowTips;
};

class Requesters
{
public:
    virtual ~Requesters() = default;

    // Modal file requesters. `pattern` is a description and a filter joined by "|". They return
    // the chosen path, or the empty text when the user cancelled.
    virtual QString askOpenPath(const QString &title, const QString &defaultPath,
                                const QString &pattern) = 0;
    virtual QString askSavePath(const QString &title, const QString &defaultPath,
                                const QString &pattern) = 0;
    // The search requester: the typed text on Enter or OK (even when empty), the empty text on
    // Escape or a close request.
    virtual QString askSearchText(const QString &title, const QString &prompt) = 0;
    // Modal message boxes with OK: information, a warning (something to know before going on,
    // such as a file read only in part) and an error (something the user asked for failed).
    // Then the Yes/No/Cancel warning.
    virtual void showInformation(const QString &title, const QString &text) = 0;
    virtual void showWarning(const QString &title, const QString &text) = 0;
    virtual void showError(const QString &title, const QString &text) = 0;
    virtual PromptAnswer askYesNoCancel(const QString &title, const QString &text) = 0;
    // A Yes/No warning; Escape and the close box give No.
    virtual PromptAnswer askYesNo(const QString &title, const QString &text) = 0;
    // A warning that asks whether to go on: a button worded `proceedText` and Cancel, which
    // Escape and the close box give too. True when the user chose to go on.
    virtual bool askToProceed(const QString &title, const QString &text,
                              const QString &proceedText) = 0;
    // A question answered with one of two ways to go on, worded `yesText` (Yes, the default) and
    // `noText` (No), or Cancel, which Escape and the close box give too.
    virtual PromptAnswer askChoice(const QString &title, const QString &text,
                                   const QString &yesText, const QString &noText) = 0;
    // A table of `choice`'s rows under `text`, with a button worded `chooseText` and Close, which
    // Escape and the close box give too. The row chosen with the button or a double-click,
    // counting from 0; -1 when the user closed the table.
    virtual int askRow(const QString &title, const QString &text, const RowChoice &choice,
                       const QString &chooseText) = 0;
    // A report to act on: `text` over the table of `rows` (left out when it has no rows), a check
    // box for each of `options`, all unticked, a button worded `proceedText` (the default) and
    // Cancel, which Escape and the close box give too. When the user chose to go on, whether each
    // option was ticked, in order; none when the user cancelled.
    virtual std::optional<QList<bool>> askToProceedWith(const QString &title, const QString &text,
                                                        const RowChoice &rows,
                                                        const QStringList &options,
                                                        const QString &proceedText) = 0;
};

} // namespace Quillet
