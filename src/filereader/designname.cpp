/*
 * Reads a design file name by position: its first four characters pick the element kind, and the
 * character after girders, panels or roofs picks the floor.
 */
#include "filereader/designname.h"

#include <algorithm>
#include <string>

#include "platform/numbers.h"
#include "windows/desktop.h"

namespace gp {

void floorFromName(Desktop& p, std::string_view name) {
  std::size_t pieceLength = 0;
  std::string_view prefix = name.substr(0, 4);
  if (prefix == "gird") {
    pieceLength = 8;
  } else if (prefix == "pane") {
    pieceLength = 7;
  } else if (prefix == "roof") {
    pieceLength = 6;
  } else {
    return;
  }
  // Eight, seven or six characters reach that floor character; for example "girders3.txt" gives
  // '3', floortext "3" and floorbase (3 - 1) * 128 = 256, and '0' gives floor 10 with base 9 * 128
  // = 1152.
  std::string_view piece = name.substr(0, std::min(pieceLength, name.size()));
  char floorChar = piece.back();
  p.modes.floorvalue = leadingNumber(std::string_view(&floorChar, 1));
  if (floorChar >= '1' && floorChar <= '9') {
    int digit = floorChar - '0';
    p.modes.floortext = std::string(1, floorChar);
    p.place.floorbase = (digit - 1) * 128.0;
  } else if (floorChar == '0') {
    p.modes.floortext = "10";
    p.place.floorbase = 1152;
  }
}

std::string_view fileKind(std::string_view name, std::string_view otherwise) {
  std::string_view prefix = name.substr(0, 4);
  if (prefix == "gird") return "girder";
  if (prefix == "pane") return "panel";
  if (prefix == "roof") return "roof";
  return otherwise;
}

}  // namespace gp
