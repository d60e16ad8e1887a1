// Coefficient prompts: values of vector and matrix elements as assignments,
// and the components of vector functions and coefficient matrices as the
// branches of an IF cascade inside a generated routine. Every branch carries
// a "DEFINED" marker; a default is written as a commented-out branch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dialogue/prompts.h"
#include "output/short_text.h"

namespace talax {

struct Session;

// "NAME(i) =" and "NAME(i,j) =" without blanks, in 21 and 32 columns.
std::string vector_label(std::string_view name, int i);
std::string matrix_label(std::string_view name, int i, int j);

// The label with its component number, which a vector of one component
// lacks; made in place, as it is for every coefficient asked.
ShortText<40> with_suffix(std::string_view label, int i, int n);

// Both give back the answers, in the order asked.
std::vector<Expression> invec(Session& s, std::string_view name, int i1, int i2, Blank flag);
// Column by column, with a spacer before each column of a matrix of several rows.
std::vector<Expression> inmat(Session& s, std::string_view name, int i1, int i2, int j1, int j2, Blank flag);

// How vecfun asks: answer required, blank keeps the default, blank keeps the
// default 0, or no question at all.
enum class Kind { required = 0, keeps_default = 1, default_zero = 2, silent = 3 };

void vecfun(Session& s, std::string_view label, int i, int n, int key, std::string_view lhs, Kind kind,
            std::string_view sel);
void matfun(Session& s, std::string_view label, int i, int n, std::string_view var, int ii, int jj,
            std::string_view lhs, bool skip);

}  // namespace talax
