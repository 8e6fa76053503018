// SPDX-License-Identifier: Apache-2.0
// World::Step on a tree where nothing changes: time per frame and heap allocations per frame.
// (Counting replaces the global operator new for the whole benchmark program.)
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Element.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"

namespace {
// Measures what a frame costs when no node changes. The replaced operator new counts each call in
// this shared counter, and the benchmark compares its value before and after the timed frames.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class Idle : public Element {
 protected:
  void OnFrame() override { benchmark::DoNotOptimize(this); }
};

// Fills depth first, at most ten children a node and four levels a call. With 2000, the root's
// first child takes 1111 nodes with its descendants and the second the other 889.
void BuildTree(Node& parent, int& remaining, int depth) {
  for (int i = 0; i < 10 && remaining > 0; ++i) {
    Node& child = parent.AddChild("n");
    --remaining;
    // Every second node, 1000 of the 2000, gets an element.
    if (remaining % 2 == 0) child.Add<Idle>();
    if (depth < 3) BuildTree(child, remaining, depth + 1);
  }
}

void BM_WorldStepIdle2000Nodes(benchmark::State& state) {
  World world(Services::ForTests());
  int remaining = 2000;
  while (remaining > 0) BuildTree(world.Root(), remaining, 0);
  for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f);
  // Taken after the warm-up frames, so their allocations are left out.
  long before = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    world.Step(1.0f / 60.0f);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before) / static_cast<double>(frames));
}
BENCHMARK(BM_WorldStepIdle2000Nodes);

}  // namespace
