/*
 * Builds the version record from the configured UTF-8 macros on the first call, then returns that
 * same object.
 */
#include "platform/version_block.h"

namespace z2 {

const VersionBlock& versionBlock() {
    static const VersionBlock block{
        QString::fromUtf8(Z2_FILE_VERSION), QString::fromUtf8(Z2_BUILD_DATE),
        QString::fromUtf8(Z2_COMPANY_NAME), QString::fromUtf8(Z2_CONTACT_ADDRESS),
        QStringLiteral("Zorvak2 Save Editor"),
    };
    return block;
}

}  // namespace z2
