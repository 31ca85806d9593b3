// SPDX-FileCopyrightText: 2026 The Quorlex developers
// SPDX-License-Identifier: MIT
#include "letters/Expansion.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace letters;

// The table is filled on the first call and shared by the benchmarks after that. The reference is
// const, so a benchmark that needs other letters has to copy the table first.
const TKeyTable& Defaults() {
    static const TKeyTable table = [] {
        TKeyTable t{};
        ResetToDefaults(t);
        return t;
    }();
    return table;
}

// 4^11 = 4,194,304 lines of 11 characters.
constexpr std::string_view FourLetterNumber = "79797979797";

// Both arguments are totals for one iteration and are multiplied by the iteration count here. Call
// it after the timing loop, when that count is final.
void Report(benchmark::State& state, std::size_t lines, std::size_t bytes) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_WalkIntoSizeSum(benchmark::State& state) {
    std::size_t lines = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Reset in every iteration, so that the totals describe one walk: 4,194,304 lines and
        // 46,137,344 bytes.
        lines = bytes = 0;
        ExpandNumber(FourLetterNumber, {}, Defaults(), [&](std::string_view line) {
            ++lines;
            bytes += line.size();
        });
        // Makes the sum count as used, so that the work leading to it is not optimised away.
        benchmark::DoNotOptimize(bytes);
    }
    Report(state, lines, bytes);
}
BENCHMARK(BM_WalkIntoSizeSum)->Unit(benchmark::kMillisecond);

void BM_WalkIntoJoinedText(benchmark::State& state) {
    std::size_t lines = 0;
    std::string text;
    for (auto _ : state) {
        // Clearing normally keeps the capacity, so later iterations append without growing the
        // string again.
        text.clear();
        lines = 0;
        ExpandNumber(FourLetterNumber, {}, Defaults(), [&](std::string_view line) {
            // The separator goes before every line but the first, so the text ends without one:
            // 4,194,304 * 12 - 1 = 50,331,647 bytes.
            if (lines++ != 0) {
                text += '\n';
            }
            text += line;
        });
        benchmark::DoNotOptimize(text.data());
    }
    Report(state, lines, text.size());
}
BENCHMARK(BM_WalkIntoJoinedText)->Unit(benchmark::kMillisecond);

// The algorithm read literally: recursion that copies the rest of the number and the prefix at
// every level.
template <typename AppendLine>
void RecursiveCopyingWalk(std::string number, std::string prefix, const TKeyTable& table,
                          AppendLine& appendLine) {
    // Matters only for an empty number from the caller, since the recursion stops at one
    // character.
    if (number.empty()) {
        return;
    }
    const TKeyEntry& entry = EntryFor(table, number[0]);
    for (std::size_t i = 0; i < entry.Count; ++i) {
        std::string candidate = prefix + entry.Letters[i];
        if (number.size() == 1) {
            appendLine(std::string_view(candidate));
        } else {
            RecursiveCopyingWalk(number.substr(1), candidate, table, appendLine);
        }
    }
}

void BM_RecursiveCopyingBaseline(benchmark::State& state) {
    std::size_t lines = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        lines = bytes = 0;
        // A named object, because the recursion takes the callback by lvalue reference and hands
        // the same one to every level.
        auto sum = [&](std::string_view line) {
            ++lines;
            bytes += line.size();
        };
        RecursiveCopyingWalk(std::string(FourLetterNumber), {}, Defaults(), sum);
        benchmark::DoNotOptimize(bytes);
    }
    Report(state, lines, bytes);
}
BENCHMARK(BM_RecursiveCopyingBaseline)->Unit(benchmark::kMillisecond);

// Times the search that comes before the walk. Only key 5 is empty and its digit stands last, so
// the search reads all 1,000,000 characters and the "lines" counter stays 0. Without that search
// the odometer would have 4^999,999 letter choices to step through before finishing.
void BM_MillionCharactersEndingInAnEmptiedKey(benchmark::State& state) {
    TKeyTable table = Defaults();
    ReplaceEntry(table, 5, "");
    const std::string number = std::string(999'999, '7') + "5";
    std::size_t lines = 0;
    for (auto _ : state) {
        ExpandNumber(number, {}, table, [&](std::string_view) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * number.size()));
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_MillionCharactersEndingInAnEmptiedKey)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
