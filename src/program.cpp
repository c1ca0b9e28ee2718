/*
 * Makes each window only when it is first asked for, through get, which builds it from the
 * program, passes it to created and places it on the screen. Where a window goes depends on its
 * slot: easyviews is kept on screen, the toolbox is placed beside the main window, and the three
 * layout windows share one arrangement made when the first of them is created. The toolbox exists
 * only with the tools option; asking for it otherwise throws, and window() gives null for its
 * name.
 */
#include "program.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "layout/layoutgirder.h"
#include "layout/layoutpanels.h"
#include "layout/layoutroof.h"
#include "mainwindow/easyviews.h"
#include "mainwindow/helpwindows.h"
#include "mainwindow/tarvel.h"
#include "toolbox/toolbox.h"
#include "windows/arrange.h"

namespace gp {

Program::Program(std::filesystem::path workFolder) : Program(std::move(workFolder), Options{}) {}

Program::Program(std::filesystem::path workFolder, Options options)
    : Desktop(std::move(workFolder), options.spares), options_(options) {}

Program::~Program() = default;

template <class W>
W& Program::get(std::unique_ptr<W>& slot) {
  // A slot is filled only once, so created and placeCreated run on the first request alone and
  // later calls return the same window.
  if (!slot) {
    slot = std::make_unique<W>(*this);
    created(*slot);
    placeCreated(*slot);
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

forms::Rect Program::screenArea() const {
  return frontEnd ? frontEnd->screenArea() : kDefaultScreenArea;
}

Surroundings Program::aroundMain() {
  const forms::Window& main = tarvel();
  // The viewport is offset by the client's left and top to give screen positions; a client left of
  // 100 and a viewport left of 8 give 108.
  const forms::Rect& area = tarvel().viewport.rect;
  return {screenArea(),
          frameOf(main.client),
          {main.client.left + area.left, main.client.top + area.top, area.width, area.height},
          {}};
}

void Program::placeCreated(forms::Window& w) {
  const forms::Rect screen = screenArea();
  if (&w == easyviews_.get()) {
    w.client = keptOnScreen(w.client, screen);
    return;
  }
  if (&w == toolbox_.get()) {
    toolbox_->placeBeside(aroundMain());
    return;
  }
  const std::array<std::pair<forms::Window*, forms::Rect>, 3> layouts{{
      {layoutgirder_.get(), Layoutgirder::kSize},
      {layoutpanels_.get(), Layoutpanels::kSize},
      {layoutroof_.get(), Layoutroof::kSize},
  }};
  // The position found here indexes layoutFrames_, so this table must stay in the same order as
  // the sizes passed to arrangeFrames below.
  const auto it = std::find_if(layouts.begin(), layouts.end(),
                               [&w](const auto& l) { return l.first == &w; });
  if (it == layouts.end()) return;
  // One arrangement of all three, made with the first of them: each takes its place in it as
  // it is made, whichever comes first.
  if (layoutFrames_.empty()) {
    Surroundings around = aroundMain();
    // Only a toolbox visible at that moment is kept clear of; one shown later does not move the
    // layouts already arranged.
    if (toolbox_ && toolbox_->visible()) around.fixed.push_back(frameOf(toolbox_->client));
    std::vector<forms::Rect> sizes;
    for (const auto& l : layouts) sizes.push_back(frameOf(l.second));
    layoutFrames_ = arrangeFrames(around, sizes);
  }
  const forms::Rect& frame = layoutFrames_[static_cast<std::size_t>(it - layouts.begin())];
  const FrameAllowance allowance;
  // The arranged frame includes the window's border, so the client corner is moved in by the
  // allowance.
  w.client.left = frame.left + allowance.left;
  w.client.top = frame.top + allowance.top;
}

void Program::start() {
  Tarvel& main = tarvel();
  main.formLoad();
  main.client = keptOnScreen(main.client, screenArea());
  main.show();
  if (options_.tools) toolbox().show();
}

}  // namespace gp
