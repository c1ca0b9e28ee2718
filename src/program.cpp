#include "program.h"

#include <stdexcept>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/helpwindows.h"
#include "mainwindow/tarvel.h"
#include "mainwindow/viewpanel.h"
#include "toolbox/toolbox.h"

namespace gp {

// What the main window does for the engine.
class Program::MainWindowLink : public EngineWindow {
 public:
  explicit MainWindowLink(Program& p) : p_(p) {}
  Canvas& drawingArea() override { return p_.tarvel().viewport.canvas(); }
  void viewPainted() override { viewBoxRefresh(p_, ViewRow::FullPaint); }
  void refresh() override { p_.tarvel().refresh(); }

 private:
  Program& p_;
};

Program::Program(std::filesystem::path workFolder) : Program(std::move(workFolder), Options{}) {}

Program::Program(std::filesystem::path workFolder, Options options)
    : work(std::move(workFolder)),
      options_(options),
      link_(std::make_unique<MainWindowLink>(*this)),
      engine_{scene, place, view, paint, tool, curves, reader, file1, report, work, *link_} {}

Program::~Program() = default;

template <class W>
W& Program::get(std::unique_ptr<W>& slot) {
  if (!slot) {
    slot = std::make_unique<W>(*this);
    created_.push_back(slot.get());
  }
  return *slot;
}

Tarvel& Program::tarvel() { return get(tarvel_); }
Easyviews& Program::easyviews() { return get(easyviews_); }
Instructions& Program::instructions() { return get(instructions_); }
Startform& Program::startform() { return get(startform_); }
Layoutgirder& Program::layoutgirder() { return get(layoutgirder_); }
Layoutpanels& Program::layoutpanels() { return get(layoutpanels_); }
Layoutroof& Program::layoutroof() { return get(layoutroof_); }

Toolbox& Program::toolbox() {
  if (!options_.tools) throw std::logic_error("the Tools window needs --tools");
  return get(toolbox_);
}

forms::Window& Program::mainWindow() { return tarvel(); }

forms::Window* Program::window(std::string_view name) {
  if (name == "tarvel") return &tarvel();
  if (name == "easyviews") return &easyviews();
  if (name == "instructions") return &instructions();
  if (name == "startform") return &startform();
  if (name == "layoutgirder") return &layoutgirder();
  if (name == "layoutpanels") return &layoutpanels();
  if (name == "layoutroof") return &layoutroof();
  if (name == "toolbox" && options_.tools) return &toolbox();
  return nullptr;
}

void Program::start() {
  Tarvel& main = tarvel();
  main.formLoad();
  main.show();
  if (options_.tools) {
    Toolbox& tools = toolbox();
    tools.placeBeside(main, frontEnd ? frontEnd->screenArea() : kDefaultScreenArea);
    tools.show();
  }
}

void Program::end() {
  if (ended_) return;
  ended_ = true;
  if (frontEnd) frontEnd->quit();
}

Canvas& Program::viewport() { return tarvel().viewport.canvas(); }

void Program::flush(forms::Control& control) {
  if (frontEnd) frontEnd->flush(control);
}

}  // namespace gp
