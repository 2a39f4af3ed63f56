/*
 * Points the stderr descriptor at `/dev/null` and later back at a saved duplicate; without a
 * duplicate to restore, it leaves stderr alone.
 */
#include "platform/desktop/muted_stderr.hpp"

#include <fcntl.h>
#include <unistd.h>

Muted_Stderr::Muted_Stderr() : original(dup(STDERR_FILENO))
{
    if (original < 0) {
        return;
    }
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

Muted_Stderr::~Muted_Stderr()
{
    if (original >= 0) {
        dup2(original, STDERR_FILENO);
        close(original);
    }
}
