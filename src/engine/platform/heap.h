#pragma once
// How the C library's allocator keeps memory, where it can be told (glibc); elsewhere nothing.

namespace engine {

/// Every thread allocates from one heap. Called first thing in main.
void keepHeapSmall();

/// Hands the heap's free pages back to the system. The allocator keeps what big blocks freed
/// (pictures drawn, sounds made, a frame's scratch) for the next ones, which a moving screen
/// needs and a still one does not: called when start-up's work is done and when the screen comes
/// to rest.
void returnFreeMemory();

}  // namespace engine
