#pragma once
// A booted engine for the shared widgets: a catalogue of the widgets' pictures (a name not
// in it has no picture), the recording Java bridge, sounds and settings in a temporary
// folder, and a plain screen layer to put widgets on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "framework/FrameworkFixture.h"
#include "platform/RecordingJavaBridge.h"
#include "support/EngineHarness.h"

namespace widgettest {

// The picture names and sizes of the catalogue the fixture loads.
std::string widgetCatalogue();
// Loads it (after the harness has cleared the sprite frames).
void loadWidgetCatalogue();
// The sound files played since the last reset, in order.
std::vector<std::string> playedSounds();
// Where snapshot pictures go: $GC_SNAPSHOT_DIR, else "snapshots" under the working folder
// (the build's test folder under ctest). Made when missing.
std::string snapshotPath(const std::string& fileName);
// A fresh temporary folder for the settings store.
std::string makeTempFolder();

class SharedWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a scene holding one plain layer and returns the layer.
  engine::Layer* runHost();
  // The play-effect records of the audio engine, as file names.
  std::vector<std::string> sounds() const { return playedSounds(); }

  testsupport::EngineHarness harness;
  platform::RecordingJavaBridge bridge;
  std::string settingsFolder;
};

// The framework's fixture (stand-in screens behind the screen factory, the recording
// bridge) with the widgets' pictures in place of placeholders and settings in a
// temporary folder.
class WidgetScreenTest : public frameworktest::FrameworkTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::vector<std::string> sounds() const { return playedSounds(); }

  std::string settingsFolder;
};

}  // namespace widgettest
