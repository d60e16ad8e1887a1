#include "classes/box/box_row.h"

#include <algorithm>
#include <iterator>

namespace talax::box {

namespace {

// The periodic directions of each IPERDC, as the library reads the code.
constexpr std::array<bool, 3> kPeriodic[] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
    {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true},
};

// Whether IPERDC makes only directions below `dims` periodic.
bool own_periodicity(int iperdc, int dims) {
  for (int d = dims; d < 3; ++d) {
    if (kPeriodic[iperdc][d]) return false;
  }
  return true;
}

// The values of an unknown in uu8z in three directions: the unknown, its
// derivatives in P1, P2, P3, P1P1, P2P2, P3P3, P1P2, P1P3, P2P3, each mixed
// one under both its names.
constexpr Copy kCopies[] = {
    {"  = uu8z(", 1}, {"1 = uu8z(", 2}, {"2 = uu8z(", 3},  {"3 = uu8z(", 4},  {"11= uu8z(", 5},
    {"22= uu8z(", 6}, {"33= uu8z(", 7}, {"12= uu8z(", 8},  {"21= uu8z(", 8},  {"13= uu8z(", 9},
    {"31= uu8z(", 9}, {"23= uu8z(", 10}, {"32= uu8z(", 10},
};

// The partial derivatives in three directions, with respect to U, Ux, Uy,
// Uz, Uxx, Uyy, Uzz, Uxy, Uxz, Uyz of unknown k (selected by 10k - 9 to
// 10k); those of G only with respect to U and its first derivatives.
constexpr Partial kPartials[] = {
    {"F", 1, 0, "", 10, -9},   {"F", 1, 0, "x", 10, -8},  {"F", 1, 0, "y", 10, -7},  {"F", 1, 0, "z", 10, -6},
    {"F", 1, 0, "xx", 10, -5}, {"F", 1, 0, "yy", 10, -4}, {"F", 1, 0, "zz", 10, -3}, {"F", 1, 0, "xy", 10, -2},
    {"F", 1, 0, "xz", 10, -1}, {"F", 1, 0, "yz", 10, 0},
};
constexpr int kFirstDerivatives = 4;

constexpr std::string_view kMap[] = {"X", "Y", "Z"};
constexpr std::string_view kReplaced[] = {"UPRINT", "UXPRINT", "UYPRINT", "UZPRINT"};
constexpr std::string_view kBounds[] = {"P1A", "P1B", "P2A", "P2B", "P3A", "P3B"};

// Whether a name of derivatives (digits of parameters, letters of
// coordinates) names only the first `dims` directions.
bool within(std::string_view derivatives, int dims) {
  static constexpr std::string_view kDirections[] = {"1x", "2y", "3z"};
  for (int d = dims; d < 3; ++d) {
    if (derivatives.find_first_of(kDirections[d]) != std::string_view::npos) return false;
  }
  return true;
}

std::vector<Partial> partials_of(std::span<const Partial> kinds, std::string_view label, int dims) {
  std::vector<Partial> out;
  for (Partial p : kinds) {
    if (!within(p.suffix, dims)) continue;
    p.label = label;
    out.push_back(p);
  }
  return out;
}

}  // namespace

std::span<const std::string_view> Box::map_only() const { return std::span(kMap).first(dims); }

std::string Box::map_only_subject() const {
  std::string subject;
  for (std::string_view c : map_only()) subject += (subject.empty() ? "" : ",") + std::string(c);
  return subject;
}

std::vector<std::string> Box::full_map() const {
  std::vector<std::string> names(map_only().begin(), map_only().end());
  for (std::string_view c : map_only()) {
    names.emplace_back();
    for (int i = 1; i <= dims; ++i) names.push_back(std::string(c) + std::to_string(i));
  }
  for (std::string_view c : map_only()) {
    names.emplace_back();
    for (int i = 1; i <= dims; ++i) {
      for (int j = i; j <= dims; ++j) names.push_back(std::string(c) + std::to_string(i) + std::to_string(j));
    }
  }
  return names;
}

std::string Box::full_map_subject() const { return map_only_subject() + ",X1,..."; }

int Box::iperdc_max() const {
  int last = 0;
  for (int code = 0; code < static_cast<int>(std::size(kPeriodic)); ++code) {
    if (own_periodicity(code, dims)) last = code;
  }
  return last;
}

std::vector<int> Box::refused_iperdc() const {
  std::vector<int> refused;
  for (int code = 0; code <= iperdc_max(); ++code) {
    if (!own_periodicity(code, dims)) refused.push_back(code);
  }
  return refused;
}

bool Box::periodic(int iperdc, int d) { return kPeriodic[iperdc][d]; }

std::vector<Copy> Box::copies() const {
  std::vector<Copy> out;
  std::copy_if(std::begin(kCopies), std::end(kCopies), std::back_inserter(out),
               [this](const Copy& c) { return within(c.piece.substr(0, c.piece.find('=')), dims); });
  return out;
}

std::vector<Partial> Box::f_partials() const { return partials_of(kPartials, "F", dims); }

std::vector<Partial> Box::g_partials() const {
  return partials_of(std::span(kPartials).first(kFirstDerivatives), "G", dims);
}

std::span<const std::string_view> Box::replaced() const { return std::span(kReplaced).first(dims + 1); }

std::span<const std::string_view> Box::bounds() const { return std::span(kBounds).first(2 * dims); }

}  // namespace talax::box
