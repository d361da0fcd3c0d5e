#include "savegame/hero/levels.h"

#include <limits>
#include <string>

#include "savegame/errors.h"

namespace z2 {
namespace {

// The last step of the table, from which the steps above level 12 grow.
constexpr int LastTableStep = LevelExperience[11] - LevelExperience[10];

std::int64_t CheckedSum(std::int64_t a, std::int64_t b) {
    if (a > std::numeric_limits<std::int64_t>::max() - b) throw OverflowError("experience of a level beyond 64 bits");
    return a + b;
}

}  // namespace

int FindLevel(std::int32_t experience) {
    for (int k = 1; k <= static_cast<int>(LevelExperience.size()); ++k)
        if (experience < LevelExperience[k - 1]) return k - 1;
    // Summed unrounded, one step after the other: rounded steps or a closed
    // form would move some experience values to another level.
    int level = static_cast<int>(LevelExperience.size());
    double threshold = LevelExperience.back();
    double step = LastTableStep;
    for (;;) {
        step *= 1.2;
        if (threshold + step > experience) return level;
        threshold += step;
        ++level;
    }
}

std::int64_t FindNextLevel(int level) {
    if (level < 0 || level > 254) throw OverflowError("level " + std::to_string(level) + " outside 0..254");
    const int next = level + 1;
    if (next <= static_cast<int>(LevelExperience.size())) return LevelExperience[next - 1];
    std::int64_t threshold = LevelExperience.back();
    std::int64_t step = LastTableStep;
    for (int k = static_cast<int>(LevelExperience.size()) + 1; k <= next; ++k) {
        step = CheckedSum(step, step / 5);  // step * 6 / 5, the remainder dropped
        threshold = CheckedSum(threshold, step);
    }
    return threshold;
}

}  // namespace z2
