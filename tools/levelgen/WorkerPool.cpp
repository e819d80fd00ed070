/*
 * Forks a child for each number in the work list up to the job limit, then waits for one to end
 * and reads its result from a pipe before filling the free place. The done callback gets results
 * in the order the children end, while the returned list keeps the order of the work. A job runs
 * in the child's copy of memory, so the parent sees none of the variables it changes, just the
 * text it returns.
 */
#include "tools/levelgen/WorkerPool.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>

namespace {

constexpr int LINE_LIMIT = 1 << 20;

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0 && text.size() < LINE_LIMIT;) {
        text.append(buffer, static_cast<size_t>(n));
    }
    return text;
}

void WriteAll(int fd, const std::string& text)
{
    // One write may take only part of the text, so the next goes on from there.
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
        if (n <= 0) {
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

struct Child {
    size_t index;
    int fd;
};

} // namespace

std::vector<std::string> WorkerPool::Run(const std::vector<int>& work, int jobs,
    const std::function<std::string(int)>& job, const std::function<void(int, const std::string&)>& done)
{
    std::vector<std::string> lines(work.size());
    std::map<pid_t, Child> running;
    size_t next = 0;
    // Text still buffered at the fork would be copied into the child, whose own flush would print
    // it again.
    std::fflush(nullptr);
    const pid_t parent = getpid();
    while (next < work.size() || !running.empty()) {
        while (next < work.size() && static_cast<int>(running.size()) < jobs) {
            int pipeEnds[2];
            if (pipe(pipeEnds) != 0) {
                std::perror("levelgen: pipe");
                return lines;
            }
            const pid_t pid = fork();
            // A worker dies with a killed parent rather than burn on alone.
            if (pid == 0 && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)) {
                _exit(1);
            }
            if (pid == 0) {
                close(pipeEnds[0]);
                WriteAll(pipeEnds[1], job(work[next]));
                close(pipeEnds[1]);
                std::fflush(nullptr);
                // _exit runs no static destructors or exit handlers and flushes nothing, hence the
                // flush above.
                _exit(0);
            }
            // The parent must drop its writing end, or ReadAll would never see the end of the
            // text.
            close(pipeEnds[1]);
            if (pid < 0) {
                std::perror("levelgen: fork");
                close(pipeEnds[0]);
                return lines;
            }
            running[pid] = {next++, pipeEnds[0]};
        }
        // Children write one short line at their very end, so reading it
        // right after any child ends cannot block the others for long.
        int status = 0;
        const pid_t ended = wait(&status);
        const auto it = running.find(ended);
        if (it == running.end()) {
            continue;
        }
        const Child child = it->second;
        running.erase(it);
        lines[child.index] = ReadAll(child.fd);
        close(child.fd);
        if (lines[child.index].empty()) {
            std::fprintf(stderr, "levelgen: the worker for %d ended without a result\n", work[child.index]);
        }
        done(work[child.index], lines[child.index]);
    }
    return lines;
}
