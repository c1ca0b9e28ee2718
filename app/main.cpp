// girderpanel: the program in the current folder, shown in Qt windows.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pages.h"
#include "platform/qt/qtfrontend.h"
#include "program.h"

namespace {

// What to do where no window can be shown.
constexpr const char* kInstead =
    "drive the program with the script driver gpscript built beside girderpanel (headless, or "
    "--qt for the real windows offscreen), or install xvfb and run: xvfb-run ./run.sh";

std::string variable(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The Qt platform asked for: on the command line (-platform NAME) or in QT_QPA_PLATFORM; the
// first of a list, without its options. Empty when none is asked for.
std::string platformAskedFor(int argc, char** argv) {
  std::string asked;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-platform" || arg == "--platform") asked = argv[i + 1];
  }
  if (asked.empty()) asked = variable("QT_QPA_PLATFORM");
  asked = asked.substr(0, asked.find(';'));
  return asked.substr(0, asked.find(':'));
}

// Why no window can be shown here, before Qt tries and aborts; empty when it may try.
std::string noDisplay(int argc, char** argv) {
  const std::string platform = platformAskedFor(argc, argv);
  const bool x11 = platform.empty() || platform == "xcb";
  const bool wayland = platform.empty() || platform.rfind("wayland", 0) == 0;
  if (!x11 && !wayland) return {};  // a platform that needs no display
  if (x11 && !variable("DISPLAY").empty()) return {};
  if (wayland && !variable("WAYLAND_DISPLAY").empty()) return {};
  return platform.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set"
                          : "the platform " + platform + " needs " +
                                (x11 ? "DISPLAY" : "WAYLAND_DISPLAY") + ", which is not set";
}

// Qt's messages while it starts are held back: a start that fails ends with one line of ours
// and status 1 (not Qt's abort and its core dump); one that succeeds passes them on.
std::vector<std::string>& heldMessages() {
  static std::vector<std::string> held;  // only while Qt starts, before the program exists
  return held;
}

void whileStarting(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages().push_back(message.toStdString());
    return;
  }
  const std::string platform = variable("QT_QPA_PLATFORM");
  std::fprintf(stderr,
               "girderpanel: no window can be shown here: Qt cannot start a window system "
               "(DISPLAY=\"%s\", QT_QPA_PLATFORM=\"%s\"); %s\n",
               variable("DISPLAY").c_str(), platform.c_str(), kInstead);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  gp::pages::keepFreedHeap();
  if (const std::string why = noDisplay(argc, argv); !why.empty()) {
    std::fprintf(stderr, "girderpanel: no display to show the windows on (%s); %s\n",
                 why.c_str(), kInstead);
    return 1;
  }
  qInstallMessageHandler(whileStarting);
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  for (const std::string& message : heldMessages()) std::fprintf(stderr, "%s\n", message.c_str());
  heldMessages().clear();
  QApplication::setQuitOnLastWindowClosed(false);
  // What Qt leaves of the command line is the program's own.
  gp::Program::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--tools") {
      options.tools = true;
    } else {
      std::fprintf(stderr, "girderpanel: unknown argument %s\nusage: girderpanel [--tools]\n",
                   arg.c_str());
      return 2;
    }
  }
  gp::Program program(std::filesystem::current_path(), options);
  gp::QtFrontEnd frontEnd(program);
  frontEnd.start();
  if (program.ended()) return 0;
  return QApplication::exec();
}
