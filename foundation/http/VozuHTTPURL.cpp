/*
 * Cuts and joins addresses as plain text, looks up header lines and unpacks answer bodies, keeping
 * no state between calls. One read-only table of encoding names serves both to announce encodings
 * in a request and to recognise them in an answer. The address functions check no syntax and
 * expect the caller to pick the right one after asking whether an address is absolute or
 * root-relative. Unpacking goes by the first bytes of the body, not by its headers.
 */
#include "foundation/http/VozuHTTPURL.h"

#include <istream>
#include <iterator>
#include <sstream>

#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::foundation {

using vero::rtl::Copy;
using vero::rtl::LowerCase;
using vero::rtl::Pos;
using vero::rtl::PosEx;
using vero::rtl::Trim;

namespace {

struct TContentEncodingInfo {
  THttpContentEncodingCompress value;
  const char* text;
};

constexpr TContentEncodingInfo kContentEncodings[] = {
    {THttpContentEncodingCompress::ecGzip, "gzip"},
    {THttpContentEncodingCompress::ecCompress, "compress"},
    {THttpContentEncodingCompress::ecDeflate, "deflate"},
};

}  // namespace

std::string ContentEncodingCompressToString(THttpContentEncodingCompress AValue) {
  for (const auto& e : kContentEncodings)
    if (e.value == AValue) return e.text;
  // A value outside the table gives an empty text.
  return {};
}

std::string TVozuHTTPQueryParams::GetAsURL() const {
  std::string result;
  for (int i = 0; i < Count(); ++i) {
    const std::string name = Names(i);
    if (name.empty()) continue;
    if (!result.empty()) result += '&';
    // The value is looked up by name, not by index, so the lines a=1 and a=2 give "a=1&a=1".
    result += EncodeURLElement(name) + "=" + EncodeURLElement(Values(name));
  }
  return result;
}

std::string GetURLBasePath(std::string_view AURL) {
  const size_t last = AURL.rfind('/');
  if (last == std::string_view::npos) return {};
  return std::string(AURL.substr(0, last + 1));
}

std::string GetURLRoot(std::string_view AURL) {
  const int slashes = Pos("//", AURL);
  const int p = slashes > 0 ? PosEx("/", AURL, slashes + 2) : Pos("/", AURL);
  return URLWithoutDelim(p > 0 ? Copy(AURL, 1, p) : std::string(AURL));
}

std::string URLWithDelim(std::string_view AURL) {
  std::string result = Trim(AURL);
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

std::string URLWithoutDelim(std::string_view AURL) {
  std::string result = Trim(AURL);
  while (!result.empty() && result.back() == '/') result.pop_back();
  return result;
}

bool IsRootRelativeURL(std::string_view AURL) {
  // Two leading slashes name a host, so "//host/a" is not relative to the root.
  return !AURL.empty() && AURL[0] == '/' && (AURL.size() < 2 || AURL[1] != '/');
}

bool IsAbsoluteURL(std::string_view AURL) {
  if (AURL.substr(0, 2) == "//") return true;
  if (IsRootRelativeURL(AURL)) return false;
  const std::string lower = LowerCase(AURL.substr(0, 8));
  for (std::string_view scheme : {"http://", "https://", "ftp://"})
    if (lower.compare(0, scheme.size(), scheme) == 0) return true;
  return AURL.substr(0, 4) == "www.";
}

std::string GetHeaderValue(std::string_view AValue, const vero::rtl::TStringList& AStringList) {
  const std::string name = Trim(AValue);
  if (name.empty()) return {};
  for (int i = 0; i < AStringList.Count(); ++i) {
    const std::string& line = AStringList[i];
    // The name has to bring its own colon, which would otherwise stay in the value.
    if (line.size() >= name.size() && vero::rtl::SameText(std::string_view(line).substr(0, name.size()), name))
      return Trim(std::string_view(line).substr(name.size()));
  }
  return {};
}

bool IsContentCompressed(const vero::rtl::TStringList& AHeaders) {
  const std::string encoding = GetHeaderValue("Content-Encoding:", AHeaders);
  for (const auto& e : kContentEncodings)
    if (encoding.find(e.text) != std::string::npos) return true;
  return false;
}

std::string StreamToAnsiString(std::istream& AStream) {
  // A stream already read to its end may be in a failed state, in which the seek would do nothing.
  AStream.clear();
  AStream.seekg(0);
  return std::string(std::istreambuf_iterator<char>(AStream), std::istreambuf_iterator<char>());
}

std::string DecompressStream(std::istream& AStream, std::size_t ALimite) {
  std::string content = StreamToAnsiString(AStream);
  // The signature test needs four bytes; a shorter body cannot be packed.
  if (content.size() < 4) return content;
  // Detection reads from a copy, so the content stays whole for unpacking.
  std::istringstream probe(content);
  if (DetectarTipoCompressao(probe) == TipoCompressaoNenhum) return content;
  return DeCompressLimitado(content, ALimite);
}

}  // namespace vero::foundation
