// What a design file's name tells: the floor its records stand on and the kind of element
// they are.
#pragma once

#include <string_view>

namespace gp {

class Desktop;

// Sets floorvalue, floortext and floorbase from a design file name: the character after
// "girders", "panels" or "roofs" by position ("0" is floor 10). A name that begins with none
// of "gird", "pane", "roof", or whose floor character is no digit, keeps the floor.
void floorFromName(Desktop& p, std::string_view name);

// The kind of a whole file by its name, for the single readers: "girder", "panel" or "roof"
// by the first four characters, `otherwise` for any other name.
std::string_view fileKind(std::string_view name, std::string_view otherwise);

}  // namespace gp
