/*
 * Plays the Java side without a VM: calls are checked, recorded and answered with values set
 * beforehand. The three call methods go through record, which refuses what does not fit the
 * signature or is marked missing, stores the rest and runs the handler. Answers and missing marks
 * are kept by method name alone, so methods of the same name in different classes share them.
 */
#include "platform/RecordingJavaBridge.h"

#include <algorithm>

#include "platform/AndroidLog.h"

namespace platform {

// A text "a", true and 5 give "a|true|5". A | inside a text is not escaped, so arg() is the way to
// look at one argument exactly.
std::string JavaCall::argsText() const {
  std::string text;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) text += "|";
    text += args[i].toString();
  }
  return text;
}

std::string JavaCall::arg(size_t i) const {
  // An index past the end gives "", the same as an empty text argument.
  return i < args.size() ? args[i].toString() : std::string();
}

bool RecordingJavaBridge::hasStaticMethod(const std::string&, const std::string& methodName,
                                          const std::string&) {
  auto it = missing_.find(methodName);
  // Methods exist unless marked otherwise, and a mark set back to false makes the method exist
  // again.
  return it == missing_.end() || !it->second;
}

bool RecordingJavaBridge::record(const std::string& className, const std::string& methodName,
                                 const std::string& signature, const JavaArgs& args, const char* returnType) {
  if (signatureReturnType(signature) != returnType || !signatureMatchesArgs(signature, args)) {
    androidLogWrite(LogPriority::Error, "RecordingJavaBridge",
                    "arguments do not fit " + className + "." + methodName + signature);
    return false;
  }
  // Refused calls return before this point or here, so they are neither recorded nor shown to the
  // handler.
  if (!hasStaticMethod(className, methodName, signature)) return false;
  calls_.push_back(JavaCall{className, methodName, signature, args});
  if (handler_) {
    // A copy: the handler may call the bridge again, which grows the record.
    JavaCall call = calls_.back();
    // The handler runs from its own copy, so replacing handler_ meanwhile does not destroy the
    // function being executed.
    CallHandler handler = handler_;
    handler(call);
  }
  return true;
}

bool RecordingJavaBridge::callStaticVoid(const std::string& className, const std::string& methodName,
                                         const std::string& signature, const JavaArgs& args) {
  return record(className, methodName, signature, args, "V");
}

std::optional<std::string> RecordingJavaBridge::callStaticString(const std::string& className,
                                                                 const std::string& methodName,
                                                                 const std::string& signature,
                                                                 const JavaArgs& args) {
  if (!record(className, methodName, signature, args, "Ljava/lang/String;")) return std::nullopt;
  // Looked up after record has run the handler, so the handler can still set the answer to this
  // very call.
  auto it = stringAnswers_.find(methodName);
  // Without a set answer the result is empty, as if Java had returned null.
  return it == stringAnswers_.end() ? std::nullopt : it->second;
}

std::optional<bool> RecordingJavaBridge::callStaticBool(const std::string& className,
                                                        const std::string& methodName,
                                                        const std::string& signature, const JavaArgs& args) {
  if (!record(className, methodName, signature, args, "Z")) return std::nullopt;
  auto it = boolAnswers_.find(methodName);
  // Unlike a string, an unset answer is false and not empty; empty is left for refused calls.
  return it == boolAnswers_.end() ? false : it->second;
}

// Returns copies in the order of the calls, so the result stays as it is when more calls are
// recorded.
std::vector<JavaCall> RecordingJavaBridge::callsTo(const std::string& methodName) const {
  std::vector<JavaCall> found;
  for (const JavaCall& c : calls_) {
    if (c.methodName == methodName) found.push_back(c);
  }
  return found;
}

size_t RecordingJavaBridge::countOf(const std::string& methodName) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                           [&](const JavaCall& c) { return c.methodName == methodName; }));
}

void RecordingJavaBridge::setStringAnswer(const std::string& methodName, std::optional<std::string> answer) {
  stringAnswers_[methodName] = std::move(answer);
}

void RecordingJavaBridge::setBoolAnswer(const std::string& methodName, bool answer) {
  boolAnswers_[methodName] = answer;
}

// Recorded calls and missing marks are kept.
void RecordingJavaBridge::clearAnswers() {
  stringAnswers_.clear();
  boolAnswers_.clear();
}

void RecordingJavaBridge::setMethodMissing(const std::string& methodName, bool missing) {
  missing_[methodName] = missing;
}

}  // namespace platform
