/*
 * Decides purely from the flags passed in; it neither shows the question nor changes anything.
 */
#include "app/save_prompt.h"

namespace z2 {

bool SavePromptAsked(FileCommand command, const ModifiedFlags& flags, bool saveBlocked) {
    if (!saveBlocked) return flags.any();
    return command == FileCommand::Open && (flags.MapChanged || flags.UltimateArtifactChanged);
}

}  // namespace z2
