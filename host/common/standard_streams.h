#pragma once

// The program's standard streams as whoever started it left them: perhaps closed, perhaps a
// pipe nobody reads any more, perhaps a pipe nobody reads yet. A diagnostic is worth a line
// when someone is there to read it and never worth stopping a run.

#include <string>

namespace host {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed, so that the display
// connection or a font file opened later never takes the number of a standard stream (and a
// diagnostic never lands in it), and has a write to a pipe without a reader fail rather than
// end the process. Where standard error is a pipe, a socket or a terminal, which a reader
// that does not read can fill, descriptor 2 becomes the writing end of a pipe of the
// program's own that never blocks: the libraries write their messages there, unaware, and a
// thread of its own passes them on, so that a full stream costs their messages and never the
// run. Called first thing, before anything opens a descriptor or starts a thread.
void SecureStandardStreams();

// Writes `line` and a newline to standard error, as the program was given it, if it can be
// written at once, in one write; a stream that is closed, full or broken drops the line.
// Allocates nothing, so that it serves where memory has run out.
void DiagnosticLine(const std::string& line);
void DiagnosticLine(const char* line);

}  // namespace host
