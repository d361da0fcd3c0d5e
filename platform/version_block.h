#pragma once

#include <QString>

namespace z2 {

// The program's version record, set when the program is configured
// (Z2_FILE_VERSION, Z2_BUILD_DATE, Z2_COMPANY_NAME, Z2_CONTACT_ADDRESS).
// A value configured empty reads as empty.
struct VersionBlock {
    QString fileVersion;
    QString buildDate;
    QString companyName;
    QString contactAddress;
    QString productName;
};

const VersionBlock& versionBlock();

}  // namespace z2
