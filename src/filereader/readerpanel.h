// The design file reader panel of the main window.
#pragma once

namespace gp {

class Tarvel;

// Connects the handlers of these controls of the main window.
void attachReaderPanel(Tarvel& tarvel);

}  // namespace gp
