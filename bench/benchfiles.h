#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace Quillet {

class StringTable;

// The files the benchmarks read and write, made once per run in a temporary folder.
class BenchFiles
{
public:
    static BenchFiles &instance();

    QString path(const QString &name) const { return folder.filePath(name); }
    // The max table written as a binary file; its bytes.
    const QString &maxBinaryPath();
    const QByteArray &maxBinaryBytes();
    // The max table exported as a text file; its bytes.
    const QString &maxTextPath();
    const QByteArray &maxTextBytes();

private:
    QTemporaryDir folder;
    QString binaryPath;
    QByteArray binaryBytes;
    QString textPath;
    QByteArray textBytes;
};

} // namespace Quillet
