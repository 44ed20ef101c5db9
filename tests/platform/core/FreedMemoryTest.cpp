#include "platform/core/FreedMemory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/ProcessFigures.h"

namespace {

// The sanitizers bring heaps of their own, which the C library's call does not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kOwnHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOwnHeap = false;
#else
constexpr bool kOwnHeap = true;
#endif
#else
constexpr bool kOwnHeap = true;
#endif

TEST(FreedMemory, HandsBackWhatWasFreedBetweenBlocksStillInUse) {
  if (!kOwnHeap || platform::ProcessFigures::ResidentMemoryKb() == 0) GTEST_SKIP() << "no heap of the C library's here";
  // 32 MB in small blocks, each page written; one block in 16 stays, so the freed ones lie
  // between blocks in use, where freeing alone never returns them.
  constexpr std::size_t kBlock = 4096;
  constexpr std::size_t kBlocks = 8192;
  std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
  for (auto& block : blocks) {
    block = std::make_unique<char[]>(kBlock);
    std::memset(block.get(), 1, kBlock);
  }
  for (std::size_t i = 0; i < kBlocks; ++i) {
    if (i % 16 != 0) blocks[i].reset();
  }
  const long before = platform::ProcessFigures::ResidentMemoryKb();
  platform::FreedMemory::GiveBack();
  const long after = platform::ProcessFigures::ResidentMemoryKb();
  EXPECT_LT(after, before - 16 * 1024) << "of the 30 MB freed, most goes back";
}

// Exits 0 when most of 24 large blocks, freed, leave the resident set at once.
[[noreturn]] void FreeLargeBlocksAndExit() {
  platform::FreedMemory::GiveBackLargeBlocksWhenFreed();
  constexpr std::size_t kMegabyte = 1024 * 1024;
  // A larger block freed first: left to itself the C library would keep the next ones in its heap.
  std::memset(std::make_unique<char[]>(8 * kMegabyte).get(), 1, 8 * kMegabyte);
  std::vector<std::unique_ptr<char[]>> large;
  std::vector<std::unique_ptr<char[]>> small;  // after each large one, so freeing leaves holes
  for (int i = 0; i < 24; ++i) {
    large.push_back(std::make_unique<char[]>(kMegabyte));
    std::memset(large.back().get(), 1, kMegabyte);
    small.push_back(std::make_unique<char[]>(64));
  }
  const long before = platform::ProcessFigures::ResidentMemoryKb();
  large.clear();
  const long after = platform::ProcessFigures::ResidentMemoryKb();
  std::fprintf(stderr, "resident %ld KB before freeing, %ld KB after\n", before, after);
  std::_Exit(after < before - 16 * 1024 ? 0 : 1);
}

TEST(FreedMemory, LargeBlocksGoBackWhenFreedEvenAfterALargerOne) {
  if (!kOwnHeap || platform::ProcessFigures::ResidentMemoryKb() == 0) GTEST_SKIP() << "no heap of the C library's here";
  // In a fresh process of its own: free space that earlier tests left in the heap would
  // serve the blocks without a mapping of their own, and the setting would outlive the test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FreeLargeBlocksAndExit(), ::testing::ExitedWithCode(0), "")
      << "of the 24 MB freed, most goes back at once";
}

}  // namespace
