// The code page of the save's texts, and the name box that feeds it.
#include "platform/name_edit.h"
#include "platform/text_1251.h"
#include "savegame/editing/new_name.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace z2 {
namespace {

TEST(Text1251, EveryNameCharacterGoesThereAndBackAndOthersNeverBecomeOne) {
    for (int code = 0; code < 256; ++code) {
        if (!IsNameCharacter(static_cast<std::uint8_t>(code))) continue;
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(Encode1251Text(QString::fromStdString(Decode1251Text(byte))), byte) << code;
    }
    for (const char* lacking : {"€", "✓", "日", "ё"}) {
        const std::string encoded = Encode1251Text(QString::fromUtf8(lacking));
        EXPECT_EQ(KeepNameCharacters(encoded, 13), "") << lacking;
    }
}

TEST(NameEdit, KeepsTheNameCharactersThatFitWhereverTheyAreInserted) {
    QLineEdit edit;
    limitToNameCharacters(edit, 6);
    edit.insert(QString::fromUtf8("Ab!cд_"));
    EXPECT_EQ(edit.text(), QString::fromUtf8("Abcд"));
    edit.setCursorPosition(1);
    edit.insert("xyz");  // two fit: the last one put in is dropped
    EXPECT_EQ(edit.text(), QString::fromUtf8("Axybcд"));
    EXPECT_EQ(edit.cursorPosition(), 3);
    edit.insert("q");
    EXPECT_EQ(edit.text(), QString::fromUtf8("Axybcд")) << "a full box takes no more";
}

}  // namespace
}  // namespace z2
