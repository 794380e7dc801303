/*
 * Decodes each command-line argument to text in the system's encoding. An argument whose bytes do
 * not come back unchanged when encoded again is also listed in a readable form.
 */
#include "toolarguments.h"

#include <QFile>

namespace Quillet {

namespace {

QString shownBytes(QByteArrayView bytes)
{
    QString shown;
    for (const char byte : bytes) {
        const auto unit = static_cast<unsigned char>(byte);
        // Bytes below space or from DEL up are shown as hex, so 0xC3 becomes "\xC3".
        if (unit < 0x20 || unit >= 0x7F)
            shown +=
                QStringLiteral("\\x") + QString::number(unit, 16).toUpper().rightJustified(2, u'0');
        else
            shown += QLatin1Char(byte);
    }
    return shown;
}

} // namespace

ToolArguments decodeToolArguments(int argc, const char *const argv[])
{
    ToolArguments arguments;
    for (int i = 0; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QFile::decodeName(bytes);
        // A mismatch after the round trip means the decoded text names a different file than the
        // bytes did.
        if (QFile::encodeName(text) != bytes)
            arguments.unreadable.append(shownBytes(bytes));
        arguments.texts.append(text);
    }
    return arguments;
}

} // namespace Quillet
