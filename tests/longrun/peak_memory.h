#pragma once
// The process's peak resident memory so far (VmHWM), in KiB; -1 when it cannot be read.
long PeakResidentKiB();
