#pragma once
// The one place that knows every layer: it tells the core and the framework which screens
// to create, so that the lower layers build and test without the screens.
namespace app {

// Installs the screens and hooks. Call once before the application launches.
void wireApplication();

// Starts the library as the platform does: the start hook, then the launch.
bool startApplication();

}  // namespace app
