#pragma once
// Runs the actions of every node on the frame clock. An action's target does not
// retain it twice: the manager retains both the action and the target while it runs.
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

  // Steps every running action by dt; finished actions are stopped and dropped.
  // Actions may be added and removed from inside a step.
  void update(float dt);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace engine
