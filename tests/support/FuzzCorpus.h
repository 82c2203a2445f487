#pragma once
// The seed corpus of a fuzz target (fuzz/corpus/<target>/: seeds and the inputs it once failed
// on), for the normal tests that replay it: each file's bytes, in file-name order.
#include <string>
#include <vector>

namespace testsupport {

struct CorpusFile {
  std::string name;
  std::string bytes;
};

// Empty when the folder is missing or holds no file.
std::vector<CorpusFile> fuzzCorpus(const std::string& target);

}  // namespace testsupport
