#pragma once
// The folders a host run writes into: the snapshot folder and the app's data folder. The
// host removes only what it made itself: its own snapshot files (NNN-label.svg and .png)
// and a data folder it created for the run; a folder the user names is never removed.
#include <string>

namespace host {

// A name that is safe as one folder or file name: letters, digits, '-' and '_'; every run
// of other bytes becomes one '_' (so "../x" is "_x"); at most 64 bytes; never empty.
std::string safeName(const std::string& name);

// Makes the folder (and its parents) and checks that a file can be written in it. False,
// with the reason in `error`, when it cannot.
bool prepareWritableFolder(const std::string& dir, std::string& error);

// Removes the host's own snapshot files from an earlier run in `dir` (NNN-label.svg and
// NNN-label.png, directly in it), and nothing else.
void clearOwnSnapshots(const std::string& dir);

// "<temp>/gamecore_host/<safe name>": where a run's snapshots go unless --snapshots says.
std::string defaultSnapshotFolder(const std::string& scenarioName);

// A fresh, empty data folder of the run's own under "<temp>/gamecore_host/data/"; empty
// with `error` set when it cannot be made.
std::string makeRunDataFolder(const std::string& scenarioName, std::string& error);
// Removes a folder makeRunDataFolder() made.
void removeRunDataFolder(const std::string& dir);

}  // namespace host
