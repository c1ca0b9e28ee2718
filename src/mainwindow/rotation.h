// Rotation of the eye about the structure.
#pragma once

namespace gp {

class Tarvel;

// Connects the handlers of these controls of the main window.
void attachRotation(Tarvel& tarvel);

}  // namespace gp
