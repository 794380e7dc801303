#include "standardstreams.h"

#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

namespace Quillet {

ClosedStreams occupyClosedStandardStreams()
{
    // The files stay open for the life of the process, holding their places.
    static std::vector<std::unique_ptr<QFile>> holders;
    ClosedStreams closed;
    // Each open takes the lowest free descriptor: while that is 0, 1 or 2, the stream was closed.
    for (;;) {
        auto holder = std::make_unique<QFile>(QProcess::nullDevice());
        if (!holder->open(QIODevice::ReadWrite))
            break;
        const int descriptor = holder->handle();
        if (descriptor < 0 || descriptor > 2)
            break;
        (descriptor == 0 ? closed.input : descriptor == 1 ? closed.output : closed.error) = true;
        holders.push_back(std::move(holder));
    }
    return closed;
}

} // namespace Quillet
