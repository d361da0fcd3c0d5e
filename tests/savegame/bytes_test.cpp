/*
 * Checks a byte buffer whose typed fields and text fields are addressed by offset: little-endian
 * reads and writes at unaligned positions, and a RangeError for access past the end.
 */
#include "savegame/bytes.h"

#include <gtest/gtest.h>

namespace z2 {
namespace {

TEST(ByteBuffer, ReadsAndWritesLittleEndianAtAnyOffset) {
    ByteBuffer b(8);
    // Bytes 1 to 4 become 44 33 22 11, so the 16-bit field at 2 reads 33 22 as 0x2233.
    b.set(Field<std::uint32_t>{1}, 0x11223344u);
    EXPECT_EQ(b.at(1), 0x44);
    EXPECT_EQ(b.at(4), 0x11);
    EXPECT_EQ(b.get(Field<std::uint16_t>{2}), 0x2233);
    b.set(Field<std::int32_t>{4}, -2);
    EXPECT_EQ(b.get(Field<std::int32_t>{4}), -2);
    EXPECT_EQ(b.get(Field<std::uint32_t>{4}), 0xFFFFFFFEu);
}

TEST(ByteBuffer, EveryAccessOutsideTheBufferThrows) {
    ByteBuffer b(4);
    EXPECT_NO_THROW(b.get(Field<std::uint32_t>{0}));
    EXPECT_THROW(b.get(Field<std::uint32_t>{1}), RangeError);
    EXPECT_THROW(b.set(Field<std::uint16_t>{3}, std::uint16_t{1}), RangeError);
    EXPECT_THROW(b.at(4), RangeError);
    EXPECT_THROW(b.text(TextField{2, 3}), RangeError);
    // The largest offset plus 2 wraps round to 1, so a bounds check that simply adds the two would
    // let this through.
    EXPECT_THROW(b.range(static_cast<std::size_t>(-1), 2), RangeError);
}

TEST(ByteBuffer, TextRunsToTheFirstNulOrTheFieldEnd) {
    ByteBuffer b(6);
    b.setText(TextField{0, 3}, "ab");
    EXPECT_EQ(b.text(TextField{0, 3}), "ab");
    b.setText(TextField{0, 3}, "abc");
    // The full field has no room for a NUL, and this neighbour would appear in the text if reading
    // ran past the field.
    b.put(3, 'x');
    EXPECT_EQ(b.text(TextField{0, 3}), "abc");
    EXPECT_THROW(b.setText(TextField{0, 3}, "abcd"), RangeError);
}

TEST(ByteBuffer, FieldsMoveByABaseOffset) {
    constexpr Field<std::uint8_t> f{3};
    static_assert((10 + f).offset == 13);
    static_assert((TextField{2, 5} + 10).offset == 12);
}

}  // namespace
}  // namespace z2
