/*
 * Holds the process's screen slots; setting a factory replaces all slots together.
 */
#include "framework/ScreenFactory.h"

#include <utility>

ScreenFactory& screenFactory() {
  static ScreenFactory factory;
  return factory;
}

void setScreenFactory(ScreenFactory factory) {
  screenFactory() = std::move(factory);
}
