// What a user types into the Tools window's boxes: the input's first byte picks a tool, the
// rest holds the texts of its boxes, one a line, typed as they stand. With the roof placed,
// the tool's panel is opened, the texts typed and its button clicked, as a user does. A text
// the tool refuses must leave the state and the picture as they were; whatever it takes must
// not crash, hang or go outside a table.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms.h"
#include "support.h"
#include "toolbox/toolbox.h"

namespace {

struct Tool {
  const char* open;   // the button that opens its boxes; "" when they are always shown
  const char* enter;  // the button that reads them
  std::vector<const char*> boxes;
};

const std::vector<Tool> kTools = {
    {"openlinebox", "enterlinebox", {"linep1", "linep2", "linecol"}},
    {"openquadbox", "enterquadbox", {"quadp1", "quadp2", "quadp3", "quadp4", "quadn", "quadcol"}},
    {"openshadebox", "entershadebox",
     {"shadep1", "shadep2", "shadep3", "shadep4", "shaden", "shadecol"}},
    {"openfillbox", "enterfillbox", {"fillfacebox", "fillcolbox"}},
    {"openmacrobox", "entermacrobox",
     {"macrofirst", "macrolast", "macrostep", "macrocol", "macroincr"}},
    {"openfacebox1", "enterfacebox", {"facenumbox"}},
    {"openfacebox2", "enterfacebox", {"facenumbox"}},
    {"openpaintbox1", "enterpaintbox", {"paintclassa", "paintclassb"}},
    {"openpaintbox2", "enterpaintbox", {"paintclassa", "paintclassb"}},
    {"openpaintbox3", "enterpaintbox", {"paintclassa", "paintclassb"}},
    {"", "palredplusa", {"palnuma", "palstepa"}},
    {"", "palblueminusb", {"palnumb", "palstepb"}},
    {"", "palentrya", {"palnuma", "palreda", "palgreena", "palbluea"}},
    {"", "bgcolorentry", {"bgredbox", "bggreenbox", "bgbluebox"}},
    {"palramphint", "palramp",
     {"rampfirst", "rampred1", "rampgreen1", "rampblue1", "ramplast", "rampred2", "rampgreen2",
      "rampblue2"}},
};

// What a refusal of a typed value says at its end.
bool refusal(const std::string& message) {
  for (std::string_view end : {"; nothing is drawn", "; nothing is changed"}) {
    if (message.size() >= end.size() && message.compare(message.size() - end.size(), end.size(),
                                                        end) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Tool& tool = kTools[data[0] % kTools.size()];
  std::vector<std::string> texts(tool.boxes.size());
  const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
  std::size_t at = 0;
  for (std::string& text : texts) {
    if (at > rest.size()) break;
    const std::size_t end = rest.find('\n', at);
    text = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? rest.size() + 1 : end + 1;
  }

  auto p = gpfuzz::program(true, true);
  gpfuzz::runScript(*p, "click tarvel.roofbtn\nclick layoutroof.roofx0y0\n");
  gp::Toolbox& t = p->toolbox();
  if (*tool.open) gp::forms::runClick(t.control(tool.open));
  for (std::size_t k = 0; k < texts.size(); ++k) t.box(tool.boxes[k]).text = texts[k];
  const gpfuzz::Snapshot before(*p);
  const std::size_t reported = p->report.messages().size();
  gp::forms::runClick(t.control(tool.enter));
  const auto& messages = p->report.messages();
  for (std::size_t m = reported; m < messages.size(); ++m) {
    if (refusal(messages[m])) {
      gpfuzz::expectUnchanged(before, *p, "a refused typed value");
      break;
    }
  }
  return 0;
}
