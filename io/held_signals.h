#pragma once
// Holding back the signals that would end the program while a file is between two names, so
// that no half-made name is ever left behind by an interrupted save.

// While one of these lives, every signal whose default action ends the program and that still
// has that action (SIGINT, SIGTERM, SIGHUP and the like) is only noted, in whichever thread it
// arrives; when it goes, the signals are given back their action and those that came meanwhile
// are raised again. Signals the program handles or ignores are left alone, and SIGKILL cannot
// be held.
class HeldSignals {
  public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;
};
