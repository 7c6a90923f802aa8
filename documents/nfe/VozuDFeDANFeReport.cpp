/*
 * Common ground for reports that print a note: it holds the link to the TVozuNFe component and
 * prepares the texts and amounts to be shown. Most of the printing entry points here just throw an
 * error naming the concrete class. The link runs both ways, so the setter, the destructor and
 * Notification work together to keep either side from pointing at a destroyed object. Item methods
 * take a zero-based index and answer a bad one with zero or an empty text.
 */
#include "documents/nfe/VozuDFeDANFeReport.h"

#include <cmath>
#include <limits>
#include <ostream>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe {

using vero::rtl::Currency;

namespace {

// Guards the methods that take an item index. Positions run from 0 to Count() - 1, so an empty
// note has no valid index.
bool IndiceValido(const TNFe& NFe, int Index) { return Index >= 0 && Index < NFe.det.Count(); }

// Multiplies by 10,000 and rounds to the nearest integer, ties to even (the
// default rounding mode). Only the two outermost raw values can round past
// the 64-bit range; they are held at its ends.
Currency DoubleParaCurrency(double valor) {
  // For example, 12.34567 becomes 123456.7 and then 123457, which is 12.3457 as Currency.
  double escalado = std::nearbyint(valor * static_cast<double>(Currency::Scale));
  constexpr double limite = 9223372036854775808.0;  // 2^63
  // The upper test includes equality because 2^63 is one more than an int64_t can hold, whereas
  // -2^63 still fits. Converting a double outside the range would be undefined behaviour.
  if (escalado >= limite) return Currency::FromRaw(std::numeric_limits<int64_t>::max());
  if (escalado < -limite) return Currency::FromRaw(std::numeric_limits<int64_t>::min());
  return Currency::FromRaw(static_cast<int64_t>(escalado));
}

// Blanks and control characters off both ends.
std::string TrocarTudo(const std::string& texto, const std::string& de, const std::string& para, bool semCaixa) {
  // An empty search text would match at every position without moving forward, and the loop below
  // would not end.
  if (de.empty()) return texto;
  std::string origem = texto, alvo = de;
  if (semCaixa) {
    // The lower-case copies serve only for searching. Output is cut from texto at the positions
    // found there, so the original case survives, provided that LowerCase keeps the length.
    origem = vero::rtl::LowerCase(texto);
    alvo = vero::rtl::LowerCase(de);
  }
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t achou = origem.find(alvo, pos);
    if (achou == std::string::npos) break;
    out.append(texto, pos, achou - pos);
    out += para;
    // The search goes on behind the match in the source text, so a replacement that contains the
    // search text is not replaced again.
    pos = achou + alvo.size();
  }
  out.append(texto, pos, std::string::npos);
  return out;
}

// Field name, ": ", text, the marker between entries, marker and a blank
// after the last.
template <typename Lista, typename Linha>
std::string ListaDeObservacoes(const Lista& lista, const std::string& marcador, Linha linha) {
  // With the marker "|", two entries A: 1 and B: 2 become "A: 1|B: 2| ". An empty list gives an
  // empty text, without the closing marker.
  std::string out;
  for (int i = 0; i < lista.Count(); ++i) {
    if (i > 0) out += marcador;
    out += linha(*lista.Items(i));
  }
  if (!out.empty() || lista.Count() > 0) out += marcador + " ";
  return out;
}

}  // namespace

TVozuDFeDANFeReport::TVozuDFeDANFeReport(vero::rtl::TComponent* AOwner) : TVozuDFeReport(AOwner) {}

TVozuDFeDANFeReport::~TVozuDFeDANFeReport() {
  // The component is released only if it still points to this report. It may have been given
  // another one since, and that link must stay.
  if (fVozuNFe != nullptr && fVozuNFe->DANFE() == this) fVozuNFe->SetDANFE(nullptr);
}

void TVozuDFeDANFeReport::SetVozuNFe(TVozuNFe* AValue) {
  if (AValue == fVozuNFe) return;
  TVozuNFe* antigo = fVozuNFe;
  if (antigo != nullptr) RemoveFreeNotification(antigo);
  // The field changes before either SetDANFE call. Should the component call back with the same
  // value, the test at the top ends the round instead of letting it recurse.
  fVozuNFe = AValue;
  if (antigo != nullptr && antigo->DANFE() != nullptr) antigo->SetDANFE(nullptr);
  if (AValue != nullptr) {
    // Asks to be told when the component is destroyed, which is what brings Notification into
    // play. The registration with the former component was withdrawn above.
    FreeNotification(AValue);
    AValue->SetDANFE(this);
  }
}

void TVozuDFeDANFeReport::SetVozuNFe(vero::rtl::TComponent* AValue) {
  if (AValue == fVozuNFe) return;
  auto* nfe = dynamic_cast<TVozuNFe*>(AValue);
  // The type is checked before anything changes, so a wrong component leaves the present link as
  // it was. Null is allowed and detaches the report.
  if (AValue != nullptr && nfe == nullptr) throw EVozuNFeException("VozuDANFE.NFE deve ser do tipo TVozuNFe");
  SetVozuNFe(nfe);
}

// The removed component is no longer of its class here: only the pointer
// is compared.
void TVozuDFeDANFeReport::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFeReport::Notification(AComponent, Operation);
  // Only the field is cleared. Going through SetVozuNFe would call methods on a component that is
  // already being destroyed.
  if (Operation == vero::rtl::TOperation::opRemove && fVozuNFe != nullptr &&
      AComponent == static_cast<vero::rtl::TComponent*>(fVozuNFe))
    fVozuNFe = nullptr;
}

void TVozuDFeDANFeReport::SetTipoDANFE(TVozuTipoImpressao AValue) {
  if (AValue != fTipoDANFE) fTipoDANFE = AValue;
}

void TVozuDFeDANFeReport::GerarErroNaoImplementado(const std::string& ANomeFuncao) const {
  throw EVozuNFeException(ANomeFuncao + " não implementado em: " + ClassName());
}

void TVozuDFeDANFeReport::ImprimirDANFE(const TNFe*) { GerarErroNaoImplementado("ImprimirDANFE"); }

// The flag holds just for the duration of the print, where an implementation of ImprimirDANFE can
// read it. It is reset on the error path too, or the next ordinary note would be printed as
// cancelled. It ends as false even if it was true before.
void TVozuDFeDANFeReport::ImprimirDANFECancelado(const TNFe* ANFe) {
  Cancelada = true;
  try {
    ImprimirDANFE(ANFe);
  } catch (...) {
    Cancelada = false;
    throw;
  }
  Cancelada = false;
}

void TVozuDFeDANFeReport::ImprimirDANFEResumido(const TNFe*) { GerarErroNaoImplementado("ImprimirDANFEResumido"); }
void TVozuDFeDANFeReport::ImprimirDANFEPDF(const TNFe*) { GerarErroNaoImplementado("ImprimirDANFEPDF"); }
void TVozuDFeDANFeReport::ImprimirDANFEPDF(std::ostream&, const TNFe*) { GerarErroNaoImplementado("ImprimirDANFEPDF"); }
void TVozuDFeDANFeReport::ImprimirDANFEResumidoPDF(const TNFe*) {
  GerarErroNaoImplementado("ImprimirDANFEResumidoPDF");
}
void TVozuDFeDANFeReport::ImprimirDANFEResumidoPDF(std::ostream&, const TNFe*) {
  GerarErroNaoImplementado("ImprimirDANFEResumidoPDF");
}
void TVozuDFeDANFeReport::ImprimirEVENTO(const TNFe*) { GerarErroNaoImplementado("ImprimirEVENTO"); }
void TVozuDFeDANFeReport::ImprimirEVENTOPDF(const TNFe*) { GerarErroNaoImplementado("ImprimirEVENTOPDF"); }
void TVozuDFeDANFeReport::ImprimirEVENTOPDF(std::ostream&, const TNFe*) {
  GerarErroNaoImplementado("ImprimirEVENTOPDF");
}
void TVozuDFeDANFeReport::ImprimirINUTILIZACAO(const TNFe*) { GerarErroNaoImplementado("ImprimirINUTILIZACAO"); }
void TVozuDFeDANFeReport::ImprimirINUTILIZACAOPDF(const TNFe*) {
  GerarErroNaoImplementado("ImprimirINUTILIZACAOPDF");
}
void TVozuDFeDANFeReport::ImprimirINUTILIZACAOPDF(std::ostream&, const TNFe*) {
  GerarErroNaoImplementado("ImprimirINUTILIZACAOPDF");
}
void TVozuDFeDANFeReport::ImprimirCupomVerde(const std::string&, const std::string&, const TNFe*) {
  GerarErroNaoImplementado("ImprimirCupomVerde");
}

std::string TVozuDFeDANFeReport::GetSeparadorPathPDF(const std::string& aInitialPath) {
  std::string result = aInitialPath;
  // Without a component or a loaded note there is nothing to derive a folder from, so the initial
  // path is returned unchanged.
  if (fVozuNFe == nullptr || fVozuNFe->NotasFiscais().Count() == 0) return result;

  TNotasFiscais& notas = fVozuNFe->NotasFiscais();
  int indice;
  const std::string classe = fVozuNFe->DANFE() != nullptr ? fVozuNFe->DANFE()->ClassName() : "";
  // The two classes named here count IndiceImpressao from zero, all others from one. A value of 3
  // thus means position 3 for the former and position 2 for the rest, where a value below 1 is
  // also raised to 1 and stored back.
  if (classe == "TVozuNFeDANFCEFR" || classe == "TVozuNFeDANFEFR") {
    indice = IndiceImpressao;
  } else {
    if (IndiceImpressao < 1) IndiceImpressao = 1;
    indice = IndiceImpressao - 1;
  }
  // No other note's data may name the folder of this one.
  if (indice < 0 || indice >= notas.Count())
    throw EVozuNFeException("Índice de impressão " + std::to_string(IndiceImpressao) + " fora da lista de " +
                            std::to_string(notas.Count()) + " nota(s) fiscal(is)");
  const TNFe& nfe = notas.Items(indice).NFe();

  TArquivosConfNFe& arquivos = fVozuNFe->Configuracoes().Arquivos();
  // Depending on the configuration, the folder follows the date of issue or the moment of
  // printing. A reprint may land in another folder in the second case.
  const vero::rtl::TDateTime data = arquivos.EmissaoPathNFe() ? nfe.ide.dEmi : vero::rtl::Now();
  std::string modelo;
  switch (nfe.ide.mod) {
    case 55: modelo = "NFe"; break;
    case 65: modelo = "NFCe"; break;
    // A note without a model takes the component's current one. Any other unknown number leaves
    // the name empty.
    case 0: modelo = fVozuNFe->ObterNomeModeloDFe(); break;
    default: break;
  }
  // The option only removes the literal. The model name is still passed as the last argument.
  const std::string literal = arquivos.AdicionarLiteral() ? modelo : "";
  return arquivos.GetPath(result, literal, nfe.emit.CNPJCPF, nfe.emit.IE, data, modelo);
}

// ---- values ----

// The relief passes through a double and back, which gives every stored
// amount below 10^11 back unchanged.
Currency TVozuDFeDANFeReport::Desoneracao(Currency vICMSDeson) const {
  // With the option off the relief counts as zero, so the item and note discounts come down to
  // vDesc alone.
  if (!exibeICMSDesoneradoComoDesconto_) return Currency();
  return DoubleParaCurrency(vICMSDeson.ToDouble());
}

Currency TVozuDFeDANFeReport::DescontoItem(const TDetCollectionItem& Item) const {
  return Item.prod.vDesc + Desoneracao(Item.imposto.ICMS.vICMSDeson);
}

double TVozuDFeDANFeReport::ValorLiquidoItem(const TNFe& NFe, int Index, uint8_t Componentes) const {
  if (!IndiceValido(NFe, Index)) return 0;
  const TDetCollectionItem& item = *NFe.det.Items(Index);
  Currency valor = item.prod.vProd;
  // Either flag adds freight and insurance together, and setting both does not add them twice.
  // With vProd 100, vFrete 10, vSeg 2 and vDesc 5, the freight and discount flags give 107, if no
  // relief applies.
  if ((Componentes & (cFreteSeguro | cFreteSeguroTotal)) != 0) valor += item.prod.vFrete + item.prod.vSeg;
  if ((Componentes & cOutros) != 0) valor += item.prod.vOutro;
  if ((Componentes & cDesconto) != 0) valor -= DescontoItem(item);
  // The sums stay in exact Currency and are converted only at the end, so no binary rounding
  // builds up between the steps.
  return valor.ToDouble();
}

double TVozuDFeDANFeReport::ValorDescontoNota(const TNFe& NFe) const {
  const TICMSTot& tot = NFe.total.ICMSTot;
  // Uses the totals stored in the note rather than adding up the items, so it shows what the note
  // declares.
  return (tot.vDesc + Desoneracao(tot.vICMSDeson)).ToDouble();
}

double TVozuDFeDANFeReport::ValorDescontoItem(const TNFe& NFe, int Index) const {
  if (!IndiceValido(NFe, Index)) return 0;
  return DescontoItem(*NFe.det.Items(Index)).ToDouble();
}

// ---- texts ----

std::string TVozuDFeDANFeReport::QuebraDeLinha() const {
  if (fVozuNFe != nullptr) return fVozuNFe->Configuracoes().WebServices().QuebradeLinha();
  // A report without a component has no configuration to ask, so it falls back to this marker.
  return "|";
}

std::string TVozuDFeDANFeReport::SeparadorDetalhamentos() { return QuebraLinhaEmDetalhamentos ? "\r\n" : " - "; }

std::string TVozuDFeDANFeReport::ManterCodigo(const std::string& scEAN, const std::string& scProd) {
  const std::string ean = vero::rtl::Trim(scEAN);
  // "SEM GTIN" is the official text for a product without a barcode. It is no code to print, so
  // the internal product code takes its place.
  if (ImprimeCodigoEan && !ean.empty() && ean != "SEM GTIN") return ean;
  return vero::rtl::Trim(scProd);
}

std::string TVozuDFeDANFeReport::ManterNomeImpresso(const std::string& sXNome, const std::string& sXFant) {
  if (ImprimeNomeFantasia && !sXFant.empty()) return sXFant;
  return sXNome;
}

std::string TVozuDFeDANFeReport::ManterUnidades(const std::string& sUCom, const std::string& sUTrib) {
  std::string result = vero::rtl::Trim(sUCom);
  const std::string trib = vero::rtl::Trim(sUTrib);
  if (!trib.empty()) result += "\r\n" + trib;
  return result;
}

std::string TVozuDFeDANFeReport::ManterQuantidades(double dQCom, double dQTrib) {
  std::string result = FormatarQuantidade(dQCom, true);
  // The taxable quantity goes on a second line of the same cell, and zero or a negative value
  // leaves a single line.
  if (dQTrib > 0) result += "\r\n" + FormatarQuantidade(dQTrib, true);
  return result;
}

std::string TVozuDFeDANFeReport::ManterValoresUnitarios(double dVUnCom, double dVUnTrib) {
  std::string result = FormatarValorUnitario(dVUnCom);
  if (dVUnTrib > 0) result += "\r\n" + FormatarValorUnitario(dVUnTrib);
  return result;
}

std::string TVozuDFeDANFeReport::ManterInfAdFisco(const TNFe& ANFe) {
  std::string result = vero::foundation::RemoverQuebraLinhaFinal(ANFe.infAdic.infAdFisco);
  if (result.empty()) return result;
  // The marker is needed only when more text follows in the same box. With "|" as marker, "A"
  // becomes "A|" if there is an infCpl, and stays "A" if there is nothing else.
  const bool maisDados = !ANFe.infAdic.infCpl.empty() || ANFe.infAdic.obsFisco.Count() > 0 ||
                         ANFe.infAdic.procRef.Count() > 0 || ANFe.infAdic.obsCont.Count() > 0;
  if (maisDados) {
    const std::string marcador = QuebraDeLinha();
    if (!result.ends_with(marcador)) result += marcador;
  }
  return result;
}

std::string TVozuDFeDANFeReport::ManterDocumento(const std::string& sCNPJCPF) {
  if (sCNPJCPF.empty()) return "";
  // The label depends on length alone: 14 characters mean a CNPJ, anything else is labelled as
  // CPF. Formatted input, with its dots and dashes, would therefore get the wrong label.
  const std::string rotulo = sCNPJCPF.size() == 14 ? " CNPJ: " : " CPF: ";
  return rotulo + vero::foundation::FormatarCNPJouCPF(sCNPJCPF);
}

std::string TVozuDFeDANFeReport::ManterInfAdProduto(const TNFe& ANFe, int AIndex) {
  if (ExibeInforAdicProduto == TinfAdcProd::infNenhum || ExibeInforAdicProduto == TinfAdcProd::infSeparadamente ||
      !IndiceValido(ANFe, AIndex))
    return "";
  const std::string separador = SeparadorDetalhamentos();
  // Line-break markers typed into the text become the separator, which is also put in front. With
  // "|" and line breaks off, "x|y" gives " - x - y", ready to follow the product name.
  std::string result = TrocarTudo(vero::rtl::Trim(ANFe.det.Items(AIndex)->infAdProd), QuebraDeLinha(), separador, true);
  if (!result.empty()) result = separador + result;
  return result;
}

std::string TVozuDFeDANFeReport::ManterXPedNItemPed(const TNFe& ANFe, int AIndex) {
  if (!ImprimeXPedNItemPed || !IndiceValido(ANFe, AIndex)) return "";
  const TProd& prod = ANFe.det.Items(AIndex)->prod;
  if (prod.xPed.empty() && prod.nItemPed.empty()) return "";
  // The leading semicolon is a placeholder that the next call turns into the current separator:
  // order 12, item 3 gives " - N.Pedido = 12  N.Item = 3" with line breaks off.
  const std::string texto = ";N.Pedido = " + prod.xPed + "  N.Item = " + prod.nItemPed;
  return TrocarTudo(texto, ";", SeparadorDetalhamentos(), true);
}

std::string TVozuDFeDANFeReport::ManterInfCompl(const TNFe& ANFe) { return ANFe.infAdic.infCpl; }

std::string TVozuDFeDANFeReport::ManterInfContr(const TNFe& ANFe) {
  if (!ImprimeInfContr || ANFe.infAdic.obsCont.Count() == 0) return "";
  return ListaDeObservacoes(ANFe.infAdic.obsCont, QuebraDeLinha(),
                            [](const TobsContCollectionItem& o) { return o.xCampo + ": " + o.xTexto; });
}

std::string TVozuDFeDANFeReport::ManterObsFisco(const TNFe& ANFe) {
  if (ANFe.infAdic.obsFisco.Count() == 0) return "";
  return ListaDeObservacoes(ANFe.infAdic.obsFisco, QuebraDeLinha(),
                            [](const TobsFiscoCollectionItem& o) { return o.xCampo + ": " + o.xTexto; });
}

std::string TVozuDFeDANFeReport::ManterProcessoReferenciado(const TNFe& ANFe) {
  if (ANFe.infAdic.procRef.Count() == 0) return "";
  return ListaDeObservacoes(ANFe.infAdic.procRef, QuebraDeLinha(), [](const TprocRefCollectionItem& p) {
    return "PROCESSO OU ATO CONCESSÓRIO Nº: " + p.nProc +
           " - ORIGEM: " + vknConversaoNFe::IndProcToDescStr(p.indProc);
  });
}

std::string TVozuDFeDANFeReport::ManterValorProduto(double dvProd, double dvDesc) {
  // The discount is taken off only for display, and dvDesc is ignored when the option is off.
  const double valor = ImprimeTotalLiquido ? dvProd - dvDesc : dvProd;
  return vero::foundation::FormatFloatBr(valor);
}

std::string TVozuDFeDANFeReport::ManterCST(TvknCRT ACRT, TCSOSNIcms ACSOSN, TCSTIcms ACST) {
  const bool simples = ACRT == TvknCRT::crtSimplesNacional || ACRT == TvknCRT::crtMEI;
  const std::string cst = VozuDFeConversao::CSTICMSToStr(ACST);
  // Simples Nacional and MEI issuers normally show the CSOSN, but these four CST codes are printed
  // for them as well. An MEI item with CST 61 shows 61, while one with CST 00 shows its CSOSN.
  if (simples && cst != "02" && cst != "15" && cst != "53" && cst != "61")
    return VozuDFeConversao::CSOSNIcmsToStr(ACSOSN);
  return cst;
}

std::string TVozuDFeDANFeReport::ManterValorTributosItem(double dvTotTrib) {
  // Switching the option off prints a formatted zero, not an empty cell.
  return vero::foundation::FormatFloatBr(ExibeTotalTributosItem ? dvTotTrib : 0.0);
}

std::string TVozuDFeDANFeReport::ManterXProd(const TNFe& ANFe, int AIndex) {
  if (!IndiceValido(ANFe, AIndex)) return "";
  // Both additions bring their own leading separator or are empty, so plain joining leaves no
  // stray separators.
  return ANFe.det.Items(AIndex)->prod.xProd + ManterInfAdProduto(ANFe, AIndex) + ManterXPedNItemPed(ANFe, AIndex);
}

}  // namespace vero::documents::nfe
