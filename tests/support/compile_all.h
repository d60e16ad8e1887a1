// Many generated programs compiled at once, in parallel batches.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace talax::testing {

// Compiles the programs in parallel batches in one new directory `dir`
// (named after `tag`); returns the compiler's messages for each program (by
// index) that has errors or truncated lines. The directory is left for the
// caller to inspect or remove.
std::map<std::size_t, std::string> compile_all(const std::vector<std::string>& programs, const std::string& tag,
                                               std::filesystem::path& dir);

// The programs of one test compiled at once: the compiler's messages for
// every program that does not compile, each after its index, "" when all do.
// The directory is removed.
std::string compile_problems(const std::vector<std::string>& programs, const std::string& tag);

}  // namespace talax::testing
