#include "foundation/ui/service_forms/global_toast.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace modara {
namespace {

constexpr float kShowSeconds = 2;

}  // namespace

void GlobalToast::Describe(Fields& fields) { fields.Required("textLab", textLab); }

void GlobalToast::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  textLab->SetText(userData.Or<std::string>(""));
  // An opening that was closed early has left its timer running.
  CancelTimers();
  After(kShowSeconds, [this] { Close(); });
}

}  // namespace modara
