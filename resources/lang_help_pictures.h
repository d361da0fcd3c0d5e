#pragma once

#include <cstddef>

namespace z2 {

// The two pictures of the language-help window, as JPEG bytes.
extern const unsigned char LangHelpPicture1[];
extern const std::size_t LangHelpPicture1Size;
extern const unsigned char LangHelpPicture2[];
extern const std::size_t LangHelpPicture2Size;

}  // namespace z2
