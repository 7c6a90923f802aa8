#pragma once
// URL building blocks, header look-ups and answer-body decoding of the HTTP
// clients: the content encodings a client may announce, the query-parameter
// list, the URL-element percent-encoding and the relative-address rules
// used to follow redirections.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>

#include "foundation/runtime/StringList.h"
// EncodeURLElement, the shared URL-element escape.
#include "foundation/text/VozuEscapar.h"

namespace vero::foundation {

enum class THttpContentEncodingCompress { ecGzip, ecCompress, ecDeflate };
using THttpContentsEncodingCompress = std::set<THttpContentEncodingCompress>;

// "gzip", "compress", "deflate".
std::string ContentEncodingCompressToString(THttpContentEncodingCompress AValue);

// "name=value" lines; GetAsURL gives the query string.
class TVozuHTTPQueryParams : public vero::rtl::TStringList {
 public:
  // Entries without a name are left out; each name takes the value of the
  // first entry of that name.
  std::string GetAsURL() const;
};

// Up to and including the last "/"; empty when there is none.
std::string GetURLBasePath(std::string_view AURL);
// Scheme, "//" and host of a URL (the text before its first path "/").
std::string GetURLRoot(std::string_view AURL);
// Trimmed, ending in one "/" more when it did not end in one.
std::string URLWithDelim(std::string_view AURL);
// Trimmed, without any trailing "/".
std::string URLWithoutDelim(std::string_view AURL);
bool IsAbsoluteURL(std::string_view AURL);
bool IsRootRelativeURL(std::string_view AURL);

// The rest of the first line that begins with the trimmed name (compared
// case-insensitively), trimmed; empty for an empty name or no such line.
std::string GetHeaderValue(std::string_view AValue, const vero::rtl::TStringList& AStringList);
// "Content-Encoding:" names gzip, compress or deflate.
bool IsContentCompressed(const vero::rtl::TStringList& AHeaders);

// The whole stream from its start.
std::string StreamToAnsiString(std::istream& AStream);
// The content unpacked when it starts with a gzip, zlib or zip signature;
// otherwise as it is. Unpacking past ALimite bytes raises the compression
// layer's ELimiteDescompactacao.
std::string DecompressStream(std::istream& AStream, std::size_t ALimite = SIZE_MAX);

}  // namespace vero::foundation
