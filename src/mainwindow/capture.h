// Screen capture and image display: the drawing area saved as a bitmap in bmps/ with a view
// file beside it, and a capture shown again with its view.
#pragma once

#include <optional>
#include <string>

namespace gp {

class Desktop;
class Tarvel;

// The view file that belongs to a capture name: the name without its last four characters,
// then ".txt"; nullopt for a name that cannot be a capture (not a plain file name, or not
// ending in ".bmp" in any case).
std::optional<std::string> captureViewFile(const std::string& name);

// "Capture screen   bmp": opens the name prompt.
void screencapbtn_Click(Desktop& p);
// "escape": closes the prompt; nothing is written.
void capescapebtn_Click(Desktop& p);
// "Enter": writes the bitmap of the drawing area and its view file, both or neither. A bad
// name or a view box that holds no number is reported and keeps the prompt open.
void screencapenter_Click(Desktop& p);
// "Display - Retrieve  image files": opens the image list, read afresh.
void retrieveimagetbtn_Click(Desktop& p);
// "Close file list".
void closebmpbtn_Click(Desktop& p);
// "Delete file": deletes the picked file of bmps/; the list is not read again.
void delbmpbtn_Click(Desktop& p);
// "Display image": applies the view file of the picked capture, paints the scene with it and
// shows the bitmap; then closes the image list.
void displayimagebtn_Click(Desktop& p);

// Connects the capture controls of the main window.
void attachCapture(Tarvel& tarvel);

}  // namespace gp
