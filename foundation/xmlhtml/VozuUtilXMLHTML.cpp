/*
 * Works on XML and HTML as flat strings: it searches, cuts and replaces bytes and hands the result
 * back as a new string, with no state kept between calls. SeparaDados is the centre of the element
 * lookup; LerTagXML and SeparaDadosArray only choose its arguments or repeat it over several
 * names. The encoding converters rest on two questions about the declaration: XMLDeclaraUTF8
 * decides whether to convert, and ObtemDeclaracaoXML finds the text to drop. FiltrarTextoXML
 * escapes through ParseText, and ReverterFiltroTextoXML turns the escapes back on the way in.
 */
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

#include "foundation/runtime/Utf8.h"
#include <array>
#include <cstring>
#include <utility>

#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

using namespace vero::rtl;

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// Decoding order matters: "&amp;" first, so "&amp;lt;" ends as "<".
constexpr std::array<Pair, 33> kParseTextEntities{{
    {"&amp;", "&"},     {"&lt;", "<"},      {"&gt;", ">"},      {"&quot;", "\""},   {"&#39;", "'"},
    {"&#45;", "-"},     {"&aacute;", "á"},  {"&Aacute;", "Á"},  {"&acirc;", "â"},   {"&Acirc;", "Â"},
    {"&atilde;", "ã"},  {"&Atilde;", "Ã"},  {"&agrave;", "à"},  {"&Agrave;", "À"},  {"&eacute;", "é"},
    {"&Eacute;", "É"},  {"&ecirc;", "ê"},   {"&Ecirc;", "Ê"},   {"&iacute;", "í"},  {"&Iacute;", "Í"},
    {"&oacute;", "ó"},  {"&Oacute;", "Ó"},  {"&otilde;", "õ"},  {"&Otilde;", "Õ"},  {"&ocirc;", "ô"},
    {"&Ocirc;", "Ô"},   {"&uacute;", "ú"},  {"&Uacute;", "Ú"},  {"&uuml;", "ü"},    {"&Uuml;", "Ü"},
    {"&ccedil;", "ç"},  {"&Ccedil;", "Ç"},  {"&apos;", "'"},
}};

// Searched only by GetNamedEntity, which compares the whole reference, so the order of the entries
// carries no meaning here, unlike in the table above.
constexpr std::array<Pair, 58> kNamedEntities{{
    {"&nbsp;", " "},     {"&amp;", "&"},      {"&lt;", "<"},       {"&gt;", ">"},       {"&quot;", "\""},
    {"&#39;", "'"},      {"&cent;", "¢"},     {"&pound;", "£"},    {"&yen;", "¥"},      {"&euro;", "€"},
    {"&copy;", "©"},     {"&reg;", "®"},
    {"&Agrave;", "À"},   {"&Aacute;", "Á"},   {"&Acirc;", "Â"},    {"&Atilde;", "Ã"},   {"&Auml;", "Ä"},
    {"&Ccedil;", "Ç"},   {"&Egrave;", "È"},   {"&Eacute;", "É"},   {"&Ecirc;", "Ê"},    {"&Euml;", "Ë"},
    {"&Igrave;", "Ì"},   {"&Iacute;", "Í"},   {"&Icirc;", "Î"},    {"&Iuml;", "Ï"},     {"&Ograve;", "Ò"},
    {"&Oacute;", "Ó"},   {"&Ocirc;", "Ô"},    {"&Otilde;", "Õ"},   {"&Ouml;", "Ö"},     {"&Ugrave;", "Ù"},
    {"&Uacute;", "Ú"},   {"&Ucirc;", "Û"},    {"&Uuml;", "Ü"},
    {"&agrave;", "à"},   {"&aacute;", "á"},   {"&acirc;", "â"},    {"&atilde;", "ã"},   {"&auml;", "ä"},
    {"&ccedil;", "ç"},   {"&egrave;", "è"},   {"&eacute;", "é"},   {"&ecirc;", "ê"},    {"&euml;", "ë"},
    {"&igrave;", "ì"},   {"&iacute;", "í"},   {"&icirc;", "î"},    {"&iuml;", "ï"},     {"&ograve;", "ò"},
    {"&oacute;", "ó"},   {"&ocirc;", "ô"},    {"&otilde;", "õ"},   {"&ouml;", "ö"},     {"&ugrave;", "ù"},
    {"&uacute;", "ú"},   {"&ucirc;", "û"},    {"&uuml;", "ü"},
}};

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  return StringReplace(s, from, to, rfReplaceAll);
}

// Upper case for position searches: the Latin-letter folding keeps byte
// lengths except for one letter; when it would not, ASCII folding is used
// so positions found in the copy still point into the original.
std::string UpperForSearch(std::string_view s) {
  std::string u = AnsiUpperCase(s);
  return u.size() == s.size() ? u : UpperCase(s);
}

char MaiusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SoAscii(std::string_view s) {
  for (const char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Pos over the text as UpperForSearch gives it, without the copy: ANeedle is
// ASCII in upper case and starts with a byte that is no letter. The folding
// turns ASCII letters to upper case and other bytes only into bytes past
// ASCII, so comparing each ASCII byte by its upper case finds the same
// places (a letter after a lone C3 byte, which the folding leaves, cannot
// be inside a match: the byte before it is the needle's).
int PosMaiusculo(std::string_view ANeedle, std::string_view ATexto, int AOffset = 1) {
  // AOffset and the result are 1-based, and 0 means not found.
  if (ANeedle.empty() || AOffset < 1 || static_cast<size_t>(AOffset) > ATexto.size()) return 0;
  // Must come before the subtraction below, which is unsigned and would wrap for a needle longer
  // than the text.
  if (ANeedle.size() > ATexto.size()) return 0;
  const size_t ultimo = ATexto.size() - ANeedle.size();
  for (size_t i = static_cast<size_t>(AOffset - 1); i <= ultimo; ++i) {
    // Jumps to the next possible start. The count stops at ultimo, the last place where the whole
    // needle fits, so the comparison below never reads past the end of the text.
    const void* q = std::memchr(ATexto.data() + i, ANeedle[0], ultimo - i + 1);
    if (q == nullptr) return 0;
    i = static_cast<size_t>(static_cast<const char*>(q) - ATexto.data());
    size_t k = 1;
    while (k < ANeedle.size() && MaiusculaAscii(ATexto[i + k]) == ANeedle[k]) ++k;
    if (k == ANeedle.size()) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

// With Decode false it escapes the five XML special characters and ignores IsUTF8; otherwise it
// turns references back into characters. Escaping is not idempotent: a text that already holds
// "&lt;" becomes "&amp;lt;".
std::string ParseText(std::string_view Texto, bool Decode, bool IsUTF8) {
  if (!Decode) {
    // Most field values need no escaping: skip the five passes.
    if (Texto.find_first_of("&<>\"'") == std::string_view::npos) return std::string(Texto);
    // "&" has to go first; after the others it would escape the ampersands they had just written,
    // turning "<" into "&amp;lt;".
    std::string r = ReplaceAll(Texto, "&", "&amp;");
    r = ReplaceAll(r, "<", "&lt;");
    r = ReplaceAll(r, ">", "&gt;");
    r = ReplaceAll(r, "\"", "&quot;");
    return ReplaceAll(r, "'", "&#39;");
  }
  std::string r = DecodeToString(Texto, IsUTF8);
  // Every entity starts with "&": once none is left the passes change nothing.
  for (const auto& [entity, ch] : kParseTextEntities) {
    if (r.find('&') == std::string::npos) break;
    StringReplaceAllIn(r, entity, ch);
  }
  if (IsUTF8) r = NativeStringToUTF8(r);
  return r;
}

// Returns the content without its tags and accepts a namespace prefix; an absent element gives an
// empty text, the same as an empty one.
std::string LerTagXML(std::string_view AXML, std::string_view ATag, bool IgnoreCase) {
  return SeparaDados(AXML, ATag, false, true, IgnoreCase);
}

// Finds the first opening tag of Chave and cuts up to its closing tag, keeping both tags when
// MantemChave is set. If that yields no closing tag and PermitePrefixo is set, it learns the
// prefix from the text and runs once more with the prefixed name. Empty when nothing is found.
std::string SeparaDados(std::string_view AString, std::string_view Chave, bool MantemChave, bool PermitePrefixo,
                        bool AIgnoreCase) {
  // An ASCII key (nearly every one) is found in the text itself; another is
  // searched in an upper-case copy.
  const bool semCopia = AIgnoreCase && SoAscii(Chave);
  const std::string copia = AIgnoreCase && !semCopia ? UpperForSearch(AString) : std::string();
  // Positions are found in U but the result is cut from AString, so both must have the same
  // length; UpperForSearch sees to that for the copy.
  const std::string_view U = AIgnoreCase && !semCopia ? std::string_view(copia) : AString;
  const std::string K = AIgnoreCase ? UpperForSearch(Chave) : std::string(Chave);
  const auto Pos = [semCopia](std::string_view ANeedle, std::string_view ATexto, int AOffset = 1) {
    return semCopia ? PosMaiusculo(ANeedle, ATexto, AOffset) : vero::rtl::Pos(ANeedle, ATexto, AOffset);
  };
  const std::string open = "<" + K;
  const std::string close = "/" + K + ">";
  const int kLen = static_cast<int>(K.size());

  int ini = 0;
  for (int from = 1;;) {
    int p = Pos(open, U, from);
    if (p == 0) break;
    size_t next = static_cast<size_t>(p - 1) + open.size();  // 0-based index of the following character
    // The name must end here, or the key "nome" would match "<nomeSocial>". Only a blank or '>'
    // counts as the end, so a self-closed "<nome/>" is passed over and the search goes on.
    if (next < U.size() && (U[next] == ' ' || U[next] == '>')) {
      ini = p;
      break;
    }
    from = p + 1;
  }

  int fim = 0;
  std::string result;
  if (ini > 0) {
    if (MantemChave) {
      int f = Pos(close, U);
      if (f > 0) {
        // f points at the '/' of the closing tag. For "<a>x</a>", ini is 1, f is 6 and kLen is 1,
        // so fim is 10 and 8 characters are copied, the whole element.
        fim = f + kLen + 3;
        result = Copy(AString, ini, fim - ini - 1);
      }
    } else {
      // Skips any attributes to the first content character. For "<a>x</a>", ini becomes 4 and fim
      // is 6; the extra 1 taken off leaves out the '<' before the slash, so one character is
      // copied.
      ini = Pos(">", U, ini) + 1;
      fim = Pos(close, U);
      if (fim > 0) result = Copy(AString, ini, fim - ini - 1);
    }
  }

  if (fim == 0 && PermitePrefixo) {
    // Looks for the name after a colon, in the exact case given, then walks back to '<' to collect
    // the prefix: "<ns:a>" with the key "a" gives "ns".
    int p = vero::rtl::Pos(":" + std::string(Chave), AString);
    if (p > 1) {
      std::string prefix;
      for (int i = p - 1; i >= 1 && AString[static_cast<size_t>(i - 1)] != '<'; --i)
        prefix.insert(prefix.begin(), AString[static_cast<size_t>(i - 1)]);
      // PermitePrefixo is false in this call, which limits the recursion to one level.
      return SeparaDados(AString, prefix + ":" + std::string(Chave), MantemChave, false, AIgnoreCase);
    }
    return {};
  }
  return result;
}

// The order of AArray is the priority: the first name whose trimmed content is not empty wins, so
// an empty or blank element counts as absent and the next name is tried.
std::string SeparaDadosArray(const std::vector<std::string>& AArray, std::string_view AString, bool MantemChave,
                             bool PermitePrefixo, bool AIgnoreCase) {
  for (const auto& key : AArray) {
    std::string r = Trim(SeparaDados(AString, key, MantemChave, PermitePrefixo, AIgnoreCase));
    if (!r.empty()) return r;
  }
  return {};
}

// Reads only the first 50 bytes, in any letter case, and wants "utf-8" after "encoding". It
// reports what the text declares; the bytes themselves are not checked.
bool XMLDeclaraUTF8(std::string_view AXML) {
  std::string head = LowerCase(AXML.substr(0, 50));
  int enc = Pos("encoding", head);
  return enc > 0 && Pos("utf-8", head, enc + 1) > 0;
}

std::string RemoverUTF8BOM(std::string_view AXML) {
  if (AXML.size() >= 3 && AXML.substr(0, 3) == "\xEF\xBB\xBF") return std::string(AXML.substr(3));
  return std::string(AXML);
}

// Takes the first "<?" through the next "?>", both included, wherever it stands and whatever name
// follows it. Without a complete pair the answer is empty.
std::string ObtemDeclaracaoXML(std::string_view AXML) {
  int ini = Pos("<?", AXML);
  if (ini == 0) return {};
  int fim = Pos("?>", AXML, ini);
  if (fim == 0) return {};
  return Copy(AXML, ini, fim - ini + 2);
}

std::string RemoverDeclaracaoXML(std::string_view AXML, bool aTodas) {
  std::string decl = ObtemDeclaracaoXML(AXML);
  if (decl.empty()) return std::string(AXML);
  // aTodas removes every exact repeat of the first declaration; one spelled differently stays in
  // the text.
  return StringReplace(AXML, decl, "", aTodas ? rfReplaceAll : ReplaceFlag::None);
}

// The text is returned unchanged if it already has a declaration or if ADeclaracao is not itself
// enclosed in "<?" and "?>".
std::string InserirDeclaracaoXMLSeNecessario(std::string_view AXML, std::string_view ADeclaracao) {
  if (StartsStr("<?", ADeclaracao) && EndsStr("?>", ADeclaracao) && ObtemDeclaracaoXML(AXML).empty())
    return std::string(ADeclaracao) + std::string(AXML);
  return std::string(AXML);
}

std::string ConverteXMLtoUTF8(std::string_view AXML) {
  if (XMLDeclaraUTF8(AXML)) return std::string(AXML);
  // The old declaration goes first, so that the result does not carry two that name different
  // encodings.
  return std::string(CUTF8DeclaracaoXML) + NativeStringToUTF8(RemoverDeclaracaoXML(AXML));
}

// Expects ANSI input: unlike ConverteXMLtoUTF8, it converts even when the text declares UTF-8.
// Text that does not look like XML is converted but gets no declaration.
std::string ConverteANSItoUTF8(std::string_view AXML) {
  std::string r = NativeStringToUTF8(AnsiToNativeString(RemoverDeclaracaoXML(AXML)));
  if (TextoPareceXML(r)) r = std::string(CUTF8DeclaracaoXML) + r;
  return r;
}

// Without a UTF-8 declaration the text is taken to be in the native encoding already.
std::string ConverteXMLtoNativeString(std::string_view AXML) {
  if (XMLDeclaraUTF8(AXML)) return UTF8ToNativeString(AXML);
  return std::string(AXML);
}

std::string StripHTML(std::string_view AHTMLString) {
  std::string s(AHTMLString);
  size_t pos = 0;
  while (true) {
    size_t lt = s.find('<', pos);
    if (lt == std::string::npos) break;
    size_t gt = s.find('>', lt + 1);
    if (gt == std::string::npos) break;
    // A '<' between them starts the tag instead.
    size_t inner = s.rfind('<', gt);
    // In "a < b <i>", the first '<' is at 2 and the '>' at 8; moving to the '<' at 6 removes only
    // "<i>" and keeps the comparison sign.
    if (inner != std::string::npos && inner > lt) lt = inner;
    s.erase(lt, gt - lt + 1);
    // Going on from the cut, not from the start, keeps an earlier lone '<' from pairing with a
    // later '>'.
    pos = lt;
  }
  return s;
}

std::string FiltrarTextoXML(bool RetirarEspacos, std::string_view aTexto, bool RetirarAcentos,
                            bool SubstituirQuebrasLinha, std::string_view QuebraLinha) {
  // Most field values are plain printable ASCII with single inner blanks:
  // every pass below would hand them back unchanged.
  bool simples = !aTexto.empty() && aTexto.front() != ' ' && aTexto.back() != ' ';
  // Reading aTexto[i + 1] stays in range because it happens only at a blank, and the last
  // character is known not to be one.
  for (size_t i = 0; simples && i < aTexto.size(); ++i) {
    const auto c = static_cast<unsigned char>(aTexto[i]);
    simples = c >= 0x20 && c <= 0x7E && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'' &&
              !(c == ' ' && aTexto[i + 1] == ' ');
  }
  if (simples) return std::string(aTexto);
  std::string r(aTexto);
  if (RetirarAcentos) r = TiraAcentos(r);
  r = ParseText(r, false);
  // One pass halves a run rather than removing it: four blanks become two, then one, hence the
  // loop.
  if (RetirarEspacos)
    while (r.find("  ") != std::string::npos) r = ReplaceAll(r, "  ", " ");
  // Runs after the escaping, so QuebraLinha goes into the result as given, with its own special
  // characters unescaped.
  if (SubstituirQuebrasLinha) r = ChangeLineBreak(r, QuebraLinha);
  return Trim(r);
}

std::string ReverterFiltroTextoXML(std::string_view aTexto) {
  std::string r(aTexto);
  // CDATA content is literal, so only the first pair of markers is dropped and no reference is
  // decoded.
  if (r.find("<![CDATA[") != std::string::npos) {
    r = StringReplace(r, "<![CDATA[", "", ReplaceFlag::None);
    r = StringReplace(r, "]]>", "", ReplaceFlag::None);
  } else {
    r = ReplaceAll(r, "&amp;", "&");
    r = ReplaceAll(r, "&lt;", "<");
    r = ReplaceAll(r, "&gt;", ">");
    r = ReplaceAll(r, "&quot;", "\"");
    r = ReplaceAll(r, "&#39;", "'");
    for (int p = Pos("&#x", r); p > 0; p = Pos("&#x", r)) {
      int end = Pos(";", r, p);
      // For "&#x41;" at position 1, end is 6, ref is the whole reference and digits is "41".
      // Without a ';' both run to the end of the text.
      std::string ref = end > 0 ? Copy(r, p, end - p + 1) : Copy(r, p);
      std::string digits = end > 0 ? Copy(r, p + 3, end - p - 3) : Copy(r, p + 3);
      std::string bytes;
      try {
        bytes = HexToAscii(digits);
      } catch (const Exception&) {
        bytes = digits;
      }
      // A reference that spells itself again would loop for ever.
      if (bytes.find("&#x") != std::string::npos) bytes = digits;
      // Replaces every equal reference at once, so the next search meets a different one.
      r = ReplaceAll(r, ref, bytes);
    }
  }
  return Trim(r);
}

// Entity includes the "&" and the ";" and is matched by exact case, since "&Eacute;" and
// "&eacute;" differ. An unknown one comes back unchanged.
std::string GetNamedEntity(std::string_view Entity) {
  for (const auto& [name, ch] : kNamedEntities)
    if (name == Entity) return std::string(ch);
  return std::string(Entity);
}

// Reads left to right once and never looks again at what it wrote, so "&amp;lt;" gives "&lt;",
// where ParseText would give "<". Unknown names are kept, but a numeric reference with bad or no
// digits raises EConvertError.
std::string DecodeHTMLEntities(std::string_view S) {
  std::string r;
  size_t i = 0;
  while (i < S.size()) {
    char c = S[i];
    if (c != '&') {
      r += c;
      ++i;
      continue;
    }
    size_t semi = S.find(';', i);
    if (semi == std::string_view::npos) {
      r += c;
      ++i;
      continue;
    }
    // The reference runs to the next ';' however far away, so in "a & b;" it is "& b;", which
    // matches no name and is copied as it stands.
    std::string_view ref = S.substr(i, semi - i + 1);
    if (ref.size() > 2 && ref[1] == '#') {
      int code;
      if (ref.size() >= 4 && (ref[2] == 'x' || ref[2] == 'X')) {
        std::string digits(ref.substr(3, ref.size() - 4));
        if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
          throw EConvertError("\"" + digits + "\" is an invalid integer");
        // The "$" prefix makes StrToInt read hexadecimal: "&#x41;" becomes "$41", which is 65. The
        // check above lets through digits only, so a sign or blank is refused.
        code = StrToInt("$" + digits);
      } else {
        std::string digits(ref.substr(2, ref.size() - 3));
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
          throw EConvertError("\"" + digits + "\" is an invalid integer");
        code = StrToInt(digits);
      }
      // Codes of one byte are read as the Windows code page; larger ones as
      // Unicode code points.
      if (code >= 0 && code <= 255) r += VozuStr(std::string(1, static_cast<char>(code)));
      else AppendUtf8(r, static_cast<char32_t>(code));
    } else {
      r += GetNamedEntity(ref);
    }
    i = semi + 1;
  }
  return r;
}

std::string URLEncodeRFC3986(std::string_view S) {
  static const char* hex = "0123456789ABCDEF";
  std::string r;
  for (char ch : S) {
    // Needed for the table lookups below: a signed byte past ASCII would give a negative index.
    unsigned char b = static_cast<unsigned char>(ch);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' || b == '.' ||
        b == '_' || b == '~') {
      r += ch;
    } else {
      // Encodes byte by byte, so a UTF-8 "é" becomes "%C3%A9"; a blank becomes "%20", not "+".
      r += '%';
      r += hex[b >> 4];
      r += hex[b & 0xF];
    }
  }
  return r;
}

std::string URLDecodeRFC3986(std::string_view S) {
  auto hexValue = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string r;
  for (size_t i = 0; i < S.size(); ++i) {
    // Needs two characters after the '%'. A cut-off or non-hexadecimal sequence is copied
    // literally, so "100%" survives, and '+' stays '+'.
    if (S[i] == '%' && i + 2 < S.size()) {
      int h = hexValue(S[i + 1]), l = hexValue(S[i + 2]);
      if (h >= 0 && l >= 0) {
        r += static_cast<char>(h * 16 + l);
        // Together with the loop's own step this passes all three characters, so decoded output is
        // not decoded again: "%2541" gives "%41".
        i += 2;
        continue;
      }
    }
    r += S[i];
  }
  return r;
}

}  // namespace vero::foundation
