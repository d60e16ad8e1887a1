// Answers typed at a terminal, read with line editing (the arrows, Home and
// End, Ctrl-R) and a history of this run's answers, through libedit when the
// program is built with it. No history file is written. Input that is no
// terminal is read as it is, byte for byte, by DescriptorReader.
#pragma once

#include <csignal>
#include <memory>
#include <streambuf>

namespace talax {

// Whether the program is built with line editing.
bool line_editing_built_in();

// A reader of standard input with line editing, when it is built in and
// standard input and output are both terminals of a kind that can edit (TERM
// set and not "dumb"); nothing otherwise. A read gives up at once when a
// signal asks the run to stop, leaving the terminal as it found it.
std::unique_ptr<std::streambuf> open_line_editor(const volatile std::sig_atomic_t* stop);

}  // namespace talax
