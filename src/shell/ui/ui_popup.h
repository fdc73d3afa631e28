// The game's one dialog for messages and questions. It has no queue: opening it again replaces what it showed.
#pragma once

#include <string>

#include "engine/widgets/controls.h"

namespace veyra {

class UIPopup : public Component {
 public:
  static inline Ref<UIPopup> Instance;

  Action OnConfirmedAction;
  Action OnCanceledAction;
  Ref<Node> comfirmPanel;
  Ref<Node> backgroundDim;
  Ref<Label> confirmText;
  Ref<Button> confirmButton;
  Ref<Button> cancelButton;

  /// With only a text, a plain message. The dialog outlives scenes, so an action captures a Ref, not `this`.
  void OpenPopup(std::string text, Action onConfirmed = {}, Action onCanceled = {}, bool showConfirm = true,
                 bool showCancel = false);
  /// A question whose cancel only closes it.
  void OpenPopupWarning(std::string text, Action onConfirmed);
  /// Keeps the stored actions.
  void OpenPopupPublishConfirm(std::string text, bool showConfirm, bool showCancel);
  void Show();
  void Hide();
  bool isOpen() const { return comfirmPanel->shown(); }
  /// Both run their action first and hide the dialog after it, also when the action opened it again.
  void Confirm() { Answer(OnConfirmedAction); }
  void Cancel() { Answer(OnCanceledAction); }

  void OnCreate() override;

 private:
  void Answer(Action action);
};

void BuildPopup(Node& persistent);

}  // namespace veyra
