/*
 * Runs a job in a forked copy of the process and turns its result into an exit status. The child
 * ends inside the constructor and never returns to the caller's code, while the parent keeps the
 * id for kill() and wait().
 */
#include "playtest/child_process.hpp"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <system_error>

namespace {

constexpr rlim_t most_processor_seconds = 300;

void require(bool succeeded, const char* call)
{
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category(), call);
    }
}

int exit_status_of(const std::function<bool()>& job)
{
    try {
        // Processor time is what counts, so a job uses up none of it while it sleeps.
        const rlimit limit{most_processor_seconds, most_processor_seconds};
        require(setrlimit(RLIMIT_CPU, &limit) == 0, "setrlimit");
        return job() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

Child_Process::Child_Process(const std::function<bool()>& job)
{
    // Or both processes would print what is waiting.
    std::cout.flush();
    id = fork();
    require(id >= 0, "fork");
    if (id == 0) {
        std::exit(exit_status_of(job));
    }
}

void Child_Process::kill() const
{
    ::kill(id, SIGKILL);
}

bool Child_Process::wait() const
{
    int status = 0;
    require(waitpid(id, &status, 0) == id, "waitpid");
    // A child ended by a signal, as by kill(), did not exit by itself and so counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

void* map_shared_memory(std::size_t bytes)
{
    void* const memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    require(memory != MAP_FAILED, "mmap");
    return memory;
}
