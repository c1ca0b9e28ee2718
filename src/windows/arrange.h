// Where windows open on the screen: the fixed windows moved onto it only as far as needed, and
// the windows whose place is free arranged beside the main window, not on top of one another
// where the screen has room for that.
#pragma once

#include <span>
#include <vector>

#include "platform/forms.h"

namespace gp {

// The frame the window system draws around a client area, in twips: the old runtime's border
// of 4 pixels and its title bar, 23 pixels from the top of the frame to the client area.
struct FrameAllowance {
  int left = 60, top = 345, right = 60, bottom = 60;
};

// The frame around `client`.
forms::Rect frameOf(const forms::Rect& client, const FrameAllowance& frame = {});

// `client` moved only as far as its frame needs to lie on `screen`. A frame larger than the
// screen keeps its top left corner on it, so that the title bar can always be reached.
forms::Rect keptOnScreen(const forms::Rect& client, const forms::Rect& screen,
                         const FrameAllowance& frame = {});

// What the arrangement works around: the screen's free area, the main window's frame, the part
// of it that only shows the picture (covered more readily than its controls), and windows
// already placed for good.
struct Surroundings {
  forms::Rect screen;
  forms::Rect mainFrame;
  forms::Rect drawingArea;         // on the screen, inside the main frame
  std::vector<forms::Rect> fixed;  // frames of windows that stay where they are
};

// Frames of the given sizes (width and height of each frame; left and top are ignored) placed
// on the screen, in order. Among the places tried, the arrangement chosen covers, in this
// order of importance: the least of the fixed windows; the least of one another; the least of
// the main window outside its drawing area, then of its drawing area; and lies nearest the
// main window's top right corner.
std::vector<forms::Rect> arrangeFrames(const Surroundings& around,
                                       std::span<const forms::Rect> sizes);

}  // namespace gp
