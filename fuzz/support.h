// What the fuzz targets share: a working folder with the shipped data set for this process,
// each input written as the file the program opens, and a fresh program started in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "program.h"

namespace gpfuzz {

// The working folder of this process: the program's folders with the shipped data set,
// made at the first call.
const std::filesystem::path& folder();

// Writes the input as `rel` under the working folder ("datah/st-post.txt").
void writeInput(const std::string& rel, const std::uint8_t* data, std::size_t size);

// Empties a folder of the working folder ("designs"), so that no input sees what an earlier
// one left there.
void emptyFolder(const std::string& rel);

// Ends a program of a target; with GP_FUZZ_VERBOSE=1 it first prints what the program
// reported, to check a target.
struct EndProgram {
  void operator()(gp::Program* p) const;
};
using ProgramPtr = std::unique_ptr<gp::Program, EndProgram>;

// A program in the working folder, its messages kept and not printed; started as the program
// starts when `start` is true, with the Tools window (as with --tools) when `tools` is true.
ProgramPtr program(bool start = true, bool tools = false);

// Runs a script of the script driver on the program, headless; its output is dropped (printed
// with GP_FUZZ_VERBOSE=1).
void runScript(gp::Program& p, const std::string& script);

// What a refused read must leave as it was: the program's state structs and the picture.
struct Snapshot {
  explicit Snapshot(gp::Program& p);
  gp::SceneStore scene;
  gp::PlacementState place;
  gp::ViewState view;
  gp::PainterScratch paint;
  gp::ToolValues tool;
  gp::CurveTable curves;
  gp::Framebuffer::Pixels picture;
  bool operator==(const Snapshot&) const = default;
};

// Stops the fuzzer (abort), naming `what`, when the program's state or picture is no longer
// `before`: a file the program refuses must change nothing.
void expectUnchanged(const Snapshot& before, gp::Program& p, const char* what);

}  // namespace gpfuzz
