#pragma once
// Runs the actions of every node on the frame clock. An action's target does not
// retain it twice: the manager retains both the action and the target while it runs.
//
// - addAction starts the action at once (startWithTarget); its first step comes with the
//   next update, also when it is added from inside an update.
// - Targets are stepped in the order they got their first action; a target's actions in
//   the order they were added.
// - A finished action is stopped and released in the step it finishes. A removed action
//   is stopped and released at once and is never stepped again, also when the removal
//   comes from inside a step (a call-back removing its node or stopping its actions).
// - The `paused` argument of addAction applies when the target has no running action;
//   otherwise the target keeps its paused state. Paused targets' actions do not advance.
#include <cstddef>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target, bool paused);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  size_t getNumberOfRunningActions() const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  // Steps every running action by dt; finished actions are stopped and dropped.
  // Actions may be added and removed from inside a step.
  void update(float dt);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
