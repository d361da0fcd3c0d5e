#pragma once

#include <QString>

#include <functional>

namespace z2 {

class PageFrame;

// Asks `question` before a page shows another hero, castle or kingdom while
// edits of the one shown are pending. Yes saves them, No drops them through
// `dropEdits`; either way the page goes on (true). Cancel, and a Yes whose
// save failed (the save reports why), run `keepShown` and give false: the
// page stays as it is, edits and all.
bool AskBeforeSwitching(PageFrame& frame, const QString& question, const std::function<void()>& keepShown,
                        const std::function<void()>& dropEdits);

}  // namespace z2
