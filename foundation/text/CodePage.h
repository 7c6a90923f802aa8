#pragma once
// Conversion between UTF-8 and 8-bit code pages. Windows-1252 and ISO-8859-1
// are converted by our own tables, so the results are the same on every
// machine whatever iconv ships; other encodings go through iconv.

#include <cstdint>
#include <string>
#include <string_view>

namespace vero::foundation {

// Encoding names compare without case, '-' and '_': "Windows-1252", "cp1252"
// and "CP_1252" are the same name.
std::string NormalizeEncodingName(std::string_view name);

// Windows-1252 bytes to UTF-8. The five positions the code page leaves
// undefined (81, 8D, 8F, 90, 9D) become the C1 control of the same number.
std::string Cp1252ToUtf8(std::string_view text);
// Whether the text is well-formed UTF-8 (no stray, truncated or overlong
// sequence, no surrogate, nothing past U+10FFFF).
bool Utf8Valido(std::string_view text);
// UTF-8 to Windows-1252; characters the code page lacks and malformed
// sequences are dropped.
std::string Utf8ToCp1252(std::string_view text);

// Converts text between two named encodings, dropping what the target lacks.
// Answers false (out untouched) when either name is unknown.
bool TryConvertEncoding(std::string_view text, std::string_view fromEncoding, std::string_view toEncoding,
                        std::string& out);

// The encoding name of a Windows code-page number ("utf8" for 65001,
// "cp1252" for 1252, "iso88591" for 28591 ...); 0 is not handled here.
std::string EncodingNameOfCodePage(uint16_t codePage);

}  // namespace vero::foundation
