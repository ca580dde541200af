#pragma once

// This program's own allocation functions count every allocation it makes (operator new; the
// C heap is left alone, so that sanitizers still see every block).
namespace testing_allocations {

// Allocations made so far by the whole program.
long long Made();

}  // namespace testing_allocations
