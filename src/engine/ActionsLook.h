#pragma once
// Interval actions on a node's opacity and colour. Values are rounded to the nearest
// whole step and kept within 0..255.
#include <cstdint>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo() = default;
  uint8_t to_ = 255;
  uint8_t from_ = 255;
};

// To full opacity (255).
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;

 protected:
  FadeIn() = default;
};

// To transparent (0).
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;

 protected:
  FadeOut() = default;
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  TintTo() = default;

 private:
  Color3B to_;
  Color3B from_;
};

// Adds the (possibly negative) deltas to each channel.
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  TintBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  TintBy() = default;

 private:
  int16_t deltaR_ = 0, deltaG_ = 0, deltaB_ = 0;
  Color3B from_;
};

}  // namespace engine
