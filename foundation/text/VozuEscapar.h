#pragma once
// The escapes of a caller's value put into a message by concatenation: as
// XML element text or attribute value, as the inside of a JSON string, as
// one URL element (a path segment or a query value). Bytes of 128 and up
// (UTF-8 sequences) pass through the XML and JSON forms unchanged.

#include <string>
#include <string_view>

namespace vero::foundation {

// "&", "<", ">", quote and apostrophe as "&amp;", "&lt;", "&gt;", "&quot;"
// and "&apos;" ("]]>" thus ends as "]]&gt;"); the control characters XML 1.0
// cannot hold (below 32 except tab, line feed and carriage return, and 127)
// are left out, as no reference can stand for them either.
std::string EscaparTextoXml(std::string_view s);

// The text as the inside of a JSON string: quote, backslash and control
// characters escaped (\b \f \n \r \t, the others as \u00xx), every other
// byte as it is.
std::string EscaparTextoJSON(std::string_view s);

// Every byte up to 32 and from 127, and " # % & + / : ; < = > ? @ [ \ ] ^ `
// { | }, as "%" and two upper-case hexadecimal digits.
std::string EncodeURLElement(std::string_view AValue);

}  // namespace vero::foundation
