// The Qt application of the Qt tests: the offscreen platform on a screen of 1280 x 800 pixels,
// or of the size GP_TEST_SCREEN gives ("1024x768").
#pragma once

#include <QApplication>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace gptest {

// The size of the test screen, in pixels.
struct ScreenSize {
  int width = 1280, height = 800;
};

inline ScreenSize testScreen() {
  ScreenSize s;
  if (const char* v = std::getenv("GP_TEST_SCREEN")) {
    if (std::sscanf(v, "%dx%d", &s.width, &s.height) != 2) s = ScreenSize{};
  }
  return s;
}

inline QApplication& qtApp() {
  static int argc = 1;
  static char name[] = "gpqttests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt's own objects are torn down at exit in an order a static application
  // object would not survive.
  static QApplication* instance = [] {
    const char* given = std::getenv("QT_QPA_PLATFORM");
    const bool platform = given != nullptr;
    std::filesystem::path config;
    if (!given || std::string(given) == "offscreen") {
      const ScreenSize s = testScreen();
      config = std::filesystem::temp_directory_path() /
               ("gpqttests-screen-" + std::to_string(::getpid()) + ".json");
      std::ofstream(config) << "{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, "
                            << "\"width\": " << s.width << ", \"height\": " << s.height
                            << ", \"logicalDpi\": 96, \"dpr\": 1}]}\n";
      setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str(), 1);
    }
    auto* app = new QApplication(argc, argv);
    if (!config.empty()) {
      // What this process's children see is what it was given.
      std::filesystem::remove(config);
      if (platform) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
      } else {
        unsetenv("QT_QPA_PLATFORM");
      }
    }
    return app;
  }();
  return *instance;
}

}  // namespace gptest
