/*
 * Starts sounds through the engine's audio and remembers what has to end with the scene. Music
 * goes through StartMusic, which creates an instance, lists it in eventInstances and starts it;
 * the track's own member keeps a second handle for its parameters. CleanUp runs on each scene load
 * and on destruction, and ends the listed instances and the registered emitters. The free
 * functions at the end reach the manager through its static Instance.
 */
#include "shell/audio/audio_manager.h"

#include <array>

#include "engine/engine.h"

namespace veyra {

void AudioManager::OnCreate() {
  // Only the manager that wins the claim is kept across scenes.
  if (ClaimInstance(Instance)) node().KeepAcrossScenes();
}

// The node outlives its scene, so this subscription is what ends the old scene's sounds.
void AudioManager::OnFirstFrame() { Engine::Current().onSceneLoaded.Subscribe(*this, &AudioManager::CleanUp); }

void AudioManager::OnDestroy() { CleanUp(); }

void AudioManager::PlayOneShot(const EventReference& sound, Vec2 /*worldPosition*/) {
  Engine::Current().audio().PlayOneShot(sound);
}

// Reads the sound table without a check, so SoundEvents::Instance must exist; PlaySound is the
// variant that tolerates its absence.
void AudioManager::PlayUIPressed() { PlayOneShot(SoundEvents::Instance->buttonPressed); }

void AudioManager::PlayOneShotRandomFart() {
  const SoundEvents& sounds = *SoundEvents::Instance;
  const std::array choices = {sounds.fartSfx, sounds.fartSfx2, sounds.fartSfx3, sounds.fartSfx4};
  PlayOneShot(choices[Rng().Int(0, static_cast<int>(choices.size()))]);
}

void AudioManager::InitializeBackgroundMusic(const EventReference& reference) {
  // Only the track's handle is replaced. The previous instance can no longer be reached by the
  // parameter setter, but it is still listed for CleanUp.
  backgroundMusicEventInstance = StartMusic(reference);
}

void AudioManager::InitializeGachaMusic(const EventReference& reference) {
  gachaMusicEventInstance = StartMusic(reference);
}

void AudioManager::InitializeShopMusic(const EventReference& reference) {
  shopMusicEventInstance = StartMusic(reference);
}

void AudioManager::InitializeSlotMachineMusic(const EventReference& reference) {
  slotMachineMusicEventInstance = StartMusic(reference);
}

void AudioManager::InitializeSuikaMusic(const EventReference& reference) {
  suikaMusicEventInstance = StartMusic(reference);
}

void AudioManager::SetBackgroundMusicParameter(std::string_view name, float value) {
  // Acts on the current instance alone, so a value set before a track is restarted has to be set
  // again afterwards.
  backgroundMusicEventInstance.SetParameter(name, value);
}

void AudioManager::SetGachaMusicParameter(std::string_view name, float value) {
  gachaMusicEventInstance.SetParameter(name, value);
}

void AudioManager::SetShopMusicParameter(std::string_view name, float value) {
  shopMusicEventInstance.SetParameter(name, value);
}

void AudioManager::SetSlotMachineMusicParameter(std::string_view name, float value) {
  slotMachineMusicEventInstance.SetParameter(name, value);
}

void AudioManager::SetSuikaMusicParameter(std::string_view name, float value) {
  suikaMusicEventInstance.SetParameter(name, value);
}

EventInstance AudioManager::StartMusic(const EventReference& reference) {
  const EventInstance instance = CreateEventInstance(reference);
  instance.Start();
  return instance;
}

EventInstance AudioManager::CreateEventInstance(const EventReference& reference) {
  const EventInstance instance = Engine::Current().audio().CreateInstance(reference);
  // Listed even if the caller never starts it, so CleanUp releases it either way.
  AddEventInstance(instance);
  return instance;
}

void AudioManager::AddEventInstance(EventInstance instance) { eventInstances.push_back(std::move(instance)); }

EventEmitter& AudioManager::InitializeEventEmitter(const EventReference& reference, Node& object) {
  auto& emitter = object.Require<EventEmitter>();
  // Only assigns the sound and registers the emitter; playing it is left to the caller.
  emitter.reference = reference;
  studioEventEmitters.emplace_back(emitter);
  return emitter;
}

// The instance also stays in eventInstances, so the next CleanUp calls Release on it again.
void AudioManager::CleanUpBackgroundMusic() { backgroundMusicEventInstance.Release(); }

void AudioManager::CleanUp() {
  // The exchange leaves the member list empty before the first release, so no instance is released
  // twice from it.
  for (const auto& instance : std::exchange(eventInstances, {})) instance.Release();
  // Emitters destroyed with their nodes leave empty references, which must go before the loop
  // below dereferences them. Live emitters are stopped but stay registered.
  std::erase_if(studioEventEmitters, [](const auto& emitter) { return !emitter; });
  for (const auto& emitter : studioEventEmitters) emitter->Stop();
}

void PlaySound(EventReference SoundEvents::*sound) {
  if (AudioManager::Instance && SoundEvents::Instance)
    AudioManager::Instance->PlayOneShot(*SoundEvents::Instance.*sound);
}

void PlayBackgroundMusic(const EventReference& theme) {
  // The track has to be started first, or the volume would go to the instance that it replaces.
  AudioManager::Instance->InitializeBackgroundMusic(theme);
  AudioManager::Instance->SetBackgroundMusicParameter(kBackgroundMusicVolume, 1);
}

void BuildAudio(Node& persistent) {
  persistent.AddChild("SoundEvents").Add<SoundEvents>();
  persistent.AddChild("AudioManager").Add<AudioManager>();
}

}  // namespace veyra
