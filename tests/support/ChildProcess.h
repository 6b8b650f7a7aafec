#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

// Runs a function in a forked copy of the test process, so that a test can kill it with a
// signal at a moment it chooses and then look at what it left behind. The child reports
// progress to the parent one line at a time.
class ChildProcess {
public:
    // What the child's function gets: a way to tell the parent how far it is.
    class Channel {
    public:
        explicit Channel(int descriptor) : descriptor_(descriptor) {}
        void Send(std::string_view line);
        // Keeps the child alive until the parent kills it.
        [[noreturn]] void WaitToBeKilled();

    private:
        int descriptor_;
    };

    // Forks at once; the child runs `body` and exits with status 0 when it returns.
    explicit ChildProcess(const std::function<void(Channel&)>& body);
    ~ChildProcess();  // kills and reaps a child that is still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line the child sent, or nothing when it closed the channel (by exiting or dying)
    // or stayed silent for `timeout`.
    std::optional<std::string> ReadLine(
        std::chrono::milliseconds timeout = std::chrono::seconds(60));

    void Kill(int signal);
    // Reaps the child; true when it ended by `signal`.
    bool WaitKilledBy(int signal);
    // Reaps the child; true when it exited with status 0.
    bool WaitSucceeded();

private:
    int Wait();

    pid_t pid_ = -1;
    int readDescriptor_ = -1;
    std::string buffered_;
};

}  // namespace testing_support
