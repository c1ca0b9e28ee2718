// The item stream: the input as a data file, read item by item, then by the typed reads the
// readers use.
#include <cstdint>

#include "platform/itemstream.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gpfuzz::writeInput("datah/items.txt", data, size);
  const auto path = gpfuzz::folder() / "datah" / "items.txt";
  try {
    gp::ItemReader in(path);
    while (in.next()) {
    }
  } catch (const gp::FileError&) {
  }
  // The typed reads in turn, each fault caught as a reader catches it.
  gp::ItemReader in(path);
  for (int turn = 0; !in.atEnd(); ++turn) {
    try {
      switch (turn % 4) {
        case 0:
          in.readNumber();
          break;
        case 1:
          in.readTag();
          break;
        case 2:
          in.readText();
          break;
        default:
          in.readNumbers(3);
      }
    } catch (const gp::FileError&) {
      in.next();  // past the bad item
    }
  }
  return 0;
}
