/*
 * Keeps hold of one application object and of the GL attributes it asks for. Constructing an
 * application registers it, and run calls the attribute hook before the launch, so the settings
 * are in place by then.
 */
#include "engine/Application.h"

namespace engine {
namespace {
Application* instance = nullptr;
GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}
}  // namespace

Application::Application() {
  instance = this;
}

Application::~Application() {
  // If a newer object has registered itself meanwhile, it stays registered.
  if (instance == this) instance = nullptr;
}

Application* Application::getInstance() {
  return instance;
}

void Application::destroyInstance() {
  delete instance;
}

bool Application::run() {
  initGLContextAttrs();
  return applicationDidFinishLaunching();
}

void Application::setGLContextAttrs(const GLContextAttrs& attrs) {
  contextAttrs() = attrs;
}

const GLContextAttrs& Application::getGLContextAttrs() {
  return contextAttrs();
}

}  // namespace engine
