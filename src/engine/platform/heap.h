#pragma once
// How the C library's allocator keeps memory, where it can be told (glibc); elsewhere nothing.

namespace engine {

/// Every thread allocates from one heap, and blocks of 2 MiB and more get pages of their own,
/// handed back when freed. Called first thing in main.
void keepHeapSmall();

/// Hands the heap's free pages back to the system. The allocator keeps what smaller blocks freed
/// (pictures drawn, sounds made, a frame's scratch) for the next ones, which a moving screen needs
/// and a still one does not: called when start-up's work is done, when textures have gone and
/// when the screen comes to rest.
void returnFreeMemory();

}  // namespace engine
