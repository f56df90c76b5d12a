#pragma once

// Reading the window properties that window managers and other clients set, with the checks
// each read needs: the property is there, of the type asked for, in 32-bit items.

#include <vector>

namespace host::fltk {

// The atom of `name` on the toolkit's display (made if the server has none yet).
unsigned long AtomOf(const char* name);

// Up to `most` 32-bit items of the window's property `name` of type `type`; empty when the
// property is absent, of another type or format, or the window is gone.
std::vector<long> ReadProperty32(unsigned long window, const char* name, unsigned long type,
                                 long most);

}  // namespace host::fltk
