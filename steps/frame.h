// The frame every generator writes around its own part: the start (class
// title, precision, implicit statement, neqnmx), the problem-loop head, the
// block-level question, and the end, which closes the main program, writes
// the parm8z statement into the head and assembles main.f.
#pragma once

#include <functional>
#include <string_view>

namespace talax {

struct Session;

// Ends with the body stream current.
void frame_start(Session& s, std::string_view title);
// Writes NPROB and the "do" line; returns the problem-loop label.
int problem_loop_head(Session& s);
void block_level_question(Session& s);
// From the routines stream: the final user block, the class's table
// functions (if any), the closing message, the end of the main program,
// the parm8z statement and the assembly.
void frame_end(Session& s, int loop_label, const std::function<void(Session&)>& table_functions = {});

}  // namespace talax
