// Compressed payloads: decompressZlibBase64 (Base64 step included) against the floor of
// a bare zlib uncompress of the same stream into a buffer of the known size.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <string>

#include "core/GameUtils.h"
#include "engine/Base64.h"

namespace {

// Board-like JSON: repeated records with varying numbers, as the game server sends.
std::string boardJson(size_t bytes) {
  // The fixed seed gives the same text for the same size, so the benchmarks of one size work on
  // identical data.
  std::mt19937 random(7);
  std::string text = "{\"listPlayers\":[";
  while (text.size() < bytes) {
    text += "{\"userId\":" + std::to_string(random() % 1000000) + ",\"userName\":\"player" +
            std::to_string(random() % 5000) + "\",\"totalChip\":" + std::to_string(random()) +
            ",\"listCards\":[" + std::to_string(random() % 52) + "," + std::to_string(random() % 52) + "]},";
  }
  // The loop may overshoot by part of a record. Cutting to two bytes short leaves room for the
  // closing brackets: for 1024 the text is cut to 1022 and ends at exactly 1024. The cut can fall
  // inside a record, which doesn't matter here because the text is only compressed, not parsed.
  text.resize(bytes > 2 ? bytes - 2 : bytes);
  text += "]}";
  return text;
}

struct Payload {
  std::string json;
  std::string zlibBytes;
  std::string base64;
};

Payload makePayload(size_t bytes) {
  Payload p;
  p.json = boardJson(bytes);
  // compress2 takes the buffer's capacity in size and writes back the length used, so the buffer
  // starts at the worst case and is trimmed afterwards.
  uLongf size = compressBound(p.json.size());
  p.zlibBytes.resize(size);
  compress2(reinterpret_cast<Bytef*>(&p.zlibBytes[0]), &size, reinterpret_cast<const Bytef*>(p.json.data()),
            p.json.size(), Z_DEFAULT_COMPRESSION);
  p.zlibBytes.resize(size);
  p.base64 = engine::base64Encode(p.zlibBytes);
  return p;
}

void BM_DecompressZlibBase64(benchmark::State& state) {
  const Payload p = makePayload(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    std::string out = GameUtils::decompressZlibBase64(p.base64.c_str());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.json.size()));
}

void BM_BareZlibUncompress(benchmark::State& state) {
  const Payload p = makePayload(static_cast<size_t>(state.range(0)));
  // Allocated once at the exact output size, so the floor has no allocation or growth in its loop.
  std::string out(p.json.size(), '\0');
  for (auto _ : state) {
    // uncompress overwrites size with the length written, so the capacity is set again each round.
    uLongf size = out.size();
    uncompress(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(p.zlibBytes.data()),
               p.zlibBytes.size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.json.size()));
}

void BM_Base64DecodeOnly(benchmark::State& state) {
  const Payload p = makePayload(static_cast<size_t>(state.range(0)));
  std::vector<uint8_t> bytes;
  for (auto _ : state) {
    engine::base64Decode(p.base64, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  // Counts JSON bytes, not Base64 characters, so the three rates of a size can be compared
  // directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * p.json.size()));
}

// Each size's pair runs back to back, so a busy machine skews both alike.
void registerPayloadBenchmarks() {
  for (int64_t size : {1 << 10, 16 << 10, 256 << 10, 2 << 20}) {
    benchmark::RegisterBenchmark("BM_DecompressZlibBase64", BM_DecompressZlibBase64)->Arg(size);
    benchmark::RegisterBenchmark("BM_BareZlibUncompress", BM_BareZlibUncompress)->Arg(size);
    benchmark::RegisterBenchmark("BM_Base64DecodeOnly", BM_Base64DecodeOnly)->Arg(size);
  }
}

// Initialising this constant registers the benchmarks before main runs; the comma expression only
// supplies a value to store.
const bool kRegistered = (registerPayloadBenchmarks(), true);

}  // namespace
