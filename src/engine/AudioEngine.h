#pragma once
// Sound for a headless engine: nothing is heard, everything asked is recorded in order,
// and the state a real engine would have is kept: which effects still play (a looping
// effect until it is stopped; a one-shot effect counts as finished at once) and whether
// background music plays.
#include <string>
#include <vector>

namespace engine {

struct AudioRecord {
  enum class Kind { PlayEffect, StopEffect, StopAllEffects, PreloadEffect, PlayMusic, StopMusic };
  Kind kind = Kind::PlayEffect;
  std::string file;      // the name as given ("" for the stop calls)
  std::string fullPath;  // where the search paths found it, "" when not found
  bool loop = false;
  float pitch = 1.f;
  float pan = 0.f;
  float gain = 1.f;
  unsigned id = 0;  // the effect's id (play and stop of an effect)
};

class AudioEngine {
 public:
  static AudioEngine* getInstance();
  // Forgets the record, the playing effects, the music and the ids (tests).
  static void resetForTesting();

  // Returns the effect's id: non-zero and increasing.
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                      float gain = 1.f);
  void stopEffect(unsigned id);
  void stopAllEffects();
  void preloadEffect(const std::string& file);

  void playBackgroundMusic(const std::string& file, bool loop = true);
  void stopBackgroundMusic();
  bool isBackgroundMusicPlaying() const { return musicPlaying_; }
  const std::string& getBackgroundMusic() const { return musicFile_; }

  const std::vector<AudioRecord>& getRecord() const { return record_; }
  void clearRecord() { record_.clear(); }
  // Ids of the effects still playing, oldest first.
  const std::vector<unsigned>& getPlayingEffects() const { return playing_; }
  bool isEffectPlaying(unsigned id) const;

 private:
  AudioEngine() = default;

  std::vector<AudioRecord> record_;
  std::vector<unsigned> playing_;
  unsigned nextId_ = 1;
  bool musicPlaying_ = false;
  std::string musicFile_;
};

}  // namespace engine
