// Shows the local save beside the cloud copy, and copies one over the other when the player confirms.
#pragma once

#include <string>

#include "engine/widgets/controls.h"

namespace veyra {

struct CloudCopy;
struct GameData;

class CloudSavePanel : public Component {
 public:
  Ref<Label> moonpearlCloud, ticketCloud, goldenTrashCloud, costumeCloud, characterCloud;
  Ref<Label> moonpearlLocal, ticketLocal, goldenTrashLocal, costumeLocal, characterLocal;
  Ref<Label> statusText;
  Ref<Node> saveLoadPanel;
  Ref<Node> confirmPanel;
  Ref<Label> confirmTitle;
  Ref<Label> confirmMessage;
  Ref<Button> confirmButton;
  Ref<Node> loadingScreen;

  void OpenSavePanel();
  void CloseSavePanel();
  void OpenConfirmSavePanel();
  void OpenConfirmLoadPanel();
  Task<> SaveDataToCloud();
  Task<> LoadDataFromCloud();

  void OnFirstFrame() override;

 private:
  Task<> Compare();
  void AskFirst(std::string title, std::string question, Task<> (CloudSavePanel::*operation)());
  /// Shows the busy screen for as long as the result lives.
  ScopeExit Busy();
  /// Null empties the column.
  void ShowLocal(const GameData* data);
  /// The game on this device as it stands, not as it was last saved; signed out, nothing.
  void ShowDevice(bool signedIn = true);
  void ShowCloud(const GameData* data);
  /// Fills the cloud column, and says why when there is nothing to fill it with.
  void ShowCopy(const CloudCopy& copy);
  void Say(std::string text, Color color);

  RoutineHandle comparing_;
};

/// The panel, hidden.
CloudSavePanel& BuildCloudSavePanel(Node& parent);

}  // namespace veyra
