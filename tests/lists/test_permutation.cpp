// Putting items in a sort's order in place: every order of a few items, long random orders and
// orders that are not permutations, against the plain gather of the items by the order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "lists/Permutation.h"

using namespace varnholt;

namespace {

// Applies order to items of two arrays swapped together, as a list swaps a line and its position;
// returns how many swaps it took.
size_t apply(std::vector<std::string>& texts, std::vector<int>& numbers, std::vector<uint32_t> order)
{
    size_t swaps = 0;
    ApplyOrder(order.data(), order.size(), [&](size_t a, size_t b) {
        std::swap(texts[a], texts[b]);
        std::swap(numbers[a], numbers[b]);
        ++swaps;
    });
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i) << "the order is used up";
    return swaps;
}

void expectGathered(const std::vector<uint32_t>& order)
{
    std::vector<std::string> texts;
    std::vector<int> numbers;
    for (size_t i = 0; i < order.size(); ++i) {
        texts.push_back("riga " + std::to_string(i));
        numbers.push_back(int(i) * 10);
    }
    std::vector<std::string> wantTexts;
    std::vector<int> wantNumbers;
    for (uint32_t from : order) {
        wantTexts.push_back(texts[from]);
        wantNumbers.push_back(numbers[from]);
    }
    // Each item moves into its place once: n minus the number of cycles swaps at most.
    const size_t swaps = apply(texts, numbers, order);
    EXPECT_LE(swaps, order.size());
    ASSERT_EQ(texts, wantTexts);
    ASSERT_EQ(numbers, wantNumbers);
}

} // namespace

TEST(Permutation, EveryOrderOfFewItemsAndLongRandomOrdersEndAsTheGather)
{
    expectGathered({});
    expectGathered({0});
    for (size_t n = 2; n <= 6; ++n) {
        std::vector<uint32_t> order(n);
        std::iota(order.begin(), order.end(), 0u);
        do {
            SCOPED_TRACE(::testing::PrintToString(order));
            expectGathered(order);
        } while (std::next_permutation(order.begin(), order.end()));
    }
    std::mt19937 rng(11);
    for (size_t n : {100u, 4096u, 50000u}) {
        std::vector<uint32_t> order(n);
        std::iota(order.begin(), order.end(), 0u);
        std::shuffle(order.begin(), order.end(), rng);
        SCOPED_TRACE(n);
        expectGathered(order);
        // One long cycle, and pairs swapped.
        for (size_t i = 0; i < n; ++i)
            order[i] = uint32_t((i + 1) % n);
        expectGathered(order);
        for (size_t i = 0; i < n; ++i)
            order[i] = uint32_t(i ^ 1u) < n ? uint32_t(i ^ 1u) : uint32_t(i);
        expectGathered(order);
    }
}

TEST(Permutation, AnOrderThatIsNoPermutationEndsAndLosesNoItem)
{
    // Repeated places and places past the end: the items stay the same items, in some order.
    const std::vector<std::vector<uint32_t>> orders = {{1, 1}, {0, 0, 0}, {2, 0, 2, 9}, {7, 7, 7, 7}, {3, 2, 1, 1}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        std::vector<int> numbers(order.size());
        std::iota(numbers.begin(), numbers.end(), 0);
        std::vector<uint32_t> copy = order;
        ApplyOrder(copy.data(), copy.size(), [&](size_t a, size_t b) {
            ASSERT_LT(a, order.size());
            ASSERT_LT(b, order.size());
            std::swap(numbers[a], numbers[b]);
        });
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(order.size());
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(sorted, all);
    }
}
