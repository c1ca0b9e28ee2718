// The program: the one object that owns the state (through its desktop) and the windows.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/forms.h"
#include "windows/arrange.h"
#include "windows/desktop.h"

namespace gp {

using forms::FrontEnd;
using forms::kDefaultScreenArea;

class Program final : public Desktop {
 public:
  // The program started with --tools: it has the Tools window, shown beside the main window.
  struct Options {
    bool tools = false;
    // Kept blocks of programs made one after another in one process; they must outlive the
    // program.
    pages::Spares* spares = nullptr;
  };
  explicit Program(std::filesystem::path workFolder = std::filesystem::current_path());
  Program(std::filesystem::path workFolder, Options options);
  ~Program() override;

  Tarvel& tarvel() override;
  Easyviews& easyviews() override;
  Instructions& instructions() override;
  Startform& startform() override;
  Layoutgirder& layoutgirder() override;
  Layoutpanels& layoutpanels() override;
  Layoutroof& layoutroof() override;
  bool hasToolbox() const override { return options_.tools; }
  Toolbox& toolbox() override;

  // The main window (tarvel) as a plain window: the one that ends the run when closed.
  forms::Window& mainWindow() override;
  forms::Window* window(std::string_view name) override;

  // Starts as the program starts: the main window's load handler, then the window shown, moved
  // onto the screen as far as it needs (and the Tools window beside it, with --tools).
  void start() override;

  // The part of the screen that windows may take: the front end's, else a 1280 x 800 screen.
  forms::Rect screenArea() const;

 private:
  template <class W>
  W& get(std::unique_ptr<W>& slot);
  // The screen and the main window, as the windows placed around it see them.
  Surroundings aroundMain();
  // Gives a window just created its place on the screen.
  void placeCreated(forms::Window& w);

  Options options_;
  std::unique_ptr<Tarvel> tarvel_;
  std::unique_ptr<Easyviews> easyviews_;
  std::unique_ptr<Instructions> instructions_;
  std::unique_ptr<Startform> startform_;
  std::unique_ptr<Layoutgirder> layoutgirder_;
  std::unique_ptr<Layoutpanels> layoutpanels_;
  std::unique_ptr<Layoutroof> layoutroof_;
  std::unique_ptr<Toolbox> toolbox_;
  // The frames of the three layout windows on the screen, once the first of them is made.
  std::vector<forms::Rect> layoutFrames_;
};

}  // namespace gp
