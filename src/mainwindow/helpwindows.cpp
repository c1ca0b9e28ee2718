/*
 * Builds the help window and the start window and handles their buttons. The help window's
 * constructor paints a framed picture on each of the five topic buttons, draws the start picture,
 * loads the fixed help texts into read-only multi-line boxes and binds the buttons. A topic click
 * goes through showTopic, which walks all nine help controls and leaves only the chosen ones
 * visible, so the start picture and the hint disappear once any topic is picked. showHelp opens
 * the window on either the start picture or the hint, and clearpicture repaints the main window's
 * drawing area in its background colour.
 */
#include "mainwindow/helpwindows.h"

#include <initializer_list>
#include <memory>

#include "mainwindow/tarvel.h"
#include "windows/desktop.h"

namespace gp {

namespace {

// The topic texts are put into their boxes by the Instructions constructor; the elements and
// file-reader topics each span two boxes shown side by side.
const char* const kElementsText1 =
    "Placing elements\n"
    "\n"
    "Click an element button on the left of the main screen. For a panel, choose the panel\n"
    "to place next: a full panel or, for inside corners, snip left side, snip right side or\n"
    "snip both sides (full panel is preselected). Then click the position in the layout\n"
    "window.\n"
    "\n"
    "Elements are drawn as wireframe or solid; solid is the default. While you design with\n"
    "panels, wireframe is recommended.\n"
    "\n"
    "With record mode on, every choice is saved to a file in the folder \"designs\". The file\n"
    "is created and named automatically by element type and floor, for example\n"
    "\"girders1.txt\" (floor 1), \"panels7.txt\" (floor 7) or \"roofs2.txt\" (floor 2).\n"
    "\n"
    "The file reader redraws the elements in the right order for the chosen perspective, so\n"
    "the order of clicking does not matter. Clicking a position twice only slows the redraw.\n"
    "\n"
    "A copy of \"panels1.txt\" named \"panels2.txt\" serves as the panels of floor 2.\n";

const char* const kElementsText2 =
    "Design files\n"
    "\n"
    "Design files can be deleted with \"Display files\" or in the folder itself.\n"
    "\n"
    "They can be edited with a text editor: leave no line break after the last line and no\n"
    "blank lines. Deleting a line removes that element from later redraws; the screen keeps\n"
    "it until it is redrawn. The lines are in the order of clicking.\n"
    "\n"
    "The element map picture in the folder \"el-numbers\" gives the element numbers, which\n"
    "are the first number of each line.\n"
    "\n"
    "Move finished files away: the program keeps appending to an existing file. Delete\n"
    "files you do not want.\n";

const char* const kFileReaderText =
    "File reader\n"
    "\n"
    "\"Wire auto\" draws the design files almost at once. \"Solid auto\" takes a while, and\n"
    "nothing is shown until the whole set is drawn.\n"
    "\n"
    "The \"Girder+panel file reader\" combines the girders and panels (or the roofs and\n"
    "panels) of one floor into one sorted redraw. Roofs with girders, or a single kind of\n"
    "element, go to the \"Single file reader\".\n"
    "\n"
    "The reader draws in its own mode, whatever mode was set when the file was recorded.\n"
    "\n"
    "A design built with recording off can still be recorded: switch to wireframe and\n"
    "record mode on, and click the same elements again over the picture.\n";

const char* const kFileReaderText2 =
    "Combining girders and panels of a floor leaves vertical girders visible at outside\n"
    "corners; redo those by hand.\n"
    "\n"
    "A floor's elements can be split into several files by renaming, for example\n"
    "\"girders1.txt\" to \"girde1s1.txt\": the name keeps its length, the floor digit stays in\n"
    "its place and the first four letters stay \"gird\" (or \"pane\", \"roof\"). The program\n"
    "then starts a new \"girders1.txt\" for the next group.\n";

const char* const kDisplayText =
    "Display\n"
    "\n"
    "\"Clear screen\" clears the picture and keeps the perspective, which shows the design\n"
    "without the grid.\n"
    "\n"
    "\"Display markers\" shows the markers with the layout grid. Clicking any view change\n"
    "button once on \"+\" and once on \"-\" removes them again.\n"
    "\n"
    "\"Display cube\" shows a nine-story wireframe cube.\n"
    "\n"
    "\"Default view\" returns to the start-up view.\n";

const char* const kViewControlsText =
    "View controls\n"
    "\n"
    "A view is set by the perspective point (x, y, z), the focal point (x, y, z), the\n"
    "magnification and the vertical and horizontal shift.\n"
    "\n"
    "Change it with the \"Quick view change\", the \"Rotation controls\" or the \"Manual view\n"
    "controls\". The first activation of the rotation controls resets the view to the\n"
    "start-up view.\n"
    "\n"
    "In the quick view window choose a colored button, then click \"SET\" in the main window.\n"
    "Typed values also take effect with \"SET\".\n"
    "\n"
    "The \"increment\" buttons override the default steps.\n";

const char* const kCaptureText =
    "Captures\n"
    "\n"
    "\"Capture screen bmp\" saves the picture as a bitmap; the name must include the \".bmp\"\n"
    "extension. The bitmap goes to the folder \"bmps\" together with a text file that holds\n"
    "the perspective.\n"
    "\n"
    "\"Display - Retrieve image files\" lists both kinds of file. Clicking either one shows\n"
    "the image and sets the perspective it was taken with. Deleting the text file alone\n"
    "disables the retrieval of its image.\n"
    "\n"
    "A capture can serve as a reference picture while a design is rebuilt with recording on.\n";

// Shown by itself when the help window opens on its hint; the leading empty lines put the words
// lower in its box.
const char* const kHintText =
    "\n"
    "\n"
    " \n"
    " It is possible to temporarily confuse the\n"
    " rotation controls by having used the other\n"
    " view change tools.\n"
    "\n"
    " Simply continuing to click on the rotation\n"
    " arrow buttons will soon restore their proper\n"
    " function.\n";

// A drawn picture for a topic button: a girder frame on a light ground.
std::shared_ptr<const Framebuffer> topicPicture(const forms::Rect& r, Colour ground) {
  // Sizes are converted from the rectangle's units with forms::pixels, so the frame scales with
  // the button. The frame spans 20% to 80% of each side: for a 100 by 50 picture it runs from (20,
  // 10) to (80, 40).
  int w = forms::pixels(r.width), h = forms::pixels(r.height);
  auto pic = std::make_shared<Framebuffer>(w, h, ground);
  const Colour ink = rgb(64, 64, 128);
  float x0 = w * 0.2f, x1 = w * 0.8f, y0 = h * 0.2f, y1 = h * 0.8f;
  // The first four lines close the rectangle; the last two are its diagonals, crossing at the
  // centre.
  pic->line(x0, y0, x1, y0, ink);
  pic->line(x1, y0, x1, y1, ink);
  pic->line(x1, y1, x0, y1, ink);
  pic->line(x0, y1, x0, y0, ink);
  pic->line(x0, y0, x1, y1, ink);
  pic->line(x1, y0, x0, y1, ink);
  return pic;
}

// The help window's start picture: a small structure in perspective.
void drawStartPicture(Framebuffer& pic) {
  // The whole picture is filled first, so nothing drawn earlier shows between the lines.
  pic.fill(rgb(224, 224, 255));
  const Colour ink = rgb(0, 0, 128);
  float w = static_cast<float>(pic.width()), h = static_cast<float>(pic.height());
  // The front box's bottom left corner is 30% across and 80% down; the back box is the same box
  // moved 12% right and 12% up. For a 1129 by 657 picture, bx and bw are about 338.7, dx about
  // 135.5, by 525.6 and bh about 295.7.
  float bx = w * 0.3f, by = h * 0.8f, bw = w * 0.3f, bh = h * 0.45f, dx = w * 0.12f,
        dy = h * 0.12f;
  // Draws one face rising from its bottom left corner (x, y) to y - bh.
  auto box = [&](float x, float y) {
    pic.line(x, y, x + bw, y, ink);
    pic.line(x + bw, y, x + bw, y - bh, ink);
    pic.line(x + bw, y - bh, x, y - bh, ink);
    pic.line(x, y - bh, x, y, ink);
  };
  box(bx, by);
  box(bx + dx, by - dy);
  // Joins the four corresponding corners of the two boxes, which turns the two rectangles into a
  // wireframe block.
  for (float fx : {0.0f, bw}) {
    for (float fy : {0.0f, -bh}) pic.line(bx + fx, by + fy, bx + dx + fx, by - dy + fy, ink);
  }
}

// Every help control not in `shown` is hidden, including the start picture and the hint, so topics
// never overlap. Membership is a plain pointer comparison against each element of `shown`. The
// window is not opened here; only its own buttons call this.
void showTopic(Desktop& p, std::initializer_list<forms::Control*> shown) {
  Instructions& w = p.instructions();
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &w.hinttext, &w.startpicbox, &w.elementstext1, &w.elementstext2, &w.filereadertext,
           &w.filereadertext2, &w.displaytext, &w.viewcontrolstext, &w.capturetext}) {
    bool on = false;
    for (forms::Control* s : shown) on = on || s == c;
    c->visible = on;
  }
}

void showHelp(Desktop& p, bool hint) {
  Instructions& w = p.instructions();
  // Exactly one of the start picture and the hint is shown, and all seven topic boxes are hidden,
  // so a topic left open earlier does not reappear.
  w.startpicbox.visible = !hint;
  for (forms::Control* c : {&w.elementstext1, &w.elementstext2, &w.filereadertext,
                            &w.filereadertext2, &w.displaytext, &w.viewcontrolstext,
                            &w.capturetext}) {
    c->visible = false;
  }
  w.hinttext.visible = hint;
  // The window is shown after the visibility is set, so it opens already on the chosen view.
  w.show();
}

}  // namespace

Instructions::Instructions(Desktop& program)
    : forms::Window(program, "instructions", "Tesmor Panel and Girder",
                    {165, 555, 19200, 12990}) {
  // One ground colour per topic button, used in the same order as the button list below; the array
  // and the list must keep the same length.
  const Colour grounds[] = {rgb(255, 224, 192), rgb(224, 255, 224), rgb(255, 255, 208),
                            rgb(208, 232, 255), rgb(255, 216, 240)};
  int i = 0;
  for (forms::Button* b : {&elementsbtn, &filereaderbtn, &displaybtn, &viewcontrolbtn,
                           &capturesbtn}) {
    b->picture = topicPicture(b->rect, grounds[i++]);
  }
  // The start picture is drawn once here into the picture box's image and is not redrawn later.
  drawStartPicture(startpicbox.image);
  struct Topic {
    forms::TextBox* box;
    const char* text;
  };
  // Pairs each box with its text; every help box becomes read-only and multi-line, so the texts
  // with their line breaks can be read but not changed.
  for (const Topic& t : {Topic{&elementstext1, kElementsText1}, {&elementstext2, kElementsText2},
                         {&filereadertext, kFileReaderText}, {&filereadertext2, kFileReaderText2},
                         {&displaytext, kDisplayText}, {&viewcontrolstext, kViewControlsText},
                         {&capturetext, kCaptureText}, {&hinttext, kHintText}}) {
    t.box->text = t.text;
    t.box->readOnly = true;
    t.box->multiLine = true;
  }
  // Only the second file-reader box is hidden here; the other boxes keep the visibility they start
  // with until a topic button or showHelp sets it.
  filereadertext2.visible = false;

  // Each button runs the free function of its name declared with this window.
  bindClick(returntomainbtn, returntomainbtn_Click);
  bindClick(elementsbtn, elementsbtn_Click);
  bindClick(filereaderbtn, filereaderbtn_Click);
  bindClick(displaybtn, displaybtn_Click);
  bindClick(viewcontrolbtn, viewcontrolbtn_Click);
  bindClick(capturesbtn, capturesbtn_Click);
}

Startform::Startform(Desktop& program)
    : forms::Window(program, "startform", "Tesmor Girder and Panel", {60, 345, 12540, 8520}) {
  // The version label is the only text set here; the title and the button text come with their
  // declarations.
  versionlabel.text = "Version of 2024";
  bindClick(startprogrambtn, startprogrambtn_Click);
}

void startprogrambtn_Click(Desktop& p) {
  // The start window is hidden before the main window is shown.
  p.startform().hide();
  p.tarvel().show();
}

// Hiding keeps every control's visibility; showHelp resets it when the window is opened again.
void returntomainbtn_Click(Desktop& p) { p.instructions().hide(); }

void elementsbtn_Click(Desktop& p) {
  Instructions& w = p.instructions();
  // The elements topic fills both text columns at once.
  showTopic(p, {&w.elementstext1, &w.elementstext2});
}

void filereaderbtn_Click(Desktop& p) {
  Instructions& w = p.instructions();
  showTopic(p, {&w.filereadertext, &w.filereadertext2});
}

// The single-box topics each show one box at its own position in the window.
void displaybtn_Click(Desktop& p) { showTopic(p, {&p.instructions().displaytext}); }
void viewcontrolbtn_Click(Desktop& p) { showTopic(p, {&p.instructions().viewcontrolstext}); }
void capturesbtn_Click(Desktop& p) { showTopic(p, {&p.instructions().capturetext}); }

void showhelpstart(Desktop& p) { showHelp(p, false); }
void showhelphint(Desktop& p) { showHelp(p, true); }

void clearpicture(Desktop& p) {
  forms::PictureBox& v = p.tarvel().viewport;
  // A negative backColour is not used as a colour; the picture is then filled with white.
  v.image.fill(v.backColour >= 0 ? v.backColour : rgb(255, 255, 255));
}

}  // namespace gp
