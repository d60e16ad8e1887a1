/*
 * Turns the command line into an Options value and supplies the help and version texts.
 * parse_options walks the arguments from left to right, has rule_of match each one against the
 * table kRules, and lets the matching rule change the options gathered so far. The first refusal,
 * or the first request for help or the version, ends the walk. The functions print nothing
 * themselves: the caller looks at the request field and writes the text out.
 */
#include "app/options.h"

#include <array>

#include "app/line_editor.h"
#include <string_view>

namespace talax {

namespace {

// One option: its long name ("--replay"), its short one ('C', or 0), whether
// it takes an argument, and what it does.
struct OptionRule {
  // Empty when the option has only a short form; rule_of then skips the long comparison, because
  // every argument starts with an empty name.
  std::string_view long_name;
  char short_name;
  bool takes_argument;
  // A plain function pointer, so the lambdas in the table can capture nothing. The argument is an
  // empty view for options that take none.
  void (*apply)(Options&, std::string_view argument);
};

// A repeated --replay keeps the last file, while -C joins paths: "-C a -C b" gives a/b, and an
// absolute second directory replaces the first. An option added here also needs its lines in
// usage, whose text is written by hand.
constexpr std::array kRules{
    OptionRule{"--help", 'h', false, [](Options& o, std::string_view) { o.request = Request::help; }},
    OptionRule{"--version", 0, false, [](Options& o, std::string_view) { o.request = Request::version; }},
    OptionRule{"--replay", 0, true, [](Options& o, std::string_view file) { o.replay = std::string(file); }},
    OptionRule{"", 'C', true, [](Options& o, std::string_view dir) { o.directory /= std::string(dir); }},
    OptionRule{"--no-picture", 0, false, [](Options& o, std::string_view) { o.picture = false; }},
};

// Starts from a fresh Options, so settings from earlier arguments are dropped. The message carries
// its own newline because main prints it unchanged.
Options refused(std::string_view what) {
  Options o;
  o.request = Request::refused;
  o.refusal = "talax: " + std::string(what) + "; see talax --help\n";
  return o;
}

std::string in_quotes(std::string_view arg) { return "'" + std::string(arg) + "'"; }

// The rule an argument names, and the argument glued to it ("--replay=F",
// "-CDIR"), if any.
const OptionRule* rule_of(std::string_view arg, std::optional<std::string_view>& glued) {
  for (const OptionRule& rule : kRules) {
    const std::string_view name = rule.long_name;
    // A matching prefix is not enough: "--replayx" starts with "--replay" but is followed by
    // neither the end nor '=', so it falls through and ends as an unknown option.
    if (!name.empty() && arg.starts_with(name)) {
      if (arg.size() == name.size()) return &rule;
      if (arg[name.size()] == '=') {
        // "--replay=" yields an empty view, which differs from no view at all: the caller then
        // refuses the empty argument instead of taking the next word.
        glued = arg.substr(name.size() + 1);
        return &rule;
      }
    }
    // A long option cannot match here, since its second character is '-'. Everything after the
    // letter is the argument, so "-C=dir" names the directory "=dir".
    if (rule.short_name != 0 && arg.size() >= 2 && arg[0] == '-' && arg[1] == rule.short_name) {
      if (arg.size() > 2) glued = arg.substr(2);
      return &rule;
    }
  }
  return nullptr;
}

}  // namespace

Options parse_options(int argc, const char* const argv[]) {
  Options options;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    // No plain arguments are accepted, so after "--" anything further is refused, even a second
    // "--".
    if (!options_end && arg == "--") {
      options_end = true;
      continue;
    }
    // A lone "-" is refused here as too short, yet "--replay -" works, because the "-" is consumed
    // as an argument below and never reaches this test.
    if (options_end || arg.size() < 2 || arg[0] != '-') return refused("unexpected argument " + in_quotes(arg));
    std::optional<std::string_view> glued;
    const OptionRule* rule = rule_of(arg, glued);
    if (!rule) return refused("unknown option " + in_quotes(arg));
    // Messages use the long name where there is one, so a complaint about -C says '-C'. The braces
    // build a string of two characters; parentheses would ask for a repeat count.
    const std::string name = rule->long_name.empty() ? std::string{'-', rule->short_name} : std::string(rule->long_name);
    if (glued && !rule->takes_argument) {
      // "-hx" is no short option glued to text but an unknown option.
      if (arg.starts_with("--")) return refused("option " + in_quotes(name) + " takes no argument");
      return refused("unknown option " + in_quotes(arg));
    }
    std::string_view argument;
    if (rule->takes_argument) {
      if (glued) {
        argument = *glued;
      } else if (i + 1 < argc && argv[i + 1]) {
        // The next word is taken whatever it looks like, so "--replay --help" replays a file
        // called "--help". Advancing i keeps the loop from reading that word as an option.
        argument = argv[++i];
      } else {
        return refused("option " + in_quotes(name) + " needs an argument");
      }
      if (argument.empty()) return refused("option " + in_quotes(name) + " needs a non-empty argument");
    }
    rule->apply(options, argument);
    // Later arguments go unread: "--help --bogus" shows the help, while "--bogus --help" is
    // refused.
    if (options.request != Request::dialogue) return options;
  }
  return options;
}
std::string usage(const std::filesystem::path& data_dir) {
  const std::filesystem::path catalogue = data_dir / "TALAX.SEQ";
  const std::filesystem::path examples = data_dir / "examples";
  std::error_code ec;
  // The error code keeps a failed check from throwing; the catalogue then counts as not installed,
  // and the help still prints.
  const bool installed = std::filesystem::exists(catalogue, ec);
  // Continues the sentence that breaks off at "else" in the text below, hence the lower-case
  // start; both forms end in a newline of their own.
  const std::string places =
      installed ? "the installed one:\n  " + catalogue.string() + "\n"
                : "the installed one:\n  " + catalogue.string() +
                      "\n"
                      "which does not exist: this talax is not installed. Start it in a directory\n"
                      "that holds a TALAX.SEQ, such as the top of its source tree, or install it.\n";
  const std::string scripts = installed ? "Scripts of the worked examples, to replay so:\n  " + examples.string() + "\n"
                                        : "Scripts of the worked examples, to replay so: examples/ of the source tree.\n";
  // The raw string is printed as it stands, line breaks and columns included. It is closed twice
  // so that the two passages depending on the installation can be joined in.
  return R"(Usage: talax [-C DIR] [--replay FILE] [--no-picture]
       talax --help | --version

talax asks about a partial differential equation problem, one question at a
time, and writes a complete FORTRAN driver program for the PDE solver
library. It solves, compiles and plots nothing itself.

Options:
  -C DIR          run in DIR, with its TALAX.SEQ, talax.in, main.f and
                  echo.out (a second -C is taken relative to the first)
  --replay FILE   take the answers from FILE from the first question on,
                  each shown on the screen; meanwhile the pauses marked
                  [RETURN] take no line and do not wait. Where FILE ends or
                  a line of it begins with #, the terminal takes over
  --replay -      the same with the answers read from standard input
  --no-picture    write no region.svg; an earlier one is left as it is
  -h, --help      show this text
  --version       show the version and whether line editing is built in
An unknown option, a missing argument or any other argument is refused:
talax then says so in one line, touches no file and ends with status 2.

Answers that steer the run, typed at any question:
  #    go on with the answers of talax.in (or of the --replay file), each
       shown, until it ends or one of its lines begins with #
  #@   the same, and GUI mode: main.f marks the places of the answers that
       a graphical front end supplies
  #<   go back one answer: the last line of echo.out is undone and its
       question asked again; #<N goes back N lines
At a terminal, when line editing is built in, an answer can be edited with
the arrow keys, Home and End, and the answers of this run recalled with Up
and Ctrl-R.

Files, in the current directory (or DIR):
  TALAX.SEQ  read at start: the message catalogue
  talax.in   read after an answer #: answer lines to replay
  echo.out   written: every line read as an answer, refused ones too, each
             in the columns its question reads; it replays the run
  echo.out~  the echo.out of the run before, kept when a run starts
  main.f     written when the run is complete: the generated program
  region.svg written with main.f by the two- and three-dimensional classes:
             a picture of the region, to look at in a web browser

The catalogue is ./TALAX.SEQ when the directory holds one, else
)" +
         places + R"(
To replay a run: talax --replay echo.out. Or copy echo.out to talax.in,
start talax and type # at the first question; the pauses then wait for
RETURN at the terminal. Piping a script into standard input replays it
only with --replay -: without it, the pauses read standard input too, and
each swallows an answer of the script, which holds no lines for them.
)" + scripts;
}

std::string version_line() {
  // Reports what was compiled in, not what this terminal can do: open_line_editor may still return
  // nothing, for instance when TERM is "dumb".
  const char* editing =
      line_editing_built_in() ? "built in (libedit)" : "not built in (answers are read plainly; libedit brings it)";
  return std::string("talax ") + TALAX_VERSION + "\nline editing at a terminal: " + editing + "\n";
}

}  // namespace talax
