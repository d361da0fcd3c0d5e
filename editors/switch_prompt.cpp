/*
 * Turns a three-way answer into go on or stay, running at most one of the two callbacks.
 */
#include "editors/switch_prompt.h"

#include "editors/page_frame.h"
#include "platform/prompter.h"

namespace z2 {

bool AskBeforeSwitching(PageFrame& frame, const QString& question, const std::function<void()>& keepShown,
                        const std::function<void()>& dropEdits) {
    switch (frame.prompter().askYesNoCancel(question)) {
    case Answer::Cancel: break;
    case Answer::Yes:
        if (frame.saveChanges()) return true;
        break;
    case Answer::No: dropEdits(); return true;
    }
    // Reached by Cancel and by a failed save; the other outcomes have returned.
    keepShown();
    return false;
}

}  // namespace z2
