#include "mainwindow/capture.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

#include "mainwindow/rlecapture.h"
#include "mainwindow/tarvel.h"
#include "mainwindow/viewpanel.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/itemstream.h"
#include "platform/numbers.h"
#include "windows/desktop.h"
#include "state/store.h"

namespace gp {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kEnding = 4;  // ".bmp", ".txt"

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// What a capture's name must be, in the user's words.
constexpr const char* kCaptureName = "a plain file name ending in .bmp, with no folder";

std::string endingOf(const std::string& name) {
  return name.size() < kEnding ? std::string() : name.substr(name.size() - kEnding);
}

void setVisible(std::initializer_list<forms::Control*> controls, bool visible) {
  for (forms::Control* c : controls) c->visible = visible;
}

// A short name beside `target` that no entry of its folder has: a file being written there
// replaces nothing of the user's and fits wherever the target's own name fits.
fs::path staged(const fs::path& target, const std::string& kind) {
  for (unsigned i = 0;; ++i) {
    fs::path p = target.parent_path() / (".capture-" + kind + "-" + std::to_string(i));
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(p, ec))) return p;
  }
}

// Keeps the regular file `target` under the unused name `aside` as well (a hard link; a copy
// where the folder takes no links). False when it could not.
bool keepAside(const fs::path& target, const fs::path& aside) {
  std::error_code ec;
  fs::create_hard_link(target, aside, ec);
  if (!ec) return true;
  return fs::copy_file(target, aside, ec) && !ec;
}

// Writes the view file and the bitmap, both or neither, counting the pair they replace: each is
// written beside its target first and renamed over it only when both are complete; the earlier
// pair is kept aside until both renames are done and put back when the second fails.
Outcome writePair(const WorkFolder& work, const fs::path& viewPath,
                  const std::vector<Field>& record, const fs::path& bmpPath,
                  const Framebuffer& picture) {
  for (const fs::path& target : {viewPath, bmpPath}) {
    if (std::optional<std::string> kind = notAPlainFile(target)) {
      return Outcome::failedUnchanged(shownName(target) + " is " + *kind + ", not a regular file");
    }
  }
  const fs::path viewTemp = staged(viewPath, "view"), bmpTemp = staged(bmpPath, "picture");
  std::vector<fs::path> leftovers{viewTemp, bmpTemp};
  auto discard = [&] {
    std::error_code ec;
    for (const fs::path& f : leftovers) fs::remove(f, ec);
  };
  Outcome written = writeRecords(viewTemp, {record});
  if (written.ok()) written = writeBmp(bmpTemp, picture);
  if (!written.ok()) {
    discard();
    return Outcome::failedUnchanged(written.why());
  }

  // The view file of the earlier pair, kept aside while the new one takes its place.
  std::optional<fs::path> earlierView;
  if (isRegularFile(viewPath)) {
    earlierView = staged(viewPath, "earlier-view");
    if (!keepAside(viewPath, *earlierView)) {
      discard();
      return Outcome::failedUnchanged("cannot keep the earlier " + shownName(viewPath) +
                                      " aside while it is replaced");
    }
    leftovers.push_back(*earlierView);
  }
  if (!work.rename(viewTemp, viewPath)) {
    const int err = errno;
    discard();
    return Outcome::failedUnchanged("cannot write " + shownName(viewPath) + ": " +
                                    std::strerror(err));
  }
  if (!work.rename(bmpTemp, bmpPath)) {
    const int err = errno;
    // The new view file would pair with no new picture: the earlier one goes back.
    const std::string why = "cannot write " + shownName(bmpPath) + ": " + std::strerror(err);
    std::error_code ec;
    const bool restored =
        earlierView ? work.rename(*earlierView, viewPath) : fs::remove(viewPath, ec) && !ec;
    if (!restored) {
      fs::remove(bmpTemp, ec);
      return Outcome::failed(why + "; and the earlier " + viewPath.filename().string() +
                             " could not be put back" +
                             (earlierView ? ", it is kept as " + shownName(*earlierView) : ""));
    }
    discard();
    return Outcome::failedUnchanged(why);
  }
  discard();
  return Outcome::done();
}

// The file of `folder` named `base` + an ending equal to `ending` in any case; the exact
// ending first. nullopt when there is none.
std::optional<std::string> pairedFile(const fs::path& folder, const std::string& base,
                                      const std::string& ending) {
  if (isRegularFile(folder / (base + ending))) return base + ending;
  for (const std::string& name : listRegularFiles(folder)) {
    if (name.size() == base.size() + kEnding && name.compare(0, base.size(), base) == 0 &&
        lowered(endingOf(name)) == ending) {
      return name;
    }
  }
  return std::nullopt;
}

void closeImageList(Tarvel& t) {
  setVisible({&t.bmplistbox, &t.closebmpbtn, &t.delbmpbtn, &t.displayimagebtn}, false);
  t.capbox.text.clear();
  t.capbox.visible = false;
}

// Reads the nine numbers of a view record; FileError when the file cannot give them.
ViewEntries readViewFile(const fs::path& path) {
  ItemReader in(path);
  std::array<double, 9> n{};
  for (double& v : n) v = in.readNumber();
  in.close();
  auto e = [](double v) { return ViewEntry{v, std::nullopt}; };
  return ViewEntries{e(n[0]), e(n[1]), e(n[2]), e(n[3]), e(n[4]),
                     e(n[5]), e(n[6]), e(n[7]), e(n[8])};
}

// Shows `picture` in the drawing area in place of what is drawn there: from the top left
// corner, cropped; where it does not reach, the background colour.
void showPicture(Desktop& p, const Framebuffer& picture) {
  Framebuffer& area = p.tarvel().viewport.image;
  area.fill(backgroundColour(p.scene));
  area.drawPicture(picture);
}

}  // namespace

std::optional<std::string> captureViewFile(const std::string& name) {
  if (!isPlainName(name) || lowered(endingOf(name)) != ".bmp") return std::nullopt;
  return name.substr(0, name.size() - kEnding) + ".txt";
}

void screencapbtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  setVisible({&t.bmplabel, &t.capbox, &t.screencapenter, &t.capescapebtn}, true);
  t.setFocus(t.capbox);
}

void capescapebtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  t.capbox.text.clear();
  setVisible({&t.screencapenter, &t.capescapebtn, &t.capbox, &t.bmplabel}, false);
  hideRunLengthPrompt(p);
}

void screencapenter_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  const std::string name = t.capbox.text;
  const std::optional<std::string> viewFile = captureViewFile(name);
  if (!viewFile) {
    p.report.error(name.empty() ? "nothing was saved: type a name for the picture first, " +
                                      std::string(kCaptureName)
                                : "nothing was saved: \"" + name +
                                      "\" cannot name a picture; the name must be " +
                                      kCaptureName);
    return;
  }
  std::vector<Field> record;
  for (const ViewBox& v : viewBoxes(t)) {
    if (!strictNumber(v.box->text)) {
      p.report.error("nothing was saved: " + notANumber(t, *v.box));
      return;
    }
    record.push_back(Field::text(v.box->text));
  }
  const std::optional<fs::path> bmpPath = p.work.file("bmps", name);
  const std::optional<fs::path> viewPath = p.work.file("bmps", *viewFile);
  if (!bmpPath || !viewPath) {
    p.report.error("nothing was saved: \"" + name + "\" cannot name a picture; the name must be " +
                   kCaptureName);
    return;
  }
  if (Outcome written = writePair(p.work, *viewPath, record, *bmpPath, t.viewport.image);
      !written.ok()) {
    p.report.error(written.leftUnchanged() ? "nothing was saved: " + written.why()
                                           : "the picture was not saved: " + written.why());
    return;
  }
  p.capture.capname = name;
  p.capture.capviewfile = *viewFile;
  t.capbox.text.clear();
  setVisible({&t.bmplabel, &t.screencapenter, &t.capescapebtn, &t.capbox}, false);
}

void retrieveimagetbtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  t.bmplistbox.visible = true;
  t.bmplistbox.refresh();
  setVisible({&t.closebmpbtn, &t.delbmpbtn, &t.displayimagebtn, &t.capbox}, true);
}

void closebmpbtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  setVisible({&t.displayimagebtn, &t.delbmpbtn, &t.bmplistbox, &t.closebmpbtn, &t.capbox}, false);
}

void delbmpbtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  p.capture.imagefile = t.bmplistbox.fileName();
  if (p.capture.imagefile.empty()) return;
  if (std::optional<fs::path> path = p.work.file("bmps", p.capture.imagefile)) {
    (void)deleteRegularFile(*path);  // a failure ends the command without a message
  }
}

void displayimagebtn_Click(Desktop& p) {
  Tarvel& t = p.tarvel();
  CaptureNames& c = p.capture;
  c.imagefile = t.bmplistbox.fileName();
  if (c.imagefile.empty()) {
    closeImageList(t);
    return;
  }
  if (c.imagefile.size() < kEnding || !isPlainName(c.imagefile)) {
    p.report.error("nothing is shown: \"" + c.imagefile + "\" is not the name of a picture");
    closeImageList(t);
    return;
  }
  const fs::path folder = p.work.folder("bmps");
  c.imagebase = c.imagefile.substr(0, c.imagefile.size() - kEnding);
  c.imageext = endingOf(c.imagefile);
  const std::string ending = lowered(c.imageext);
  c.imageviewfile = ending == ".txt" ? c.imagefile
                                     : pairedFile(folder, c.imagebase, ".txt")
                                           .value_or(c.imagebase + ".txt");
  if (ending == ".bmp") {
    c.imagebmpfile = c.imagefile;
  } else if (ending == ".txt") {
    c.imagebmpfile = pairedFile(folder, c.imagebase, ".bmp").value_or(c.imagebase + ".bmp");
  } else {
    c.imagebmpfile.clear();
  }

  ViewEntries view;
  try {
    view = readViewFile(folder / c.imageviewfile);
  } catch (const FileError& e) {
    p.report.error(std::string("nothing is shown, the view is unchanged: ") + e.what());
    closeImageList(t);
    return;
  }
  fullRedrawAbsolute(p, view, ViewRow::DisplayImage, 1125, 829);

  if (c.imagebmpfile.empty()) {
    p.report.error("only the view is shown: \"" + c.imagefile +
                   "\" is neither a .bmp nor a .txt file, so no picture goes with it");
  } else {
    BmpResult bmp = readBmp(folder / c.imagebmpfile);
    if (bmp.image) {
      showPicture(p, *bmp.image);
    } else {
      p.report.error("only the view is shown, not the picture: " + bmp.error);
    }
  }
  closeImageList(t);
}

void attachCapture(Tarvel& t) {
  bindClick(t.screencapbtn, screencapbtn_Click);
  bindClick(t.capescapebtn, capescapebtn_Click);
  bindClick(t.screencapenter, screencapenter_Click);
  bindClick(t.retrieveimagetbtn, retrieveimagetbtn_Click);
  bindClick(t.closebmpbtn, closebmpbtn_Click);
  bindClick(t.delbmpbtn, delbmpbtn_Click);
  bindClick(t.displayimagebtn, displayimagebtn_Click);
}

}  // namespace gp
