#pragma once

#include <stdexcept>
#include <string>

namespace z2 {

// A message in both interface languages: index 0 Russian, 1 English.
struct LocalText {
    std::string ru;
    std::string en;

    const std::string& in(int lang) const { return lang == 0 ? ru : en; }
};

// Common base of every error this program raises itself. Handlers catch this
// type; anything else reaching the top is a bug.
class EditorError : public std::runtime_error {
public:
    explicit EditorError(const std::string& sameInBoth) : EditorError(LocalText{sameInBoth, sameInBoth}) {}
    explicit EditorError(LocalText text) : std::runtime_error(text.en), text_(std::move(text)) {}

    const std::string& text(int lang) const { return text_.in(lang); }

private:
    LocalText text_;
};

// An index outside an image, a record array or a table.
class RangeError : public EditorError {
public:
    using EditorError::EditorError;
};

// Arithmetic that would leave the range of its type.
class OverflowError : public EditorError {
public:
    using EditorError::EditorError;
};

// The file could not be opened, read, or holds less than its format needs.
class ReadError : public EditorError {
public:
    using EditorError::EditorError;
};

// The file could not be written.
class WriteError : public EditorError {
public:
    using EditorError::EditorError;
};

}  // namespace z2
