/*
 * Builds the text blocks that a printed invoice shows beside its fixed fields: the extra lines
 * under an item, the additional-data area and the payment descriptions of the consumer receipt.
 * ManterInfAdProduto gathers the item texts, and ManterDadosAdicionais joins the note-level texts
 * and turns line-break markers into real line breaks. The Manter methods read the note and return
 * a string, empty when their data is missing or their option is off, so callers can concatenate
 * them without testing. What gets printed depends on option members and on the separators from
 * SeparadorDetalhamentos and QuebraDeLinha. The setters keep options that depend on each other
 * consistent.
 */
#include "documents/nfe/danfe/VozuNFeDANFEClass.h"

#include <array>
#include <functional>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::nfe::danfe {

namespace {

using vero::foundation::FloatMask;
using vero::foundation::FormatFloatBr;
namespace conv = vknConversaoNFe;

// Bounds check that the item methods make before they touch det. An index of -1 or one equal to
// Count() is rejected, and those methods then return an empty string instead of failing.
bool IndiceValido(const TNFe& NFe, int Index) { return Index >= 0 && Index < NFe.det.Count(); }

// Formats an amount with two decimals unless told otherwise. Lot quantities and pump readings ask
// for 3, fuel quantities and the CIDE base and rate for 4.
std::string Valor(Currency v, int decimais = 2) { return FormatFloatBr(v.ToDouble(), FloatMask(decimais, true)); }

// Replaces each occurrence from left to right and continues behind the match, so replacement text
// is not searched again. With ";" as the marker, "a;b;" gives "a", break, "b", break.
std::string TrocarTudo(const std::string& texto, const std::string& de, const std::string& para) {
  // An empty search text would match at every position without moving pos forward, and the loop
  // would never end.
  if (de.empty()) return texto;
  std::string out;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t achou = texto.find(de, pos);
    if (achou == std::string::npos) break;
    out.append(texto, pos, achou - pos);
    out += para;
    pos = achou + de.size();
  }
  // Copies what follows the last match, or the whole text if there was none. When the text ends in
  // a marker, pos equals its length and this adds nothing.
  out.append(texto, pos, std::string::npos);
  return out;
}

// One printable vehicle field: the option that switches it on, its label and a function that reads
// the value as text. The function is a plain pointer, so the lambdas in the table can't capture
// anything.
struct LinhaVeiculo {
  TDetVeiculo membro;
  const char* rotulo;
  std::string (*valor)(const TveicProd&);
};

// The order of the rows is the order on paper. The size is fixed at 24 and must change with the
// rows: one row too many does not compile, while one too few leaves an entry with a null label and
// a null function that ManterVeiculos could call.
const std::array<LinhaVeiculo, 24> kLinhasVeiculo{{
    {TDetVeiculo::dv_tpOp, "TIPO DA OPERAÇÃO: ", [](const TveicProd& v) { return conv::TipoOperacaoToDescStr(v.tpOp); }},
    {TDetVeiculo::dv_chassi, "CHASSI: ", [](const TveicProd& v) { return v.chassi; }},
    {TDetVeiculo::dv_cCor, "CÓDIGO DA COR: ", [](const TveicProd& v) { return v.cCor; }},
    {TDetVeiculo::dv_xCor, "NOME DA COR: ", [](const TveicProd& v) { return v.xCor; }},
    {TDetVeiculo::dv_pot, "POTÊNCIA DO MOTOR: ", [](const TveicProd& v) { return v.pot; }},
    {TDetVeiculo::dv_cilin, "CILINDRADAS: ", [](const TveicProd& v) { return v.cilin; }},
    {TDetVeiculo::dv_pesoL, "PESO LÍQUIDO: ", [](const TveicProd& v) { return v.pesoL; }},
    {TDetVeiculo::dv_pesoB, "PESO BRUTO: ", [](const TveicProd& v) { return v.pesoB; }},
    {TDetVeiculo::dv_nSerie, "NÚMERO DE SÉRIE: ", [](const TveicProd& v) { return v.nSerie; }},
    {TDetVeiculo::dv_tpComb, "COMBUSTÍVEL: ", [](const TveicProd& v) { return conv::VeiculoCombustivelToDescStr(v.tpComb); }},
    {TDetVeiculo::dv_nMotor, "NÚMERO DO MOTOR: ", [](const TveicProd& v) { return v.nMotor; }},
    {TDetVeiculo::dv_CMT, "CAP. MÁX. TRAÇÃO: ", [](const TveicProd& v) { return v.CMT; }},
    {TDetVeiculo::dv_dist, "DISTÂNCIA ENTRE EIXOS: ", [](const TveicProd& v) { return v.dist; }},
    {TDetVeiculo::dv_anoMod, "ANO DO MODELO: ", [](const TveicProd& v) { return std::to_string(v.anoMod); }},
    {TDetVeiculo::dv_anoFab, "ANO DE FABRICAÇÃO: ", [](const TveicProd& v) { return std::to_string(v.anoFab); }},
    {TDetVeiculo::dv_tpPint, "TIPO DE PINTURA: ", [](const TveicProd& v) { return v.tpPint; }},
    {TDetVeiculo::dv_tpVeic, "TIPO DE VEÍCULO: ", [](const TveicProd& v) { return conv::VeiculoTipoToDescStr(v.tpVeic); }},
    {TDetVeiculo::dv_espVeic, "ESPÉCIE DO VEÍCULO: ",
     [](const TveicProd& v) { return conv::VeiculoEspecieToDescStr(v.espVeic); }},
    {TDetVeiculo::dv_VIN, "VIN (CHASSI): ", [](const TveicProd& v) { return conv::VeiculoVINToDescStr(v.VIN); }},
    {TDetVeiculo::dv_condVeic, "CONDIÇÃO DO VEÍCULO: ",
     [](const TveicProd& v) { return conv::CondicaoVeiculoToDescStr(v.condVeic); }},
    {TDetVeiculo::dv_cMod, "CÓDIGO MARCA MODELO: ", [](const TveicProd& v) { return v.cMod; }},
    {TDetVeiculo::dv_cCorDENATRAN, "CÓDIGO COR DENATRAN: ",
     [](const TveicProd& v) { return conv::VeiculoCorDENATRANToDescStr(v.cCorDENATRAN); }},
    {TDetVeiculo::dv_lota, "CAPACIDADE MÁXIMA DE LOTAÇÃO: ", [](const TveicProd& v) { return std::to_string(v.lota); }},
    {TDetVeiculo::dv_tpRest, "RESTRIÇÃO: ", [](const TveicProd& v) { return conv::VeiculoRestricaoToDescStr(v.tpRest); }},
}};

// One label per kind of document; several of a kind share it.
void AdicionarDocRef(std::string& texto, bool condicao, const std::string& rotulo, const std::string& doc) {
  // The condition is tested here rather than by the caller, so the caller's label and document
  // text are built even when nothing is added. They must therefore cope with empty fields.
  if (!condicao) return;
  // The first document opens with its label, a new kind adds a comma and its own label, and a
  // repeated kind adds just a comma. Two NF-e keys A and B and a CT-e key C give "NFe Ref.:(A),
  // (B), CTe Ref.:(C)".
  if (texto.empty())
    texto = rotulo;
  else if (texto.find(rotulo) == std::string::npos)
    texto += ", " + rotulo;
  else
    texto += ", ";
  texto += "(" + doc + ")";
}

}  // namespace

// ---- TVozuNFeDANFEClass ----

TVozuNFeDANFEClass::TVozuNFeDANFEClass(vero::rtl::TComponent* AOwner) : TVozuDFeDANFeReport(AOwner) {}

// Leaving the custom mode also clears the custom percentage, so an old figure can't come back when
// that mode is chosen again.
void TVozuNFeDANFEClass::SetTributosPercentual(TvknPercentualTributos AValue) {
  fTributosPercentual = AValue;
  if (AValue != TvknPercentualTributos::ptPersonalizado) fTributosPercentualPersonalizado = 0;
}

// The value is kept only while the custom mode is active, so the mode has to be set first. Passing
// 12.5 while the mode is ptValorNF stores 0, and switching to the custom mode afterwards still
// gives 0.
void TVozuNFeDANFEClass::SetTributosPercentualPersonalizado(double AValue) {
  fTributosPercentualPersonalizado = fTributosPercentual == TvknPercentualTributos::ptPersonalizado ? AValue : 0;
}

// Starts with the base class text and the approximate taxes, then adds the product-specific blocks
// if ImprimeDetalhamentoEspecifico is on. The blocks are simply concatenated because each one is
// empty for an item that lacks that kind of data. The base version is called by its qualified
// name; a plain call would come back to this method.
std::string TVozuNFeDANFEClass::ManterInfAdProduto(const TNFe& ANFe, int AIndex) {
  if (!IndiceValido(ANFe, AIndex)) return "";
  std::string result = TVozuDFeDANFeReport::ManterInfAdProduto(ANFe, AIndex) + ManterValorAproxTributos(ANFe, AIndex);
  if (ImprimeDetalhamentoEspecifico)
    result += ManterVeiculos(ANFe, AIndex) + ManterMedicamentos(ANFe, AIndex) + ManterRastro(ANFe, AIndex) +
              ManterArma(ANFe, AIndex) + ManterCombustivel(ANFe, AIndex);
  return result;
}

std::string TVozuNFeDANFEClass::ManterValorAproxTributos(const TNFe& ANFe, int AIndex) {
  if (!ExibeTotalTributosItem || !IndiceValido(ANFe, AIndex)) return "";
  const TDetCollectionItem& item = *ANFe.det.Items(AIndex);
  const Currency tributos = item.imposto.vTotTrib;
  // An item without approximate taxes gets no line at all, not a line showing zero.
  if (tributos.ToDouble() == 0) return "";
  std::string result = SeparadorDetalhamentos() + "Val Aprox Tributos: " + Valor(tributos);
  // The percentage is taken on the product value, or in ptValorNF mode on that value plus freight,
  // other costs, insurance, IPI and ICMS-ST. Taxes of 30 on a product of 200 give 15%; with 20 of
  // freight and 30 of IPI the base is 250 and the result 12%.
  Currency base = item.prod.vProd;
  if (fTributosPercentual == TvknPercentualTributos::ptValorNF)
    base += item.prod.vFrete + item.prod.vOutro + item.prod.vSeg + item.imposto.IPI.vIPI + item.imposto.ICMS.vICMSST;
  // A zero base would mean dividing by zero, so the amount is then printed without a percentage.
  if (base.ToDouble() != 0)
    result += " (" + FormatFloatBr(tributos.ToDouble() * 100 / base.ToDouble()) + "%)";
  return result;
}

std::string TVozuNFeDANFEClass::ManterVeiculos(const TNFe& ANFe, int AIndex) {
  if (!IndiceValido(ANFe, AIndex)) return "";
  const TveicProd& veiculo = ANFe.det.Items(AIndex)->prod.veicProd;
  // The chassis number decides whether the item counts as a vehicle. Without it the other vehicle
  // fields are ignored, even if filled.
  if (veiculo.chassi.empty()) return "";
  const std::string separador = SeparadorDetalhamentos();
  // The block opens with a separator to set it apart from the text before it, and each line ends
  // with one. The other detail blocks are built the same way.
  std::string result = separador;
  // A selected field prints its label even when its value is empty; there is no test on the value
  // here.
  for (const LinhaVeiculo& linha : kLinhasVeiculo)
    if (DetVeiculos.contains(linha.membro)) result += linha.rotulo + linha.valor(veiculo) + separador;
  return result;
}

std::string TVozuNFeDANFEClass::ManterMedicamentos(const TNFe& ANFe, int AIndex) {
  if (!IndiceValido(ANFe, AIndex)) return "";
  const TMedCollection& meds = ANFe.det.Items(AIndex)->prod.med;
  if (meds.Count() == 0) return "";
  const std::string separador = SeparadorDetalhamentos();
  std::string result = separador;
  for (int i = 0; i < meds.Count(); ++i) {
    const TMedCollectionItem& med = *meds.Items(i);
    // From layout 4 on, a medicine shows its ANVISA registration, whatever DetMedicamentos
    // selects. Older layouts show lot, quantity and dates, each under its own option. Lot data of
    // newer notes can still appear through ManterRastro, which reads a separate collection.
    if (ANFe.infNFe.versao >= 4) {
      result += "Registro ANVISA " + med.cProdANVISA + separador;
    } else {
      if (DetMedicamentos.contains(TDetMedicamento::dm_nLote)) result += "LOTE: " + med.nLote + separador;
      if (DetMedicamentos.contains(TDetMedicamento::dm_qLote)) result += "QTD: " + Valor(med.qLote, 3) + separador;
      if (DetMedicamentos.contains(TDetMedicamento::dm_dFab))
        result += "FAB: " + vero::rtl::DateToStr(med.dFab) + separador;
      if (DetMedicamentos.contains(TDetMedicamento::dm_dVal))
        result += "VAL: " + vero::rtl::DateToStr(med.dVal) + separador;
    }
    // Applies to both layouts, and a price of zero is left out even when the option is on.
    if (DetMedicamentos.contains(TDetMedicamento::dm_vPMC) && med.vPMC.ToDouble() > 0)
      result += "PMC: R$" + Valor(med.vPMC) + separador;
  }
  return result;
}

std::string TVozuNFeDANFEClass::ManterArma(const TNFe& ANFe, int AIndex) {
  if (!IndiceValido(ANFe, AIndex)) return "";
  const TArmaCollection& armas = ANFe.det.Items(AIndex)->prod.arma;
  // An item counts as a weapon when it has at least one entry here. Several weapons follow one
  // another in a single block, with no extra separator between them.
  if (armas.Count() == 0) return "";
  const std::string separador = SeparadorDetalhamentos();
  std::string result = separador;
  for (int i = 0; i < armas.Count(); ++i) {
    const TArmaCollectionItem& arma = *armas.Items(i);
    if (DetArmamentos.contains(TDetArmamento::da_tpArma))
      result += "TIPO DE ARMA: " + conv::TipoArmaToDescStr(arma.tpArma) + separador;
    if (DetArmamentos.contains(TDetArmamento::da_nSerie)) result += "No. SÉRIE ARMA: " + arma.nSerie + separador;
    if (DetArmamentos.contains(TDetArmamento::da_nCano)) result += "No. SÉRIE CANO: " + arma.nCano + separador;
    if (DetArmamentos.contains(TDetArmamento::da_descr)) result += "DESCRIÇÃO ARMA: " + arma.descr + separador;
  }
  return result;
}

std::string TVozuNFeDANFEClass::ManterCombustivel(const TNFe& ANFe, int AIndex) {
  if (!IndiceValido(ANFe, AIndex)) return "";
  const TComb& comb = ANFe.det.Items(AIndex)->prod.comb;
  // A positive ANP product code marks the item as fuel. With 0 the whole block is skipped, pump
  // readings included.
  if (comb.cProdANP <= 0) return "";
  const std::string separador = SeparadorDetalhamentos();
  auto tem = [this](TDetCombustivel m) { return DetCombustiveis.contains(m); };
  std::string result = separador;
  if (tem(TDetCombustivel::dc_cProdANP)) result += "CÓD. PRODUTO ANP: " + std::to_string(comb.cProdANP) + separador;
  // The authorisation and the ambient-temperature quantity are optional data, so they need both
  // the option and a value. The product code and the state of consumption print on the option
  // alone.
  if (tem(TDetCombustivel::dc_CODIF) && !comb.CODIF.empty()) result += "AUTORIZAÇÃO/CODIF: " + comb.CODIF + separador;
  if (tem(TDetCombustivel::dc_qTemp) && comb.qTemp.ToDouble() > 0)
    result += "QTD. FATURADA TEMP. AMBIENTE: " + Valor(comb.qTemp, 4) + separador;
  if (tem(TDetCombustivel::dc_UFCons)) result += "UF DE CONSUMO: " + comb.UFCons + separador;
  // The CIDE base quantity decides for the whole group: when it is zero, the rate and the amount
  // are left out too, whatever their options say.
  if (comb.CIDE.qBCProd.ToDouble() > 0) {
    if (tem(TDetCombustivel::dc_qBCProd))
      result += "BASE DE CÁLCULO CIDE: " + Valor(comb.CIDE.qBCProd, 4) + separador;
    if (tem(TDetCombustivel::dc_vAliqProd))
      result += "ALÍQUOTA CIDE: " + Valor(comb.CIDE.vAliqProd, 4) + separador;
    if (tem(TDetCombustivel::dc_vCIDE)) result += "VALOR CIDE: " + Valor(comb.CIDE.vCIDE) + separador;
  }
  const Tencerrante& enc = comb.encerrante;
  // Pump readings depend on the data alone, not on DetCombustiveis. A nozzle number above 0 prints
  // the group; inside it the pump number is dropped when it is 0, while the tank and both readings
  // are shown regardless.
  if (enc.nBico > 0) {
    result += "ENCERRANTE" + separador;
    result += "BICO: " + std::to_string(enc.nBico) + separador;
    if (enc.nBomba > 0) result += "BOMBA: " + std::to_string(enc.nBomba) + separador;
    result += "TANQUE: " + std::to_string(enc.nTanque) + separador;
    result += "NO INÍCIO: " + Valor(enc.vEncIni, 3) + separador;
    result += "NO FINAL: " + Valor(enc.vEncFin, 3) + separador;
  }
  return result;
}

std::string TVozuNFeDANFEClass::ManterRastro(const TNFe& ANFe, int AIndex) {
  // With nothing selected this returns before the leading separator is written, so an unused
  // tracing block leaves no gap in the item text.
  if (DetRastros.empty() || !IndiceValido(ANFe, AIndex)) return "";
  const TRastroCollection& rastros = ANFe.det.Items(AIndex)->prod.rastro;
  if (rastros.Count() == 0) return "";
  const std::string separador = SeparadorDetalhamentos();
  std::string result = separador;
  for (int i = 0; i < rastros.Count(); ++i) {
    const TRastroCollectionItem& r = *rastros.Items(i);
    if (DetRastros.contains(TDetRastro::dr_nLote)) result += "LOTE: " + r.nLote + separador;
    if (DetRastros.contains(TDetRastro::dr_qLote)) result += "QTD: " + Valor(r.qLote, 3) + separador;
    if (DetRastros.contains(TDetRastro::dr_dFab))
      result += "FAB: " + vero::foundation::FormatDateBr(r.dFab, "DD/MM/YYYY") + separador;
    if (DetRastros.contains(TDetRastro::dr_dVal))
      result += "VAL: " + vero::foundation::FormatDateBr(r.dVal, "DD/MM/YYYY") + separador;
    // The aggregation code is the one tracing field that is skipped when empty; the lot, quantity
    // and dates print whenever they are selected.
    if (DetRastros.contains(TDetRastro::dr_cAgreg) && !r.cAgreg.empty())
      result += "C.AGREGAÇÃO: " + r.cAgreg + separador;
  }
  return result;
}

// The result has two meanings: the discount amount as given, or a percentage when
// ImprimeDescPorPercentual is on. A discount of 10 on 4 units at 50 is 10 * 100 / 200, which is 5.
double TVozuNFeDANFEClass::CalcularDesconto(Currency ADesconto, double AValorUnitario, double AQuantidade) {
  const double desconto = ADesconto.ToDouble();
  if (!ImprimeDescPorPercentual) return desconto;
  // Guards the division below and treats negative figures like missing ones. It applies in
  // percentage mode only; an amount is passed through unchanged.
  if (desconto <= 0 || AValorUnitario <= 0 || AQuantidade <= 0) return 0;
  return desconto * 100 / (AValorUnitario * AQuantidade);
}

// Percentage for totals, matching the mode used for items. Taxes of 45 give 15 on products worth
// 300, or 12.5 on a note worth 360. A base of zero or less gives 0, and the custom mode returns
// its stored figure without looking at the amounts.
double TVozuNFeDANFEClass::CalcularPercentualTributos(double AValorTributos, double AValorProdutos, double AValorNF) {
  switch (fTributosPercentual) {
    case TvknPercentualTributos::ptValorProdutos:
      return AValorProdutos > 0 ? AValorTributos * 100 / AValorProdutos : 0;
    case TvknPercentualTributos::ptValorNF:
      return AValorNF > 0 ? AValorTributos * 100 / AValorNF : 0;
    case TvknPercentualTributos::ptPersonalizado:
      return fTributosPercentualPersonalizado;
  }
  return 0;
}

bool TVozuNFeDANFEClass::ImprimirDescAcrescItem(double AValor) const {
  switch (ImprimeDescAcrescItem) {
    case TvknImprimeDescAcrescItem::idaiSempre: return true;
    case TvknImprimeDescAcrescItem::idaiNunca: return false;
    // In this mode both zero and negative values hide the field.
    case TvknImprimeDescAcrescItem::idaiComValor: return AValor > 0;
  }
  // Reached only if the option holds none of the three values above; the field is then printed.
  return true;
}

std::string TVozuNFeDANFEClass::ManterDocReferenciados(const TNFe& ANFe) {
  // Needs the option and at least one reference, otherwise no text and no separator.
  if (!ExibeDadosDocReferenciados || ANFe.ide.NFref.Count() == 0) return "";
  std::string result;
  for (int i = 0; i < ANFe.ide.NFref.Count(); ++i) {
    // One entry is tested for five kinds of reference in turn, independently of each other, so an
    // entry with more than one filled in contributes more than one document.
    const TNFrefCollectionItem& ref = *ANFe.ide.NFref.Items(i);
    // The model sits in positions 21 and 22 of the key.
    const std::string modelo = ref.refNFe.size() >= 22 ? ref.refNFe.substr(20, 2) : "";
    // The model picks the label: 59, 65, or NF-e for anything else. A key shorter than 22
    // characters gives an empty model and so also falls under the NF-e label.
    const char* rotuloNFe = modelo == "59" ? "CFe-SAT Ref.:" : modelo == "65" ? "NFCe Ref.:" : "NFe Ref.:";
    AdicionarDocRef(result, !ref.refNFe.empty(), rotuloNFe, FormatarChaveAcesso(ref.refNFe));
    AdicionarDocRef(result, !ref.refCTe.empty(), "CTe Ref.:", FormatarChaveAcesso(ref.refCTe));
    const TRefECF& ecf = ref.refECF;
    // Each kind has its own sign of being present: a model other than the empty one for ECF, a
    // CNPJ for NF, and a number above 0 for NFP.
    AdicionarDocRef(result, ecf.mod != conv::TvknECFModRef::ECFModRefVazio, "ECF Ref.:",
                    "modelo: " + conv::ECFModRefToStr(ecf.mod) + " ECF: " + ecf.nECF + " COO: " + ecf.nCOO);
    const TRefNF& nf = ref.refNF;
    AdicionarDocRef(result, !nf.CNPJ.empty(), "NF Ref.:",
                    "série: " + std::to_string(nf.serie) + " número: " + std::to_string(nf.nNF) +
                        " emit: " + vero::foundation::FormatarCNPJouCPF(nf.CNPJ) + " modelo: " + std::to_string(nf.mod));
    const TRefNFP& nfp = ref.refNFP;
    AdicionarDocRef(result, nfp.nNF > 0, "NFP Ref.:",
                    "série: " + std::to_string(nfp.serie) + " número: " + std::to_string(nfp.nNF) +
                        " modelo: " + nfp.mod + " emit: " + vero::foundation::FormatarCNPJouCPF(nfp.CNPJCPF) +
                        " IE: " + nfp.IE + " UF: " + vknConversao::CUFtoUF(nfp.cUF));
  }
  if (!result.empty()) result += SeparadorDetalhamentos();
  return result;
}

// Returns nothing for normal emission, a notice with start time and reason for DPEC, and one
// general notice for the remaining emission types. Lines end with the marker from QuebraDeLinha,
// which ManterDadosAdicionais later turns into a real break.
std::string TVozuNFeDANFEClass::ManterContingencia(const TNFe& ANFe) {
  const std::string marcador = QuebraDeLinha();
  switch (ANFe.ide.tpEmis) {
    case TVozuTipoEmissao::teNormal:
      return "";
    case TVozuTipoEmissao::teDPEC: {
      // A date of zero stands for "not filled in". A blank takes its place so the label keeps its
      // line, and the reason below is handled likewise.
      const std::string inicio = ANFe.ide.dhCont == 0 ? " " : vero::rtl::DateTimeToStr(ANFe.ide.dhCont);
      const std::string motivo = ANFe.ide.xJust.empty() ? " " : ANFe.ide.xJust;
      return "DANFE IMPRESSO EM CONTINGÊNCIA - DPEC REGULARMENTE RECEBIDA PELA RECEITA FEDERAL DO BRASIL" + marcador +
             "DATA/HORA INÍCIO: " + inicio + marcador + "MOTIVO CONTINGÊNCIA: " + motivo + marcador;
    }
    default:
      return "DANFE EM CONTINGÊNCIA, IMPRESSO EM DECORRÊNCIA DE PROBLEMAS TÉCNICOS" + marcador;
  }
}

std::string TVozuNFeDANFEClass::ManterProtocolo(const TNFe& ANFe) {
  const TVozuTipoEmissao emissao = ANFe.ide.tpEmis;
  // The protocol line belongs to two emission types and also needs status 100. With another type
  // or another status nothing is printed, even if a protocol number is present.
  if ((emissao != TVozuTipoEmissao::teContingencia && emissao != TVozuTipoEmissao::teFSDA) ||
      ANFe.procNFe.cStat != 100)
    return "";
  return "PROTOCOLO DE AUTORIZAÇÃO DE USO: " + ANFe.procNFe.nProt + " " +
         vero::foundation::FormatDateTimeBr(ANFe.procNFe.dhRecbto, "DD/MM/YYYY hh:nn:ss") + QuebraDeLinha();
}

std::string TVozuNFeDANFEClass::ManterSuframa(const TNFe& ANFe) {
  // Both the registration number and the option are required, so a recipient without a number
  // never leaves a bare label.
  if (ANFe.dest.ISUF.empty() || !ExibeDadosInscricaoSuframa) return "";
  return "INSCRIÇÃO SUFRAMA: " + ANFe.dest.ISUF + QuebraDeLinha();
}

std::string TVozuNFeDANFEClass::ManterPagamentos(const TNFe& ANFe) {
  // Payments appear in this area only when the option sends them here. The test on Count() also
  // ensures that the closing bracket at the end has an opening one.
  if (ExibeCampoDePagamento != TvknInformacoesDePagamento::eipAdicionais || ANFe.pag.Count() == 0) return "";
  const std::string rotulo = "Pagamento(s): (";
  std::string result;
  for (int i = 0; i < ANFe.pag.Count(); ++i) {
    const TpagCollectionItem& p = *ANFe.pag.Items(i);
    // The first payment opens the bracket and later ones follow after a comma. With methods A and
    // B the result reads "Pagamento(s): (A R$10,00, B R$5,00)".
    if (result.empty())
      result = rotulo;
    else if (result.find(rotulo) != std::string::npos)
      result += ", ";
    else
      result += ", " + rotulo;
    result += conv::FormaPagamentoToDescricao(p.tPag, p.xPag) + " R$" + Valor(p.vPag);
  }
  return result + ")" + SeparadorDetalhamentos();
}

// The order of the calls is the order on paper: protocol first, contingency notice last. Pieces
// supply their own line endings, so nothing is inserted between them here.
std::string TVozuNFeDANFEClass::ManterDadosAdicionais(const TNFe& ANFe) {
  const std::string texto = ManterProtocolo(ANFe) + ManterSuframa(ANFe) + ManterPagamentos(ANFe) +
                            ManterDocReferenciados(ANFe) + ManterInfAdFisco(ANFe) + ManterObsFisco(ANFe) +
                            ManterProcessoReferenciado(ANFe) + ManterInfContr(ANFe) + ManterInfCompl(ANFe) +
                            ManterContingencia(ANFe);
  // Done once on the joined text, so a marker is converted whichever piece it came from, including
  // the texts inherited from the base class.
  return TrocarTudo(texto, QuebraDeLinha(), "\r\n");
}

// ---- TVozuNFeDANFCEClass ----

TVozuNFeDANFCEClass::TVozuNFeDANFCEClass(vero::rtl::TComponent* AOwner) : TVozuDFeDANFeReport(AOwner) {}

// One-line and two-line printing exclude each other, and the last one switched on wins. Switching
// one off leaves the other as it is, so both can be false. The other field is written directly,
// not through its setter.
void TVozuNFeDANFCEClass::SetImprimeEmUmaLinha(bool AValue) {
  if (AValue == fImprimeEmUmaLinha) return;
  fImprimeEmUmaLinha = AValue;
  if (AValue) fImprimeEmDuasLinhas = false;
}

// Mirror of the setter above: with one-line printing on, passing true here turns it off, while
// passing false leaves it untouched.
void TVozuNFeDANFCEClass::SetImprimeEmDuasLinhas(bool AValue) {
  if (AValue == fImprimeEmDuasLinhas) return;
  fImprimeEmDuasLinhas = AValue;
  if (AValue) fImprimeEmUmaLinha = false;
}

std::string TVozuNFeDANFCEClass::ManterDescricaoPagamento(const TpagCollectionItem& aPagto) {
  // The brand table holds 28 names, bcVisa to bcOutros.
  const bool bandeiraNaTabela = static_cast<int>(aPagto.tBand) <= static_cast<int>(TvknBandeiraCartao::bcOutros);
  // A brand value beyond the end of the table gives an empty name instead of a lookup with no
  // matching entry.
  const std::string bandeira = bandeiraNaTabela ? vknConversaoNFe::BandeiraCartaoToDescStr(aPagto.tBand) : "";
  // The dash is part of this text, so a payment without an authorisation code doesn't end in a
  // stray "- Aut:".
  const std::string autorizacao = aPagto.cAut.empty() ? "" : "- Aut: " + aPagto.cAut;
  std::string result;
  // The order is fixed as type, brand, authorisation, whatever the option set holds. Type and
  // brand add their own trailing space, so T, B and code 123 give "T B - Aut: 123"; without a code
  // the text ends in a space.
  if (DescricaoPagamentos.contains(TDescricaoPagamento::icaTipo))
    result += vknConversaoNFe::FormaPagamentoToDescricao(aPagto.tPag, aPagto.xPag) + " ";
  if (DescricaoPagamentos.contains(TDescricaoPagamento::icaBandeira)) result += bandeira + " ";
  if (DescricaoPagamentos.contains(TDescricaoPagamento::icaAutorizacao)) result += autorizacao;
  return result;
}

}  // namespace vero::documents::nfe::danfe
