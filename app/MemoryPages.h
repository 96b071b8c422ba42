// The program's allocator is mimalloc (linked in place of the C library's malloc, except in
// sanitizer builds, whose checker must own the heap). A start builds tens of thousands of small
// objects at once; backed by 2 MiB pages they cost a fraction of the page faults.
#pragma once

// Asks the allocator for large pages, for what it maps from here on and for the region it took
// before main; does nothing without mimalloc.
void UseLargeMemoryPages();
