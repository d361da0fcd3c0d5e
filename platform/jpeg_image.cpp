#include "platform/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace z2 {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the decoder, which then gives up.
struct JumpingErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void jumpBack(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JumpingErrors*>(decoder->err)->back, 1);
}

void ignoreMessage(j_common_ptr) {}

// Kept apart from DecodeJpeg so that no object with a destructor lives
// between setjmp and a jump.
bool decodeInto(jpeg_decompress_struct& decoder, JumpingErrors& errors, const unsigned char* bytes,
                std::size_t size, QImage& image) {
    if (setjmp(errors.back)) return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, bytes, static_cast<unsigned long>(size));
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) return false;
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    image = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                   QImage::Format_RGB888);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    return true;
}

}  // namespace

QImage DecodeJpeg(const unsigned char* bytes, std::size_t size) {
    if (!bytes || size == 0) return {};
    jpeg_decompress_struct decoder{};
    JumpingErrors errors{};
    decoder.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jumpBack;
    errors.manager.output_message = ignoreMessage;
    QImage image;
    const bool decoded = decodeInto(decoder, errors, bytes, size, image);
    jpeg_destroy_decompress(&decoder);
    return decoded ? image : QImage();
}

}  // namespace z2
