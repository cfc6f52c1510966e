#pragma once

#include <string>
#include <vector>

#include "engine/scene/action.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/text.h"

namespace modara {

/// One link of a `HyperlinkText`. The indices count four vertices for each visible character.
struct HyperlinkInfo {
  int startIndex = 0;
  int endIndex = 0;
  std::string name;
  /// In the label's local space, one for each line that the link is on.
  std::vector<Rect> boxes;
};

/// A label whose `<a href=name>...</a>` parts can be clicked: `OnHrefClick` is given the name.
class HyperlinkText final : public Text, public PressListener {
 public:
  void Describe(Fields& fields) override;

  /// The text without its link tags.
  static std::string GetOutputText(const std::string& outputText);
  std::vector<HyperlinkInfo> HrefInfos() const;

  /// A handler for `OnHrefClick` that opens the link.
  void OnClickHyperlinkText(const std::string& url);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  std::string Markup() const override { return GetOutputText(GetText()); }

 private:
  Action OnHrefClick;
};

}  // namespace modara
