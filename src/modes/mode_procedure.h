#pragma once

#include <array>
#include <vector>

#include "flow/procedures/procedure_base.h"
#include "foundation/ui/ui_form_type.h"

namespace modara {

class OtherGameUI;
class UIForm;

/// The frame that the procedures of the mini-games and the dressing room share: the forms that
/// they open on entry and close on leaving, the launch canvas that the first entry takes away, and
/// the hand-over of the heads-up form to the scene's manager.
class ModeProcedure : public ProcedureBase {
 protected:
  /// `forms` are opened in this order, and closed on leaving. A procedure that `takesOver` also
  /// removes the launch canvas on its first entry and sets the UI camera for the mode.
  ModeProcedure(std::vector<int> forms, bool takesOver)
      : ownForms(std::move(forms)), takesOver(takesOver) {}

  void OnEnter(ProcedureService& machine) override;
  void OnLeave(bool isShutdown) override;

  /// Form 10100 has opened while this procedure is current; null when its logic is of another kind.
  virtual void TakeOtherGameUI(Ref<OtherGameUI>) {}
  /// Any of its forms has opened.
  virtual void OnFormOpened(UIForm& form);

 private:
  std::vector<int> ownForms;
  bool takesOver;
  bool isFirstIntoHall = true;
};

/// The pair mini-game; its manager gets the heads-up form.
class ProcedurePair final : public ModeProcedure {
 public:
  /// The forms that it opens on entry, in order.
  static constexpr std::array<int, 2> kForms = {UIFormType::OtherGameUI, UIFormType::UIFloat};

  ProcedurePair();

 protected:
  void TakeOtherGameUI(Ref<OtherGameUI> form) override;
};

/// The connect mini-game; its manager gets the heads-up form.
class ProcedureConnect final : public ModeProcedure {
 public:
  /// The forms that it opens on entry, in order.
  static constexpr std::array<int, 2> kForms = {UIFormType::OtherGameUI, UIFormType::UIFloat};

  ProcedureConnect();

 protected:
  void TakeOtherGameUI(Ref<OtherGameUI> form) override;
};

/// The sort-out mini-game; its manager gets the heads-up form.
class ProcedureSortOut final : public ModeProcedure {
 public:
  /// The forms that it opens on entry, in order.
  static constexpr std::array<int, 2> kForms = {UIFormType::OtherGameUI, UIFormType::UIFloat};

  ProcedureSortOut();

 protected:
  void TakeOtherGameUI(Ref<OtherGameUI> form) override;
  void ClearRes(const EventArgs& args) override;
};

/// Its form is not handed to anybody, since its manager never reports progress.
class ProcedureChooseClothes final : public ModeProcedure {
 public:
  /// The forms that it opens on entry, in order.
  static constexpr std::array<int, 1> kForms = {UIFormType::OtherGameUI};

  ProcedureChooseClothes();
};

/// Opens the main form over a scene that has no level controller.
class ProcedurePuzzle final : public ModeProcedure {
 public:
  /// The forms that it opens on entry, in order.
  static constexpr std::array<int, 2> kForms = {UIFormType::UIMainForm, UIFormType::UIFloat};

  ProcedurePuzzle();
};

/// The dressing room.
class ProcedureDressroom final : public ModeProcedure {
 public:
  /// The forms that it opens on entry, in order.
  static constexpr std::array<int, 1> kForms = {UIFormType::DressingRoomUI};

  ProcedureDressroom();

 protected:
  void OnLeave(bool isShutdown) override;
  void OnFormOpened(UIForm& form) override;
};

}  // namespace modara
