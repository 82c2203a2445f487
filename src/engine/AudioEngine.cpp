/*
 * Notes each play, stop and preload request as a record and tracks what would still be sounding.
 * Effects and music are kept apart: looping effects as ids in a list, music as a flag with a file
 * name. The single engine is built on first use, and dropping it makes the next use start afresh.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <memory>

#include "engine/FileUtils.h"

namespace engine {
namespace {

// Owns the engine. Pointers taken from getInstance before a reset are invalid after it.
std::unique_ptr<AudioEngine>& instance() {
  static std::unique_ptr<AudioEngine> engine;
  return engine;
}

AudioRecord makeRecord(AudioRecord::Kind kind, const std::string& file) {
  AudioRecord r;
  r.kind = kind;
  r.file = file;
  // The stop calls pass an empty name and so skip the file lookup.
  if (!file.empty()) r.fullPath = FileUtils::getInstance()->fullPathForFilename(file);
  return r;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
  if (!instance()) instance().reset(new AudioEngine());
  return instance().get();
}

void AudioEngine::resetForTesting() {
  instance().reset();
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  AudioRecord r = makeRecord(AudioRecord::Kind::PlayEffect, file);
  r.loop = loop;
  r.pitch = pitch;
  r.pan = pan;
  r.gain = gain;
  r.id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;  // ids stay non-zero even after wrapping
  // Ids are appended as they are issued, which keeps the list oldest first.
  if (loop) playing_.push_back(r.id);
  record_.push_back(r);
  return r.id;
}

void AudioEngine::stopEffect(unsigned id) {
  AudioRecord r = makeRecord(AudioRecord::Kind::StopEffect, "");
  r.id = id;
  record_.push_back(r);
  // An id that is unknown or already stopped removes nothing, though the request is still
  // recorded.
  playing_.erase(std::remove(playing_.begin(), playing_.end(), id), playing_.end());
}

void AudioEngine::stopAllEffects() {
  record_.push_back(makeRecord(AudioRecord::Kind::StopAllEffects, ""));
  playing_.clear();
}

void AudioEngine::preloadEffect(const std::string& file) {
  record_.push_back(makeRecord(AudioRecord::Kind::PreloadEffect, file));
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  AudioRecord r = makeRecord(AudioRecord::Kind::PlayMusic, file);
  r.loop = loop;
  record_.push_back(r);
  // Music that does not loop, like a one-shot effect, is over at once.
  musicPlaying_ = loop;
  // The name is empty whenever no music counts as playing.
  musicFile_ = loop ? file : std::string();
}

void AudioEngine::stopBackgroundMusic() {
  record_.push_back(makeRecord(AudioRecord::Kind::StopMusic, ""));
  musicPlaying_ = false;
  musicFile_.clear();
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
  return std::find(playing_.begin(), playing_.end(), id) != playing_.end();
}

}  // namespace engine
