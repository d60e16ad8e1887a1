#include "app/line_editor.h"

#if defined(TALAX_LINE_EDITING) && TALAX_LINE_EDITING

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <histedit.h>
#include <string>
#include <unistd.h>

#include "output/stop_signals.h"

namespace talax {

namespace {

// Set when the program is continued after a stop (Ctrl-Z): the shell has
// put the terminal back in its line mode meanwhile.
volatile std::sig_atomic_t continued = 0;

extern "C" void on_continue(int) { continued = 1; }

// The line is edited at the terminal again, and shown again, after a stop.
void resume_editing(EditLine* el) {
  continued = 0;
  el_wset(el, EL_PREP_TERM, 0);  // libedit takes the terminal's modes as they are now
  el_wset(el, EL_PREP_TERM, 1);
  el_wset(el, EL_REFRESH);
}

// One byte of standard input as one character of the line: the bytes of
// an answer come back as they were typed, in any encoding, and a signal
// that asks the run to stop ends the read.
extern "C" int read_byte(EditLine* el, wchar_t* c) {
  void* data = nullptr;
  el_wget(el, EL_CLIENTDATA, &data);
  const auto* stop = static_cast<const volatile std::sig_atomic_t*>(data);
  for (;;) {
    if (stop && *stop) return -1;
    if (continued) resume_editing(el);
    unsigned char byte = 0;
    // A stop signal that comes at any moment ends the wait.
    const ssize_t n = talax::read_when_ready(STDIN_FILENO, &byte, 1);
    if (n == 1) {
      *c = static_cast<wchar_t>(byte);
      return 1;
    }
    if (n == 0) return 0;
    if (errno != EINTR) return -1;
  }
}

// The dialogue prints its own prompt lines; the editor adds none (its
// default would put "? " before every answer).
extern "C" const wchar_t* no_prompt(EditLine*) { return L""; }

class LineEditor : public std::streambuf {
 public:
  explicit LineEditor(const volatile std::sig_atomic_t* stop)
      : stop_(stop), el_(el_init("talax", stdin, stdout, stderr)), history_(history_winit()) {
    HistEventW ev;
    history_w(history_, &ev, H_SETSIZE, 10000);
    history_w(history_, &ev, H_SETUNIQUE, 1);
    el_wset(el_, EL_EDITOR, L"emacs");
    el_wset(el_, EL_HIST, history_w, history_);
    el_wset(el_, EL_CLIENTDATA, const_cast<std::sig_atomic_t*>(stop_));
    el_wset(el_, EL_GETCFN, read_byte);
    el_wset(el_, EL_PROMPT, no_prompt);
    // Ctrl-R searches the history backwards, as in most shells; the keys
    // of Home, End and Delete that not every terminal description names.
    el_wset(el_, EL_BIND, L"^R", L"em-inc-search-prev", nullptr);
    el_wset(el_, EL_BIND, L"\\e[1~", L"ed-move-to-beg", nullptr);
    el_wset(el_, EL_BIND, L"\\e[4~", L"ed-move-to-end", nullptr);
    el_wset(el_, EL_BIND, L"\\e[3~", L"ed-delete-next-char", nullptr);
    setg(line_.data(), line_.data(), line_.data());
    struct sigaction sa {};
    sa.sa_handler = on_continue;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no restart: the waiting read returns and editing resumes
    sigaction(SIGCONT, &sa, &was_on_continue_);
  }
  ~LineEditor() override {
    sigaction(SIGCONT, &was_on_continue_, nullptr);
    el_end(el_);
    history_wend(history_);
  }
  LineEditor(const LineEditor&) = delete;
  LineEditor& operator=(const LineEditor&) = delete;

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (stop_ && *stop_) return traits_type::eof();
    el_resize(el_);  // the terminal may have changed its width since the last answer
    int count = 0;
    const wchar_t* typed = el_wgets(el_, &count);
    if (!typed || count <= 0) return traits_type::eof();
    line_.assign(static_cast<std::size_t>(count), '\0');
    for (int i = 0; i < count; ++i) line_[static_cast<std::size_t>(i)] = static_cast<char>(typed[i]);
    const int end = typed[count - 1] == L'\n' ? count - 1 : count;
    if (end > 0) {
      HistEventW ev;
      history_w(history_, &ev, H_ENTER, std::wstring(typed, static_cast<std::size_t>(end)).c_str());
    }
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  const volatile std::sig_atomic_t* stop_;
  struct sigaction was_on_continue_ {};
  EditLine* el_;
  HistoryW* history_;
  std::string line_;
};

}  // namespace

bool line_editing_built_in() { return true; }

std::unique_ptr<std::streambuf> open_line_editor(const volatile std::sig_atomic_t* stop) {
  const char* term = std::getenv("TERM");
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO) || !term || !*term || std::strcmp(term, "dumb") == 0) {
    return nullptr;
  }
  return std::make_unique<LineEditor>(stop);
}

}  // namespace talax

#else

namespace talax {

bool line_editing_built_in() { return false; }

std::unique_ptr<std::streambuf> open_line_editor(const volatile std::sig_atomic_t*) { return nullptr; }

}  // namespace talax

#endif
