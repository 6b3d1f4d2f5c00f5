// Names and paths are 8-bit text in the Windows code page that the scene files come from
// (Windows-1252). What the module holds stays as those bytes; what a person sees, in a window
// or a picture file, is the UTF-8 of the characters they stand for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The character that the byte stands for. The five bytes that the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so that
// every byte survives the way to UTF-8 and back.
char32_t windows1252Character(unsigned char byte);
// The byte that stands for `character`, if the code page has one.
std::optional<unsigned char> windows1252Byte(char32_t character);

// Appends the UTF-8 form of `character` to `out`.
void appendUtf8(std::string& out, char32_t character);

std::string utf8FromWindows1252(std::string_view bytes);
// Text that a person typed, back into the code page; a character it has no byte for becomes
// '?', and so does a broken UTF-8 sequence.
std::string windows1252FromUtf8(std::string_view utf8);

}  // namespace host
