#pragma once

#include <QString>
#include <QStringList>

namespace Quillet {

// What the editor's command line asks for. It is read before the application object exists, so
// --help, --version and a usage error are answered without a window and without a display.
struct EditorCommandLine
{
    enum class Request { OpenEditor, ShowHelp, ShowVersion, UsageError };

    Request request = Request::OpenEditor;
    QString file;            // the document to open at start-up; empty for none
    QStringList qtArguments; // Qt's own options, such as "-style" "fusion", for QApplication
    QString error;           // what is wrong, for UsageError
};

// Reads the editor's command line (program name first). "--" ends the options, so a file whose
// name starts with "-" can follow it.
EditorCommandLine readEditorCommandLine(const QStringList &arguments);

// The text of --help, ended by a line feed.
QString editorHelp();

} // namespace Quillet
