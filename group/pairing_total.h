#pragma once
// A whole group's pairing summed up in the words both programs show under its pairs.

#include <string>

#include "group/group_pairing.h"

// "total: +17414 over 5000 pairs", and for a pairing by kinds how far its total stands below
// the most any pairing could total: ", 3 below the upper bound +17417, proved the best". No
// line end.
std::string PairingTotalText(const GroupPairing& pairing);
