#include "program.h"

#include <stdexcept>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/helpwindows.h"
#include "mainwindow/tarvel.h"
#include "toolbox/toolbox.h"

namespace gp {

Program::Program(std::filesystem::path workFolder) : Program(std::move(workFolder), Options{}) {}

Program::Program(std::filesystem::path workFolder, Options options)
    : Desktop(std::move(workFolder)), options_(options) {}

Program::~Program() = default;

template <class W>
W& Program::get(std::unique_ptr<W>& slot) {
  if (!slot) {
    slot = std::make_unique<W>(*this);
    created(*slot);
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

}  // namespace gp
