#pragma once

namespace quenzo::app {

// Sets the C library's allocator up for many threads that each build and
// drop a whole session per file. By default it hands the freed memory of
// every file back to the system and faults it in again for the next one,
// and the page faults of all threads queue on one lock of the process;
// with this it keeps up to 16 MiB freed per thread for reuse and maps only
// blocks of 4 MiB or more on their own. Does nothing outside glibc.
void KeepFreedMemoryForReuse();

}  // namespace quenzo::app
