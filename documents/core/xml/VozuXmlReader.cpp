/*
 * Turns the content of parsed XML elements into typed values chosen by a format code, and loads a
 * reader's text into its document. Every typed read passes through LerConteudoTag, which trims the
 * content, offers it to the hook and then returns text, the type's empty value or a conversion.
 * The child helpers look a child up by local name and pass on a possibly null node, so an absent
 * element reads like an empty one. The hook is a single object shared by all readers.
 */
#include "documents/core/xml/VozuXmlReader.h"

#include <utility>

#include "documents/core/xml/VozuXmlTexto.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

using F = TFormatoCampo;
using vero::rtl::Copy;
using vero::rtl::StrToInt;
using vero::rtl::StrToIntDef;

// Gives a field without content the kind of variant its accessor expects. A code that is neither
// decimal nor listed, the date and time codes among them, falls to date zero.
TVariant Vazio(F tipo) {
  if (FormatoDecimal(tipo)) return TVariant(0.0);
  switch (tipo) {
    case F::fcTexto:
    case F::fcEspecial:
    case F::fcTextoOriginal:
    case F::fcTextoNumerico: return TVariant(std::string());
    case F::fcBooleano:
    case F::fcLogico: return TVariant(false);
    case F::fcInteiro: return TVariant(0);
    case F::fcInteiro64: return TVariant(int64_t{0});
    default: return TVariant::DataHora(0);
  }
}

// Positions count from 1. "14:30:05" with 1, 4 and 7 gives 14, 30 and 5; "1430" with 1, 3 and 5
// has no seconds to copy, so the default makes them 0.
vero::rtl::TDateTime Hora(const std::string& c, int pHora, int pMinuto, int pSegundo) {
  return vero::rtl::EncodeTime(StrToInt(Copy(c, pHora, 2)), StrToInt(Copy(c, pMinuto, 2)),
                               StrToIntDef(Copy(c, pSegundo, 2), 0), 0);
}

}  // namespace

// Returned by reference, so assigning to the result installs the hook for all later reads.
TLerConteudoTagHook& LerConteudoTagHook() {
  static TLerConteudoTagHook hook;
  return hook;
}

TVariant LerConteudoTag(const TVozuXmlNode* ANode, TFormatoCampo Tipo) {
  std::string c;
  bool implicitos = false;
  if (ANode != nullptr) {
    c = vero::rtl::Trim(ANode->Content());
    implicitos = ANode->FloatIsIntString();
  }
  // Runs ahead of the text and empty cases, so a hook can also supply a value for an absent or
  // empty element.
  if (const auto& hook = LerConteudoTagHook()) {
    TVariant r;
    bool tratado = false;
    hook(ANode, Tipo, c, r, tratado);
    if (tratado) return r;
  }
  // Text codes leave before the empty test, since an empty text is a result of its own.
  switch (Tipo) {
    case F::fcTexto:
    case F::fcEspecial:
    case F::fcTextoOriginal:
    case F::fcTextoNumerico: return TVariant(c);
    default: break;
  }
  if (c.empty()) return Vazio(Tipo);
  if (FormatoDecimal(Tipo))
    return TVariant(implicitos ? vero::foundation::TextoInteiroParaFloat(c, DecimaisDoFormato(Tipo))
                               : vero::foundation::TextoParaFloatDef(c, 0));
  switch (Tipo) {
    case F::fcInteiro: return TVariant(StrToIntDef(vero::foundation::OnlyNumber(c), 0));
    case F::fcInteiro64: return TVariant(vero::rtl::StrToInt64Def(vero::foundation::OnlyNumber(c), 0));
    case F::fcData:
    case F::fcDataHora:
    case F::fcDataCompacta:
    case F::fcDataHoraCompacta: return TVariant::DataHora(vero::foundation::TextoParaDataFormato(c, "YYYY/MM/DD"));
    case F::fcDataBr: return TVariant::DataHora(vero::foundation::TextoParaDataFormato(c, "DD/MM/YYYY"));
    case F::fcDataEUA: return TVariant::DataHora(vero::foundation::TextoParaDataFormato(c, "MM/DD/YYYY"));
    case F::fcDataBrCompacta:
      // Day first, without separators: "25122024" gives year 2024 from position 5, month 12 from 3
      // and day 25 from 1.
      return TVariant::DataHora(
          vero::rtl::EncodeDate(StrToInt(Copy(c, 5, 4)), StrToInt(Copy(c, 3, 2)), StrToInt(Copy(c, 1, 2))));
    case F::fcHora: return TVariant::DataHora(Hora(c, 1, 4, 7));
    case F::fcHoraCompacta: return TVariant::DataHora(Hora(c, 1, 3, 5));
    case F::fcBooleano:
    case F::fcLogico: return TVariant(NormalizarBooleano(c) == "True");
    default: return TVariant(c);
  }
}

std::string LerConteudoAtributo(const TVozuXmlAttribute* AAttribute) {
  return AAttribute == nullptr ? std::string() : vero::rtl::Trim(AAttribute->Content());
}

std::string LerCNPJCPFNode(const TVozuXmlNode* ANode) {
  if (ANode == nullptr) return "";
  // A missing CNPJ child reads as empty text, so it leads to CPF just as a blank one does.
  std::string r = LerConteudoTag(ANode->ChildNodes().Find("CNPJ"), F::fcTexto).AsString();
  if (vero::rtl::Trim(r).empty()) r = LerConteudoTag(ANode->ChildNodes().Find("CPF"), F::fcTexto).AsString();
  return r;
}

TVozuXmlReader::TVozuXmlReader() : document_(std::make_unique<TVozuXmlDocument>()) {}

TVozuXmlReader::~TVozuXmlReader() = default;

void TVozuXmlReader::CarregarDocumento() {
  // The pointer is cleared before use, so a node serves one load at most; a second call parses the
  // text and never touches a node that may be gone by then. A copy that fails also falls through
  // to parsing.
  const TVozuXmlNode* no = std::exchange(noDoArquivo_, nullptr);
  if (no != nullptr && document_->CopiarDe(*no)) return;
  document_->LoadFromXml(arquivo_);
}

// Null in gives null out, so lookups can be nested to go down several levels without a test at
// each.
const TVozuXmlNode* FilhoLocal(const TVozuXmlNode* APai, std::string_view ANome) {
  return APai == nullptr ? nullptr : APai->ChildNodes().FindLocal(ANome);
}
std::string LerTextoFilho(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), TFormatoCampo::fcTexto).AsString();
}
int32_t LerInteiroFilho(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), TFormatoCampo::fcInteiro).AsInteger();
}
double LerDecimalFilho(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), TFormatoCampo::fcDecimal2).AsDouble();
}
vero::rtl::TDateTime LerDataFilho(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), TFormatoCampo::fcData).AsDateTime();
}
vero::rtl::TDateTime LerDataHoraFilho(const TVozuXmlNode* APai, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(APai, ANome), TFormatoCampo::fcDataHora).AsDateTime();
}

}  // namespace vero::documents
