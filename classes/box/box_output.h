// The pieces of the box classes' output sections that both classes ask
// alike: the quantity IVAR a section shows, the range of its values, and
// the one-dimensional cross-section plots along a line of one variable
// direction (or against T), with the directions of such a line.
#pragma once

#include <span>
#include <string_view>

#include "classes/box/box.h"
#include "dialogue/messages.h"

namespace talax::box {

// IVAR: message `message`, quantities `per` per unknown; with `parts` the
// program also computes the value number and the unknown of IVAR.
void output_variable(Run& r, MessageId message, int per, bool parts = true);
// The range of the plotted values after `head` (the lines that find the
// bounds of IVAR), explained by message `message`.
void value_range(Run& r, std::string_view head, MessageId message);

// The one-dimensional cross-section plots: values along lines of one
// variable direction (or against T) through chosen values of the others.
struct SectionDirection {
  std::string_view count;   // "NP1VALS"
  std::string_view values;  // "P1CROSS"
  std::string_view loop;    // "ixv8z=1,np1vals"
  std::string_view index;   // "call dqsvzx(p1cross(ixv8z),p1a,p1b,np1,ix8z)"
};
struct LineChoice {
  std::string_view comment;     // "   P1 IS VARIABLE"
  int ics;                      // written as ics8z
  MessageId message;            // explains the choice
  bool time;                    // T is variable: no saved-set loop, no ISET
  std::span<const int> constant;  // directions (0-based) whose values are asked
};
struct LinePlots {
  Message ivar_message;  // in variants
  int per;           // quantities per unknown
  bool ivar_parts;   // the value number and unknown of IVAR are computed
  Message choice_message;
  // The choices; those with `time` come last and are offered for
  // time-dependent problems only.
  std::span<const LineChoice> choices;
  std::span<const SectionDirection> directions;
  std::string_view range_head;  // for value_range
  std::string_view call;        // the library call of the plot
};
void line_plots(Run& r, const LinePlots& f);

// Sections of constant P1, P2 (and P3): the directions of the cross-section
// plots, in both classes.
inline constexpr SectionDirection kDirections[] = {
    {"NP1VALS", "P1CROSS", "ixv8z=1,np1vals", "call dqsvzx(p1cross(ixv8z),p1a,p1b,np1,ix8z)"},
    {"NP2VALS", "P2CROSS", "jyv8z=1,np2vals", "call dqsvzx(p2cross(jyv8z),p2a,p2b,np2,jy8z)"},
    {"NP3VALS", "P3CROSS", "kzv8z=1,np3vals", "call dqsvzx(p3cross(kzv8z),p3a,p3b,np3,kz8z)"},
};

}  // namespace talax::box
