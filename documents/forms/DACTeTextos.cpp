/*
 * Turns CT-e values into the wording and number formats that the forms print. The enumeration
 * functions map a value to fixed text and have a fallback for values they do not list.
 * InfoPDFDACTe combines the number format with the CT-e's date and recipient to describe a PDF.
 * The functions share no changing state, so they can be called in any order.
 */
#include "documents/forms/DACTeTextos.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::forms {

using vkteConversaoCTe::TvkteTipoCTe;

std::string ModalToDescStr(TModal AValue) {
  switch (AValue) {
    case TModal::mdRodoviario: return "RODOVIÁRIO";
    case TModal::mdAereo: return "AÉREO";
    case TModal::mdAquaviario: return "AQUAVIÁRIO";
    case TModal::mdFerroviario: return "FERROVIÁRIO";
    case TModal::mdDutoviario: return "DUTOVIÁRIO";
    case TModal::mdMultimodal: return "MULTIMODAL";
  }
  // Reached only for a value outside the cases above, which prints as blank.
  return "";
}

namespace {
struct TDescCST {
  TCSTIcms CST;
  const char* Texto;
};
// Looked up by value, so the order of entries does not matter. Three entries start with "90 -", so
// the printed code alone does not tell which enumeration value it came from. An empty CST prints
// "VAZIO", not a blank.
constexpr TDescCST kDescCST[] = {
    {TCSTIcms::cstVazio, "VAZIO"},
    {TCSTIcms::cst00, "00 - TRIBUTAÇÃO NORMAL DO ICMS"},
    {TCSTIcms::cst10, "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {TCSTIcms::cst20, "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS"},
    {TCSTIcms::cst30, "30 - ISENTA OU NÃO TRIBUTADA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {TCSTIcms::cst40, "40 - ICMS ISENÇÃO"},
    {TCSTIcms::cst41, "41 - ICMS NÃO TRIBUTADA"},
    {TCSTIcms::cst45, "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO"},
    {TCSTIcms::cst50, "50 - ICMS SUSPENSÃO"},
    {TCSTIcms::cst51, "51 - ICMS DIFERIDO"},
    {TCSTIcms::cst60, "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"},
    {TCSTIcms::cst70, "70 - COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"},
    {TCSTIcms::cst80, "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3º POR ST"},
    {TCSTIcms::cst81, "81 - ICMS DEVIDO À OUTRA UF"},
    {TCSTIcms::cst90, "90 - ICMS OUTROS"},
    {TCSTIcms::cstICMSOutraUF, "90 - ICMS DEVIDO À UF DE ORIGEM DA PRESTAÇÃO, QUANDO DIFERENTE DA UF DO EMITENTE"},
    {TCSTIcms::cstICMSSN, "90 - SIMPLES NACIONAL"},
    {TCSTIcms::cst02, "02 - TRIBUTAÇÃO MONOFÁSICA PRÓPRIA SOBRE COMBUSTÍVEIS"},
    {TCSTIcms::cst15, "15 - TRIBUTAÇÃO MONOFÁSICA PRÓPRIA E COM RESPONSABILIDADE PELA RETENÇÃO SOBRE COMBUSTÍVEIS"},
    {TCSTIcms::cst53, "53 - TRIBUTAÇÃO MONOFÁSICA SOBRE COMBUSTÍVEIS COM RECOLHIMENTO DIFERIDO"},
    {TCSTIcms::cst61, "61 - TRIBUTAÇÃO MONOFÁSICA SOBRE COMBUSTÍVEIS COBRADA ANTERIORMENTE"},
};
}  // namespace

std::string CSTICMSToDescStr(TCSTIcms AValue) {
  for (const TDescCST& d : kDescCST)
    if (d.CST == AValue) return d.Texto;
  // A CST without an entry in the table prints whatever the conversion unit returns for it.
  return VozuDFeConversao::CSTICMSToStr(AValue);
}

std::string UnidMedToDescStr(TUnidMed AValue) {
  switch (AValue) {
    case TUnidMed::uM3: return "M3";
    case TUnidMed::uKG: return "KG";
    case TUnidMed::uTON: return "TON";
    case TUnidMed::uUNIDADE: return "UND";
    case TUnidMed::uLITROS: return "LT";
    case TUnidMed::uMMBTU: return "MMBTU";
  }
  return "NÃO DEFINIDO";
}

std::string NumeroNoveDigitos(int64_t AValue) {
  // The conversion to double is exact for any nine-digit number. 1234567 prints as "001.234.567".
  return foundation::FormatFloatBr(static_cast<double>(AValue), "000,000,000");
}

std::string NumeroDaChave(const std::string& AChave) {
  // The index is zero-based, so 25 is the 26th character. The size check keeps substr from
  // throwing on a short key, which gives an empty string; a key of 30 characters gives only its
  // last five.
  return AChave.size() > 25 ? AChave.substr(25, 9) : "";
}

// True for the simplified CT-e and also for its substitute, so callers need not test the two types
// separately.
bool CTeSimplificado(const cte::TCTe& ACTe) {
  return ACTe.ide.tpCTe == TvkteTipoCTe::tcCTeSimp || ACTe.ide.tpCTe == TvkteTipoCTe::tcSubstCTeSimpl;
}

std::string TrocarBR(const std::string& ATexto) {
  // Only the escaped form of the marker is matched; a tag written with real angle brackets passes
  // through unchanged.
  return rtl::StringReplace(ATexto, "&lt;BR&gt;", "\r\n", rtl::rfReplaceAll | rtl::rfIgnoreCase);
}

// The number is appended directly to ATitulo, so the caller's text must end with its own space.
// Title, KeyWords and Creator are overwritten, whatever they held before.
void InfoPDFDACTe(report::TRLDocumentInfo& AInfo, const cte::TCTe& ACTe, const std::string& ATitulo) {
  const std::string numero = NumeroNoveDigitos(ACTe.ide.nCT);
  AInfo.Title = ATitulo + numero;
  AInfo.KeyWords = "Número:" + numero + "; Data de emissão: " + foundation::FormatDateBr(ACTe.ide.dhEmi, "dd/mm/yyyy") +
                   "; Destinatário: " + ACTe.dest.xNome + "; CNPJ: " + ACTe.dest.CNPJCPF;
  AInfo.Creator = kCriadorPDF;
}

}  // namespace vero::documents::forms
