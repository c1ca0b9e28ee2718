// Element files written by tests, a program that reads such files, and comparing the scene
// store before and after a load.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/tarvel.h"
#include "platform/canvas.h"
#include "program.h"
#include "state/store.h"
#include "testutil.h"

namespace gptest {

// The twelve sections of an element file; each list holds only its end record unless a
// test fills it. Records are written one per line.
struct ElementText {
  std::string colours = "1,2,3,4,5,6,7";
  std::string standard;
  std::string lineg[5];
  std::string cube400, cube600;
  std::string plane;
  std::string framing1, framing2;
  std::string script;  // follows the last section

  std::string text() const {
    auto section = [](const std::string& key, const std::string& body, const std::string& end) {
      return key + "\r\n" + body + end + "\r\n";
    };
    std::string t = section("WIRECOLORS:", colours, "");
    t += section("STANDARD:", standard, "9999,0,0,0");
    for (int g = 0; g < 5; ++g) {
      t += section("LINEG" + std::to_string(g + 1) + ":", lineg[g], "9999,9999");
    }
    t += section("AUTOCUBE400:", cube400, "9999,0,0,0,0,0,0,0,0");
    t += section("AUTOCUBE600:", cube600, "9999,0,0,0,0,0,0,0,0");
    t += section("AUTOPLANE:", plane, "9999,0,0,0,0,0,0");
    t += section("AUTOFRAMING1:", framing1, "0,9999");
    t += section("AUTOFRAMING2:", framing2, "0,9999");
    return t + script;
  }
};

// The state a load or a paint may change, taken whole: the scene store, the placement, the
// view, the painter's scratch and the curve table.
struct StateSnapshot {
  explicit StateSnapshot(const gp::Program& p)
      : scene(p.scene), place(p.place), view(p.view), paint(p.paint), curves(p.curves) {}
  gp::SceneStore scene;
  gp::PlacementState place;
  gp::ViewState view;
  gp::PainterScratch paint;
  gp::CurveTable curves;
  bool operator==(const StateSnapshot&) const = default;
};

// A program with a drawing tap and a view that shows the region about the origin, reading
// files written into its data folder through one reader (`reader`, file `name` unless a
// load names others).
class FileLoader {
 public:
  using Reader = bool (*)(gp::Engine&);

  FileLoader(Reader reader, std::string name) : reader_(reader), name_(std::move(name)) {
    p->tarvel().viewport.setTap(&rec);
    p->view.perpx = 1850;
    p->view.perpy = -1850;
    p->view.perpz = 830;
    p->view.mag = 0.056;
  }

  // Writes `text` as datah/`name` (nothing when it is empty) and reads it; what the reader
  // returned.
  bool load(const std::string& text, Reader reader, const std::string& name) {
    if (!text.empty()) dir.write("datah/" + name, text);
    p->place.elementfile = name;
    return reader(p->engine());
  }
  bool load(const std::string& text) { return load(text, reader_, name_); }
  bool load(const std::string& text, Reader reader) { return load(text, reader, name_); }
  bool load(const std::string& text, const std::string& name) { return load(text, reader_, name); }

  // Runs `refusedLoad`, which must refuse its file: one report that holds each of `words`,
  // and the store, the picture and the lines drawn as they were.
  template <class Load>
  void expectRefused(Load refusedLoad, std::initializer_list<std::string> words) {
    const StateSnapshot before(*p);
    const gp::Framebuffer::Pixels picture = p->tarvel().viewport.image.pixels();
    const std::size_t drawn = rec.lines.size();
    EXPECT_FALSE(refusedLoad());
    ASSERT_EQ(p->report.messages().size(), 1u);
    const std::string& message = p->report.messages()[0];
    for (const std::string& word : words) {
      EXPECT_NE(message.find(word), std::string::npos) << message;
    }
    // The element file is the one the load named; nothing else changed.
    StateSnapshot expected = before;
    expected.place.elementfile = p->place.elementfile;
    EXPECT_TRUE(StateSnapshot(*p) == expected);
    EXPECT_TRUE(p->tarvel().viewport.image.pixels() == picture);
    EXPECT_EQ(rec.lines.size(), drawn);
  }

  gp::SceneStore& s() { return p->scene; }

  WorkDir dir;
  std::unique_ptr<gp::Program> p = makeProgram(dir);
  gp::RecordingCanvas rec;

 private:
  Reader reader_;
  std::string name_;
};

}  // namespace gptest
