#pragma once

#include <string>

#include "engine/ui/text.h"

namespace modara {

/// Gives the image beside it the sprite "LocalizationImage/<language>/<key>", if there is one.
class UIImageLocalization final : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  std::string localizationKey;
};

/// Sets the label beside it from the dictionary once, when it starts.
class LocalizationForUndeal final : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  std::string localizationKey;
};

/// A label that, while it has a `KeyString` and `IsOpenLocalize`, always reads as the dictionary's
/// text, whatever was set on it.
class LocalizationText final : public Text {
 public:
  void Describe(Fields& fields) override;
  std::string GetText() const override;

 private:
  std::string KeyString;
  bool IsOpenLocalize = true;
};

}  // namespace modara
