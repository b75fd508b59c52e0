// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "base/Language.h"
#include "base/Sysutils.h"

namespace ledcube {

void DieWithParent(pid_t parent) noexcept {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have gone between the fork and the line above.
    if (::getppid() != parent) ::_exit(127);
}

int RunTool(const std::vector<std::string>& arguments, const std::filesystem::path& folder,
            const std::filesystem::path& log) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The child says through this pipe why it could not run the program;
    // the pipe closes unread when exec succeeds.
    int failure[2];
    if (::pipe2(failure, O_CLOEXEC) != 0)
        throw Exception(Tr("Build", "cannot run %1").Arg(arguments[0]));
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(failure[0]);
        DieWithParent(parent);
        int error = 0;
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (::chdir(folder.c_str()) != 0 || out < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
            ::dup2(out, STDERR_FILENO) < 0)
            error = errno;
        else
            ::execvp(argv[0], argv.data());
        if (error == 0) error = errno;
        [[maybe_unused]] const ssize_t said = ::write(failure[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(failure[1]);
    int error = 0;
    ssize_t got = -1;
    if (pid > 0) do
            got = ::read(failure[0], &error, sizeof error);
        while (got < 0 && errno == EINTR);
    ::close(failure[0]);
    int status = 0;
    if (pid > 0)
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    if (pid < 0 || got > 0)
        throw Exception(
            Tr("Build",
               "cannot run %1 (are the Debian packages gcc-avr and binutils-avr installed?)")
                .Arg(arguments[0]));
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace ledcube
