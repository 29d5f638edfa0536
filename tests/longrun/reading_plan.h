#pragma once
// What the simulated user types and does in reading number i of a long session.

#include <string>

struct ReadingPlan {
    std::string own;            // typed when the own field is (re)typed, else already stored
    bool typeOwn = false;       // the first reading, and now and then a new own date
    std::string partner;        // the accepted partner date
    std::string rejectedFirst;  // typed and rejected before the partner date, when not empty
    std::string rejectMessage;  // the "Input Error" box's text for it
    bool pressEnter = false;    // Enter in the partner field instead of a click on OK
    bool askHelp = false;       // Help in the result dialog before OK
};

ReadingPlan PlanReading(int index, const std::string& storedOwn);
