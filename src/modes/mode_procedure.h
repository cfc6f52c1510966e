#pragma once

#include <vector>

#include "flow/procedures/procedure_base.h"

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
  ProcedurePair();

 protected:
  void TakeOtherGameUI(Ref<OtherGameUI> form) override;
};

/// The connect mini-game; its manager gets the heads-up form.
class ProcedureConnect final : public ModeProcedure {
 public:
  ProcedureConnect();

 protected:
  void TakeOtherGameUI(Ref<OtherGameUI> form) override;
};

/// The sort-out mini-game; its manager gets the heads-up form.
class ProcedureSortOut final : public ModeProcedure {
 public:
  ProcedureSortOut();

 protected:
  void TakeOtherGameUI(Ref<OtherGameUI> form) override;
  void ClearRes(const EventArgs& args) override;
};

/// Its form is not handed to anybody, since its manager never reports progress.
class ProcedureChooseClothes final : public ModeProcedure {
 public:
  ProcedureChooseClothes();
};

/// Opens the main form over a scene that has no level controller.
class ProcedurePuzzle final : public ModeProcedure {
 public:
  ProcedurePuzzle();
};

/// The dressing room.
class ProcedureDressroom final : public ModeProcedure {
 public:
  ProcedureDressroom();

 protected:
  void OnLeave(bool isShutdown) override;
  void OnFormOpened(UIForm& form) override;
};

}  // namespace modara
