// Fixed text as it reads in the generated program: a multi-line template
// whose lines look like the lines of main.f, with named "$name$" holes.
//
// Each line of a template is written by the writer that gives it its form:
//   "      stmt"      a statement (six blanks first), continued past 66 columns
//   "C#text"          a comment box around text
//   "C!     text"     a commented-out statement (style 3)
//   "C!text"          a commented-out labelled line (style 4)
//   "C     text" or "C" alone   a plain comment (style 2)
//   anything else     a line written as it stands (a labelled statement)
// The template's first line break (the one after R"( ) and its last one are
// not lines of the program. Library names are given in their
// double-precision form and turned into the run's form before the holes are
// filled, so a user's answer, which only ever fills a hole, is never read as
// a template.
#pragma once

#include <string_view>

#include "output/streams.h"
#include "output/writer.h"

namespace talax {

struct Output;

void print(Output& out, std::string_view tpl, Vars vars = {});

// Makes a stream the current output for as long as it lives, and gives the
// previous one back when it goes, so a step cannot leave the writer pointing
// at the wrong stream.
class StreamScope {
 public:
  StreamScope(Output& out, Stream to);
  ~StreamScope();
  StreamScope(const StreamScope&) = delete;
  StreamScope& operator=(const StreamScope&) = delete;

 private:
  Streams& streams_;
  Stream previous_;
};

}  // namespace talax
