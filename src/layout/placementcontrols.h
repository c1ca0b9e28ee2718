// The element buttons and placement settings of the main window.
#pragma once

namespace gp {

class Tarvel;

// Connects the handlers of these controls of the main window.
void attachPlacementControls(Tarvel& tarvel);

}  // namespace gp
