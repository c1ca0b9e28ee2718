/*
 * Reads a script one line at a time and carries out each line against a running program as a user
 * would. Runner::run takes the first word as the command and looks up WINDOW or WINDOW.CONTROL
 * names through the program. For an action, it checks that a user could act, passes the action to
 * an Actions object, and then lets it settle; query commands print one result a line to `out`. Bad
 * input throws a Refusal and a failed write throws a Failure; runScript catches both, reports the
 * line number on `err`, and returns kRefused or 1. HeadlessActions drives the forms model directly
 * and cannot take shots.
 */
#include "script.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <string_view>

#include "platform/canvas.h"
#include "program.h"

namespace gpscript {

using gp::forms::Control;
using gp::forms::Kind;
using gp::forms::ListControl;
using gp::forms::Window;

void HeadlessActions::click(Control& control) { gp::forms::runClick(control); }

void HeadlessActions::pick(ListControl& list, int index) { gp::forms::pickItem(list, index); }

void HeadlessActions::type(Control& box, const std::string& text) { gp::forms::typeText(box, text); }

void HeadlessActions::close(Window& window) {
  // The close goes through closeByFrame, the way a close from the window frame would, and the call
  // is made inside runHandler for the window's app.
  gp::forms::runHandler(window.app(), [&] { window.closeByFrame(); });
}

std::optional<Actions::ShotError> HeadlessActions::shot(Window&, const std::filesystem::path&) {
  // `unwritten` is false, so Runner turns this into a Refusal (exit kRefused) rather than a
  // Failure (exit 1).
  return ShotError{false, "shot needs the Qt front end (--qt)"};
}

namespace {

// A script line the driver cannot carry out; ends the script with kRefused.
struct Refusal {
  std::string message;
};

// A command whose own work failed (a file that cannot be written); ends the script with 1.
struct Failure {
  std::string message;
};

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  // Only the end also drops CR and LF, so a CRLF line read by getline still parses; leading CR is
  // kept.
  while (!s.empty() && (isBlank(s.back()) || s.back() == '\r' || s.back() == '\n')) {
    s.remove_suffix(1);
  }
  return s;
}

// The next blank-separated word of `rest`; a word in double quotes may hold blanks.
std::string nextWord(std::string_view& rest) {
  rest = trimmed(rest);
  if (rest.empty()) return {};
  if (rest.front() == '"') {
    // There are no escapes: a quoted word ends at the next double quote. For example, `"Save As"
    // x` yields `Save As` and leaves ` x` in rest.
    std::size_t end = rest.find('"', 1);
    if (end == std::string_view::npos) throw Refusal{"unterminated quote"};
    std::string word(rest.substr(1, end - 1));
    rest.remove_prefix(end + 1);
    return word;
  }
  std::size_t end = 0;
  while (end < rest.size() && !isBlank(rest[end])) ++end;
  std::string word(rest.substr(0, end));
  rest.remove_prefix(end);
  return word;
}

// TEXT: the rest of the line, trimmed; in double quotes, exactly what lies between them.
std::string textArgument(std::string_view rest) {
  rest = trimmed(rest);
  if (!rest.empty() && rest.front() == '"') {
    // The size check catches a lone `"`. Without it, that single character would pass as both the
    // opening and the closing quote.
    if (rest.size() < 2 || rest.back() != '"') throw Refusal{"unterminated quoted text"};
    return std::string(rest.substr(1, rest.size() - 2));
  }
  return std::string(rest);
}

int wholeNumber(const std::string& word) {
  int value = 0;
  // from_chars takes a leading minus but rejects '+', blanks and out-of-range values. The end
  // check refuses trailing text, so "12px" stops at 'p' and is refused.
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || ec != std::errc() || end != word.data() + word.size()) {
    throw Refusal{"not a whole number: " + word};
  }
  return value;
}

std::string oneLine(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\\n";
      // CRLF counts as one break, so "a\r\nb" prints as a\nb, not a\n\nb; a lone CR or LF each
      // gives one.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The kind of a control as `controls` names it.
const char* kindWord(Kind kind) {
  switch (kind) {
    case Kind::Button: return "button";
    case Kind::TextBox: return "textbox";
    case Kind::Label: return "label";
    case Kind::ListBox: return "listbox";
    case Kind::ComboBox: return "combobox";
    case Kind::FileList: return "filelist";
    case Kind::PictureBox: return "picturebox";
    case Kind::Line: return "line";
    case Kind::Frame: return "frame";
  }
  // This is reached only if `kind` holds a value outside the named cases.
  return "control";
}

bool isList(const Control& c);

// What `text` prints of a control: its text or caption; of a list, its selected item.
std::string shownText(const Control& c) {
  // ComboBox is not listed here, so a combo box shows its `text` rather than its selected item.
  if (c.kind() == Kind::ListBox || c.kind() == Kind::FileList) {
    return static_cast<const ListControl&>(c).selected();
  }
  return c.text;
}

bool isList(const Control& c) {
  return c.kind() == Kind::ListBox || c.kind() == Kind::ComboBox || c.kind() == Kind::FileList;
}

class Runner {
 public:
  Runner(gp::Program& program, Actions& actions, std::ostream& out)
      : p_(program), actions_(actions), out_(out) {}

  // Carries out one line; true when the program has ended.
  bool run(std::string_view line) {
    std::string_view rest = line;
    std::string command = nextWord(rest);
    // Blank lines and lines whose first word starts with '#' do nothing and let the script go on.
    if (command.empty() || command.front() == '#') return false;

    if (command == "click") {
      Control& c = control(target(rest));
      expectEnd(rest);
      // Only buttons, labels and picture boxes take a click. For any list kind, the message points
      // to `pick`.
      if (c.kind() != Kind::Button && c.kind() != Kind::Label && c.kind() != Kind::PictureBox) {
        throw Refusal{"cannot click " + nameOf(c) + (isList(c) ? " (use pick)" : "")};
      }
      requireReachable(c);
      actions_.click(c);
      return acted();
    }
    if (command == "pick") {
      Control& c = control(nextWord(rest));
      std::string item = textArgument(rest);
      if (!isList(c)) throw Refusal{nameOf(c) + " is not a list"};
      auto& list = static_cast<ListControl&>(c);
      // The match is exact and case-sensitive; with duplicate items, the first one is picked.
      int index = -1;
      for (std::size_t i = 0; i < list.items.size(); ++i) {
        if (list.items[i] == item) {
          index = static_cast<int>(i);
          break;
        }
      }
      if (index < 0) throw Refusal{"no item \"" + item + "\" in " + nameOf(c)};
      requireReachable(c);
      actions_.pick(list, index);
      return acted();
    }
    if (command == "type") {
      Control& c = control(nextWord(rest));
      std::string text = textArgument(rest);
      if (!gp::forms::takesTyping(c)) throw Refusal{nameOf(c) + " takes no typing"};
      requireReachable(c);
      actions_.type(c, text);
      return acted();
    }
    if (command == "close") {
      Window& w = window(nextWord(rest));
      expectEnd(rest);
      if (!w.visible()) throw Refusal{"window " + w.name() + " is not shown"};
      actions_.close(w);
      return acted();
    }
    if (command == "text") {
      Control& c = control(target(rest));
      expectEnd(rest);
      out_ << oneLine(shownText(c)) << '\n';
      return false;
    }
    if (command == "items") {
      Control& c = control(target(rest));
      expectEnd(rest);
      if (!isList(c)) throw Refusal{nameOf(c) + " is not a list"};
      auto& list = static_cast<ListControl&>(c);
      for (std::size_t i = 0; i < list.items.size(); ++i) {
        // The '*' marks the item at listIndex. If listIndex matches no position, no line is
        // starred.
        if (static_cast<int>(i) == list.listIndex) out_ << '*';
        out_ << '"' << list.items[i] << "\"\n";
      }
      return false;
    }
    if (command == "visible") {
      std::string name = target(rest);
      expectEnd(rest);
      // A name without a dot is a window; any dot makes it WINDOW.CONTROL.
      bool shown = name.find('.') == std::string::npos ? window(name).visible()
                                                        : control(name).visible;
      out_ << (shown ? 1 : 0) << '\n';
      return false;
    }
    if (command == "caption") {
      Window& w = window(target(rest));
      expectEnd(rest);
      out_ << oneLine(w.caption) << '\n';
      return false;
    }
    if (command == "canvas") {
      std::string file = nextWord(rest);
      if (file.empty()) throw Refusal{"canvas needs a file name"};
      // The file name comes first and the picture box name is optional after it; a write error
      // ends the script with 1, not kRefused.
      gp::forms::PictureBox& box = pictureBox(rest);
      if (gp::Outcome written = gp::writeBmp(file, box.image); !written.ok()) {
        throw Failure{written.why()};
      }
      return false;
    }
    if (command == "pixel") {
      int x = wholeNumber(nextWord(rest));
      int y = wholeNumber(nextWord(rest));
      gp::forms::PictureBox& box = pictureBox(rest);
      gp::Colour c = box.image.pixel(x, y);
      if (c < 0) {
        out_ << "-1 -1 -1\n";
      } else {
        // The colour is printed low byte first: 0x00FF8040 prints "64 128 255". Any negative
        // colour prints -1 for all three.
        out_ << (c & 255) << ' ' << ((c >> 8) & 255) << ' ' << ((c >> 16) & 255) << '\n';
      }
      return false;
    }
    if (command == "shot") {
      Window& w = window(nextWord(rest));
      std::string file = nextWord(rest);
      expectEnd(rest);
      if (file.empty()) throw Refusal{"shot needs a file name"};
      if (!w.visible()) throw Refusal{"window " + w.name() + " is not shown: no shot is taken"};
      if (auto error = actions_.shot(w, file)) {
        // A shot that was taken but could not be saved is a Failure (exit 1); any other shot error
        // is a Refusal.
        if (error->unwritten) throw Failure{error->message};
        throw Refusal{error->message};
      }
      // A shot is not an action, so it settles without asking whether the program ended.
      actions_.settle();
      return false;
    }
    if (command == "controls") {
      Window& w = window(target(rest));
      expectEnd(rest);
      for (const Control* c : w.controls()) {
        out_ << c->name() << ' ' << kindWord(c->kind()) << " \"" << oneLine(shownText(*c))
             << "\" " << (c->visible ? "shown" : "hidden") << '\n';
      }
      return false;
    }
    throw Refusal{"unknown command " + command};
  }

 private:
  bool acted() {
    // Settling comes before the check so that a front end has handled the action's effects before
    // `ended` is read.
    actions_.settle();
    return p_.ended();
  }

  static void expectEnd(std::string_view rest) {
    if (!trimmed(rest).empty()) throw Refusal{"unexpected text: " + std::string(trimmed(rest))};
  }

  // Unlike window(nextWord(...)), this gives a message naming both accepted forms when the word is
  // missing.
  static std::string target(std::string_view& rest) {
    std::string name = nextWord(rest);
    if (name.empty()) throw Refusal{"missing WINDOW or WINDOW.CONTROL"};
    return name;
  }

  static std::string nameOf(const Control& c) { return c.window().name() + "." + c.name(); }

  Window& window(const std::string& name) {
    if (name.empty()) throw Refusal{"missing WINDOW"};
    gp::forms::Window* w = p_.window(name);
    if (!w) throw Refusal{"unknown window " + name};
    return *w;
  }

  Control& control(const std::string& name) {
    std::size_t dot = name.find('.');
    if (dot == std::string::npos) throw Refusal{"expected WINDOW.CONTROL, not " + name};
    Window& w = window(name.substr(0, dot));
    Control* c = w.find(std::string_view(name).substr(dot + 1));
    if (!c) throw Refusal{"unknown control " + name};
    return *c;
  }

  // The picture box named in `rest`, or the drawing area when none is named.
  gp::forms::PictureBox& pictureBox(std::string_view rest) {
    std::string name = nextWord(rest);
    expectEnd(rest);
    Control* c = nullptr;
    if (name.empty()) {
      c = p_.mainWindow().find("viewport");
      if (!c) throw Refusal{"the main window has no drawing area"};
    } else {
      c = &control(name);
    }
    if (c->kind() != Kind::PictureBox) throw Refusal{nameOf(*c) + " is not a picture box"};
    return static_cast<gp::forms::PictureBox&>(*c);
  }

  void requireReachable(const Control& c) {
    // The model's own check comes first and picks the most direct reason: hidden window, hidden
    // control, or else disabled. Only after that is the front end asked via reachable.
    if (!gp::forms::userCanAct(c)) {
      if (!c.window().visible()) throw Refusal{"window " + c.window().name() + " is not shown"};
      throw Refusal{nameOf(c) + (c.visible ? " is disabled" : " is not shown")};
    }
    std::string why = actions_.reachable(c);
    if (!why.empty()) throw Refusal{nameOf(c) + ": " + why};
  }

  gp::Program& p_;
  Actions& actions_;
  std::ostream& out_;
};

}  // namespace

int runScript(gp::Program& program, std::istream& in, Actions& actions, std::ostream& out,
              std::ostream& err) {
  // If the program has already ended, no line is read and 0 is returned.
  if (program.ended()) return 0;
  Runner runner(program, actions, out);
  std::string line;
  // Numbers count every line read, blank and comment lines included, starting at 1.
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      // True means the program has ended: the remaining lines are left unread and 0 is returned.
      if (runner.run(line)) break;
    } catch (const Refusal& r) {
      // `out` is flushed before `err` is written, so results printed before the error come out
      // ahead of the message.
      out.flush();
      err << "gpscript: line " << number << ": " << r.message << '\n';
      return kRefused;
    } catch (const Failure& f) {
      out.flush();
      err << "gpscript: line " << number << ": " << f.message << '\n';
      return 1;
    }
  }
  out.flush();
  return 0;
}

}  // namespace gpscript
