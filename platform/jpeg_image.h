#pragma once

#include <QImage>

#include <cstddef>

namespace z2 {

// Decodes JPEG bytes held in memory with libjpeg. Bytes that are no JPEG, or
// a damaged one, give a null image.
QImage DecodeJpeg(const unsigned char* bytes, std::size_t size);

}  // namespace z2
