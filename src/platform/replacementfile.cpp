#include "replacementfile.h"

#include "pendingreplacement.h"

#include <QRandomGenerator>

#include <csignal>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace Quillet {

namespace {

// The replacement file being written, for the signal handler: a fixed buffer, since a handler may
// not allocate. Empty when there is none.
char pendingName[4096];
volatile std::sig_atomic_t pendingSet = 0;

extern "C" void removePendingAndEnd(int signalNumber)
{
    if (pendingSet) {
#ifdef Q_OS_UNIX
        unlink(pendingName); // safe in a signal handler, where remove() is not promised to be
#else
        std::remove(pendingName);
#endif
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

} // namespace

void rememberPending(const QByteArray &name)
{
    pendingSet = 0;
    if (size_t(name.size()) >= sizeof pendingName)
        return;
    std::memcpy(pendingName, name.constData(), size_t(name.size()) + 1);
    pendingSet = 1;
}

void forgetPending()
{
    pendingSet = 0;
}

QByteArray temporaryNameIn(const QByteArray &folder)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + "/.quillet-";
    for (int i = 0; i < 10; ++i)
        name += letters[QRandomGenerator::global()->bounded(36)];
    return name + ".tmp";
}

ReplacementFile::~ReplacementFile()
{
    discard();
}

void removeReplacementFilesOnSignals()
{
#ifdef SIGHUP
    const int signalNumbers[] = {SIGINT, SIGTERM, SIGHUP};
#else
    const int signalNumbers[] = {SIGINT, SIGTERM};
#endif
    for (const int signalNumber : signalNumbers) {
        // A signal the parent chose to ignore (nohup) stays ignored.
        if (std::signal(signalNumber, removePendingAndEnd) == SIG_IGN)
            std::signal(signalNumber, SIG_IGN);
    }
}

} // namespace Quillet
