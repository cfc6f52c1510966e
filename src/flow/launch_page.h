#pragma once

#include <vector>

#include "foundation/ui/ugui_form.h"

namespace modara {

class PnlAgeTip;
class PnlLaunchAgreement;
class ProcedurePreload;
class Slider;
class Texture;

/// The first screen: the agreement and the store login on a first launch, then the start of the SDK
/// services and a bar that fills in a fixed time. Its user data is the preload procedure.
class LaunchPage : public UGuiForm {
 public:
  void Describe(Fields& fields) override;

  void OnPlayButton();
  void OnEULA();
  void OnPP();
  void OnClickLink(const std::string& link);
  void OnClickText(const std::string& metaData);
  void OnBtnAgeTip();
  void BeginLoadGame();
  void setUpLocalization();

  /// The pictures of the page's first showing, the agreement's included, as the template `page`
  /// has them.
  static std::vector<const Texture*> FirstPictures(const SceneObject& page);

 protected:
  void OnStart() override { setUpLocalization(); }
  void OnInit(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, const UserData& userData) override;

 private:
  void InitUI();
  void ShowLaunchAgreement();
  void OnUserClickAgree() { SetAgree(); }
  static void SetAgree();
  void OnLoginSuccess(bool success);
  static Routine CoBeginLoadGame(Ref<LaunchPage> page);
  Routine RebuildLayout();

  Ref<Slider> m_Process;
  Ref<SceneObject> firstLaunch;
  Ref<SceneObject> rtLoginMask;
  Ref<PnlLaunchAgreement> LaunchAgreementPrefab;
  Ref<PnlAgeTip> AgeTipPrefab;
  float loadingTime = 4;

  Ref<ProcedurePreload> m_PreLoadState;
  bool m_IsLaunching = false;
  double m_beginTime = 0;
  Ref<PnlLaunchAgreement> objLaunchAgreement;
  Ref<PnlAgeTip> objAgeTip;
};

}  // namespace modara
