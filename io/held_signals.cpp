#include "io/held_signals.h"

#include <unistd.h>

#include <csignal>
#include <mutex>
#include <vector>

namespace {

// The signals another program or the terminal sends to end this one, and the timers' and
// limits' signals that do the same by default.
constexpr int kEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1,
                                  SIGUSR2,   SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ,
                                  SIGVTALRM, SIGPROF, SIGPOLL, SIGPWR,  SIGSTKFLT};

volatile std::sig_atomic_t arrived[NSIG];

void Note(int signal) {
    arrived[signal] = 1;
}

std::vector<int> EndingSignals() {
    std::vector<int> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
        signals.push_back(signal);
    return signals;
}

// One holder at a time, so that a second one never takes the first one's noting for the
// program's own action.
std::mutex holding;

struct Held {
    int signal;
    struct sigaction previous;
};

std::vector<Held> held;

}  // namespace

HeldSignals::HeldSignals() {
    holding.lock();
    struct sigaction noting {};
    noting.sa_handler = Note;
    noting.sa_flags = SA_RESTART;
    sigfillset(&noting.sa_mask);
    for (const int signal : EndingSignals()) {
        struct sigaction previous {};
        if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL ||
            (previous.sa_flags & SA_SIGINFO) != 0) {
            continue;
        }
        arrived[signal] = 0;
        if (::sigaction(signal, &noting, nullptr) == 0) held.push_back({signal, previous});
    }
}

HeldSignals::~HeldSignals() {
    for (const Held& h : held)
        ::sigaction(h.signal, &h.previous, nullptr);
    for (const Held& h : held) {
        // To the process, as it came: a thread that blocks it leaves it to another.
        if (arrived[h.signal] != 0) ::kill(::getpid(), h.signal);
    }
    held.clear();
    holding.unlock();
}
