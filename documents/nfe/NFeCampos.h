#pragma once
// The NF-e groups described once, for the writer and the reader alike: each
// table lists a group's fields in the layout's order with their format,
// sizes and member. What a table cannot say (which group or form a value
// goes in, computed values) stays in the writer's and reader's own code.
// Where the INI layout has the same fields in the same order, the row also
// carries the field's INI key and the INI layout walks the same table.

#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe::campos {

using F = TFormatoCampo;
using D = TDecimaisCampo;
using T = TTipoIni;
namespace dfe = VozuDFeConversao;
namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;

// "1" and "0"; anything else is no answer.
inline TIndicadorEx LerIndicadorEx(bool& ok, std::string_view texto) {
  ok = texto == "1" || texto == "0";
  if (texto == "1") return TIndicadorEx::tieSim;
  if (texto == "0") return TIndicadorEx::tieNao;
  return TIndicadorEx::tieNenhum;
}

// A code read as a number: "01" and "1" are the same code.
template <auto DeTexto>
auto PorNumero(bool& ok, std::string_view texto) {
  const int numero = vero::rtl::StrToIntDef(vero::foundation::OnlyNumber(texto), 0);
  return DeTexto(ok, vero::rtl::IntToStr(numero));
}

using vero::foundation::OnlyNumber;

// ---- ICMS ----

// Every field any ICMS group has. The groups give the IDs and occurrences
// (they differ from group to group), so the entries here hold neither.
inline constexpr TDescricaoCampo<TICMS> kICMS[] = {
    {"orig", "", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TICMS::orig, &dfe::OrigemMercadoriaToStr, &conv::StrToOrig>(), "Origem da mercadoria"},
    {"CST", "", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TICMS::CST, &dfe::CSTICMSToStr, &conv::StrToICMSCST>(), "Código da situação tributária "},
    {"CSOSN", "", F::fcTexto, 3, 3, 1, D::Formato, Codigo<&TICMS::CSOSN, &dfe::CSOSNIcmsToStr, &conv::StrToCSOSN>(), "Código de Situação da Operação – Simples Nacional"},
    {"modBC", "", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TICMS::modBC, &convNFe::ModBCToStr, &convNFe::StrToModBC>(), "Modalidade de determinação da BC do ICMS"},
    {"vBC", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBC>(), "Valor da BC do ICMS"},
    {"pRedBC", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pRedBC>(), "Percentual da Redução de BC"},
    {"cBenefRBC", "", F::fcTexto, 8, 10, 1, D::Formato, Membro<&TICMS::cBenefRBC>(), "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC."},
    {"pICMS", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pICMS>(), "Alíquota do imposto"},
    {"vICMSOp", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSOp>(), "Valor do ICMS"},
    {"pDif", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pDif>(), "Percentual do diferimento"},
    {"vICMSDif", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSDif>(), "Valor do ICMS"},
    {"vICMS", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMS>(), "Valor do ICMS"},
    {"vBCFCP", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBCFCP>(), "Valor da Base de Cálculo do FCP"},
    {"pFCP", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pFCP>(), "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vFCP", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vFCP>(), "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"pFCPDif", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pFCPDif>(), "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"vFCPDif", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vFCPDif>(), "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido"},
    {"vFCPEfet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vFCPEfet>(), "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)"},
    {"modBCST", "", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TICMS::modBCST, &convNFe::ModBCSTToStr, &convNFe::StrToModBCST>(), "Modalidade de determinação da BC do ICMS ST"},
    {"pMVAST", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pMVAST>(), "Percentual da margem de valor Adicionado do ICMS ST"},
    {"pRedBCST", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pRedBCST>(), "Percentual da Redução de BC do ICMS ST"},
    {"vBCST", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBCST>(), "Valor da BC do ICMS ST"},
    {"pICMSST", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pICMSST>(), "Alíquota do imposto do ICMS ST"},
    {"vICMSST", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSST>(), "Valor do ICMS Substituição Tributaria"},
    {"vBCFCPST", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBCFCPST>(), "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPST", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pFCPST>(), "Percentual do FCP retido por Substituição Tributária"},
    {"vFCPST", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vFCPST>(), "Valor do FCP retido por Substituição Tributária"},
    {"pBCOp", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pBCOp>(), "Percentual da BC operação própria"},
    {"UFST", "", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TICMS::UFST>(), "UF para qual é devido o ICMS ST"},
    {"vICMSDeson", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSDeson>(), "Valor do ICMS Desoneração"},
    {"motDesICMS", "", F::fcTexto, 1, 2, 1, D::Formato, Codigo<&TICMS::motDesICMS, &convNFe::MotDesICMSToStr, &convNFe::StrToMotDesICMS>(), "Motivo da desoneração do ICMS"},
    {"indDeduzDeson", "", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TICMS::indDeduzDeson, &dfe::IndicadorExToStr, &LerIndicadorEx>(), ""},
    {"vICMSSTDeson", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSSTDeson>(), "Valor do ICMS- ST desonerado"},
    {"motDesICMSST", "", F::fcTexto, 1, 2, 1, D::Formato, Codigo<&TICMS::motDesICMSST, &convNFe::MotDesICMSToStr, &convNFe::StrToMotDesICMS>(), "Motivo da desoneração do ICMS- ST"},
    {"vBCSTRet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBCSTRet>(), "Valor da BC do ICMS ST Retido"},
    {"pST", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pST>(), "Alíquota suportada pelo Consumidor Final"},
    {"vICMSSubstituto", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSSubstituto>(), "Valor do ICMS Substituto"},
    {"vICMSSTRet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSSTRet>(), "Valor do ICMS Substituição Tributaria Retido"},
    {"vBCFCPSTRet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBCFCPSTRet>(), "Valor da Base de Cálculo do FCP por Substituição Tributária"},
    {"pFCPSTRet", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pFCPSTRet>(), "Percentual do FCP retido anteriormente por Substituição Tributária"},
    {"vFCPSTRet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vFCPSTRet>(), "Valor do FCP retido por Substituição Tributária"},
    {"vBCSTDest", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBCSTDest>(), "BC do ICMS ST da UF de destino"},
    {"vICMSSTDest", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSSTDest>(), "BC do ICMS ST da UF de destino"},
    {"pRedBCEfet", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pRedBCEfet>(), "Percentual de redução da base de cálculo efetiva"},
    {"vBCEfet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBCEfet>(), "Valor da base de cálculo efetiva"},
    {"pICMSEfet", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pICMSEfet>(), "Alíquota do ICMS efetiva"},
    {"vICMSEfet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSEfet>(), "Valor do ICMS efetivo"},
    {"pCredSN", "", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TICMS::pCredSN>(), "Alíquota aplicável de cálculo do crédito (Simples Nacional)."},
    {"vCredICMSSN", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vCredICMSSN>(), "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)"},
    {"qBCMono", "", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TICMS::qBCMono>(), "Quantidade tributada"},
    {"adRemICMS", "", F::fcDecimal4, 1, 5, 1, D::Formato, Membro<&TICMS::adRemICMS>(), "Alíquota ad rem do imposto"},
    {"vICMSMono", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSMono>(), "Valor do ICMS próprio"},
    {"qBCMonoReten", "", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TICMS::qBCMonoReten>(), "Quantidade tributada sujeita a retenção"},
    {"adRemICMSReten", "", F::fcDecimal4, 1, 5, 1, D::Formato, Membro<&TICMS::adRemICMSReten>(), "Alíquota ad rem do imposto com retenção "},
    {"vICMSMonoReten", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSMonoReten>(), "Valor do ICMS com retenção"},
    {"pRedAdRem", "", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMS::pRedAdRem>(), "Percentual de redução do valor da alíquota adrem do ICMS"},
    {"motRedAdRem", "", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TICMS::motRedAdRem, &convNFe::MotRedAdRemToStr, &convNFe::StrToMotRedAdRem>(), "Motivo da redução do adrem"},
    {"vICMSMonoOp", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSMonoOp>(), "Valor do ICMS da operação"},
    {"vICMSMonoDif", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSMonoDif>(), "Valor do ICMS diferido"},
    {"qBCMonoRet", "", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TICMS::qBCMonoRet>(), "Quantidade tributada retida anteriormente"},
    {"adRemICMSRet", "", F::fcDecimal4, 1, 5, 1, D::Formato, Membro<&TICMS::adRemICMSRet>(), "Alíquota ad rem do imposto retido anteriormente"},
    {"vICMSMonoRet", "", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSMonoRet>(), "Valor do ICMS retido anteriormente"},
};

// ---- IPI ----

// The framing, then the taxed (IPITrib) or untaxed (IPINT) form.
struct TLeiauteIPI {
  TDescricaoCampo<TIPI> clEnq, CNPJProd, cSelo, qSelo, cEnq, CST, vBC, qUnid, vUnid, pIPI, vIPI;
};
inline constexpr TLeiauteIPI kIPI{
    {"clEnq", "O02", F::fcTexto, 1, 5, 0, D::Formato, Membro<&TIPI::clEnq>(),
     "Classe de enquadramento do IPI para Cigarros e Bebidas"},
    {"CNPJProd", "O03", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TIPI::CNPJProd>(),
     "CNPJ do produtor da mercadoria, quando diferente do emitente"},
    {"cSelo", "O04", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TIPI::cSelo>(), "Código do selo"},
    {"qSelo", "O05", F::fcInteiro, 1, 12, 0, D::Formato, Membro<&TIPI::qSelo>(), "Quantidade de selo de controle"},
    {"cEnq", "O06", F::fcTexto, 3, 3, 1, D::Formato, Membro<&TIPI::cEnq>(), "Código de Enquadramento Legal do IPI"},
    {"CST", "O09", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TIPI::CST, &convNFe::CSTIPIToStr, &convNFe::StrToCSTIPI>(),
     "Código da situação tributária "},
    {"vBC", "O10", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TIPI::vBC>(), "Valor da BC do ICMS"},
    {"qUnid", "O11", F::fcDecimal4, 1, 16, 1, D::Formato, Membro<&TIPI::qUnid>(),
     "Quantidade total na unidade padrão para tributação (somente para os produtos tributados por unidade)"},
    {"vUnid", "O12", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TIPI::vUnid>(), "Valor por Unidade Tributável"},
    {"pIPI", "O13", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TIPI::pIPI>(), "Alíquota do IPI"},
    {"vIPI", "O14", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TIPI::vIPI>(),
     "Valor do Imposto sobre Produtos Industrializados"},
};

// ---- II ----

inline constexpr TDescricaoCampo<TII> kII[] = {
    {"vBC", "P02", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TII::vBC>(), "Valor da BC do ICMS", 0, 0, {"vBC|ValorBase", T::Numero, "0", 0, "vBc"}},
    {"vDespAdu", "P03", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TII::vDespAdu>(), "Valor das despesas aduaneiras", 0, 0, {"vDespAdu|ValorDespAduaneiras", T::Numero, "0"}},
    {"vII", "P04", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TII::vII>(), "Valor do Imposto de Importação", 0, 0, {"vII|ValorII", T::Numero, "0"}},
    {"vIOF", "P05", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TII::vIOF>(), "Valor do Imposto sobre operações Financeiras", 0, 0, {"vIOF|ValorIOF", T::Numero, "0"}},
};

// ---- PIS and COFINS, and their ST forms ----

// One layout for both taxes: the group, its four forms, its fields, and
// the alert for a value-based and a quantity-based form given together.
template <typename G>
struct TLeiautePISCOFINS {
  std::string_view grupo, aliq, qtde, nt, outr;
  TDescricaoCampo<G> CST, vBC, aliquota, qBCProd, vAliqProd, valor;
  std::string_view idAlerta, descricaoAlerta, alerta;
};

inline constexpr TLeiautePISCOFINS<TPIS> kPIS{
    "PIS",
    "PISAliq",
    "PISQtde",
    "PISNT",
    "PISOutr",
    {"CST", "Q06", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TPIS::CST, &dfe::CSTPISToStr, &conv::StrToPISCST>(),
     "Código da situação tributária "},
    {"vBC", "Q07", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TPIS::vBC>(), "Valor da BC do ICMS"},
    {"pPIS", "Q08", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TPIS::pPIS>(), "Alíquota do PIS (em percentual)"},
    {"qBCProd", "Q10", F::fcDecimal4, 1, 16, 1, D::Formato, Membro<&TPIS::qBCProd>(), "BC da CIDE"},
    {"vAliqProd", "Q11", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TPIS::vAliqProd>(),
     "Valor da alíquota (em reais)"},
    {"vPIS", "Q09", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TPIS::vPIS>(), "Valor do PIS"},
    "Q05",
    "Grupo PIS outras operações",
    "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"};

inline constexpr TLeiautePISCOFINS<TCOFINS> kCOFINS{
    "COFINS",
    "COFINSAliq",
    "COFINSQtde",
    "COFINSNT",
    "COFINSOutr",
    {"CST", "S06", F::fcTexto, 2, 2, 1, D::Formato,
     Codigo<&TCOFINS::CST, &dfe::CSTCOFINSToStr, &conv::StrToCOFINSCST>(), "Código da situação tributária "},
    {"vBC", "S07", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCOFINS::vBC>(), "Valor da BC do ICMS"},
    {"pCOFINS", "S08", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TCOFINS::pCOFINS>(),
     "Alíquota da COFINS (em percentual)"},
    {"qBCProd", "S09", F::fcDecimal4, 1, 16, 1, D::Formato, Membro<&TCOFINS::qBCProd>(), "BC da CIDE"},
    {"vAliqProd", "S10", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TCOFINS::vAliqProd>(),
     "Valor da alíquota (em reais)"},
    {"vCOFINS", "S11", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCOFINS::vCOFINS>(), "Valor do COFINS"},
    "S05",
    "Grupo PIS outras operações",
    "As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>"};

template <typename G>
struct TLeiauteST {
  std::string_view grupo;
  TDescricaoCampo<G> vBC, aliquota, qBCProd, vAliqProd, valor, indSoma;
  std::string_view idAlerta, descricaoAlerta, alerta;
};

inline constexpr TLeiauteST<TPISST> kPISST{
    "PISST",
    {"vBC", "R02", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TPISST::vBC>(), "Valor da BC do ICMS"},
    {"pPIS", "R03", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TPISST::pPIS>(), "Alíquota do PIS (em percentual)"},
    {"qBCProd", "R04", F::fcDecimal4, 1, 16, 1, D::Formato, Membro<&TPISST::qBCProd>(), "BC da CIDE"},
    {"vAliqProd", "R05", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TPISST::vAliqProd>(),
     "Valor da alíquota (em reais)"},
    {"vPIS", "R06", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TPISST::vPIS>(), "Valor do PIS"},
    {"indSomaPISST", "R07", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TPISST::indSomaPISST, &convNFe::IndSomaPISSTToStr, &convNFe::StrToIndSomaPISST>(),
     "Indica se o valor do PIS ST compõe o valor total da NF-e"},
    "R01",
    "Grupo PIS outras operações",
    kPIS.alerta};

inline constexpr TLeiauteST<TCOFINSST> kCOFINSST{
    "COFINSST",
    {"vBC", "T02", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCOFINSST::vBC>(), "Valor da BC do ICMS"},
    {"pCOFINS", "T03", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TCOFINSST::pCOFINS>(),
     "Alíquota da COFINS (em percentual)"},
    {"qBCProd", "T04", F::fcDecimal4, 1, 16, 1, D::Formato, Membro<&TCOFINSST::qBCProd>(), "BC da CIDE"},
    {"vAliqProd", "T05", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TCOFINSST::vAliqProd>(),
     "Valor da alíquota (em reais)"},
    {"vCOFINS", "T06", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCOFINSST::vCOFINS>(), "Valor do COFINS"},
    {"indSomaCOFINSST", "T07", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TCOFINSST::indSomaCOFINSST, &convNFe::IndSomaCOFINSSTToStr, &convNFe::StrToIndSomaCOFINSST>(),
     "Indica se o valor da COFINS ST compõe o valor total da NF-e"},
    "T01",
    "Grupo de COFINS Substituição Tributária",
    kCOFINS.alerta};

// ---- ISSQN ----

struct TLeiauteISSQN {
  TDescricaoCampo<TISSQN> vBC, vAliq, vISSQN, cMunFG, cListServ310, cListServ, cSitTrib, vDeducao, vOutro,
      vDescIncond, vDescCond, vISSRet, indISS, cServico, cMun, cPais, nProcesso, indIncentivo;
};
using TIss = TISSQN;
inline constexpr TLeiauteISSQN kISSQN{
    {"vBC", "U02", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TIss::vBC>(), "Valor da Base de Cálculo do ISSQN"},
    {"vAliq", "U03", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TIss::vAliq>(), "Alíquota"},
    {"vISSQN", "U04", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TIss::vISSQN>(),
     "Valor do Imposto sobre Serviço de Qualquer Natureza"},
    {"cMunFG", "U05", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TIss::cMunFG>(), "Código do Município FG"},
    // The item with its separator from 3.10 on ("14.01"), without it before.
    {"cListServ", "U06", F::fcTexto, 5, 5, 1, D::Formato, Membro<&TIss::cListServ>(), "Lista Prestação de Serviços"},
    {"cListServ", "U06", F::fcTexto, 3, 4, 1, D::Formato, Membro<&TIss::cListServ>(), "Lista Prestação de Serviços"},
    {"cSitTrib", "U07", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIss::cSitTrib, &convNFe::ISSQNcSitTribToStr, &convNFe::StrToISSQNcSitTrib>(),
     "Código de Tributação do ISSQN"},
    {"vDeducao", "U07", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TIss::vDeducao>(), "Valor da Dedução"},
    {"vOutro", "U08", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TIss::vOutro>(), "Valor Outras Deduções"},
    {"vDescIncond", "U09", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TIss::vDescIncond>(),
     "Valor Desconto Incondicionado"},
    {"vDescCond", "U10", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TIss::vDescCond>(),
     "Valor Desconto Condicionado"},
    {"vISSRet", "U12", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TIss::vISSRet>(), "Valor Retenção ISS"},
    {"indISS", "U13", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIss::indISS, &convNFe::IndISSToStr, &convNFe::StrToIndISS>(),
     "Indicador da Exigibilidade do ISS"},
    {"cServico", "U14", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TIss::cServico>(), "Código do Serviço"},
    {"cMun", "U15", F::fcInteiro, 1, 7, 0, D::Formato, Membro<&TIss::cMun>(), "Código IBGE do município"},
    {"cPais", "U16", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&TIss::cPais>(), "Código do País"},
    {"nProcesso", "U17", F::fcTexto, 1, 30, 0, D::Formato, Membro<&TIss::nProcesso>(), "Número do Processo"},
    {"indIncentivo", "U18", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIss::indIncentivo, &dfe::indIncentivoToStr, &conv::StrToIndIncentivo>(), "Indicador de Incentivo Fiscal"},
};

// ---- interstate ICMS share ----

using TUFDest = TICMSUFDest;
inline constexpr TDescricaoCampo<TICMSUFDest> kICMSUFDest[] = {
    {"vBCUFDest", "NA03", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TUFDest::vBCUFDest>(),
     "Valor da BC do ICMS na UF do destinatário"},
    {"vBCFCPUFDest", "NA04", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TUFDest::vBCFCPUFDest>(),
     "Valor da BC do ICMS na UF do destinatário", 4.00},
    {"pFCPUFDest", "NA05", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TUFDest::pFCPUFDest>(),
     "Alíquota do ICMS realtivo ao Fundo de Combate à Pobreza"},
    {"pICMSUFDest", "NA07", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TUFDest::pICMSUFDest>(),
     "Alíquota interna da UF do destinatário"},
    {"pICMSInter", "NA09", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TUFDest::pICMSInter>(),
     "Alíquota interestadual das UF envolvidas"},
    {"pICMSInterPart", "NA11", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TUFDest::pICMSInterPart>(),
     "Percentual provisório de partilha entre os Estados"},
    {"vFCPUFDest", "NA13", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TUFDest::vFCPUFDest>(),
     "Valor do ICMS realtivo ao Fundo de Combate à Pobreza"},
    {"vICMSUFDest", "NA15", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TUFDest::vICMSUFDest>(),
     "Valor do ICMS de partilha para a UF do destinatário"},
    {"vICMSUFRemet", "NA17", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TUFDest::vICMSUFRemet>(),
     "Valor do ICMS de partilha para a UF do remetente"},
};

// ---- returned goods, observations, presumed credit ----

using TDet = TDetCollectionItem;
inline constexpr TDescricaoCampo<TDet> kPDevol{"pDevol", "U51", F::fcDecimal2, 1, 5, 1, D::Formato,
                                               Membro<&TDet::pDevol>(), "Percentual da Mercadoria Devolvida"};
inline constexpr TDescricaoCampo<TDet> kVIPIDevol{"vIPIDevol", "U61", F::fcDecimal2, 1, 15, 1, D::Formato,
                                                  Membro<&TDet::vIPIDevol>(), "Valor do IPI Devolvido"};

// obsCont and obsFisco of an item: the xCampo attribute (checked by the
// writer, ID below) and the text.
struct TLeiauteObs {
  std::string_view grupo;
  TobsItem TDetCollectionItem::*origem;
  std::string_view idXCampo;
  TDescricaoCampo<TobsItem> xTexto;
};
inline constexpr TLeiauteObs kObsItem[] = {
    {"obsCont", &TDetCollectionItem::obsCont, "VA03",
     {"xTexto", "VA04", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TobsItem::xTexto>(), "Conteúdo do Campo"}},
    {"obsFisco", &TDetCollectionItem::obsFisco, "VA06",
     {"xTexto", "VA07", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TobsItem::xTexto>(), "Conteúdo do Campo"}},
};

using TCred = TCredPresumidoCollectionItem;
inline constexpr TDescricaoCampo<TCred> kGCred[] = {
    {"cCredPresumido", "I05h", F::fcTexto, 8, 10, 1, D::Formato, Membro<&TCred::cCredPresumido>(),
     "Código de Benefício Fiscal de Crédito Presumido na UF aplicado ao item"},
    {"pCredPresumido", "I05i", F::fcDecimal4, 1, 7, 1, D::Taxa, Membro<&TCred::pCredPresumido>(),
     "Percentual do Crédito Presumido"},
    {"vCredPresumido", "I05j", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCred::vCredPresumido>(),
     "Valor do Crédito Presumido"},
};

// ---- totals ----

// Every amount of a totals group is decimal 2, size 1 to 15.
using TTotICMS = TICMSTot;
using TTotISSQN = TISSQNtot;
using TTotRet = TretTrib;
inline constexpr TDescricaoCampo<TICMSTot> kICMSTot[] = {
    {"vBC", "W03", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vBC>(),
     "Valor da BC do ICMS"},
    {"vICMS", "W04", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vICMS>(),
     "Valor do ICMS"},
    {"vICMSDeson", "W04a", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vICMSDeson>(),
     "Valor do ICMS Desoneração", 3.10},
    {"vFCPUFDest", "W04c", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::vFCPUFDest>(),
     "Valor do ICMS", 3.10},
    {"vICMSUFDest", "W04e", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::vICMSUFDest>(),
     "Valor do ICMS", 3.10},
    {"vICMSUFRemet", "W04g", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::vICMSUFRemet>(),
     "Valor do ICMS", 3.10},
    {"vFCP", "W04h", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vFCP>(),
     "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)", 4.00},
    {"vBCST", "W05", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vBCST>(),
     "Valor da BC do ICMS ST"},
    {"vST", "W06", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vST>(),
     "Valor TOTAL Icms substituição Tributária"},
    {"vFCPST", "W06a", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vFCPST>(),
     "Valor do FCP retido por Substituição Tributária", 4.00},
    {"vFCPSTRet", "W06b", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vFCPSTRet>(),
     "Valor do FCP retido por Substituição Tributária", 4.00},
    {"qBCMono", "W06b1", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::qBCMono>(),
     "Quantidade tributada", 4.00},
    {"vICMSMono", "W06c", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::vICMSMono>(),
     "Valor do ICMS próprio", 4.00},
    {"qBCMonoReten", "W06c1", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::qBCMonoReten>(),
     "Quantidade tributada sujeita a retenção", 4.00},
    {"vICMSMonoReten", "W06d", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::vICMSMonoReten>(),
     "Valor do ICMS com retenção", 4.00},
    {"qBCMonoRet", "W06d1", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::qBCMonoRet>(),
     "Quantidade tributada retida anteriormente", 4.00},
    {"vICMSMonoRet", "W06e", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::vICMSMonoRet>(),
     "Valor do ICMS retido anteriormente", 4.00},
    {"vProd", "W07", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vProd>(),
     "Valor Total Bruto dos Produtos ou Serviços"},
    {"vFrete", "W08", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vFrete>(),
     "Valor Total do Frete"},
    {"vSeg", "W09", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vSeg>(),
     "Valor Total do Seguro"},
    {"vDesc", "W10", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vDesc>(),
     "Valor do desconto"},
    {"vII", "W11", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vII>(),
     "Valor do Imposto de Importação"},
    {"vIPI", "W12", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vIPI>(),
     "Valor do Imposto sobre Produtos Industrializados"},
    {"vIPIDevol", "W12a", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vIPIDevol>(),
     "Valor do IPI Devolvido", 4.00},
    {"vPIS", "W13", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vPIS>(),
     "Valor do PIS"},
    {"vCOFINS", "W14", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vCOFINS>(),
     "Valor do COFINS"},
    {"vOutro", "W15", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vOutro>(),
     "Outras Despesas Acessórias"},
    {"vNF", "W16", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTotICMS::vNF>(),
     "Valor Total do DF-e"},
    {"vTotTrib", "W16a", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotICMS::vTotTrib>(),
     "Valor Aproximado Total de Tributos"},
};

// The amounts whose presence decides that ISSQNtot is written, in order.
inline constexpr TDescricaoCampo<TISSQNtot> kISSQNtotValores[] = {
    {"vServ", "W18", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vServ>(),
     "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"},
    {"vBC", "W19", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vBC>(),
     "Valor da BC do ICMS"},
    {"vISS", "W20", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vISS>(),
     "Valor do Imposto sobre Serviço"},
    {"vPIS", "W21", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vPIS>(),
     "Valor do PIS"},
    {"vCOFINS", "W22", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vCOFINS>(),
     "Valor do COFINS"},
};

// From 3.10 on, after the service date.
inline constexpr TDescricaoCampo<TISSQNtot> kISSQNtotDeducoes[] = {
    {"vDeducao", "W22b", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vDeducao>(),
     "Valor da Dedução", 3.10},
    {"vOutro", "W22c", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vOutro>(),
     "Valor Outras Deduções", 3.10},
    {"vDescIncond", "W22d", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vDescIncond>(),
     "Valor Desconto Incondicionado", 3.10},
    {"vDescCond", "W22e", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vDescCond>(),
     "Valor Desconto Condicionado", 3.10},
    {"vISSRet", "W22f", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotISSQN::vISSRet>(),
     "Valor Retenção ISS", 3.10},
};
inline constexpr TDescricaoCampo<TretTrib> kRetTrib[] = {
    {"vRetPIS", "W24", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotRet::vRetPIS>(),
     "Valor Retido do PIS"},
    {"vRetCOFINS", "W25", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotRet::vRetCOFINS>(),
     "Valor Retido do COFINS"},
    {"vRetCSLL", "W26", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotRet::vRetCSLL>(),
     "Valor Retido da CONTRIBUIÇÃO SOCIAL SOBRE O LUCRO LÍQUIDO"},
    {"vBCIRRF", "W27", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotRet::vBCIRRF>(),
     "Base de Cálculo do IRRF"},
    {"vIRRF", "W28", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotRet::vIRRF>(),
     "Valor do Imposto de Renda Retido na Fonte"},
    {"vBCRetPrev", "W29", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotRet::vBCRetPrev>(),
     "Base de Cálculo da Retenção da Previdência Social"},
    {"vRetPrev", "W30", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTotRet::vRetPrev>(),
     "Valor da Retenção da Previdência Social"},
};

// No special regime is written as no tag; "0" is its code.
inline TRegTribISSQN LerRegTribISSQN(bool& ok, std::string_view texto) {
  return conv::StrToRegTribISSQN(ok, texto.empty() ? std::string_view("0") : texto);
}

inline constexpr TDescricaoCampo<TTotISSQN> kDCompet{"dCompet", "W22a", F::fcData, 10, 10, 1, D::Formato,
                                                     Data<&TTotISSQN::dCompet>(), "Data da Prestação do Serviço"};
inline constexpr TDescricaoCampo<TTotISSQN> kCRegTrib{
    "cRegTrib", "W22g", F::fcTexto, 1, 1, 0, D::Formato,
    Codigo<&TTotISSQN::cRegTrib, &dfe::RegTribISSQNToStr, &LerRegTribISSQN>(),
    "Código do Regime Especial de Tributação"};

inline constexpr TDescricaoCampo<TTotal> kVNFTot{"vNFTot", "W60", F::fcDecimal2, 1, 15, 0, D::Formato,
                                                 Membro<&TTotal::vNFTot>(),
                                                 "Valor Total da NF considerando os impostos por fora IBS, CBS e IS"};

// ---- tax reform (IS, IBS and CBS); every value is a double ----

inline constexpr TDescricaoCampo<TgDif> kGDif[] = {
    {"pDif", "UB22", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgDif::pDif>(),
     "Percentual do diferimento"},
    {"vDif", "UB23", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgDif::vDif>(),
     "Valor do Diferimento"},
};

inline constexpr TDescricaoCampo<TgRed> kGRed[] = {
    {"pRedAliq", "UB27", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgRed::pRedAliq>(),
     "Percentual da redução de alíquota"},
    {"pAliqEfet", "UB28", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgRed::pAliqEfet>(),
     "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo"},
};

inline constexpr TDescricaoCampo<TgTribRegular> kGTribRegularValores[] = {
    {"pAliqEfetRegIBSUF", "#58", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegIBSUF>(),
     "Valor da alíquota"},
    {"vTribRegIBSUF", "#59", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegIBSUF>(),
     "Valor do Tributo"},
    {"pAliqEfetRegIBSMun", "#60", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegIBSMun>(),
     "Valor da alíquota"},
    {"vTribRegIBSMun", "#61", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegIBSMun>(),
     "Valor do Tributo"},
    {"pAliqEfetRegCBS", "#62", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegCBS>(),
     "Valor da alíquota"},
    {"vTribRegCBS", "#63", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegCBS>(),
     "Valor do Tributo"},
};

inline constexpr TDescricaoCampo<TgTribCompraGov> kGTribCompraGov[] = {
    {"pAliqIBSUF", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqIBSUF>(), "Aliquota do IBS UF", 0, 0, {"pAliqIBSUF", T::Numero, "0"}},
    {"vTribIBSUF", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribIBSUF>(), "Valor da Tributação do IBS UF", 0, 0, {"vTribIBSUF", T::Numero, "0"}},
    {"pAliqIBSMun", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqIBSMun>(), "Aliquota do IBS Municipal", 0, 0, {"pAliqIBSMun", T::Numero, "0"}},
    {"vTribIBSMun", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribIBSMun>(), "Valor da Tributação do IBS Municipal", 0, 0, {"vTribIBSMun", T::Numero, "0"}},
    {"pAliqCBS", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqCBS>(), "Aliquota do CBS", 0, 0, {"pAliqCBS", T::Numero, "0"}},
    {"vTribCBS", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribCBS>(), "Valor da Tributação do CBS", 0, 0, {"vTribCBS", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgMonoPadrao> kGMonoPadrao[] = {
    {"qBCMono", "UB85", F::fcDecimal4, 1, 15, 0, D::Formato, Membro<&TgMonoPadrao::qBCMono>(), "Quantidade tributada", 0, 0, {"qBCMono", T::Numero, "0"}},
    {"adRemIBS", "UB86", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoPadrao::adRemIBS>(), "Alíquota ad rem do IBS", 0, 0, {"adRemIBS", T::Numero, "0"}},
    {"adRemCBS", "UB87", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoPadrao::adRemCBS>(), "Alíqutoa ad rem da CBS", 0, 0, {"adRemCBS", T::Numero, "0"}},
    {"vIBSMono", "UB88", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoPadrao::vIBSMono>(), "Valor do IBS monofásico", 0, 0, {"vIBSMono", T::Numero, "0"}},
    {"vCBSMono", "UB89", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoPadrao::vCBSMono>(), "Valor da CBS monofásica", 0, 0, {"vCBSMono", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgMonoReten> kGMonoReten[] = {
    {"qBCMonoReten", "UB91", F::fcDecimal4, 1, 15, 0, D::Formato, Membro<&TgMonoReten::qBCMonoReten>(), "Quantidade tributada sujeita a retenção", 0, 0, {"qBCMonoReten", T::Numero, "0"}},
    {"adRemIBSReten", "UB92", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoReten::adRemIBSReten>(), "Alíquota ad rem do imposto sujeito a retenção", 0, 0, {"adRemIBSReten", T::Numero, "0"}},
    {"vIBSMonoReten", "UB93", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoReten::vIBSMonoReten>(), "Valor do IBS monofásico sujeito a retenção", 0, 0, {"vIBSMonoReten", T::Numero, "0"}},
    {"adRemCBSReten", "UB92", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoReten::adRemCBSReten>(), "Alíquota ad rem do imposto sujeito a retenção", 0, 0, {"adRemCBSReten", T::Numero, "0"}},
    {"vCBSMonoReten", "UB93", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoReten::vCBSMonoReten>(), "Valor total da CBS monofásica sujeita a retenção", 0, 0, {"vCBSMonoReten", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgMonoRet> kGMonoRet[] = {
    {"qBCMonoRet", "UB91", F::fcDecimal4, 1, 15, 0, D::Formato, Membro<&TgMonoRet::qBCMonoRet>(), "Quantidade tributada retida anteriormente", 0, 0, {"qBCMonoRet", T::Numero, "0"}},
    {"adRemIBSRet", "UB92", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoRet::adRemIBSRet>(), "Alíquota ad rem do imposto retido anteriormente", 0, 0, {"adRemIBSRet", T::Numero, "0"}},
    {"vIBSMonoRet", "UB93", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoRet::vIBSMonoRet>(), "Valor do IBS monofásico retido anteriormente", 0, 0, {"vIBSMonoRet", T::Numero, "0"}},
    {"adRemCBSRet", "UB92", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoRet::adRemCBSRet>(), "Alíquota ad rem do imposto retido anteriormente", 0, 0, {"adRemCBSRet", T::Numero, "0"}},
    {"vCBSMonoRet", "UB93", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoRet::vCBSMonoRet>(), "Valor da CBS monofásica retida anteriormente", 0, 0, {"vCBSMonoRet", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgMonoDif> kGMonoDif[] = {
    {"pDifIBS", "UB100", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoDif::pDifIBS>(), "Percentual do diferimento do imposto monofásico", 0, 0, {"pDifIBS", T::Numero, "0"}},
    {"vIBSMonoDif", "UB101", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoDif::vIBSMonoDif>(), "Valor do IBS mono diferido.", 0, 0, {"vIBSMonoDif", T::Numero, "0"}},
    {"pDifCBS", "UB102", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgMonoDif::pDifCBS>(), "Percentual do diferimento do imposto monofásico", 0, 0, {"pDifCBS", T::Numero, "0"}},
    {"vCBSMonoDif", "UB103", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMonoDif::vCBSMonoDif>(), "Valor do CBS Mono diferido.", 0, 0, {"vCBSMonoDif", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgIBSCBSMono> kGIBSCBSMonoTotais[] = {
    {"vTotIBSMonoItem", "UB104", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSCBSMono::vTotIBSMonoItem>(),
     "Total de IBS Monofásico."},
    {"vTotCBSMonoItem", "UB105", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSCBSMono::vTotCBSMonoItem>(),
     "Total da CBS Monofásica"},
};

inline constexpr TDescricaoCampo<TgTransfCred> kGTransfCred[] = {
    {"vIBS", "UB85", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTransfCred::vIBS>(), "Valor da IBS", 0, 0, {"vIBS", T::Numero, "0"}},
    {"vCBS", "UB86", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTransfCred::vCBS>(), "Valor da CBS", 0, 0, {"vCBS", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgAjusteCompet> kGAjusteCompetValores[] = {
    {"vIBS", "UB113", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgAjusteCompet::vIBS>(),
     "Valor da IBS"},
    {"vCBS", "UB114", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgAjusteCompet::vCBS>(),
     "Valor da CBS"},
};

// The item's and the total's: vIBSEstCred is limited to 7 characters.
inline constexpr TDescricaoCampo<TgEstornoCred> kGEstornoCred[] = {
    {"vIBSEstCred", "#1", F::fcDecimal2, 1, 7, 1, D::Formato, Membro<&TgEstornoCred::vIBSEstCred>(), "Valor do IBS a ser estornado", 0, 0, {"vIBSEstCred", T::Numero, "0"}},
    {"vCBSEstCred", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgEstornoCred::vCBSEstCred>(), "Valor do CBS a ser estornado", 0, 0, {"vCBSEstCred", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgIBSUFTot> kGIBSUFTot[] = {
    {"vDif", "W38", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFTot::vDif>(), "Valor do Diferimento", 0, 0, {"vDif", T::Numero, "0"}},
    {"vDevTrib", "W39", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFTot::vDevTrib>(), "Valor do tributo devolvido", 0, 0, {"vDevTrib", T::Numero, "0"}},
    {"vIBSUF", "W41", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFTot::vIBSUF>(), "Valor do IBS de competência da UF", 0, 0, {"vIBSUF", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgIBSMunTot> kGIBSMunTot[] = {
    {"vDif", "W43", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunTot::vDif>(), "Valor do Diferimento", 0, 0, {"vDif", T::Numero, "0"}},
    {"vDevTrib", "W44", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunTot::vDevTrib>(), "Valor do tributo devolvido", 0, 0, {"vDevTrib", T::Numero, "0"}},
    {"vIBSMun", "W46", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunTot::vIBSMun>(), "Valor do IBS de competência do Município", 0, 0, {"vIBSMun", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgIBSTot> kGIBSTotValores[] = {
    {"vIBS", "W48", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSTot::vIBS>(),
     "Valor da IBS"},
    {"vCredPres", "W48", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSTot::vCredPres>(),
     "Valor do Crédito Presumido"},
    {"vCredPresCondSus", "W49", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSTot::vCredPresCondSus>(),
     "Valor do Crédito Presumido em condição suspensiva."},
};

inline constexpr TDescricaoCampo<TgCBSTot> kGCBSTot[] = {
    {"vDif", "W53", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBSTot::vDif>(), "Valor do Diferimento", 0, 0, {"vDif", T::Numero, "0"}},
    {"vDevTrib", "W54", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBSTot::vDevTrib>(), "Valor do tributo devolvido", 0, 0, {"vDevTrib", T::Numero, "0"}},
    {"vCBS", "W56", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBSTot::vCBS>(), "Valor da CBS", 0, 0, {"vCBS", T::Numero, "0"}},
    {"vCredPres", "W56a", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBSTot::vCredPres>(), "Valor total do crédito presumido", 0, 0, {"vCredPres", T::Numero, "0"}},
    {"vCredPresCondSus", "W56b", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBSTot::vCredPresCondSus>(), "Valor do Crédito Presumido em condição suspensiva.", 0, 0, {"vCredPresCondSus", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TgMono> kGMonoTot[] = {
    {"vIBSMono", "W58", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMono::vIBSMono>(), "Valor do IBS monofásico", 0, 0, {"vIBSMono", T::Numero, "0"}},
    {"vCBSMono", "W59", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMono::vCBSMono>(), "Valor da CBS monofásica", 0, 0, {"vCBSMono", T::Numero, "0"}},
    {"vIBSMonoReten", "W58", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMono::vIBSMonoReten>(), "Valor do IBS monofásico sujeito a retenção", 0, 0, {"vIBSMonoReten", T::Numero, "0"}},
    {"vCBSMonoReten", "W59", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMono::vCBSMonoReten>(), "Valor total da CBS monofásica sujeita a retenção", 0, 0, {"vCBSMonoReten", T::Numero, "0"}},
    {"vIBSMonoRet", "W58", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMono::vIBSMonoRet>(), "Valor do IBS monofásico retido anteriormente", 0, 0, {"vIBSMonoRet", T::Numero, "0"}},
    {"vCBSMonoRet", "W59", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgMono::vCBSMonoRet>(), "Valor da CBS monofásica retida anteriormente", 0, 0, {"vCBSMonoRet", T::Numero, "0"}},
};

// gIBSCredPres and gCBSCredPres: the rate, then one of the two amounts.
inline constexpr TDescricaoCampo<TgIBSCBSCredPres> kGIBSCBSCredPres[] = {
    {"pCredPres", "UB57", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgIBSCBSCredPres::pCredPres>(),
     "Percentual do Crédito Presumido"},
    {"vCredPres", "UB58", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSCBSCredPres::vCredPres>(),
     "Valor do Crédito Presumido"},
    {"vCredPresCondSus", "UB59", F::fcDecimal2, 1, 15, 1, D::Formato,
     Membro<&TgIBSCBSCredPres::vCredPresCondSus>(), "Valor do Crédito Presumido em condição suspensiva."},
};

// ---- specific products ----

using TVeic = TveicProd;
// Before 2.00 two fields had other tags and the last three did not exist;
// the reader knows the current tags only.
inline constexpr TDescricaoCampo<TVeic> kVeicProd[] = {
    {"tpOp", "J02", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TVeic::tpOp, &convNFe::TipoOperacaoToStr, &convNFe::StrToTipoOperacao>(), "Tipo da operação"},
    {"chassi", "J03", F::fcTexto, 17, 17, 1, D::Formato, Membro<&TVeic::chassi>(), "Número do chassi"},
    {"cCor", "J04", F::fcTexto, 1, 4, 1, D::Formato, Membro<&TVeic::cCor>(), "Cor do Veículo"},
    {"xCor", "J05", F::fcTexto, 1, 40, 1, D::Formato, Membro<&TVeic::xCor>(), "Descrição da Cor"},
    {"pot", "J06", F::fcTexto, 1, 4, 1, D::Formato, Membro<&TVeic::pot>(), "Potência Motor"},
    {"cilin", "J07", F::fcTexto, 4, 4, 1, D::Formato, Membro<&TVeic::cilin>(), "Cilindradas", 2.00},
    {"CM3", "J07", F::fcTexto, 4, 4, 1, D::Formato, SoEscrita(Membro<&TVeic::cilin>()), "Cilindradas", 0, 2.00},
    {"pesoL", "J08", F::fcTexto, 0, 9, 1, D::Formato, Membro<&TVeic::pesoL>(), "Peso Líquido (em kg)"},
    {"pesoB", "J09", F::fcTexto, 0, 9, 1, D::Formato, Membro<&TVeic::pesoB>(), "Peso Bruto (em kg)"},
    {"nSerie", "J10", F::fcTexto, 0, 9, 1, D::Formato, Membro<&TVeic::nSerie>(), "Número de série"},
    {"tpComb", "J11", F::fcTexto, 1, 2, 1, D::Formato, Membro<&TVeic::tpComb>(), "Tipo de combustível"},
    {"nMotor", "J12", F::fcTexto, 0, 21, 1, D::Formato, Membro<&TVeic::nMotor>(), "Número de Motor"},
    {"CMT", "J13", F::fcTexto, 9, 9, 1, D::Formato, Membro<&TVeic::CMT>(), "Capacidade Máxima de Tração", 2.00},
    {"CMKG", "J13", F::fcTexto, 9, 9, 1, D::Formato, SoEscrita(Membro<&TVeic::CMT>()), "Capacidade Máxima de Tração",
     0, 2.00},
    {"dist", "J14", F::fcTexto, 0, 4, 1, D::Formato, Membro<&TVeic::dist>(), "Distância entre os eixos"},
    {"anoMod", "J16", F::fcInteiro, 0, 4, 1, D::Formato, Membro<&TVeic::anoMod>(), "Ano do Modelo de Fabricação"},
    {"anoFab", "J17", F::fcInteiro, 0, 4, 1, D::Formato, Membro<&TVeic::anoFab>(), "Ano de Fabricação"},
    {"tpPint", "J18", F::fcTexto, 0, 1, 1, D::Formato, Membro<&TVeic::tpPint>(), "Tipo de Pintura"},
    {"tpVeic", "J19", F::fcInteiro, 0, 2, 1, D::Formato, Membro<&TVeic::tpVeic>(), "Tipo de Veículo"},
    {"espVeic", "J20", F::fcInteiro, 0, 1, 1, D::Formato, Membro<&TVeic::espVeic>(), "Espécie de veículo"},
    {"VIN", "J21", F::fcTexto, 0, 1, 1, D::Formato, Membro<&TVeic::VIN>(), "Condição do VIN"},
    {"condVeic", "J22", F::fcTexto, 0, 1, 1, D::Formato,
     Codigo<&TVeic::condVeic, &convNFe::CondicaoVeiculoToStr, &convNFe::StrToCondicaoVeiculo>(),
     "Condições do Veículo"},
    {"cMod", "J23", F::fcTexto, 0, 6, 1, D::Formato, Membro<&TVeic::cMod>(), "Modelo do Veículo"},
    {"cCorDENATRAN", "J24", F::fcTexto, 0, 2, 1, D::Formato, Membro<&TVeic::cCorDENATRAN>(), "Código da Cor DENATRAN",
     2.00},
    {"lota", "J25", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TVeic::lota>(), "Indicador de lotação", 2.00},
    {"tpRest", "J26", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TVeic::tpRest>(), "Restrição", 2.00},
};

// From 4.00 the lot lives in rastro and the ANVISA code takes its place.
using TMed = TMedCollectionItem;
inline constexpr TDescricaoCampo<TMed> kMed[] = {
    {"cProdANVISA", "K01a", F::fcTexto, 6, 13, 1, D::Formato, Membro<&TMed::cProdANVISA>(),
     "Código de Produto da ANVISA", 4.00},
    {"xMotivoIsencao", "K01b", F::fcTexto, 1, 255, 0, D::Formato, Membro<&TMed::xMotivoIsencao>(),
     "Código de Produto da ANVISA", 4.00},
    {"nLote", "K02", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TMed::nLote>(), "Número do Lote do medicamento", 0,
     4.00},
    {"qLote", "K03", F::fcDecimal3, 0, 11, 1, D::Formato, Membro<&TMed::qLote>(),
     "Quantidade de produto no Lote do medicamento", 0, 4.00},
    {"dFab", "K04", F::fcData, 10, 10, 1, D::Formato, Data<&TMed::dFab>(), "Data de fabricação", 0, 4.00},
    {"dVal", "K05", F::fcData, 10, 10, 1, D::Formato, Data<&TMed::dVal>(), "Data de validade", 0, 4.00},
    {"vPMC", "K06", F::fcDecimal2, 0, 15, 1, D::Formato, Membro<&TMed::vPMC>(), "Preço Máximo ao Consumidor"},
};

using TArma = TArmaCollectionItem;
inline constexpr TDescricaoCampo<TArma> kArma[] = {
    {"tpArma", "L02", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TArma::tpArma, &convNFe::TipoArmaToStr, &convNFe::StrToTipoArma>(), "Indicador do tipo de arma de fogo"},
    {"nSerie", "L03", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TArma::nSerie>(), "Número de série"},
    {"nCano", "L04", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TArma::nCano>(), "Numero de série do cano"},
    {"descr", "L05", F::fcTexto, 1, 256, 1, D::Formato, Membro<&TArma::descr>(), "Descrição completa"},
};

// The fuel group's own fields; which of them are written depends on the
// version, the product and the values (the writer's code).
inline constexpr TDescricaoCampo<TComb> kComb[] = {
    {"cProdANP", "L102", F::fcInteiro, 9, 9, 1, D::Formato, Membro<&TComb::cProdANP>(), "Código do produto ANP", 0, 0, {"cProdANP", T::Inteiro, "0"}},
    {"pMixGN", "L102a", F::fcDecimal4, 0, 6, 0, D::Formato, Membro<&TComb::pMixGN>(), "Percentual de Gás Natural", 0, 0, {"pMixGN", T::Numero, "0"}},
    {"descANP", "LA03", F::fcTexto, 2, 95, 1, D::Formato, Membro<&TComb::descANP>(), "Descrição do produto conforme ANP", 0, 0, {"descANP", T::Texto}},
    {"pGLP", "LA03a", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TComb::pGLP>(), "Percentual do GLP derivado do petróleo no produto GLP", 0, 0, {"pGLP", T::Numero, "0"}},
    {"pGNn", "LA03b", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TComb::pGNn>(), "Percentual de Gás Natural Nacional – GLGNn para o produto GLP", 0, 0, {"pGNn", T::Numero, "0"}},
    {"pGNi", "LA03c", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TComb::pGNi>(), "Percentual de Gás Natural Importado – GLGNi para o produto GLP", 0, 0, {"pGNi", T::Numero, "0"}},
    {"vPart", "LA03d", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TComb::vPart>(), "Valor de partida", 0, 0, {"vPart", T::Numero, "0"}},
    {"CODIF", "L103", F::fcEspecial, 0, 21, 1, D::Formato, Membro<&TComb::CODIF>(), "Código de autorização / registro do CODIF", 0, 0, {"CODIF", T::Texto}},
    {"qTemp", "L104", F::fcDecimal4, 1, 16, 1, D::Formato, Membro<&TComb::qTemp>(), "Quantidade de combustível faturada à temperatura ambiente.", 0, 0, {"qTemp", T::Numero, "0"}},
    {"UFCons", "L120", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TComb::UFCons>(), "Sigla da UF de consumo", 0, 0, {"UFCons", T::Texto}},
    {"pBio", "LA17", F::fcDecimal4, 1, 7, 0, D::Formato, Membro<&TComb::pBio>(), "Percentual do índice de mistura do Biodiesel", 0, 0, {"pBio", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TCIDE> kCIDE[] = {
    {"qBCProd", "L106", F::fcDecimal4, 1, 16, 1, D::Formato, Membro<&TCIDE::qBCProd>(), "BC da CIDE"},
    {"vAliqProd", "L107", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TCIDE::vAliqProd>(),
     "Valor da alíquota (em reais)"},
    {"vCIDE", "L108", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCIDE::vCIDE>(), "Valor da CIDE"},
};

inline constexpr TDescricaoCampo<Tencerrante> kEncerrante[] = {
    {"nBico", "LA12", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&Tencerrante::nBico>(), "Número de identificação do bico", 0, 0, {"nBico", T::Inteiro, "0"}},
    {"nBomba", "LA13", F::fcInteiro, 1, 3, 0, D::Formato, Membro<&Tencerrante::nBomba>(), "Número de identificação da bomba", 0, 0, {"nBomba", T::Inteiro, "0"}},
    {"nTanque", "LA14", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&Tencerrante::nTanque>(), "Número de identificação do tanque", 0, 0, {"nTanque", T::Inteiro, "0"}},
    {"vEncIni", "LA15", F::fcDecimal3, 1, 15, 1, D::Formato, Membro<&Tencerrante::vEncIni>(), "Valor do Encerrante no início do abastecimento", 0, 0, {"vEncIni", T::Numero, "0"}},
    {"vEncFin", "LA16", F::fcDecimal3, 1, 15, 1, D::Formato, Membro<&Tencerrante::vEncFin>(), "Valor do Encerrante no final do abastecimento", 0, 0, {"vEncFin", T::Numero, "0"}},
};

using TOrigComb = TorigCombCollectionItem;
inline constexpr TDescricaoCampo<TOrigComb> kOrigComb[] = {
    {"indImport", "LA19", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TOrigComb::indImport, &convNFe::indImportToStr, &convNFe::StrToindImport>(), ""},
    {"cUFOrig", "LA20", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TOrigComb::cUFOrig>(), ""},
    {"pOrig", "LA21", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TOrigComb::pOrig>(), ""},
};

inline constexpr TDescricaoCampo<TICMSComb> kICMSComb[] = {
    {"vBCICMS", "L110", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSComb::vBCICMS>(), "BC do ICMS", 0, 0, {"vBCICMS", T::Numero, "0"}},
    {"vICMS", "L111", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSComb::vICMS>(), "Valor do ICMS", 0, 0, {"vICMS", T::Numero, "0"}},
    {"vBCICMSST", "L112", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSComb::vBCICMSST>(), "BC do ICMS ST retido", 0, 0, {"vBCICMSST", T::Numero, "0"}},
    {"vICMSST", "L113", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSComb::vICMSST>(), "Valor do ICMS Substituição Tributaria", 0, 0, {"vICMSST", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TICMSInter> kICMSInter[] = {
    {"vBCICMSSTDest", "L115", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSInter::vBCICMSSTDest>(), "BC do ICMS ST da UF de destino", 0, 0, {"vBCICMSSTDest", T::Numero, "0"}},
    {"vICMSSTDest", "L116", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSInter::vICMSSTDest>(), "Valor do ICMS Substituição Tributaria da UF de Destino", 0, 0, {"vICMSSTDest", T::Numero, "0"}},
};

inline constexpr TDescricaoCampo<TICMSCons> kICMSCons[] = {
    {"vBCICMSSTCons", "L118", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSCons::vBCICMSSTCons>(), "Valor do ICMS ST da UF de consumo", 0, 0, {"vBCICMSSTCons", T::Numero, "0"}},
    {"vICMSSTCons", "L119", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSCons::vICMSSTCons>(), "Valor do ICMS Substituição Tributaria da UF de Consumo", 0, 0, {"vICMSSTCons", T::Numero, "0"}},
    {"UFCons", "L120", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TICMSCons::UFCons>(), "Sigla da UF de consumo", 0, 0, {"UFCons", T::Texto}},
};

// ---- the item and its product ----

inline constexpr TDescricaoCampo<TDet> kInfAdProd{"infAdProd", "V01", F::fcTexto, 1, 500, 0, D::Formato,
                                                  Membro<&TDet::infAdProd>(), "Informações adicionais do Produto"};
inline constexpr TDescricaoCampo<TDet> kVItem{"vItem", "V01", F::fcDecimal2, 1, 15, 0, D::Formato,
                                              Membro<&TDet::vItem>(), "Valor total do Item"};
inline constexpr TDescricaoCampo<TImposto> kVTotTrib{"vTotTrib", "M02", F::fcDecimal2, 1, 15, 0, D::Formato,
                                                     Membro<&TImposto::vTotTrib>(),
                                                     "Valor Aproximado Total de Tributos"};

inline constexpr std::string_view kDescCEST = "Código Identificador da Substitução Tributária";

// The product's fields in the layout's order. Which are written, and the
// unit values' format, are the writer's; the code from 4.00 on sits after
// the CEST with its companions, before as a field of its own.
inline constexpr TDescricaoCampo<TProd> kProd[] = {
    {"cProd", "I02", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TProd::cProd>(), "Código do produto ou serviço"},
    {"cEAN", "I03", F::fcTexto, 0, 14, 1, D::Formato, Membro<&TProd::cEAN>(), "Código de Barra do Item"},
    {"cBarra", "I03a", F::fcTexto, 3, 30, 0, D::Formato, Membro<&TProd::cBarra>(),
     "Código de Barras próprio ou de terceiros"},
    {"xProd", "I04", F::fcTexto, 1, 120, 1, D::Formato, Membro<&TProd::xProd>(), "Descrição do Produto ou Serviço"},
    {"NCM", "I05", F::fcTexto, 2, 8, 1, D::Formato, Membro<&TProd::NCM>(), "Código NCM"},
    {"CEST", "I05c", F::fcTexto, 7, 7, 1, D::Formato, Ajustado<&TProd::CEST, &OnlyNumber>(), kDescCEST},
    {"CEST", "I05w", F::fcTexto, 7, 7, 0, D::Formato, SoEscrita(Ajustado<&TProd::CEST, &OnlyNumber>()), kDescCEST},
    {"tpCredPresIBSZFM", "I06", F::fcTexto, 1, 1, 0, D::Formato,
     Codigo<&TProd::tpCredPresIBSZFM, &convNFe::TpCredPresIBSZFMToStr, &convNFe::StrToTpCredPresIBSZFM>(),
     "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM"},
    {"EXTIPI", "I06", F::fcTexto, 2, 3, 0, D::Formato, Membro<&TProd::EXTIPI>(), "EX_TIPI"},
    {"CFOP", "I08", F::fcEspecial, 4, 4, 1, D::Formato, Ajustado<&TProd::CFOP, &OnlyNumber>(), "CFOP"},
    {"uCom", "I09", F::fcTexto, 1, 6, 1, D::Formato, Membro<&TProd::uCom>(), "Unidade Comercial"},
    {"qCom", "I10", F::fcDecimal4, 0, 15, 1, D::Formato, Membro<&TProd::qCom>(), "Quantidade Comercial"},
    {"vUnCom", "I10a", F::fcDecimal10, 0, 21, 1, D::Formato, Membro<&TProd::vUnCom>(),
     "Valor Unitário de Comercialização"},
    {"vProd", "I11", F::fcDecimal2, 0, 15, 1, D::Formato, Membro<&TProd::vProd>(),
     "Valor Total Bruto dos Produtos ou Serviços"},
    {"cEANTrib", "I12", F::fcTexto, 0, 14, 1, D::Formato, Membro<&TProd::cEANTrib>(),
     "Código de Barra do Item Tributação"},
    {"cBarraTrib", "I12a", F::fcTexto, 3, 30, 0, D::Formato, Membro<&TProd::cBarraTrib>(),
     "Código de Barras próprio ou de terceiros (Tributação)"},
    {"uTrib", "I13", F::fcTexto, 1, 6, 1, D::Formato, Membro<&TProd::uTrib>(), "Unidade Tributável"},
    {"qTrib", "I14", F::fcDecimal4, 0, 15, 1, D::Formato, Membro<&TProd::qTrib>(), "Quantidade Tributável"},
    {"vUnTrib", "I14a", F::fcDecimal10, 0, 21, 1, D::Formato, Membro<&TProd::vUnTrib>(),
     "Valor unitário de Tributação"},
    {"vFrete", "I15", F::fcDecimal2, 0, 15, 0, D::Formato, Membro<&TProd::vFrete>(), "Valor Total do Frete"},
    {"vSeg", "I16", F::fcDecimal2, 0, 15, 0, D::Formato, Membro<&TProd::vSeg>(), "Valor Total do Seguro"},
    {"vDesc", "I17", F::fcDecimal2, 0, 15, 0, D::Formato, Membro<&TProd::vDesc>(), "Valor do desconto"},
    {"vOutro", "I17a", F::fcDecimal2, 0, 15, 0, D::Formato, Membro<&TProd::vOutro>(), "Outras Despesas Acessórias"},
    {"indTot", "I17b", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TProd::indTot, &convNFe::IndTotToStr, &convNFe::StrToIndTot>(), "Indicador de soma no total da NFe"},
    {"indBemMovelUsado", "I17c", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TProd::indBemMovelUsado, &dfe::IndicadorExToStr, &conv::StrToIndicadorExFlag>(),
     "Indicador de fornecimento de bem móvel usado"},
    {"xPed", "I30", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TProd::xPed>(), "Pedido"},
    {"nItemPed", "I31", F::fcTexto, 1, 6, 0, D::Formato, Ajustado<&TProd::nItemPed, &OnlyNumber>(),
     "Item do Pedido de Compra da DI – adição"},
    {"nFCI", "I70", F::fcTexto, 36, 36, 0, D::Formato, Membro<&TProd::nFCI>(), "Número de Controle da FCI"},
    {"nRECOPI", "L109", F::fcTexto, 20, 20, 0, D::Formato, Membro<&TProd::nRECOPI>(), "Número do RECOPI"},
};

// The fields from 4.00 on that the reader takes only from a 4.00 note.
inline constexpr TDescricaoCampo<TProd> kProd400[] = {
    {"indEscala", "I05d", F::fcTexto, 1, 1, 0, D::Formato,
     Codigo<&TProd::indEscala, &convNFe::IndEscalaToStr, &convNFe::StrToIndEscala>(),
     "Indicador de Escala de Produção"},
    {"CNPJFab", "I05e", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TProd::CNPJFab>(),
     "CNPJ do Fabricante da Mercadoria"},
    {"cBenef", "I05f", F::fcTexto, 8, 10, 0, D::Formato, Membro<&TProd::cBenef>(),
     "Código de Benefício Fiscal na UF aplicado ao item"},
};

inline constexpr TDescricaoCampo<TNVECollectionItem> kNVE{"NVE", "I05a", F::fcTexto, 6, 6, 0, D::Formato,
                                                          Membro<&TNVECollectionItem::NVE>(),
                                                          "Nomenclatura de Valor Aduaneiro e Estatística"};

// From 3.00 the transport, intermediary and third-party fields sit between
// the clearance date and the exporter; the buyer's CNPJ or CPF among them
// is the writer's.
using TDI = TDICollectionItem;
inline constexpr TDescricaoCampo<TDI> kDI[] = {
    {"nDI", "I19", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TDI::nDI>(),
     "Numero do Documento de Importação DI/DSI/DA"},
    {"dDI", "I20", F::fcData, 10, 10, 1, D::Formato, Data<&TDI::dDI>(), "Data de registro da DI/DSI/DA"},
    {"xLocDesemb", "I21", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TDI::xLocDesemb>(), "Local de Desembaraço"},
    {"UFDesemb", "I22", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TDI::UFDesemb>(),
     "Sigla da UF onde ocorreu o Desembaraço Aduaneiro"},
    {"dDesemb", "I23", F::fcData, 10, 10, 1, D::Formato, Data<&TDI::dDesemb>(), "Data do Desembaraço Aduaneiro"},
    {"tpViaTransp", "I23a", F::fcTexto, 2, 2, 1, D::Formato,
     Codigo<&TDI::tpViaTransp, &convNFe::TipoViaTranspToStr, &PorNumero<&convNFe::StrToTipoViaTransp>>(),
     "Via de Transporte Internacional"},
    {"vAFRMM", "I23b", F::fcDecimal2, 0, 15, 0, D::Formato, Membro<&TDI::vAFRMM>(), "Valor da AFRMM"},
    {"tpIntermedio", "I23c", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TDI::tpIntermedio, &convNFe::TipoIntermedioToStr, &PorNumero<&convNFe::StrToTipoIntermedio>>(),
     "Forma de Importação"},
    {"UFTerceiro", "I23e", F::fcTexto, 2, 2, 0, D::Formato, Membro<&TDI::UFTerceiro>(), "Sigla da UF"},
    {"cExportador", "I24", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TDI::cExportador>(), "Código do exportador"},
};

using TAdi = TAdiCollectionItem;
inline constexpr TDescricaoCampo<TAdi> kAdi[] = {
    {"nAdicao", "I26", F::fcInteiro, 1, 3, 0, D::Formato, Membro<&TAdi::nAdicao>(), "Numero da Adição"},
    {"nSeqAdic", "I27", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TAdi::nSeqAdic>(),
     "Numero seqüencial do item dentro da adição"},
    {"cFabricante", "I28", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TAdi::cFabricante>(), "Fabricante"},
    {"vDescDI", "I29", F::fcDecimal2, 0, 15, 0, D::Formato, Membro<&TAdi::vDescDI>(),
     "Valor do desconto do item da DI – adição"},
    {"nDraw", "I29a", F::fcTexto, 9, 20, 0, D::Formato, Membro<&TAdi::nDraw>(), "Número do Drawback"},
};

using TDetExport = TdetExportCollectionItem;
inline constexpr TDescricaoCampo<TDetExport> kNDrawExport{"nDraw", "I51", F::fcTexto, 9, 20, 0, D::Formato,
                                                          Membro<&TDetExport::nDraw>(), "Número do Drawback"};
// exportInd, inside detExport.
inline constexpr TDescricaoCampo<TDetExport> kExportInd[] = {
    {"nRE", "I53", F::fcTexto, 12, 12, 1, D::Formato, Membro<&TDetExport::nRE>(), "Número do Registro de Exportação"},
    {"chNFe", "I54", F::fcEspecial, 44, 44, 1, D::Formato, Ajustado<&TDetExport::chNFe, &ExtrairChaveAcesso>(),
     "Chave de acesso das NF-e referenciadas"},
    {"qExport", "I55", F::fcDecimal4, 0, 15, 1, D::Formato, Membro<&TDetExport::qExport>(), "Qtde Exportada"},
};

using TRastro = TRastroCollectionItem;
inline constexpr TDescricaoCampo<TRastro> kRastro[] = {
    {"nLote", "I81", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TRastro::nLote>(), "Número do Lote do medicamento"},
    {"qLote", "I82", F::fcDecimal3, 0, 11, 1, D::Formato, Membro<&TRastro::qLote>(),
     "Quantidade de produto no Lote do medicamento"},
    {"dFab", "I83", F::fcData, 10, 10, 1, D::Formato, Data<&TRastro::dFab>(), "Data de fabricação"},
    {"dVal", "I84", F::fcData, 10, 10, 1, D::Formato, Data<&TRastro::dVal>(), "Data de validade"},
    {"cAgreg", "I85", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TRastro::cAgreg>(), "Código de Agregação"},
};

// ---- transport, billing and payment ----

// The carrier's "ISENTO" (spaces around it allowed) goes as written; any
// other registration as its digits.
inline std::string InscricaoTransportadorEscrita(std::string_view IE) {
  return vero::rtl::Trim(IE) == "ISENTO" ? std::string(IE) : OnlyNumber(IE);
}

// An integer member written as text of its digits ("0" included) and read
// as a number.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> InteiroComoTexto() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) { return TVariant(std::to_string(g.*M)); },
          [](G& g, const TVariant& v) {
            const std::string texto = v.AsString();
            g.*M = texto.empty() ? 0 : vero::rtl::StrToIntDef(OnlyNumber(texto), 0);
          }};
}

inline constexpr TDescricaoCampo<TTransp> kModFrete{
    "modFrete", "X02", F::fcTexto, 1, 1, 1, D::Formato,
    Codigo<&TTransp::modFrete, &convNFe::ModalidadeFreteToStr, &convNFe::StrToModalidadeFrete>(),
    "Modalidade do Frete"};
inline constexpr TDescricaoCampo<TTransp> kVagaoBalsa[] = {
    {"vagao", "X25a", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TTransp::vagao>(), "Identificação do vagão"},
    {"balsa", "X25b", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TTransp::balsa>(), "Identificação da balsa"},
};

// The CNPJ or CPF ahead of these is the writer's; the reader cleans the
// name of markup itself.
inline constexpr TDescricaoCampo<TTransporta> kTransporta[] = {
    {"xNome", "X06", F::fcTexto, 1, 60, 0, D::Formato, SoEscrita(Membro<&TTransporta::xNome>()),
     "Razão social ou Nome"},
    {"IE", "X07", F::fcTexto, 2, 14, 0, D::Formato, Ajustado<&TTransporta::IE, &InscricaoTransportadorEscrita>(),
     "Inscrição Estadual"},
    {"xEnder", "X08", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TTransporta::xEnder>(), "Endereço Completo"},
    {"xMun", "X09", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TTransporta::xMun>(), "Nome do município"},
    {"UF", "X10", F::fcTexto, 1, 2, 0, D::Formato, Ajustado<&TTransporta::UF, &vero::rtl::Trim>(), "Sigla da UF"},
};

inline constexpr TDescricaoCampo<TretTransp> kRetTransp[] = {
    {"vServ", "X12", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TretTransp::vServ>(),
     "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço"},
    {"vBCRet", "X13", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TretTransp::vBCRet>(), "BC da Retenção do ICMS"},
    {"pICMSRet", "X14", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TretTransp::pICMSRet>(), "Alíquota da Retenção"},
    {"vICMSRet", "X15", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TretTransp::vICMSRet>(), "Valor do ICMS Retido"},
    {"CFOP", "X16", F::fcEspecial, 4, 4, 1, D::Formato, Ajustado<&TretTransp::CFOP, &OnlyNumber>(), "CFOP"},
    {"cMunFG", "X17", F::fcTexto, 7, 7, 1, D::Formato, InteiroComoTexto<&TretTransp::cMunFG>(),
     "Código do Município FG"},
};

// The vehicle and each trailer share the fields; only the IDs differ.
template <typename G>
struct TLeiauteVeiculo {
  TDescricaoCampo<G> campos[3];
};
template <typename G>
constexpr TLeiauteVeiculo<G> LeiauteVeiculo(std::string_view idPlaca, std::string_view idUF, std::string_view idRNTC) {
  return {{{"placa", idPlaca, F::fcTexto, 6, 7, 1, D::Formato, Membro<&G::placa>(), "Placa do Veículo"},
           {"UF", idUF, F::fcTexto, 2, 2, 0, D::Formato, Membro<&G::UF>(), "Sigla da UF"},
           {"RNTC", idRNTC, F::fcTexto, 1, 20, 0, D::Formato, Membro<&G::RNTC>(),
            "Registro Nacional de Transportador de Carga (ANTT)"}}};
}
inline constexpr TLeiauteVeiculo<TveicTransp> kVeicTransp = LeiauteVeiculo<TveicTransp>("X19", "X20", "X21");
inline constexpr TLeiauteVeiculo<TReboqueCollectionItem> kReboque =
    LeiauteVeiculo<TReboqueCollectionItem>("X23", "X24", "X25");

using TVol = TVolCollectionItem;
inline constexpr TDescricaoCampo<TVol> kVol[] = {
    {"qVol", "X27", F::fcInteiro, 1, 15, 1, D::Formato, Membro<&TVol::qVol>(), "Quantidade de volumes transportados"},
    {"esp", "X28", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TVol::esp>(), "Espécie dos volumes transportados"},
    {"marca", "X29", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TVol::marca>(), "Marca dos volumes transportados"},
    {"nVol", "X30", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TVol::nVol>(), "Numeração dos volumes transportados"},
    {"pesoL", "X31", F::fcDecimal3, 1, 15, 0, D::Formato, Membro<&TVol::pesoL>(), "Peso Líquido (em kg)"},
    {"pesoB", "X32", F::fcDecimal3, 1, 15, 0, D::Formato, Membro<&TVol::pesoB>(), "Peso Bruto (em kg)"},
};
inline constexpr TDescricaoCampo<TLacresCollectionItem> kLacres[] = {
    {"nLacre", "X34", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TLacresCollectionItem::nLacre>(), "Número dos Lacres", 0, 0, {"nLacre", T::Texto}},
};

// Occurrences here are the optional ones; the writer makes the invoice's
// and the instalments' required by version and options.
inline constexpr TDescricaoCampo<TFat> kFat[] = {
    {"nFat", "Y03", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TFat::nFat>(), "Número da fatura", 0, 0, {"nFat|Numero", T::Texto}},
    {"vOrig", "Y04", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TFat::vOrig>(), "Valor Original da Fatura", 0, 0, {"vOrig|ValorOriginal", T::Numero, "0"}},
    {"vDesc", "Y05", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TFat::vDesc>(), "Valor do desconto", 0, 0, {"vDesc|ValorDesconto", T::Numero, "0"}},
    {"vLiq", "Y06", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TFat::vLiq>(), "Valor Líquido da Fatura", 0, 0, {"vLiq|ValorLiquido", T::Numero, "0"}},
};
using TDup = TDupCollectionItem;
inline constexpr TDescricaoCampo<TDup> kDup[] = {
    {"nDup", "Y08", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TDup::nDup>(), "Número da duplicata"},
    {"dVenc", "Y09", F::fcData, 10, 10, 0, D::Formato, Data<&TDup::dVenc>(), "Data de vencimento"},
    {"vDup", "Y10", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TDup::vDup>(), "Valor da duplicata"},
};

using TPag = TpagCollectionItem;
// detPag (pag before 4.00); the card fields sit in card.
inline constexpr TDescricaoCampo<TPag> kPag[] = {
    {"indPag", "YA01b", F::fcTexto, 1, 1, 0, D::Formato,
     Codigo<&TPag::indPag, &convNFe::IndicadorPagamentoToStr, &convNFe::StrToIndicadorPagamento>(),
     "Indicador da forma de pagamento", 4.00},
    {"tPag", "YA02", F::fcTexto, 2, 2, 1, D::Formato,
     Codigo<&TPag::tPag, &convNFe::FormaPagamentoToStr, &convNFe::StrToFormaPagamento>(), "Forma de Pagamento"},
    {"xPag", "YA02a", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TPag::xPag>(), "Descrição da forma de Pagamento"},
    {"vPag", "YA03", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TPag::vPag>(), "Valor do Pagamento"},
    {"dPag", "YA03a", F::fcData, 10, 10, 0, D::Formato, Data<&TPag::dPag>(),
     "Data de pagamento do Documento de Arrecadação"},
};
inline constexpr TDescricaoCampo<TPag> kPagCNPJ[] = {
    {"CNPJPag", "YA03c", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TPag::CNPJPag>(),
     "CNPJ Transacional do Pagamento"},
    {"UFPag", "YA03d", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TPag::UFPag>(),
     "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido"},
};
inline constexpr TDescricaoCampo<TPag> kCard[] = {
    {"tpIntegra", "YA04a", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TPag::tpIntegra, &dfe::tpIntegraToStr, &conv::StrToTpIntegra>(), "Tipo de Integração para pagamento"},
    {"CNPJ", "YA05", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TPag::CNPJ>(), "CNPJ(MF)"},
    {"tBand", "YA06", F::fcTexto, 2, 2, 0, D::Formato,
     Codigo<&TPag::tBand, &convNFe::BandeiraCartaoToStr, &convNFe::StrToBandeiraCartao>(),
     "Bandeira da Operadora de Cartão"},
    {"cAut", "YA07", F::fcTexto, 1, 128, 0, D::Formato, Membro<&TPag::cAut>(), "Número da Autorização"},
    {"CNPJReceb", "YA07a", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TPag::CNPJReceb>(),
     "CNPJ do beneficiário do pagamento"},
    {"idTermPag", "YA07b", F::fcTexto, 0, 40, 0, D::Formato, Membro<&TPag::idTermPag>(),
     "Identificador do terminal de pagamento"},
};
inline constexpr TDescricaoCampo<TpagCollection> kVTroco{"vTroco", "YA09", F::fcDecimal2, 1, 15, 0, D::Formato,
                                                         Membro<&TpagCollection::vTroco>(), "Valor do Pagamento"};

// ---- issuer, recipient and places ----

// "ISENTO" goes as written; any other registration as its digits.
inline std::string InscricaoEscrita(std::string_view IE) {
  return IE == "ISENTO" ? std::string(IE) : OnlyNumber(IE);
}

// Names are the reader's (it undoes a second escaping some issuers make);
// the CNPJ or CPF and the address are groups of their own.
inline constexpr TDescricaoCampo<TEmit> kEmit[] = {
    {"xNome", "C03", F::fcTexto, 2, 60, 1, D::Formato, SoEscrita(Membro<&TEmit::xNome>()), "Razão social ou Nome"},
    {"xFant", "C04", F::fcTexto, 1, 60, 0, D::Formato, SoEscrita(Membro<&TEmit::xFant>()), "Nome fantasia"},
    {"IE", "C17", F::fcTexto, 0, 14, 1, D::Formato, Ajustado<&TEmit::IE, &InscricaoEscrita>(), "Inscrição Estadual"},
    {"IEST", "C18", F::fcTexto, 2, 14, 0, D::Formato, Membro<&TEmit::IEST>(),
     "Inscrição Estadual do Substituto tributário"},
    {"IM", "C19", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TEmit::IM>(), "Inscrição Municipal"},
    {"CNAE", "C20", F::fcTexto, 7, 7, 0, D::Formato, Membro<&TEmit::CNAE>(),
     "Classificação Nacional de Atividades Econômicas"},
    {"CRT", "C21", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TEmit::CRT, &convNFe::CRTToStr, &convNFe::StrToCRT>(),
     "Código de Regime Tributário"},
};

// The addresses: the writer puts the city right (code, name and UF) and
// pads the number when asked; the issuer's country is always Brazil.
inline constexpr TDescricaoCampo<TenderEmit> kEnderEmit[] = {
    {"xLgr", "C06", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xLgr>(), "Logradouro"},
    {"nro", "C07", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TenderEmit::nro>(), "Número do Logradouro"},
    {"xCpl", "C08", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::xCpl>(), "Complemento"},
    {"xBairro", "C09", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xBairro>(), "Bairro"},
    {"cMun", "C10", F::fcInteiro, 1, 7, 1, D::Formato, Membro<&TenderEmit::cMun>(), "Código IBGE do município"},
    {"xMun", "C11", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xMun>(), "Nome do município"},
    {"UF", "C12", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TenderEmit::UF>(), "Sigla da UF"},
    {"CEP", "C13", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TenderEmit::CEP>(), "CEP"},
    {"cPais", "C14", F::fcInteiro, 4, 4, 0, D::Formato, Membro<&TenderEmit::cPais>(), "Código do País"},
    {"xPais", "C15", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::xPais>(), "Nome do País"},
    {"fone", "C16", F::fcTexto, 6, 14, 0, D::Formato, Ajustado<&TenderEmit::fone, &OnlyNumber>(), "Telefone"},
};
inline constexpr TDescricaoCampo<TEnderDest> kEnderDest[] = {
    {"xLgr", "E06", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEnderDest::xLgr>(), "Logradouro"},
    {"nro", "E07", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TEnderDest::nro>(), "Número do Logradouro"},
    {"xCpl", "E08", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TEnderDest::xCpl>(), "Complemento"},
    {"xBairro", "E09", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TEnderDest::xBairro>(), "Bairro"},
    {"cMun", "E10", F::fcInteiro, 1, 7, 1, D::Formato, Membro<&TEnderDest::cMun>(), "Código IBGE do município"},
    {"xMun", "E11", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEnderDest::xMun>(), "Nome do município"},
    {"UF", "E12", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TEnderDest::UF>(), "Sigla da UF"},
    {"CEP", "E13", F::fcInteiro, 8, 8, 0, D::Formato, Membro<&TEnderDest::CEP>(), "CEP"},
    {"cPais", "E14", F::fcInteiro, 2, 4, 0, D::Formato, Membro<&TEnderDest::cPais>(), "Código do País"},
    {"xPais", "E15", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TEnderDest::xPais>(), "Nome do País"},
    {"fone", "E16", F::fcTexto, 6, 14, 0, D::Formato, Ajustado<&TEnderDest::fone, &OnlyNumber>(), "Telefone"},
};

inline constexpr TDescricaoCampo<TAvulsa> kAvulsa[] = {
    {"CNPJ", "D02", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TAvulsa::CNPJ>(), "CNPJ(MF)"},
    {"xOrgao", "D03", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TAvulsa::xOrgao>(), "Orgão emitente"},
    {"matr", "D04", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TAvulsa::matr>(), "Matrícula do agente"},
    {"xAgente", "D05", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TAvulsa::xAgente>(), "Nome do agente"},
    {"fone", "D06", F::fcTexto, 6, 14, 1, D::Formato, Ajustado<&TAvulsa::fone, &OnlyNumber>(), "Telefone"},
    {"UF", "D07", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TAvulsa::UF>(), "Sigla da UF"},
    {"nDAR", "D08", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TAvulsa::nDAR>(),
     "Número do Documento Arrecadação de Receita"},
    {"dEmi", "D09", F::fcData, 10, 10, 0, D::Formato, Data<&TAvulsa::dEmi>(), "Data de emissão"},
    {"vDAR", "D10", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TAvulsa::vDAR>(),
     "Valor total constante no Documento de arrecadação de Receita"},
    {"repEmi", "D11", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TAvulsa::repEmi>(), "Repartição Fiscal emitente"},
    {"dPag", "D12", F::fcData, 10, 10, 0, D::Formato, Data<&TAvulsa::dPag>(),
     "Data de pagamento do Documento de Arrecadação"},
};

// Which of these a recipient carries, and how often, is the writer's; the
// reader takes the foreigner's document, the IE indicator and the
// municipal registration from 3.00 on only.
inline constexpr TDescricaoCampo<TDest> kDest[] = {
    {"idEstrangeiro", "E03a", F::fcTexto, 0, 20, 1, D::Formato, Membro<&TDest::idEstrangeiro>(),
     "Documento de Identificação do Estrangeiro"},
    {"xNome", "E04", F::fcTexto, 2, 60, 1, D::Formato, SoEscrita(Membro<&TDest::xNome>()), "Razão social ou Nome"},
    {"indIEDest", "E16a", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TDest::indIEDest, &dfe::indIEDestToStr, &conv::StrToIndIEDest>(), "Indicador da IE do Destinatário"},
    {"IE", "E17", F::fcTexto, 0, 14, 1, D::Formato, Ajustado<&TDest::IE, &InscricaoEscrita>(), "Inscrição Estadual"},
    {"ISUF", "E18", F::fcTexto, 8, 9, 0, D::Formato, Membro<&TDest::ISUF>(), "Inscrição na SUFRAMA"},
    {"IM", "E18a", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TDest::IM>(), "Inscrição Municipal"},
    {"email", "E19", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TDest::email>(), "Endereço de E-mail"},
};

// Withdrawal (F) and delivery (G) places: the same fields after the CNPJ
// or CPF; the IDs differ by their letter.
inline constexpr TDescricaoCampo<TRetirada> kRetirada[] = {
    {"xNome", "F02b", F::fcTexto, 2, 60, 0, D::Formato, SoEscrita(Membro<&TRetirada::xNome>()), "Razão social ou Nome"},
    {"xLgr", "F03", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TRetirada::xLgr>(), "Logradouro"},
    {"nro", "F04", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TRetirada::nro>(), "Número do Logradouro"},
    {"xCpl", "F05", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TRetirada::xCpl>(), "Complemento"},
    {"xBairro", "F06", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TRetirada::xBairro>(), "Bairro"},
    {"cMun", "F07", F::fcInteiro, 1, 7, 1, D::Formato, Membro<&TRetirada::cMun>(), "Código IBGE do município"},
    {"xMun", "F08", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TRetirada::xMun>(), "Nome do município"},
    {"UF", "F09", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TRetirada::UF>(), "Sigla da UF"},
    {"CEP", "F10", F::fcInteiro, 8, 8, 0, D::Formato, Membro<&TRetirada::CEP>(), "CEP"},
    {"cPais", "F11", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&TRetirada::cPais>(), "Código do País"},
    {"xPais", "F12", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TRetirada::xPais>(), "Nome do País"},
    {"fone", "F13", F::fcTexto, 6, 14, 0, D::Formato, Ajustado<&TRetirada::fone, &OnlyNumber>(), "Telefone"},
    {"email", "F14", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TRetirada::email>(), "Endereço de E-mail"},
    {"IE", "F15", F::fcTexto, 2, 14, 0, D::Formato, Ajustado<&TRetirada::IE, &OnlyNumber>(), "Inscrição Estadual"},
};
inline constexpr TDescricaoCampo<TEntrega> kEntrega[] = {
    {"xNome", "G02b", F::fcTexto, 2, 60, 0, D::Formato, SoEscrita(Membro<&TEntrega::xNome>()), "Razão social ou Nome"},
    {"xLgr", "G03", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEntrega::xLgr>(), "Logradouro"},
    {"nro", "G04", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TEntrega::nro>(), "Número do Logradouro"},
    {"xCpl", "G05", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TEntrega::xCpl>(), "Complemento"},
    {"xBairro", "G06", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEntrega::xBairro>(), "Bairro"},
    {"cMun", "G07", F::fcInteiro, 1, 7, 1, D::Formato, Membro<&TEntrega::cMun>(), "Código IBGE do município"},
    {"xMun", "G08", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEntrega::xMun>(), "Nome do município"},
    {"UF", "G09", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TEntrega::UF>(), "Sigla da UF"},
    {"CEP", "G10", F::fcInteiro, 8, 8, 0, D::Formato, Membro<&TEntrega::CEP>(), "CEP"},
    {"cPais", "G11", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&TEntrega::cPais>(), "Código do País"},
    {"xPais", "G12", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TEntrega::xPais>(), "Nome do País"},
    {"fone", "G13", F::fcTexto, 6, 14, 0, D::Formato, Ajustado<&TEntrega::fone, &OnlyNumber>(), "Telefone"},
    {"email", "G14", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TEntrega::email>(), "Endereço de E-mail"},
    {"IE", "G15", F::fcTexto, 2, 14, 0, D::Formato, Ajustado<&TEntrega::IE, &OnlyNumber>(), "Inscrição Estadual"},
};

// ---- identification ----

// A code of zero is kept as -2 (the key builder leaves 0 to be drawn).
inline constexpr TMembroCampo<TIde> kCodigoNumerico{
    [](const TIde& g) { return TVariant(g.cNF <= -2 ? 0 : g.cNF); },
    [](TIde& g, const TVariant& v) {
      const int cNF = v.AsInteger();
      g.cNF = cNF == 0 ? -2 : cNF;
    }};

// The fields of ide read from every layout. The writer decides which are
// written by version and values, and works out the dates with the State's
// offset (the rows written only: the reader reads them as date-times).
inline constexpr TDescricaoCampo<TIde> kIde[] = {
    {"cUF", "B02", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TIde::cUF>(), "Código IBGE da UF"},
    {"cNF", "B03", F::fcInteiro, 8, 8, 1, D::Formato, kCodigoNumerico, "Código do Documento Fiscal"},
    {"natOp", "B04", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TIde::natOp>(), "Descrição da Natureza da Operação"},
    {"indPag", "B05", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIde::indPag, &convNFe::IndicadorPagamentoToStr, &convNFe::StrToIndicadorPagamento>(),
     "Indicador da forma de pagamento"},
    {"mod", "B06", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TIde::mod>(), "Modelo do Documento Fiscal"},
    {"serie", "B07", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TIde::serie>(), "Série do Documento Fiscal"},
    {"nNF", "B08", F::fcInteiro, 1, 9, 1, D::Formato, Membro<&TIde::nNF>(), "Numero do Documento Fiscal"},
    {"dhEmi", "B09", F::fcTexto, 25, 25, 1, D::Formato, SoEscrita(Data<&TIde::dEmi>()), "Data de emissão"},
    {"dhSaiEnt", "B10", F::fcTexto, 25, 25, 0, D::Formato, SoEscrita(Data<&TIde::dSaiEnt>()),
     "Data de saída ou entrada da mercadoria/produto"},
    {"dPrevEntrega", "B09", F::fcData, 10, 10, 0, D::Formato, Data<&TIde::dPrevEntrega>(),
     "Data de previsão de entrega"},
    {"tpNF", "B11", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpNF, &dfe::TipoNFeToStr, &conv::StrToTpNF>(),
     "Tipo do Documento Fiscal"},
    {"cMunFG", "B12", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TIde::cMunFG>(), "Código do Município FG"},
    {"cMunFGIBS", "B12a", F::fcInteiro, 7, 7, 0, D::Formato, Membro<&TIde::cMunFGIBS>(),
     "Código do Município de consumo, fato gerador do IBS / CBS"},
    {"tpImp", "B21", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIde::tpImp, &dfe::TipoImpressaoToStr, &conv::StrToTpImp>(),
     "Formato de Impressão do Documento Auxiliar"},
    {"tpEmis", "B22", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpEmis, &conv::TpEmisToStr, &conv::StrToTpEmis>(),
     "Tipo de Emissão"},
    {"cDV", "B23", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TIde::cDV>(), "Digito Verificador"},
    {"tpAmb", "B24", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>(),
     "Identificação do Ambiente"},
    {"finNFe", "B25", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIde::finNFe, &convNFe::FinalidadeNFeToStr, &convNFe::StrToFinalidadeNFe>(),
     "Finalidade de emissão da NFe"},
    {"procEmi", "B26", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIde::procEmi, &dfe::ProcessoEmissaoToStr, &conv::StrToProcEmi>(), "Processo de emissão do DF-e"},
    {"verProc", "B27", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TIde::verProc>(), "Versão do processo de emissão"},
    {"dhCont", "B28", F::fcTexto, 25, 25, 1, D::Formato, SoEscrita(Data<&TIde::dhCont>()),
     "Data e Hora da entrada em contingência"},
    {"xJust", "B29", F::fcTexto, 1, 256, 1, D::Formato, Membro<&TIde::xJust>(),
     "Justificativa da entrada em contingência"},
};
// Before 3.00 the entry into contingency goes without the offset.
inline constexpr TDescricaoCampo<TIde> kDhCont200{"dhCont", "B28", F::fcTexto, 19, 19, 1, D::Formato,
                                                  SoEscrita(Data<&TIde::dhCont>()),
                                                  "Data e Hora da entrada em contingência"};
// Read from 3.00 on only.
inline constexpr TDescricaoCampo<TIde> kIde300[] = {
    {"idDest", "B11a", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIde::idDest, &convNFe::DestinoOperacaoToStr, &convNFe::StrToDestinoOperacao>(), "Destino da Operação"},
    {"indFinal", "B25a", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIde::indFinal, &convNFe::ConsumidorFinalToStr, &convNFe::StrToConsumidorFinal>(),
     "Indicador de Operação com Consumidor Final"},
    {"indPres", "B25b", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TIde::indPres, &convNFe::PresencaCompradorToStr, &convNFe::StrToPresencaComprador>(),
     "Indicador de Presença do Consumidor Final"},
};
// Read from 4.00 on only.
inline constexpr TDescricaoCampo<TIde> kIde400[] = {
    {"tpNFDebito", "B25a", F::fcTexto, 2, 2, 0, D::Formato,
     Codigo<&TIde::tpNFDebito, &convNFe::TpNFDebitoToStr, &convNFe::StrToTpNFDebito>(), "Tipo de Nota de Débito"},
    {"tpNFCredito", "B25b", F::fcTexto, 2, 2, 0, D::Formato,
     Codigo<&TIde::tpNFCredito, &convNFe::TpNFCreditoToStr, &convNFe::StrToTpNFCredito>(), "Tipo de Nota de Crédito"},
    {"indIntermed", "B25b", F::fcTexto, 1, 1, 0, D::Formato,
     Codigo<&TIde::indIntermed, &convNFe::IndIntermedToStr, &convNFe::StrToIndIntermed>(),
     "Indicador de Intermediador/marketplace"},
};
// Read before 3.00 only.
inline constexpr TDescricaoCampo<TIde> kIde200[] = {
    {"dEmi", "B09", F::fcData, 10, 10, 1, D::Formato, Data<&TIde::dEmi>(), "Data de emissão"},
    {"dSaiEnt", "B10", F::fcData, 10, 10, 0, D::Formato, Data<&TIde::dSaiEnt>(),
     "Data de saída ou entrada da mercadoria/produto"},
    {"hSaiEnt", "B10a", F::fcHora, 8, 8, 0, D::Formato, Data<&TIde::hSaiEnt>(),
     "Hora de saída ou entrada da mercadoria/produto"},
};

// ---- referenced documents ----

using TNFref = TNFrefCollectionItem;
inline constexpr std::string_view kDescRefNFe = "Chave de acesso das NF-e referenciadas";
inline constexpr TDescricaoCampo<TNFref> kRefNFe{"refNFe", "B13", F::fcEspecial, 44, 44, 1, D::Formato,
                                                 Ajustado<&TNFref::refNFe, &ExtrairChaveAcesso>(), kDescRefNFe};
inline constexpr TDescricaoCampo<TNFref> kRefNFeSig{"refNFeSig", "B13", F::fcEspecial, 44, 44, 1, D::Formato,
                                                    Ajustado<&TNFref::refNFeSig, &ExtrairChaveAcesso>(), kDescRefNFe};
inline constexpr TDescricaoCampo<TNFref> kRefCTe{"refCTe", "B20i", F::fcEspecial, 44, 44, 1, D::Formato,
                                                 Ajustado<&TNFref::refCTe, &ExtrairChaveAcesso>(),
                                                 "Chave de acesso do CT-e referenciado"};
// The CNPJ between AAMM and mod is the writer's.
inline constexpr TDescricaoCampo<TRefNF> kRefNF[] = {
    {"cUF", "B15", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TRefNF::cUF>(), "Código IBGE da UF"},
    {"AAMM", "B16", F::fcEspecial, 4, 4, 1, D::Formato, Membro<&TRefNF::AAMM>(), "Ano e Mês"},
    {"CNPJ", "B17", F::fcEspecial, 14, 14, 1, D::Formato, Membro<&TRefNF::CNPJ>(), "CNPJ(MF)"},
    {"mod", "B18", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TRefNF::mod>(), "Modelo do Documento Fiscal"},
    {"serie", "B19", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TRefNF::serie>(), "Série do Documento Fiscal"},
    {"nNF", "B20", F::fcInteiro, 1, 9, 1, D::Formato, Membro<&TRefNF::nNF>(), "Numero do Documento Fiscal"},
};
// The CNPJ or CPF and the model (text of digits) are the writer's.
inline constexpr TDescricaoCampo<TRefNFP> kRefNFP[] = {
    {"cUF", "B20b", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TRefNFP::cUF>(), "Código IBGE da UF"},
    {"AAMM", "B20c", F::fcEspecial, 4, 4, 1, D::Formato, Membro<&TRefNFP::AAMM>(), "Ano e Mês"},
    {"IE", "B20f", F::fcTexto, 1, 14, 1, D::Formato, Membro<&TRefNFP::IE>(), "Inscrição Estadual"},
    {"serie", "B20g", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TRefNFP::serie>(), "Série do Documento Fiscal"},
    {"nNF", "B20h", F::fcInteiro, 1, 9, 1, D::Formato, Membro<&TRefNFP::nNF>(), "Numero do Documento Fiscal"},
};
inline constexpr TDescricaoCampo<TRefECF> kRefECFMod{"mod", "B20k", F::fcTexto, 2, 2, 1, D::Formato,
                                                     Codigo<&TRefECF::mod, &convNFe::ECFModRefToStr,
                                                            &convNFe::StrToECFModRef>(),
                                                     "Modelo do Documento Fiscal"};

// ---- closing groups ----

inline constexpr TDescricaoCampo<TinfIntermed> kInfIntermed[] = {
    {"CNPJ", "YB02", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TinfIntermed::CNPJ>(),
     "CNPJ do Intermediador da Transação"},
    {"idCadIntTran", "YB03", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfIntermed::idCadIntTran>(),
     "Nome do usuário ou identificação do perfil do vendedor no site do intermediador"},
};

inline constexpr TDescricaoCampo<TInfAdic> kInfAdic[] = {
    {"infAdFisco", "Z02", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TInfAdic::infAdFisco>(), "Informações adicionais de interesse do Fisco", 0, 0, {"infAdFisco|Fisco", T::Texto}},
    {"infCpl", "Z03", F::fcTexto, 1, 5000, 0, D::Formato, Membro<&TInfAdic::infCpl>(), "Informações complementares de interesse do Contribuinte", 0, 0, {"infCpl|Complemento", T::Texto}},
};

// obsCont and obsFisco of infAdic differ only in their IDs and texts; the
// xCampo attribute is the writer's and the reader's own.
template <typename G>
struct TLeiauteObservacao {
  std::string_view Tag;
  std::string_view IDLimite;
  std::string_view DescricaoLimite;
  std::string_view IDxCampo;
  TDescricaoCampo<G> xTexto;
};
inline constexpr TLeiauteObservacao<TobsContCollectionItem> kObsCont{
    "obsCont", "Z04", "Observações de interesse do Contribuite", "ZO5",
    {"xTexto", "Z06", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TobsContCollectionItem::xTexto>(),
     "Conteúdo do Campo"}};
inline constexpr TLeiauteObservacao<TobsFiscoCollectionItem> kObsFisco{
    "obsFisco", "Z07", "Observações de interesse do Fisco", "ZO8",
    {"xTexto", "Z09", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TobsFiscoCollectionItem::xTexto>(),
     "Conteúdo do Campo"}};

using TProcRef = TprocRefCollectionItem;
inline constexpr TDescricaoCampo<TProcRef> kProcRef[] = {
    {"nProc", "Z11", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TProcRef::nProc>(),
     "Identificador do processo ou ato concessório"},
    {"indProc", "Z12", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TProcRef::indProc, &convNFe::IndProcToStr, &convNFe::StrToIndProc>(), "Indicador da origem do processo"},
    {"tpAto", "Z13", F::fcTexto, 2, 2, 0, D::Formato,
     Codigo<&TProcRef::tpAto, &convNFe::TpAtoToStr, &convNFe::StrToTpAto>(), "Tipo do Ato Concessório"},
};

// 3.10 renamed the place fields and added the dispatch place.
inline constexpr TDescricaoCampo<TExporta> kExporta[] = {
    {"UFEmbarq", "ZA02", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TExporta::UFEmbarq>(),
     "Sigla da UF onde ocorrerá o embarque dos produtos", 0, 3.10},
    {"UFSaidaPais", "ZA02", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TExporta::UFSaidaPais>(),
     "Sigla da UF onde ocorrerá o embarque dos produtos", 3.10},
    {"xLocEmbarq", "ZA03", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TExporta::xLocEmbarq>(),
     "Local onde ocorrerá o embarque dos produtos", 0, 3.10},
    {"xLocExporta", "ZA03", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TExporta::xLocExporta>(),
     "Local onde ocorrerá o embarque dos produtos", 3.10},
    {"xLocDespacho", "ZA04", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TExporta::xLocDespacho>(),
     "Local de Despacho", 3.10},
};

inline constexpr TDescricaoCampo<TCompra> kCompra[] = {
    {"xNEmp", "ZB02", F::fcTexto, 1, 22, 0, D::Formato, Membro<&TCompra::xNEmp>(), "Nota de Empenho", 0, 0, {"xNEmp", T::Texto}},
    {"xPed", "ZB03", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TCompra::xPed>(), "Pedido", 0, 0, {"xPed", T::Texto}},
    {"xCont", "ZB04", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TCompra::xCont>(), "Contrato", 0, 0, {"xCont", T::Texto}},
};

// The daily supplies go after ref, the deductions after qTotGer.
inline constexpr TDescricaoCampo<Tcana> kCana[] = {
    {"safra", "ZC02", F::fcTexto, 4, 9, 0, D::Formato, Membro<&Tcana::safra>(), "Identificação da safra", 0, 0, {"safra", T::Texto}},
    {"ref", "ZC03", F::fcTexto, 4, 9, 0, D::Formato, Membro<&Tcana::ref>(), "Mês e ano de referência", 0, 0, {"ref", T::Texto}},
    {"qTotMes", "ZC07", F::fcDecimal10, 1, 21, 1, D::Formato, Membro<&Tcana::qTotMes>(), "Quantidade Total do Mês", 0, 0, {"qTotMes", T::Numero, "0"}},
    {"qTotAnt", "ZC08", F::fcDecimal10, 1, 21, 1, D::Formato, Membro<&Tcana::qTotAnt>(), "Quantidade Total Anterior", 0, 0, {"qTotAnt", T::Numero, "0"}},
    {"qTotGer", "ZC09", F::fcDecimal10, 1, 21, 1, D::Formato, Membro<&Tcana::qTotGer>(), "Quantidade Total Geral", 0, 0, {"qTotGer", T::Numero, "0"}},
    {"vFor", "ZC13", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Tcana::vFor>(), "Valor dos Fornecimentos", 0, 0, {"vFor", T::Numero, "0"}},
    {"vTotDed", "ZC14", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Tcana::vTotDed>(), "Valor Total da Dedução", 0, 0, {"vTotDed", T::Numero, "0"}},
    {"vLiqFor", "ZC15", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Tcana::vLiqFor>(), "Valor Líquido dos Fornecimentos", 0, 0, {"vLiqFor", T::Numero, "0"}},
};
inline constexpr TDescricaoCampo<TForDiaCollectionItem> kQtdeForDia{
    "qtde", "ZC06", F::fcDecimal10, 11, 21, 1, D::Formato, Membro<&TForDiaCollectionItem::qtde>(), "Quantidade"};
inline constexpr TDescricaoCampo<TDeducCollectionItem> kDeduc[] = {
    {"xDed", "ZC11", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TDeducCollectionItem::xDed>(), "Descrição da Dedução"},
    {"vDed", "ZC12", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TDeducCollectionItem::vDed>(), "Valor da Dedução"},
};

// The writer's CNPJ has its own rules; the code's identifier and hash come
// from the writer (only the hash of the code is ever written).
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTec[] = {
    {"CNPJ", "#82", F::fcEspecial, 14, 14, 1, D::Formato, Membro<&TinfRespTec::CNPJ>(), "CNPJ(MF)", 0, 0, {"CNPJ", T::Texto}},
    {"xContato", "#083", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfRespTec::xContato>(), "Nome da pessoa a ser contatada", 0, 0, {"xContato", T::Texto}},
    {"email", "#084", F::fcTexto, 6, 60, 1, D::Formato, Membro<&TinfRespTec::email>(), "Endereço de E-mail", 0, 0, {"email", T::Texto}},
    {"fone", "#085", F::fcTexto, 7, 12, 1, D::Formato, Membro<&TinfRespTec::fone>(), "Telefone", 0, 0, {"fone", T::Texto}},
    {"idCSRT", "#086", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TinfRespTec::idCSRT>(),
     "Identificador do código de segurança do responsável técnico"},
    {"hashCSRT", "#087", F::fcTexto, 28, 28, 1, D::Formato, Membro<&TinfRespTec::hashCSRT>(),
     "Hash do token do código de segurança do responsável técnico"},
};

// ---- tax reform: single fields and shared shapes ----

inline constexpr std::string_view kDescCSTReforma = "Código da situação tributária ";
inline constexpr std::string_view kDescClassTrib = "Código de Classificação Tributária do IBS e CBS";

inline constexpr TDescricaoCampo<TgCompraGov> kGCompraGov[] = {
    {"tpEnteGov", "B32", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TgCompraGov::tpEnteGov, &dfe::tpEnteGovToStr, &dfe::StrTotpEnteGov>(), "Tipo de Ente governamental", 0, 0, {"tpEnteGov", T::Codigo}},
    {"pRedutor", "B33", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgCompraGov::pRedutor>(), "Percentual de redução de aliquota em compra governamental", 0, 0, {"pRedutor", T::Numero, "0"}},
    {"tpOperGov", "B34", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TgCompraGov::tpOperGov, &dfe::tpOperGovToStr, &dfe::StrTotpOperGov>(), "Tipo de Operação com o ente governamental", 0, 0, {"tpOperGov", T::Codigo}},
};
inline constexpr TDescricaoCampo<TgPagAntecipadoCollectionItem> kRefNFeAntecipado{
    "refNFe", "BB02", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TgPagAntecipadoCollectionItem::refNFe>(),
    kDescRefNFe};

// IS: the codes, then the values when any is given (the unit pair only
// with a unit or a quantity).
inline constexpr TDescricaoCampo<TgIS> kIS[] = {
    {"CSTIS", "UB03", F::fcTexto, 3, 3, 1, D::Formato, Membro<&TgIS::CSTIS>(), kDescCSTReforma},
    {"cClassTribIS", "UB04", F::fcTexto, 6, 6, 1, D::Formato, Membro<&TgIS::cClassTribIS>(), kDescClassTrib},
    {"vBCIS", "UB06", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIS::vBCIS>(),
     "Valor da Base de Cálculo do Imposto Seletivo"},
    {"pIS", "UB07", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TgIS::pIS>(), "Alíquota do Imposto Seletivo"},
    {"pISEspec", "UB08", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TgIS::pISEspec>(),
     "Alíquota específica por unidade de medida apropriada"},
    {"uTrib", "UB09", F::fcTexto, 1, 6, 1, D::Formato, Membro<&TgIS::uTrib>(), "Unidade Tributável"},
    {"qTrib", "UB10", F::fcDecimal4, 1, 15, 0, D::Formato, Membro<&TgIS::qTrib>(), "Quantidade Tributável"},
    {"vIS", "UB11", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIS::vIS>(), "Valor do Imposto Seletivo"},
};

// A donation is flagged with "1"; otherwise the field is left out.
inline std::string DoacaoEscrita(TIndicadorEx valor) { return valor == TIndicadorEx::tieSim ? "1" : ""; }

inline constexpr TDescricaoCampo<TIBSCBS> kIBSCBS[] = {
    {"CST", "UB12", F::fcTexto, 3, 3, 1, D::Formato,
     Codigo<&TIBSCBS::CST, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>(), kDescCSTReforma},
    {"cClassTrib", "UB13", F::fcTexto, 6, 6, 1, D::Formato, Membro<&TIBSCBS::cClassTrib>(), kDescClassTrib},
    {"indDoacao", "#3", F::fcTexto, 1, 1, 0, D::Formato,
     Codigo<&TIBSCBS::indDoacao, &DoacaoEscrita, &conv::StrToIndicadorExFlag>(), "Informar quando doação"},
};

// The base goes before the UF's and the municipality's groups, the amount
// after them.
inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBSVBC{"vBC", "UB16", F::fcDecimal2, 1, 15, 1, D::Formato,
                                                       Membro<&TgIBSCBS::vBC>(), "Base de cálculo do IBS e da CBS"};
inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBSVIBS{"vIBS", "UB35", F::fcDecimal2, 1, 15, 1, D::Formato,
                                                        Membro<&TgIBSCBS::vIBS>(), "Valor da IBS"};

// gIBSUF, gIBSMun and gCBS share one shape: a rate, the deferral, returned
// tax and reduction groups, then the amount.
template <typename G>
struct TFormaAliquota {
  std::string_view grupo;
  TDescricaoCampo<G> aliquota, valor;
};
inline constexpr TFormaAliquota<TgIBSUF> kFormaIBSUF{
    "gIBSUF",
    {"pIBSUF", "UB18", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgIBSUF::pIBSUF>(),
     "Alíquota do IBS de competência das UF"},
    {"vIBSUF", "UB35", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUF::vIBSUF>(),
     "Valor do IBS de competência da UF"}};
inline constexpr TFormaAliquota<TgIBSMun> kFormaIBSMun{
    "gIBSMun",
    {"pIBSMun", "UB18", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgIBSMun::pIBSMun>(),
     "Alíquota do IBS de competência do Município"},
    {"vIBSMun", "UB35", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMun::vIBSMun>(),
     "Valor do IBS de competência do Município"}};
inline constexpr TFormaAliquota<TgCBS> kFormaCBS{
    "gCBS",
    {"pCBS", "UB61", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgCBS::pCBS>(), "Alíquota da CBS"},
    {"vCBS", "UB83", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBS::vCBS>(), "Valor da CBS"}};

inline constexpr TDescricaoCampo<TgDevTrib> kGDevTrib[] = {
    {"vDevTrib", "UB25", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgDevTrib::vDevTrib>(),
     "Valor do tributo devolvido"},
};

inline constexpr TDescricaoCampo<TgTribRegular> kGTribRegularCodigos[] = {
    {"CSTReg", "#56", F::fcTexto, 3, 3, 1, D::Formato,
     Codigo<&TgTribRegular::CSTReg, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>(), kDescCSTReforma},
    {"cClassTribReg", "#57", F::fcTexto, 6, 6, 1, D::Formato, Membro<&TgTribRegular::cClassTribReg>(),
     kDescClassTrib},
};

inline constexpr TDescricaoCampo<TgCredPresOper> kGCredPresOper[] = {
    {"vBCCredPres", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCredPresOper::vBCCredPres>(), "Valor da Base de Cálculo do Crédito Presumido da Operação ", 0, 0, {"vBCCredPres", T::Numero, "0"}},
    {"cCredPres", "#1", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TgCredPresOper::cCredPres, &dfe::cCredPresToStr, &dfe::StrTocCredPres>(), "Código de Classificação do Crédito Presumido", 0, 0, {"cCredPres", T::Codigo}},
};

// A month of assessment "YYYY-MM", held as its first day. An unset month
// stays empty, so the required field is reported rather than written as the
// epoch's month; anything read that is not such a month, no text included,
// is refused by the date conversion.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> MesDeApuracao() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) {
            return TVariant(g.*M == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm", g.*M));
          },
          [](G& g, const TVariant& v) { g.*M = vero::foundation::TextoParaDataHora(v.AsString() + "-01", "YYYY-MM-DD"); }};
}

inline constexpr TDescricaoCampo<TgAjusteCompet> kCompetApurAjuste{
    "competApur", "UB112", F::fcTexto, 7, 7, 1, D::Formato, MesDeApuracao<&TgAjusteCompet::competApur>(), ""};
inline constexpr TDescricaoCampo<TCredPresIBSZFM> kCompetApurZFM{
    "competApur", "UB132", F::fcTexto, 7, 7, 1, D::Formato, MesDeApuracao<&TCredPresIBSZFM::competApur>(), ""};

inline constexpr TDescricaoCampo<TCredPresIBSZFM> kGCredPresIBSZFM[] = {
    {"tpCredPresIBSZFM", "UB133", F::fcTexto, 1, 15, 1, D::Formato,
     Codigo<&TCredPresIBSZFM::tpCredPresIBSZFM, &convNFe::TpCredPresIBSZFMToStr,
            &convNFe::StrToTpCredPresIBSZFM>(),
     "Classificação de acordo com o art. 450, § 1º, da LC 214/25 para o cálculo do crédito presumido na ZFM"},
    {"vCredPresIBSZFM", "UB134", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCredPresIBSZFM::vCredPresIBSZFM>(),
     "Valor do crédito presumido calculado sobre o saldo devedor apurado"},
};

inline constexpr TDescricaoCampo<TDFeReferenciado> kDFeReferenciado[] = {
    {"chaveAcesso", "VB02", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TDFeReferenciado::chaveAcesso>(), "Chave de acesso do DF-e referenciado", 0, 0, {"chaveAcesso", T::Texto}},
    {"nItem", "VB03", F::fcInteiro, 1, 3, 0, D::Formato, Membro<&TDFeReferenciado::nItem>(), "Numero do item", 0, 0, {"nItem", T::Inteiro, "0"}},
};

inline constexpr TDescricaoCampo<TISTot> kISTot[] = {
    {"vIS", "W35", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TISTot::vIS>(), "Valor Total do Imposto Seletivo", 0, 0, {"vIS", T::Numero, "0"}},
};
inline constexpr TDescricaoCampo<TIBSCBSTot> kVBCIBSCBS{"vBCIBSCBS", "W35", F::fcDecimal2, 1, 15, 1, D::Formato,
                                                        Membro<&TIBSCBSTot::vBCIBSCBS>(),
                                                        "Valor total da BC do IBS e da CBS"};

// ---- agricultural group ----

// Read by local name: some issuers prefix these elements.
using TDefensivo = TdefensivoCollectionItem;
inline constexpr TDescricaoCampo<TDefensivo> kDefensivo[] = {
    {"nReceituario", "ZF03", F::fcTexto, 1, 30, 1, D::Formato, Membro<&TDefensivo::nReceituario>(), ""},
    {"CPFRespTec", "ZF03a", F::fcTexto, 1, 11, 1, D::Formato, Membro<&TDefensivo::CPFRespTec>(), ""},
};
// The guide's number (text of digits) is the writer's and the reader's own.
inline constexpr TDescricaoCampo<TguiaTransito> kGuiaTransito[] = {
    {"tpGuia", "ZF06", F::fcTexto, 0, 1, 1, D::Formato,
     Codigo<&TguiaTransito::tpGuia, &convNFe::TpGuiaToStr, &convNFe::StrToTpGuia>(), ""},
    {"UFGuia", "ZF05", F::fcTexto, 0, 2, 1, D::Formato, Membro<&TguiaTransito::UFGuia>(), ""},
    {"serieGuia", "ZF07", F::fcTexto, 1, 9, 0, D::Formato, Membro<&TguiaTransito::serieGuia>(), ""},
};

}  // namespace vero::documents::nfe::campos
