#include "foundation/http/VozuHTTPURL.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace vero::foundation {
namespace {

using namespace std::string_literals;

// ---- relative addresses ----

struct TURLCase {
  const char* url;
  const char* basePath;
  const char* root;
  const char* withDelim;
  const char* withoutDelim;
};

constexpr TURLCase kURLCases[] = {
    {"https://h.com/a/b/c", "https://h.com/a/b/", "https://h.com", "https://h.com/a/b/c/", "https://h.com/a/b/c"},
    {"https://h.com:8443/a?x=1", "https://h.com:8443/", "https://h.com:8443", "https://h.com:8443/a?x=1/",
     "https://h.com:8443/a?x=1"},
    {"http://h.com", "http://", "http://h.com", "http://h.com/", "http://h.com"},
    {"host/path", "host/", "host", "host/path/", "host/path"},
    {"host", "", "host", "host/", "host"},
    {"  http://h.com/api//\t", "  http://h.com/api//", "http://h.com", "http://h.com/api//", "http://h.com/api"},
    {"", "", "", "/", ""},
};

TEST(VozuHTTPURL, RelativeAddressPieces) {
  for (const auto& c : kURLCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(GetURLBasePath(c.url), c.basePath);
    EXPECT_EQ(GetURLRoot(c.url), c.root);
    EXPECT_EQ(URLWithDelim(c.url), c.withDelim);
    EXPECT_EQ(URLWithoutDelim(c.url), c.withoutDelim);
  }
}

struct TKindCase {
  const char* url;
  bool absolute;
  bool rootRelative;
};

constexpr TKindCase kKindCases[] = {
    {"//cdn.h.com/x", true, false}, {"/login", false, true},     {"/", false, true},
    {"HTTP://h.com", true, false},  {"Https://h.com", true, false}, {"ftp://h.com/f", true, false},
    {"www.h.com/x", true, false},   {"WWW.h.com/x", false, false},  {"login", false, false},
    {"http:/h.com", false, false},  {"mailto:a@b", false, false},   {"", false, false},
};

TEST(VozuHTTPURL, AbsoluteAndRootRelative) {
  for (const auto& c : kKindCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(IsAbsoluteURL(c.url), c.absolute);
    EXPECT_EQ(IsRootRelativeURL(c.url), c.rootRelative);
  }
}

// ---- percent-encoding ----

TEST(VozuHTTPURL, EncodeURLElementEscapesControlHighAndReservedBytes) {
  // Every printable ASCII character: the 21 specials are escaped, the rest pass.
  std::string printable;
  for (int c = 33; c <= 126; ++c) printable += static_cast<char>(c);
  EXPECT_EQ(EncodeURLElement(printable),
            "!%22%23$%25%26'()*%2B,-.%2F0123456789%3A%3B%3C%3D%3E%3F%40ABCDEFGHIJKLMNOPQRSTUVWXYZ%5B%5C%5D%5E_%60"
            "abcdefghijklmnopqrstuvwxyz%7B%7C%7D~");
  EXPECT_EQ(EncodeURLElement("\x00\x1F \x7F\x80\xFF"s), "%00%1F%20%7F%80%FF");
  EXPECT_EQ(EncodeURLElement("a b/\xC3\xA9"), "a%20b%2F%C3%A9");
  EXPECT_EQ(EncodeURLElement(""), "");
}

// ---- query string ----

TEST(VozuHTTPURL, QueryStringSkipsNamelessEntriesAndTakesFirstValue) {
  TVozuHTTPQueryParams q;
  EXPECT_EQ(q.GetAsURL(), "");
  q.Add("a=1");
  q.Add("semigual");
  q.Add("=orfao");
  q.Add("a=2");
  q.Add("nome composto=x&y=z");
  q.Add("vazio=");
  EXPECT_EQ(q.GetAsURL(), "a=1&a=1&nome%20composto=x%26y%3Dz&vazio=");
}

// ---- headers ----

TEST(VozuHTTPURL, GetHeaderValueComparesTrimmedNameIgnoringCase) {
  vero::rtl::TStringList h;
  h.Add("X-Other: 1");
  h.Add("content-type:  text/html; charset=UTF-8 ");
  h.Add("Content-Type: second");
  EXPECT_EQ(GetHeaderValue("  Content-Type:", h), "text/html; charset=UTF-8");
  EXPECT_EQ(GetHeaderValue("CONTENT-TYPE", h), ":  text/html; charset=UTF-8");
  EXPECT_EQ(GetHeaderValue("Location:", h), "");
  EXPECT_EQ(GetHeaderValue("   ", h), "");
}

TEST(VozuHTTPURL, IsContentCompressedLooksForTheThreeEncodings) {
  struct {
    const char* line;
    bool compressed;
  } const cases[] = {
      {"Content-Encoding: gzip", true},     {"content-encoding: x-compress", true}, {"Content-Encoding: deflate", true},
      {"Content-Encoding: GZIP", false},    {"Content-Encoding: br", false},        {"X-Encoding: gzip", false},
  };
  for (const auto& c : cases) {
    vero::rtl::TStringList h;
    h.Add(c.line);
    EXPECT_EQ(IsContentCompressed(h), c.compressed) << c.line;
  }
  EXPECT_FALSE(IsContentCompressed(vero::rtl::TStringList()));
}

TEST(VozuHTTPURL, ContentEncodingTexts) {
  EXPECT_EQ(ContentEncodingCompressToString(THttpContentEncodingCompress::ecGzip), "gzip");
  EXPECT_EQ(ContentEncodingCompressToString(THttpContentEncodingCompress::ecCompress), "compress");
  EXPECT_EQ(ContentEncodingCompressToString(THttpContentEncodingCompress::ecDeflate), "deflate");
}

// ---- answer bodies ----

// Packs with Python's zlib and gzip modules, an independent packer.
std::string PythonPack(const std::string& AModule, const std::string& AText) {
  const std::string cmd = "python3 -c \"import sys," + AModule + ";sys.stdout.buffer.write(" + AModule +
                          ".compress(sys.stdin.buffer.read()))\" <<'EOF'\n" + AText + "\nEOF";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

TEST(VozuHTTPURL, DecompressStreamUnpacksByTheLeadingSignature) {
  const std::string text = "Resposta {\"cep\":\"01001-000\"} com acentua\xC3\xA7\xC3\xA3o\n";
  for (const char* module : {"gzip", "zlib"}) {
    std::stringstream packed(PythonPack(module, text.substr(0, text.size() - 1)));
    packed.seekg(5);  // the position does not matter
    EXPECT_EQ(DecompressStream(packed), text) << module;
  }
  for (const std::string& plain : {"texto comum que n\xC3\xA3o est\xC3\xA1 compactado"s, "ok"s, ""s}) {
    std::stringstream s(plain);
    EXPECT_EQ(DecompressStream(s), plain);
  }
}

TEST(VozuHTTPURL, StreamToAnsiStringReadsFromTheStart) {
  std::stringstream s("\x00\x01bytes\xFF"s);
  std::string skip(3, '\0');
  s.read(skip.data(), 3);
  EXPECT_EQ(StreamToAnsiString(s), "\x00\x01bytes\xFF"s);
  EXPECT_EQ(StreamToAnsiString(s), "\x00\x01bytes\xFF"s);
}

}  // namespace
}  // namespace vero::foundation
