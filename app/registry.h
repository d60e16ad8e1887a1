// The problem classes of the menu: for each answer of the dimension question
// (and, in one and two dimensions, of the method question) the class that
// runs the rest of the dialogue. Adding a class is one row here and one
// folder under classes/.
#pragma once

#include <span>
#include <string_view>

namespace talax {

struct Session;

enum class Method { none = 0, galerkin = 1, collocation = 2 };

struct ProblemClass {
  int dimension;         // the answer to the dimension question, 0 to 3
  Method method;         // the answer to the method question, none for 0D and 3D
  std::string_view name; // the generator's name
  void (*generate)(Session&);  // nullptr: not built yet
  std::string_view absent;     // the line a class that is not built yet shows
  // The groups of the message table (dialogue/messages.h) whose messages
  // the class shows, besides those every class may show.
  std::span<const std::string_view> messages;
  // In GUI mode, the class marks the answers a front end supplies.
  bool marks_answers;
};

std::span<const ProblemClass> problem_classes();

// The row of a dimension and method, or nullptr.
const ProblemClass* find_class(int dimension, Method method);

}  // namespace talax
