// The catalogue of the tests, the benchmark and the fuzz targets: message N
// is the single line "MESSAGE N" (numbers 1 to 411), closed by the
// placeholder 412 and the terminator.
#pragma once

#include <cstdio>
#include <string>

namespace talax::testing {

inline std::string fixture_catalogue() {
  std::string out;
  char buf[32];
  for (int n = 1; n <= 411; ++n) {
    std::snprintf(buf, sizeof buf, "%4d MESSAGE %d\n", n, n);
    out += buf;
  }
  return out + " 412\n9999\n";
}

}  // namespace talax::testing
