#include "foundation/text/CodePage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>
#include <string>

#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {
namespace {

std::string AllBytes() {
  std::string s;
  for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
  return s;
}

// Python's codec is the independent judge of the Windows-1252 table; it
// leaves the five undefined positions out, which we map to the C1 controls.
std::string PythonCp1252AsUtf8() {
  const char* cmd =
      "python3 -c \"import sys; sys.stdout.buffer.write(''.join(chr(b) if b in (0x81,0x8D,0x8F,0x90,0x9D) "
      "else bytes([b]).decode('cp1252') for b in range(256)).encode('utf-8'))\"";
  std::string out;
  FILE* p = popen(cmd, "r");
  if (p == nullptr) return out;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

TEST(CodePage, Cp1252TableMatchesPythonCodec) {
  const std::string expected = PythonCp1252AsUtf8();
  ASSERT_FALSE(expected.empty()) << "python3 not available";
  EXPECT_EQ(VozuStr(AllBytes()), expected);
}

TEST(CodePage, EveryCp1252ByteSurvivesTheRoundTrip) {
  EXPECT_EQ(VozuStrToAnsi(VozuStr(AllBytes())), AllBytes());
}

TEST(CodePage, Utf8ToAnsiDropsWhatCp1252Lacks) {
  struct Case {
    const char* utf8;
    const char* ansi;
  } cases[] = {
      {"a\xE2\x82\xAC" "b", "a\x80" "b"},          // euro sign lives at 80
      {"S\xC3\xA3o", "S\xE3o"},                     // ã
      {"x\xE6\x97\xA5y", "xy"},                     // a CJK character has no code
      {"x\xC2\x80y", "xy"},                         // U+0080 is not in the code page
      {"x\xC2\x81y", "x\x81y"},                     // the undefined positions round-trip
      {"x\xC3y", "xy"},                             // truncated sequence
      {"x\xC0\xAFy", "xy"},                         // overlong form of '/'
      {"x\xED\xA0\x80y", "xy"},                     // surrogate
      {"\xE2\x80\x9Cq\xE2\x80\x9D", "\x93q\x94"},  // curly quotes
  };
  for (const auto& c : cases) EXPECT_EQ(VozuStrToAnsi(c.utf8), c.ansi) << c.utf8;
}

TEST(CodePage, VozuStrEncodesUtf8Twice) {
  // A text that is already UTF-8 must not go through VozuStr.
  EXPECT_EQ(VozuStr("\xC3\xA3"), "\xC3\x83\xC2\xA3");
}

TEST(CodePage, TryConvertEncodingThroughIconv) {
  std::string out;
  ASSERT_TRUE(TryConvertEncoding("\xC3\xA7\xC3\xA3o", "utf8", "CP850", out));
  EXPECT_EQ(out, "\x87\xC6o");
  ASSERT_TRUE(TryConvertEncoding("\x87\xC6o", "cp850", "UTF-8", out));
  EXPECT_EQ(out, "\xC3\xA7\xC3\xA3o");
  // Characters the target lacks are dropped, not replaced.
  ASSERT_TRUE(TryConvertEncoding("a\xE6\x97\xA5" "b", "utf8", "iso-8859-15", out));
  EXPECT_EQ(out, "ab");
  out = "kept";
  EXPECT_FALSE(TryConvertEncoding("x", "utf8", "no-such-encoding", out));
  EXPECT_EQ(out, "kept");
}

TEST(CodePage, BuiltinEncodingsByAnyOfTheirNames) {
  std::string out;
  ASSERT_TRUE(TryConvertEncoding("\x80\xE9", "Windows-1252", "UTF_8", out));
  EXPECT_EQ(out, "\xE2\x82\xAC\xC3\xA9");
  ASSERT_TRUE(TryConvertEncoding("\x80\xE9", "latin1", "cp1252", out));
  EXPECT_EQ(out, "\xE9");  // C1 control 80 has no Windows-1252 code
}

class SysEncoding : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* v : kVars) {
      const char* cur = std::getenv(v);
      saved_.push_back(cur ? std::optional<std::string>(cur) : std::nullopt);
      unsetenv(v);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < std::size(kVars); ++i) {
      if (saved_[i]) setenv(kVars[i], saved_[i]->c_str(), 1);
      else unsetenv(kVars[i]);
    }
  }
  static constexpr const char* kVars[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(SysEncoding, Utf8AndPlainLocalesMeanCp1252) {
  EXPECT_EQ(GetSysANSIencoding(), "cp1252");
  setenv("LANG", "C", 1);
  EXPECT_EQ(GetSysANSIencoding(), "cp1252");
  setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(GetSysANSIencoding(), "cp1252");
  setenv("LC_ALL", "pt_BR.ISO-8859-1", 1);
  EXPECT_EQ(GetSysANSIencoding(), "iso88591");
  setenv("LC_ALL", "de_DE.ISO-8859-15@euro", 1);
  EXPECT_EQ(GetSysANSIencoding(), "iso885915");
}

TEST(CodePage, TranslateStringBetweenCodePages) {
  EXPECT_EQ(TranslateString("\xC3\xA7\xC3\xA3o", 850, 65001), "\x87\xC6o");
  EXPECT_EQ(TranslateString("\x87\xC6o", 1252, 850), "\xE7\xE3o");
  EXPECT_EQ(TranslateString("\xE7\xE3o", 65001, 1252), "\xC3\xA7\xC3\xA3o");
  // Read only up to the first zero byte.
  EXPECT_EQ(TranslateString(std::string("ab\0cd", 5), 65001, 1252), "ab");
  EXPECT_EQ(TranslateString("ab", 12345, 1252), "");
}

TEST(CodePage, SystemAnsiRoutinesUseCp1252OnUtf8Systems) {
  // The test environment runs under a UTF-8 or C locale.
  EXPECT_EQ(VozuUTF8ToAnsi("a\xE2\x82\xAC"), "a\x80");
  EXPECT_EQ(ZaruDaziReVUV8("a\x80"), "a\xE2\x82\xAC");
  EXPECT_EQ(NativeStringToAnsi("\xC3\xA9"), "\xE9");
  EXPECT_EQ(AnsiToNativeString("\xE9"), "\xC3\xA9");
  EXPECT_EQ(DecodeToString("\xE9", false), "\xC3\xA9");
  EXPECT_EQ(DecodeToString("\xC3\xA9", true), "\xC3\xA9");
  EXPECT_EQ(NativeStringToUTF8("\xC3\xA9"), "\xC3\xA9");
  EXPECT_EQ(UTF8ToNativeString("\xC3\xA9"), "\xC3\xA9");
}

}  // namespace
}  // namespace vero::foundation

TEST(CodePage, Utf8ValidoTellsWellFormedText) {
  const struct {
    std::string texto;
    bool valido;
  } casos[] = {
      {"", true},
      {"São Paulo", true},
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"S\xE3o Paulo", false},          // a single-byte code page's ã
      {"\xC3", false},                  // cut short
      {"\x80", false},                  // stray continuation
      {"\xC0\x80", false},              // overlong
      {"\xED\xA0\x80", false},          // surrogate
      {"\xF4\x90\x80\x80", false},      // past U+10FFFF
      {"ok\xC3\xA9\xC3", false},        // good, then cut short
  };
  for (const auto& c : casos) EXPECT_EQ(vero::foundation::Utf8Valido(c.texto), c.valido) << c.texto;
}
