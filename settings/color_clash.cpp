// SPDX-License-Identifier: MIT
#include "settings/color_clash.h"

namespace graf {

// The message has two parts: the names of the white colours, joined by ", " and closed by the
// background sentence, then the note on the two second-degree colours. With grid and sum white, it
// reads "négyzetháló, összegfüggvény színe egyezik a háttér színével;".
std::string colorClashMessage(const PlotState& st) {
  const struct {
    Color color;
    const char* name;
  } colors[] = {
      {st.settings.colorLinear, "elsőfokú"},       {st.settings.colorQuadratic, "másodfokú"},
      {st.settings.colorQuadratic2, "másodfokú2"}, {st.settings.colorAbsolute, "abszolútértékes"},
      {st.settings.colorAuxLines, "segédvonal"},   {st.settings.colorGrid, "négyzetháló"},
      {st.settings.colorSum, "összegfüggvény"},
  };
  std::string message;
  for (const auto& c : colors) {
    // Only white counts as a clash, and the table's order sets the order of the names.
    if (c.color != kWhite) continue;
    if (!message.empty()) message += ", ";
    message += c.name;
  }
  if (!message.empty()) message += " színe egyezik a háttér színével;";
  if (st.settings.colorQuadratic == st.settings.colorQuadratic2)
    message += " másodfokú és másodfokú 2 színe megegyezik";
  return message;
}

}  // namespace graf
