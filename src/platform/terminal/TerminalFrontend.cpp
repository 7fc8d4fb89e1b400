#include "platform/terminal/TerminalFrontend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Cp437.h"
#include "platform/StopSignals.h"
#include "platform/terminal/AnsiScreen.h"
#include "platform/terminal/TerminalCheck.h"
#include "platform/terminal/TerminalKeys.h"
#include "platform/terminal/TerminalRestore.h"
#include "platform/terminal/TooSmallMessage.h"

namespace starwrest {

namespace {

// ESC alone is told from the start of a key's escape sequence within this time.
constexpr Nanoseconds kEscapeDelay = std::chrono::milliseconds(25);

bool tooSmall(int rows, int columns) { return rows < TextScreen::kRows || columns < TextScreen::kColumns; }

// The glyphs need a UTF-8 locale; when the environment names none, C.UTF-8 serves.
void useUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// The terminal's size as the kernel has it now, where it has one.
std::optional<winsize> terminalSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return std::nullopt;
  return size;
}

// A terminal smaller than the PC screen is asked to grow to 80 x 25 (xterm's
// window-size request), and given a moment to do it.
void askForFullSize() {
  const auto size = terminalSize();
  if (!size || !tooSmall(size->ws_row, size->ws_col)) return;
  std::fputs("\033[8;25;80t", stdout);
  std::fflush(stdout);
  for (int wait = 0; wait < 10; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (const auto now = terminalSize(); now && !tooSmall(now->ws_row, now->ws_col)) return;
  }
}

// A keyboard that has gone away (the terminal closed) reads as an error at once.
bool inputClosed() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// A keyboard that has gone away ends the game as a hang-up does.
[[noreturn]] void stopAsHangUp() {
  recordStop(SIGHUP);
  throw QuitRequested{};
}

enum class Wake { keyboard, time, signal };

// Sleeps until the keyboard has something, a signal comes (a stop, a new
// window size) or the time is up. Nothing else wakes the program.
Wake waitOnKeyboard(std::optional<Nanoseconds> timeout) {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {stopWakeDescriptor(), POLLIN, 0}};
  timespec limit{};
  if (timeout) {
    const auto left = std::max(*timeout, Nanoseconds::zero());
    limit.tv_sec = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(left).count());
    limit.tv_nsec = static_cast<long>((left % std::chrono::seconds(1)).count());
  }
  const int ready = ppoll(watched, 2, timeout ? &limit : nullptr, waitMask());
  if (ready == 0) return Wake::time;
  if (ready > 0 && watched[0].revents != 0) return Wake::keyboard;
  return Wake::signal;
}

// Ctrl+S and Ctrl+Q reach the game as keys instead of freezing the output,
// and Ctrl+\ as a key instead of a quit signal that would end the game
// unsaved. The terminal's own modes come back with endwin, which restores
// the modes curses found at the start. Returns the interrupt character.
std::optional<char> freeControlKeys() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return std::nullopt;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  modes.c_cc[VQUIT] = _POSIX_VDISABLE;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &modes) == 0) def_prog_mode();
  if (modes.c_cc[VINTR] == _POSIX_VDISABLE) return std::nullopt;
  return static_cast<char>(modes.c_cc[VINTR]);
}

}  // namespace

TerminalFrontend::TerminalFrontend(bool themeColours) {
  useUtf8Locale();
  restoreTerminalOnSignals();
  askForFullSize();
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    throw std::runtime_error("cannot drive this terminal (TERM=" + terminalName() + ")");
  }
  active_ = true;
  setCursesActive(true);
  cbreak();
  interruptKey_ = freeControlKeys();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // The keys' escape sequences are read as they come (TerminalKeys), so that
  // one the terminal description does not know is still one key.
  keypad(stdscr, FALSE);
  curs_set(0);
  palette_.start(themeColours);
  giveMouseBackWhileSuspended();
  noteContinues();
  std::fputs(kMouseReportsOn, stdout);
  std::fflush(stdout);
}

TerminalFrontend::~TerminalFrontend() {
  if (!active_) return;
  giveTerminalBack();
  std::fflush(stdout);
}

void TerminalFrontend::finish() {
  if (!active_) return;
  giveTerminalBack();
  std::fputs(ansiScreenText(shown_, palette_.shown()).c_str(), stdout);
  std::fflush(stdout);
}

// The shell's modes and the mouse go back to the terminal.
void TerminalFrontend::giveTerminalBack() {
  stopNotingContinues();
  setCursesActive(false);
  endwin();
  std::fputs(kMouseReportsOff, stdout);
  active_ = false;
}

bool TerminalFrontend::largeEnough() const { return !tooSmall(LINES, COLS); }

void TerminalFrontend::showTooSmallMessage() {
  const auto size = terminalSize();
  const bool sizeKnown = size && size->ws_row > 0 && size->ws_col > 0;
  werase(stdscr);
  int row = 0;
  for (const std::string& line : tooSmallMessage(COLS, LINES, sizeKnown)) {
    mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
  }
  wrefresh(stdscr);
}

// Shows the message until the terminal is large enough. Keys typed meanwhile
// are dropped: the game is not on the screen to receive them.
void TerminalFrontend::waitUntilLargeEnough() {
  while (!largeEnough()) {
    showTooSmallMessage();
    const Wake wake = waitOnKeyboard(std::nullopt);
    quitIfStopSignal();
    if (continued()) takeTerminalAgain();
    wtimeout(stdscr, 0);
    wint_t input = 0;
    bool read = false;
    while (wget_wch(stdscr, &input) != ERR) read = true;
    if (wake == Wake::keyboard && !read && inputClosed()) stopAsHangUp();
  }
  redrawAll_ = true;
}

// After a stop that curses did not see: the game's modes and the mouse again,
// and the whole screen drawn anew over what the shell wrote meanwhile.
void TerminalFrontend::takeTerminalAgain() {
  reset_prog_mode();
  std::fputs(kMouseReportsOn, stdout);
  std::fflush(stdout);
  clearok(stdscr, TRUE);
  redrawAll_ = true;
}

void TerminalFrontend::onResize() {
  waitUntilLargeEnough();
  clearok(stdscr, TRUE);
  draw(shown_, true);
}

// Curses learns of a new window size only while it reads keys; a screen shown
// between two reads (an animation) checks the size itself.
void TerminalFrontend::followTerminalSize() {
  const auto size = terminalSize();
  if (!size || (size->ws_row == LINES && size->ws_col == COLS)) return;
  resizeterm(size->ws_row, size->ws_col);
  clearok(stdscr, TRUE);
  redrawAll_ = true;
}

void TerminalFrontend::present(const TextScreen& screen) {
  quitIfStopSignal();
  followTerminalSize();
  if (!largeEnough()) waitUntilLargeEnough();
  draw(screen, redrawAll_ || screen.blinkEnabled != shown_.blinkEnabled);
  shown_ = screen;
}

void TerminalFrontend::draw(const TextScreen& screen, bool everything) {
  if (everything) werase(stdscr);
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int column = 1; column <= TextScreen::kColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (everything || cell != shown_.at(row, column)) drawCell(row, column, cell, screen.blinkEnabled);
    }
  }
  // As on the PC, the cursor shows only while a line is typed.
  if (everything || screen.cursorVisible != shown_.cursorVisible) curs_set(screen.cursorVisible ? 1 : 0);
  wmove(stdscr, screen.cursorRow - 1, std::min(screen.cursorColumn, TextScreen::kColumns) - 1);
  wrefresh(stdscr);
  redrawAll_ = false;
}

void TerminalFrontend::drawCell(int row, int column, const Cell& cell, bool blinkEnabled) {
  const TerminalPalette::Style style = palette_.styleOf(cell.attribute, blinkEnabled);
  const wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cell.character)), L'\0'};
  cchar_t shown;
  setcchar(&shown, glyph, style.attributes, style.pair, nullptr);
  mvwadd_wch(stdscr, row - 1, column - 1, &shown);
}

// Keys typed ahead come first; an escape sequence under way takes what
// arrives within the escape delay.
std::optional<Key> TerminalFrontend::readKey(Nanoseconds timeout) {
  const Nanoseconds deadline = now() + timeout;
  for (;;) {
    if (auto key = keys_.take()) return key;
    if (!receive(deadline - now()) && now() >= deadline) return std::nullopt;
  }
}

bool TerminalFrontend::receive(Nanoseconds wait) {
  const bool sequence = received_.waiting();
  const Wake wake = waitOnKeyboard(sequence ? kEscapeDelay : wait);
  quitIfStopSignal();
  if (continued()) {
    takeTerminalAgain();
    if (largeEnough()) draw(shown_, true);
  }
  bool came = false;
  if (wake == Wake::time && sequence) {
    received_.pause();
    came = true;
  } else if (wake != Wake::time) {
    came = takeInput();
    if (!came && wake == Wake::keyboard && inputClosed()) stopAsHangUp();
  }
  bufferWholeKeys();
  return came;
}

// Takes one character from the keyboard, or a new window size, as the
// keyboard's buffer takes keys one by one; false when there was nothing.
bool TerminalFrontend::takeInput() {
  wtimeout(stdscr, 0);
  wint_t input = 0;
  const int status = wget_wch(stdscr, &input);
  if (status == KEY_CODE_YES && input == KEY_RESIZE) onResize();
  if (status == OK) received_.add(static_cast<char32_t>(input));
  return status != ERR;
}

// The interrupt key sent as a sequence (xterm's modifyOtherKeys, kitty) stops
// the game as the terminal's own interrupt does. A key typed into a full
// buffer is lost with the PC's beep.
void TerminalFrontend::bufferWholeKeys() {
  while (auto key = received_.take()) {
    if (interruptKey_ && *key == Key(1, *interruptKey_)) {
      std::raise(SIGINT);
      quitIfStopSignal();
    }
    if (!keys_.add(std::move(*key))) beep();
  }
}

void TerminalFrontend::beep() { ::beep(); }

Nanoseconds TerminalFrontend::now() {
  return std::chrono::duration_cast<Nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// Keys typed meanwhile go into the keyboard buffer; only a keyboard that goes
// away or a stop cuts the sleep short.
void TerminalFrontend::sleepFor(Nanoseconds duration) {
  const Nanoseconds deadline = now() + duration;
  for (Nanoseconds left = duration; left > Nanoseconds::zero(); left = deadline - now()) receive(left);
  quitIfStopSignal();
}

}  // namespace starwrest
