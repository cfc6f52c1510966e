#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/util/slot_list.h"
#include "modes/story/dialog_node.h"
#include "modes/story/dialog_script.h"

namespace modara {

class Typewriter;

/// The short talk before the first level. A spoken line goes on by itself once it is written out; a
/// row of the player's waits for a choice.
class MainUIDialog final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Shows the panel and plays the dialogue. `finishCallback` is called once, after the panel has
  /// gone, with the index of the last choice.
  void Execute(std::function<void(int selectIdx)> finishCallback);
  void OnNodeClick(const DialogNode& select);
  void OnClickNext();

 private:
  void DoDialog();
  void OfferChoices(const std::vector<std::string>& choices);
  void EnableChoices(bool enable);
  void Speak(const std::string& line);

  Ref<SceneObject> dialogPnl;
  Ref<SceneObject> nodePnl;
  Ref<Typewriter> msgText;
  Ref<DialogNode> nodeTemp;
  DialogScript script;
  SlotList<DialogNode> m_nodeSlotList;
  std::function<void(int)> m_OnFinish;
  int SelectIndex = 0;
  std::string spokenLine;
};

}  // namespace modara
