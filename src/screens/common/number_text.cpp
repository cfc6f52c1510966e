/*
 * Prints two decimals, then strips zeros; the point stops the stripping, so 100 stays "100".
 */
#include "screens/common/number_text.h"

#include <fmt/format.h>

namespace modara {

std::string NumberText(float value) {
  std::string text = fmt::format("{:.2f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // -0.001 prints as "-0.00" and is stripped to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace modara
