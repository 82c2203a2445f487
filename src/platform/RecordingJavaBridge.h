#pragma once
// A Java bridge for tests and the host: records every call in order, answers string and
// bool methods from a script, and runs an optional handler on each call (the host
// answers commands with game events through it).
//
// Every method exists unless it was marked missing. A call whose arguments do not match
// its signature is refused (false / empty) and not recorded, as the real VM would refuse it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/JavaBridge.h"

namespace platform {

struct JavaCall {
  std::string className;
  std::string methodName;
  std::string signature;
  JavaArgs args;

  // The arguments as text, joined by "|" ("zone.ping|1700000000").
  std::string argsText() const;
  // The text of argument i, "" when there is none.
  std::string arg(size_t i) const;
};

class RecordingJavaBridge : public JavaBridge {
 public:
  using CallHandler = std::function<void(const JavaCall&)>;

  bool hasStaticMethod(const std::string& className, const std::string& methodName,
                       const std::string& signature) override;
  bool callStaticVoid(const std::string& className, const std::string& methodName,
                      const std::string& signature, const JavaArgs& args) override;
  std::optional<std::string> callStaticString(const std::string& className, const std::string& methodName,
                                              const std::string& signature, const JavaArgs& args) override;
  std::optional<bool> callStaticBool(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const JavaArgs& args) override;

  // The calls so far, oldest first.
  const std::vector<JavaCall>& calls() const { return calls_; }
  // The calls of one method, oldest first.
  std::vector<JavaCall> callsTo(const std::string& methodName) const;
  size_t countOf(const std::string& methodName) const;
  void clearCalls() { calls_.clear(); }

  // Scripted answers by method name. A string method without a script answers null
  // (empty); a bool method without a script answers false.
  void setStringAnswer(const std::string& methodName, std::optional<std::string> answer);
  void setBoolAnswer(const std::string& methodName, bool answer);
  void clearAnswers();

  // Marks a method as absent from the Java class: lookups fail, calls are not recorded.
  void setMethodMissing(const std::string& methodName, bool missing = true);

  // Runs after each recorded call; it may call the bridge again.
  void setCallHandler(CallHandler handler) { handler_ = std::move(handler); }

 private:
  bool record(const std::string& className, const std::string& methodName, const std::string& signature,
              const JavaArgs& args, const char* returnType);

  std::vector<JavaCall> calls_;
  std::map<std::string, std::optional<std::string>> stringAnswers_;
  std::map<std::string, bool> boolAnswers_;
  std::map<std::string, bool> missing_;
  CallHandler handler_;
};

}  // namespace platform
