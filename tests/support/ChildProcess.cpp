/*
 * Forks a child that sends lines through a pipe to the parent, which can wait for a line and then
 * kill the child or let it end. The newline added by Send is where ReadLine splits the stream
 * again. Wait is the one place that reaps the child, and both verdict methods and the destructor
 * go through it.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testing_support {

void ChildProcess::Channel::Send(std::string_view line) {
    std::string message(line);
    message.push_back('\n');
    std::string_view rest = message;
    while (!rest.empty()) {
        ssize_t written = write(descriptor_, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            _exit(3);
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ChildProcess::Channel::WaitToBeKilled() {
    // pause returns after a handled signal, hence the loop.
    for (;;) {
        pause();
    }
}

ChildProcess::ChildProcess(const std::function<void(Channel&)>& body) {
    int descriptors[2];
    if (pipe(descriptors) != 0) {
        throw std::runtime_error("cannot create a pipe for the child process");
    }
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("cannot fork the child process");
    }
    if (pid_ == 0) {
        close(descriptors[0]);
        Channel channel(descriptors[1]);
        try {
            body(channel);
        } catch (...) {
            // An exception must not unwind into the forked copy of the test framework; status 2
            // makes WaitSucceeded false.
            _exit(2);
        }
        // Skips the test framework's exit handlers, which belong to the parent.
        _exit(0);
    }
    // If the parent kept this write end open, its read would never see the end of the stream after
    // the child's death.
    close(descriptors[1]);
    readDescriptor_ = descriptors[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) {
        Kill(SIGKILL);
        Wait();
    }
    if (readDescriptor_ >= 0) {
        close(readDescriptor_);
    }
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    for (;;) {
        if (std::size_t end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        pollfd waiting{readDescriptor_, POLLIN, 0};
        // The timeout starts afresh after each chunk or interruption.
        int ready = poll(&waiting, 1, static_cast<int>(timeout.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        char chunk[4096];
        ssize_t count = read(readDescriptor_, chunk, sizeof(chunk));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero means the write end is closed; an unfinished line stays in buffered_ and is not
        // returned.
        if (count <= 0) {
            return std::nullopt;
        }
        buffered_.append(chunk, static_cast<std::size_t>(count));
    }
}

void ChildProcess::Kill(int signal) {
    // A pid of -1 would make kill signal every process it may reach.
    if (pid_ > 0) {
        kill(pid_, signal);
    }
}

bool ChildProcess::WaitKilledBy(int signal) {
    int status = Wait();
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

bool ChildProcess::WaitSucceeded() {
    int status = Wait();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int ChildProcess::Wait() {
    int status = 0;
    if (pid_ <= 0) {
        return status;
    }
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The system may reuse the number once the child is reaped, so nothing may signal it again.
    pid_ = -1;
    return status;
}

}  // namespace testing_support
