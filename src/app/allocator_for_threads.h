#pragma once

namespace quenzo::app {

// Sets the C library's allocator up for threads that each build and drop a
// whole session per file, one file after another. By default it hands the
// freed memory of a file back to the system whenever more than 128 KiB of
// it lies at the top of the heap, and faults it in again for the next file:
// 38 page faults a file of 1,000 readings, a third more time for a run
// of many, depending on where the file's blocks happen to lie; and the page
// faults of all threads queue on one lock of the process. With this it
// keeps up to 16 MiB freed per thread for reuse and maps only blocks of
// 4 MiB or more on their own. Does nothing outside glibc.
void KeepFreedMemoryForReuse();

}  // namespace quenzo::app
