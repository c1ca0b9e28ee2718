// Started programs for the benchmarks, each on its own working folder with the shipped data
// set, its messages kept off the terminal.
#pragma once

#include <benchmark/benchmark.h>

#include <string_view>

#include "bench_folder.h"
#include "layout/families.h"
#include "layout/placement.h"
#include "mainwindow/tarvel.h"
#include "program.h"

namespace gpbench {

// Marks the run as failed with the first message the program reported, if any.
inline void skipOnReport(benchmark::State& state, const gp::Program& p) {
  if (!p.report.messages().empty()) state.SkipWithError(p.report.messages().front().c_str());
}

struct StartedProgram {
  explicit StartedProgram(gp::Program::Options options = {}) : p(folder.root(), options) {
    p.report.setEcho(false);
    p.start();
  }

  BenchFolder folder;
  gp::Program p;
};

// The button `name` of `window`; one without a family when there is none.
inline gp::PlacementButton findButton(gp::LayoutKind window, std::string_view name) {
  for (const auto& b : gp::placementButtons(window)) {
    if (b.name == name) return b;
  }
  return {};
}

// A started program ready to place elements: record mode off, draw mode `drawMode`
// ("solid" or "wireframe").
struct PlacingProgram : StartedProgram {
  explicit PlacingProgram(const char* drawMode) {
    p.tarvel().writefilebox.text = "off";
    p.tarvel().wiresolid.text = drawMode;
  }

  // Places the element of button `name` of `window`; false when there is no such button.
  bool place(gp::LayoutKind window, std::string_view name) {
    const gp::PlacementButton button = findButton(window, name);
    if (!button.family) return false;
    gp::placeElement(p, button);
    return true;
  }
};

}  // namespace gpbench
