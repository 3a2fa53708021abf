#pragma once
// How the program's heap gives memory back to the system.

namespace varnholt {

// Keeps freed memory in the heap for the next allocation instead of handing it back to the system
// at once. A list of 50,000 lines frees tens of megabytes when its window is filled again or
// closed; given back, every page of the next list has to be faulted in and cleared again by the
// system, which cost more than building the lines. Blocks up to 32 MB come from the heap too, so
// the list and grid buffers are reused as well. At most 128 MB of free heap is kept; past that the
// top of the heap is still given back. Called once, first thing in the program.
void KeepFreedMemory();

} // namespace varnholt
