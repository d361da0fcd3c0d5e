#include "bytes.h"

namespace z2 {

void ByteBuffer::throwOutside(std::size_t offset, std::size_t length, std::size_t size) {
    throw RangeError("offset " + std::to_string(offset) + " + " + std::to_string(length) + " outside a buffer of " +
                     std::to_string(size) + " bytes");
}

}  // namespace z2
