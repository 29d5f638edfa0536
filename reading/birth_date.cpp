#include "reading/birth_date.h"

#include "reading/birth_date_scan.h"

BirthDate ParseBirthdate(const char (&buffer)[kBirthdateBufferSize]) {
    // A buffer without a NUL is read up to its 40th character.
    return birth_date_scan::Parse(DateText{buffer, buffer + kBirthdateBufferSize});
}
