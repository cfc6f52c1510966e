#include "bridge/ads/ugui_form_with_ad.h"

#include <cmath>
#include <limits>

#include "bridge/ads/ad_manager.h"
#include "engine/base/guid.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/core/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"
#include "foundation/ui/ui_root.h"

namespace modara {
namespace {

std::string NewViewId() {
  static RandomStream random = Random::Branch();
  return NewGuid(random);
}

}  // namespace

void UGuiFormWithAd::Describe(Fields& fields) {
  UGuiForm::Describe(fields);
  fields.Optional("tu", tu);
  fields.Optional("adStyle", adStyle);
  fields.Optional("isAutoShowAd", isAutoShowAd);
  fields.Optional("mAdPosition", mAdPosition);
}

void UGuiFormWithAd::ShowNativeAd() {
  if (!m_infoFlow || tu <= 0) return;
  mAdUniqueId = NewViewId();
  m_infoFlow->Object().SetActive(true);
  const AdRect rect = ToRectInt(RectTransformToScreenRectAndroid(m_infoFlow->rtAdRect()));
  Log::Info("x:{},y:{},width:{},height:{}", rect.x, rect.y, rect.width, rect.height);

  // The notices take a frame or two, by which time this ad may have been hidden or replaced.
  const auto whileCurrent = [this](void (*notice)(UGuiFormWithAd&)) {
    return [form = Ref(this), viewId = mAdUniqueId, notice] {
      if (form && form->mAdUniqueId == viewId) notice(*form);
    };
  };
  AdManager::Instance().StartInfoFlowAd(
      tu, mAdUniqueId, adStyle, rect,
      whileCurrent([](UGuiFormWithAd& form) { form.OnNativeAdShow(); }),
      whileCurrent([](UGuiFormWithAd& form) { form.OnNativeAdClick(); }),
      whileCurrent([](UGuiFormWithAd& form) { form.m_infoFlow->OnAdClose(); }), mAdPosition);
}

void UGuiFormWithAd::HideNativeAd() {
  if (!m_infoFlow || tu <= 0 || mAdUniqueId.empty()) return;
  m_infoFlow->OnAdClose();
  m_infoFlow->Object().SetActive(false);
  const std::string viewId = std::exchange(mAdUniqueId, {});
  // The ad layer is going down too, and would only start new loads.
  if (!Engine::Current().IsShuttingDown()) AdManager::Instance().HideInfoFlowAd(tu, viewId);
}

Rect UGuiFormWithAd::RectTransformToScreenRect(const UiRect& rt) {
  const UIRoot& root = *UIRoot::Instance();
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec3& corner : rt.WorldCorners()) {
    const Vec2 point(root.Object().WorldToLocal(corner));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return Rect::FromCorners(root.UIPosToScreenPos(min), root.UIPosToScreenPos(max));
}

Rect UGuiFormWithAd::RectTransformToScreenRectAndroid(const UiRect& rt) {
  Rect rect = RectTransformToScreenRect(rt);
  rect.y = static_cast<float>(Engine::Current().ScreenSize().y) - rect.Max().y;
  return rect;
}

AdRect UGuiFormWithAd::ToRectInt(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lrint(value)); };
  return {round(rect.x), round(rect.y), round(rect.width), round(rect.height)};
}

void UGuiFormWithAd::OnInit(const UserData& userData) {
  UGuiForm::OnInit(userData);
  InitAd();
}

void UGuiFormWithAd::OnOpen(const UserData& userData) {
  UGuiForm::OnOpen(userData);
  if (isAutoShowAd) ShowNativeAd();
}

void UGuiFormWithAd::OnClose(bool isShutdown, const UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  if (isAutoShowAd) HideNativeAd();
}

void UGuiFormWithAd::InitAd() { m_infoFlow = Object().GetInChildren<AdInfoFlow>(); }

}  // namespace modara
