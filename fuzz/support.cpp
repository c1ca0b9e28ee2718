/*
 * Gives each fuzz target one temporary working folder per process, made at the first call to
 * folder() and removed when the process ends, with datah and pals copied from the source tree.
 * Inputs are written into it as files, and programs are made there with their echo off and ended
 * through EndProgram. Snapshot and expectUnchanged compare a program's state structs and picture
 * before and after a refused read.
 */
#include "support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "mainwindow/tarvel.h"
#include "platform/forms.h"
#include "script.h"

namespace gpfuzz {

namespace fs = std::filesystem;

namespace {

struct Folder {
  fs::path root;
  Folder() {
    // mkdtemp fills in the trailing XXXXXX in place, so the string's own buffer is handed to it
    // and then taken as the root; a failure aborts, since no target can run without the folder.
    std::string pattern = (fs::temp_directory_path() / "gp-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    root = pattern;
    for (const char* d : {"datah", "pals", "designs", "bmps", "nonuser", "caps"}) {
      fs::create_directories(root / d);
    }
    for (const char* d : {"datah", "pals"}) {
      fs::copy(fs::path(GP_SOURCE_DIR) / "data" / d, root / d,
               fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
  }
  ~Folder() {
    // The error_code overload keeps the removal from throwing while static objects are destroyed
    // at exit.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

bool verbose() {
  const char* v = std::getenv("GP_FUZZ_VERBOSE");
  return v && *v == '1';
}

}  // namespace

const fs::path& folder() {
  // A function-local static, so the folder is made once, at the first call, and removed at exit.
  static Folder f;
  return f.root;
}

void writeInput(const std::string& rel, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(folder() / rel, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
}

void emptyFolder(const std::string& rel) {
  for (const auto& entry : fs::directory_iterator(folder() / rel)) fs::remove_all(entry.path());
}

void EndProgram::operator()(gp::Program* p) const {
  if (verbose()) {
    for (const auto& m : p->report.messages()) std::fprintf(stderr, "report: %s\n", m.c_str());
  }
  delete p;
}

ProgramPtr program(bool start, bool tools) {
  ProgramPtr p(new gp::Program(folder(), gp::Program::Options{tools}));
  p->report.setEcho(false);
  if (start) gp::forms::runHandler(*p, [&] { p->start(); });
  return p;
}

void runScript(gp::Program& p, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  gpscript::HeadlessActions actions;
  gpscript::runScript(p, in, actions, out, err);
  if (verbose()) std::fprintf(stderr, "%s%s", out.str().c_str(), err.str().c_str());
}

Snapshot::Snapshot(gp::Program& p)
    : scene(p.scene),
      place(p.place),
      view(p.view),
      paint(p.paint),
      tool(p.tool),
      curves(p.curves),
      picture(p.tarvel().viewport.image.pixels()) {}

void expectUnchanged(const Snapshot& before, gp::Program& p, const char* what) {
  if (Snapshot(p) == before) return;
  std::fprintf(stderr, "%s changed the program's state or picture\n", what);
  for (const auto& m : p.report.messages()) std::fprintf(stderr, "report: %s\n", m.c_str());
  std::abort();
}

}  // namespace gpfuzz
