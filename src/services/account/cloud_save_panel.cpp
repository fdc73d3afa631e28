/*
 * Compares the game on this device with its cloud copy and runs the copying in either direction.
 * Opening the panel starts Compare, which fills both columns and the status line. The two confirm
 * methods pass an operation to AskFirst, which starts it as a task once the player agrees. Saving
 * and loading first stop a running comparison, through Busy, so that its late answer can't
 * overwrite theirs.
 */
#include "services/account/cloud_save_panel.h"

#include <array>

#include "services/session/session_listener.h"
#include "shell/kit/theme.h"
#include "shell/state/data_persistence_manager.h"

namespace veyra {
namespace {

using Status = CloudCopy::Status;

// The caller lists the labels in the order of the values below: Lumion, passes, golden trash,
// costumes, characters. A label out of place would show another row's number.
void Fill(const std::array<Ref<Label>, 5>& column, const GameData* data) {
  if (!data) {
    for (const Ref<Label>& label : column) label->SetText("");
    return;
  }
  const int values[] = {data->Lumion, data->skyloopSpecialPass, data->goldenTrash, data->GetNumerOfObtainedCostumes(),
                        data->GetNumerOfObtainedCharacters()};
  // The loop runs to the column's size and indexes the values with it, so both must keep the same
  // length of five.
  for (std::size_t row = 0; row < column.size(); ++row) column[row]->SetText(std::to_string(values[row]));
}

}  // namespace

void CloudSavePanel::OnFirstFrame() {
  saveLoadPanel->Hide();
  loadingScreen->Hide();
  SessionListener::Instance->OnSignedOut.Subscribe(*this, &CloudSavePanel::CloseSavePanel);
}

void CloudSavePanel::OpenSavePanel() {
  saveLoadPanel->Show();
  // Opening again while a look is under way would otherwise leave two tasks writing to the same
  // labels.
  comparing_.Stop();
  comparing_ = StartTask(Compare());
}

void CloudSavePanel::CloseSavePanel() {
  confirmPanel->Hide();
  saveLoadPanel->Hide();
}

Task<> CloudSavePanel::Compare() {
  ShowDevice();
  ShowCloud(nullptr);
  Say("Looking for your cloud save…", theme::kInkSoft);
  const CloudCopy copy = co_await DataPersistenceManager::instance->GetDataFromCloud();
  // Drawn a second time because the game may have moved on during the wait, and because only now
  // is it known whether the player is signed in. If not, the column is emptied.
  ShowDevice(copy.status != Status::SignedOut);
  ShowCopy(copy);
}

void CloudSavePanel::OpenConfirmSavePanel() {
  AskFirst(
      "Save to the cloud",
      "Are you sure you want to save your data to the cloud? Overwritten data cannot be recoverd!\n Your current local "
      "data will not be affected.",
      &CloudSavePanel::SaveDataToCloud);
}

void CloudSavePanel::OpenConfirmLoadPanel() {
  AskFirst(
      "Load from the cloud",
      "Are you sure you want to load your save data from the cloud? This will overwrite your current local data and it "
      "cannot be recovered!",
      &CloudSavePanel::LoadDataFromCloud);
}

void CloudSavePanel::AskFirst(std::string title, std::string question, Task<> (CloudSavePanel::*operation)()) {
  confirmPanel->Show();
  confirmTitle->SetText(std::move(title));
  confirmMessage->SetText(std::move(question));
  // Both questions share one button. Without this, a save that was asked for and cancelled would
  // still be bound, and confirming a load afterwards would run both.
  confirmButton->onClick.Clear();
  confirmButton->Bind(*this, [this, operation] {
    confirmPanel->Hide();
    StartTask((this->*operation)());
  });
}

ScopeExit CloudSavePanel::Busy() {
  // The answer to an earlier look would be out of date.
  comparing_.Stop();
  loadingScreen->Show();
  // Runs when the caller's task ends, on whichever path. It holds its own reference to the screen
  // and not the panel, and checks it, as the screen may be gone by then.
  return ScopeExit([screen = loadingScreen] {
    if (screen) screen->Hide();
  });
}

Task<> CloudSavePanel::SaveDataToCloud() {
  const ScopeExit busy = Busy();
  const bool saved = co_await DataPersistenceManager::instance->SaveToCloud();
  // Read back after the save, so the cloud column shows what is stored there and not what was
  // sent.
  const CloudCopy copy = co_await DataPersistenceManager::instance->GetDataFromCloud();
  ShowCopy(copy);
  if (copy.status == Status::SignedOut) co_return;
  ShowDevice();
  // ShowCopy has already written a status, which these lines replace. If the save went through but
  // no copy could be read back, neither branch runs and ShowCopy's message stays.
  if (!saved) {
    Say("Your game could not be saved to the cloud. Please try again.", theme::kAlert);
  } else if (copy.data) {
    Say("Saved to the cloud.", theme::kSuccess);
  }
}

Task<> CloudSavePanel::LoadDataFromCloud() {
  const ScopeExit busy = Busy();
  const CloudCopy copy = co_await DataPersistenceManager::instance->LoadFromCloud();
  ShowDevice(copy.status != Status::SignedOut);
  ShowCopy(copy);
  if (copy.data) {
    Say("Loaded from the cloud.", theme::kSuccess);
  } else if (copy.status != Status::SignedOut) {
    // Extends the text and keeps the colour that ShowCopy has just set, so it must come after that
    // call. With no copy it reads "There is no cloud save yet. Nothing on this device has
    // changed."
    Say(statusText->text() + " Nothing on this device has changed.", statusText->color);
  }
}

void CloudSavePanel::ShowLocal(const GameData* data) {
  Fill({moonpearlLocal, ticketLocal, goldenTrashLocal, costumeLocal, characterLocal}, data);
}

void CloudSavePanel::ShowDevice(bool signedIn) {
  if (!signedIn) return ShowLocal(nullptr);
  // The wallets and the other keepers hold what was spent and won since the last save, and the record does not.
  DataPersistenceManager::instance->CollectState();
  ShowLocal(&LiveGameData());
}

void CloudSavePanel::ShowCloud(const GameData* data) {
  Fill({moonpearlCloud, ticketCloud, goldenTrashCloud, costumeCloud, characterCloud}, data);
}

// The column follows the data and the message follows the status.
void CloudSavePanel::ShowCopy(const CloudCopy& copy) {
  ShowCloud(copy.data ? &*copy.data : nullptr);
  switch (copy.status) {
    case Status::Found:
      return Say("Choose which one to keep.", theme::kInkSoft);
    case Status::None:
      return Say("There is no cloud save yet.", theme::kInkSoft);
    case Status::Unreadable:
      return Say("The cloud save could not be read.", theme::kAlert);
    case Status::SignedOut:
      return Say("Sign in to keep your game in the cloud.", theme::kAlert);
  }
}

void CloudSavePanel::Say(std::string text, Color color) { statusText->SetText(std::move(text)).SetColor(color); }

}  // namespace veyra
