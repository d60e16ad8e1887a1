// What a box row computes from its number of directions: the periodicities
// IPERDC takes and refuses, the values copied out of uu8z, the partial
// derivatives asked, the arrays pmod8z replaces, the output bounds and the
// names of the transformation, each against the lists the two classes'
// programs have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classes/box/box_row.h"

namespace talax::testing {
namespace {

struct Case {
  int dims;
  int iperdc_max;
  std::vector<int> refused_iperdc;
  std::vector<std::string> copies;    // "piece slot"
  std::vector<std::string> f, g;      // "label+suffix column-offset"
  std::vector<std::string> replaced;
  std::vector<std::string> bounds;
  std::vector<std::string> map;       // asked for ITRANS = -3
  std::string map_subject;
  std::vector<std::string> full_map;  // asked for ITRANS = 3, "" a spacer
  std::string full_map_subject;
};

const Case kCases[] = {
    {2,
     4,
     {3},
     {"  = uu8z( 1", "1 = uu8z( 2", "2 = uu8z( 3", "11= uu8z( 5", "22= uu8z( 6", "12= uu8z( 8", "21= uu8z( 8"},
     {"F -9", "Fx -8", "Fy -7", "Fxx -5", "Fyy -4", "Fxy -2"},
     {"G -9", "Gx -8", "Gy -7"},
     {"UPRINT", "UXPRINT", "UYPRINT"},
     {"P1A", "P1B", "P2A", "P2B"},
     {"X", "Y"},
     "X,Y",
     {"X", "Y", "", "X1", "X2", "", "Y1", "Y2", "", "X11", "X12", "X22", "", "Y11", "Y12", "Y22"},
     "X,Y,X1,..."},
    {3,
     7,
     {},
     {"  = uu8z( 1", "1 = uu8z( 2", "2 = uu8z( 3", "3 = uu8z( 4", "11= uu8z( 5", "22= uu8z( 6", "33= uu8z( 7",
      "12= uu8z( 8", "21= uu8z( 8", "13= uu8z( 9", "31= uu8z( 9", "23= uu8z( 10", "32= uu8z( 10"},
     {"F -9", "Fx -8", "Fy -7", "Fz -6", "Fxx -5", "Fyy -4", "Fzz -3", "Fxy -2", "Fxz -1", "Fyz 0"},
     {"G -9", "Gx -8", "Gy -7", "Gz -6"},
     {"UPRINT", "UXPRINT", "UYPRINT", "UZPRINT"},
     {"P1A", "P1B", "P2A", "P2B", "P3A", "P3B"},
     {"X", "Y", "Z"},
     "X,Y,Z",
     {"X",   "Y",   "Z",   "",    "X1",  "X2",  "X3",  "",    "Y1",  "Y2",  "Y3",  "",    "Z1",
      "Z2",  "Z3",  "",    "X11", "X12", "X13", "X22", "X23", "X33", "",    "Y11", "Y12", "Y13",
      "Y22", "Y23", "Y33", "",    "Z11", "Z12", "Z13", "Z22", "Z23", "Z33"},
     "X,Y,Z,X1,..."},
};

std::vector<std::string> strings(std::span<const std::string_view> names) { return {names.begin(), names.end()}; }

std::vector<std::string> partials(const std::vector<Partial>& kinds) {
  std::vector<std::string> out;
  for (const Partial& p : kinds) {
    EXPECT_EQ(p.row_stride, 1);
    EXPECT_EQ(p.col_stride, 10);
    out.push_back(std::string(p.label) + std::string(p.suffix) + " " + std::to_string(p.col_offset));
  }
  return out;
}

TEST(BoxRow, WhatFollowsFromTheDirections) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dims);
    box::Box row{};
    row.dims = c.dims;
    EXPECT_EQ(row.iperdc_max(), c.iperdc_max);
    EXPECT_EQ(row.refused_iperdc(), c.refused_iperdc);
    std::vector<std::string> copies;
    for (const box::Copy& copy : row.copies()) {
      copies.push_back(std::string(copy.piece) + " " + std::to_string(copy.slot));
    }
    EXPECT_EQ(copies, c.copies);
    EXPECT_EQ(partials(row.f_partials()), c.f);
    EXPECT_EQ(partials(row.g_partials()), c.g);
    EXPECT_EQ(strings(row.replaced()), c.replaced);
    EXPECT_EQ(strings(row.bounds()), c.bounds);
    EXPECT_EQ(strings(row.map_only()), c.map);
    EXPECT_EQ(row.map_only_subject(), c.map_subject);
    EXPECT_EQ(row.full_map(), c.full_map);
    EXPECT_EQ(row.full_map_subject(), c.full_map_subject);
  }
}

// The faces of each IPERDC: the periodic directions as the library reads
// the code, P1 for 1, 4, 5, 7; P2 for 2, 4, 6, 7; P3 for 3, 5, 6, 7.
TEST(BoxRow, PeriodicDirectionsOfEachCode) {
  const std::string expected[] = {"---", "1--", "-2-", "--3", "12-", "1-3", "-23", "123"};
  for (int code = 0; code < 8; ++code) {
    std::string got;
    for (int d = 0; d < 3; ++d) got += box::Box::periodic(code, d) ? static_cast<char>('1' + d) : '-';
    EXPECT_EQ(got, expected[code]) << "IPERDC = " << code;
  }
}

}  // namespace
}  // namespace talax::testing
