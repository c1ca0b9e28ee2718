// Screen capture and image display.
#pragma once

namespace gp {

class Tarvel;

// Connects the handlers of these controls of the main window.
void attachCapture(Tarvel& tarvel);

}  // namespace gp
