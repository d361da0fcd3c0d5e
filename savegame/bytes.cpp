/*
 * Builds the messages and throws the RangeErrors behind the bounds checks of the buffer and the
 * field arrays.
 */
#include "bytes.h"

namespace z2 {

void ByteBuffer::throwOutside(std::size_t offset, std::size_t length, std::size_t size) {
    throw RangeError("offset " + std::to_string(offset) + " + " + std::to_string(length) + " outside a buffer of " +
                     std::to_string(size) + " bytes");
}

// The upper bound printed is inclusive: first 1 and count 6 give "1..6".
void throwIndexOutside(std::size_t index, std::size_t first, std::size_t count) {
    throw RangeError("index " + std::to_string(index) + " outside " + std::to_string(first) + ".." +
                     std::to_string(first + count - 1));
}

}  // namespace z2
