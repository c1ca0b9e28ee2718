/*
 * Connects the program's state to the engine and the main window. The constructor passes the
 * engine references to the state members and to a link object, through which the engine reaches
 * the main window's canvas, view boxes and refresh. The free functions find a window's desktop and
 * bind click handlers to it.
 */
#include "windows/desktop.h"

#include "mainwindow/tarvel.h"
#include "mainwindow/viewpanel.h"

namespace gp {

// What the main window does for the engine.
class Desktop::MainWindowLink : public EngineWindow {
 public:
  explicit MainWindowLink(Desktop& d) : d_(d) {}
  Canvas& drawingArea() override { return d_.viewport(); }
  void viewPainted() override { viewBoxRefresh(d_, ViewRow::FullPaint); }
  void refresh() override { d_.tarvel().refresh(); }

 private:
  Desktop& d_;
};

// link_ is declared before engine_, so it is built first and *link_ is already valid when the
// engine takes it.
Desktop::Desktop(std::filesystem::path workFolder, pages::Spares* kept)
    : work(std::move(workFolder)),
      scene(kept),
      paint(kept),
      reader(kept),
      link_(std::make_unique<MainWindowLink>(*this)),
      engine_{scene, place, view, paint, tool, curves, reader, file1, report, work, *link_} {
  spares = kept;
}

Desktop::~Desktop() = default;

Canvas& Desktop::viewport() { return tarvel().viewport.canvas(); }

void Desktop::flush(forms::Control& control) {
  if (frontEnd) frontEnd->flush(control);
}

Desktop& desktopOf(const forms::Window& window) {
  // Every window of this program is made on its desktop.
  return static_cast<Desktop&>(window.app());
}

void bindClick(forms::Control& control, void (*handler)(Desktop&)) {
  Desktop& d = desktopOf(control.window());
  control.onClick = [&d, handler] { handler(d); };
}

}  // namespace gp
