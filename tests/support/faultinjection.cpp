#include "faultinjection.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Quillet {

int runWithFileSizeLimit(qint64 maxFileSize, const std::function<bool()> &action)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(maxFileSize), rlim_t(maxFileSize)};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(action() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace Quillet
