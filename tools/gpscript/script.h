// The script driver: runs commands against a program as a user would, one command a line.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/forms.h"

namespace gp {
class Program;
}

namespace gpscript {

// Exit status of a script that asked for something a user could not do.
constexpr int kRefused = 2;

// How the user's actions reach the program: straight into the forms model (headless) or
// through a front end's widgets. The driver has already checked that a user could act.
class Actions {
 public:
  virtual ~Actions() = default;
  virtual void click(gp::forms::Control& control) = 0;
  virtual void pick(gp::forms::ListControl& list, int index) = 0;
  virtual void type(gp::forms::Control& box, const std::string& text) = 0;
  virtual void close(gp::forms::Window& window) = 0;
  // Saves the window as it is shown; nullopt on success.
  struct ShotError {
    bool unwritten;       // the picture was taken but its file cannot be written
    std::string message;
  };
  virtual std::optional<ShotError> shot(gp::forms::Window& window,
                                        const std::filesystem::path& file) = 0;
  // Empty when the user can see and reach `control` in its window; else why not.
  virtual std::string reachable(const gp::forms::Control&) { return {}; }
  // Called after every command, to let a front end catch up.
  virtual void settle() {}
};

// Acts on the forms model directly, as the front end would after a user's action.
class HeadlessActions : public Actions {
 public:
  void click(gp::forms::Control& control) override;
  void pick(gp::forms::ListControl& list, int index) override;
  void type(gp::forms::Control& box, const std::string& text) override;
  void close(gp::forms::Window& window) override;
  std::optional<ShotError> shot(gp::forms::Window& window,
                                const std::filesystem::path& file) override;
};

// Runs the script in `in` on a started program. Returns 0 when the script ends or the program
// ends, kRefused (with a message on `err`) for an unknown command, window, control or list
// item, a malformed line, or an action a user could not take.
int runScript(gp::Program& program, std::istream& in, Actions& actions, std::ostream& out,
              std::ostream& err);

}  // namespace gpscript
