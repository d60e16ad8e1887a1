#!/usr/bin/env bash
# The test command: installs what the tests need when it is missing, then
# builds talax twice, plainly (with line editing) and with AddressSanitizer
# and UndefinedBehaviorSanitizer (without it), and runs every test in both
# builds. It fails
# when a build runs no test at all.
set -euo pipefail
cd "$(dirname "$0")"

# What the build and the tests need, as Debian packages.
missing() {
  local need=()
  command -v cmake >/dev/null || need+=(cmake)
  [ -n "${CMAKE_GENERATOR:-}" ] || command -v make >/dev/null || need+=(make)
  command -v g++ >/dev/null || need+=(g++)
  command -v gfortran >/dev/null || need+=(gfortran)
  # The pictures of the region are parsed as XML and rendered to PNG.
  command -v xmllint >/dev/null || need+=(libxml2-utils)
  command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
  [ -f /usr/src/googletest/CMakeLists.txt ] || [ -f /usr/include/gtest/gtest.h ] || need+=(googletest libgtest-dev)
  [ -f /usr/include/histedit.h ] || need+=(libedit-dev)
  echo "${need[*]:-}"
}

# Runs a command as root: directly when we are root, else through sudo
# when it asks for no password.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo -n "$@"; fi
}

need=$(missing)
if [ -n "$need" ]; then
  if command -v apt-get >/dev/null && { [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; }; then
    echo "test.sh: installing $need" >&2
    # shellcheck disable=SC2086
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq </dev/null &&
      as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $need </dev/null || true
    need=$(missing)
  fi
  if [ -n "$need" ]; then
    echo "test.sh: the tests need these, which are missing: $need" >&2
    echo "test.sh: install them (on Debian or Ubuntu: sudo apt-get install $need) and run ./test.sh again" >&2
    exit 1
  fi
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALAX_TESTS=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --no-tests=error --output-on-failure -j "$jobs")
# The second build is also the one without line editing, which must work
# as well: answers read plainly at a terminal too.
# The sanitizer build is optimised a little (-O1, as the sanitizers advise):
# unoptimised, the in-process dialogues under the sanitizers take twice as
# long, which a small CI machine cannot afford.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DTALAX_SANITIZE=ON -DTALAX_LINE_EDITING=OFF -DTALAX_TESTS=ON >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1 \
  ctest --no-tests=error --output-on-failure -j "$jobs")
