#include "reading/birth_date.h"

#include "reading/birth_date_scan.h"

BirthDate ParseBirthdate(const char (&buffer)[kBirthdateBufferSize]) {
    // The copy ends in a NUL: a buffer without one is read up to its 40th character.
    birth_date_scan::ScanBuffer text;
    std::memcpy(text, buffer, kBirthdateBufferSize);
    text[kBirthdateBufferSize] = '\0';
    return birth_date_scan::Parse(text);
}
