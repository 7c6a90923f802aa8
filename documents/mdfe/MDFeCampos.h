#pragma once
// The MDF-e groups described once: each table lists a group's fields in the
// layout's order with their format, sizes, occurrence, member, description
// and layout window. What a table cannot say stays in the writer: which
// modal and which document lists are written, the key, the conditions
// between fields, the checks that follow a field, and the list counts.
//
// A group cut by a sub-group or a list has one table per run of fields
// (kInfPag, then its values after "Comp"). A field written twice with
// different rules has one row per rule with its layout window. A row whose
// XML value the writer works out (the dates with the State's offset) has no
// reading member. The INI keys are not in these rows.
//
// The windows are layout numbers: 1.00 rows end at kV300, 3.00 rows start
// there.

#include <stdexcept>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe::campos {

using F = TFormatoCampo;
using D = TDecimaisCampo;
namespace conv = vknConversao;
namespace cv = vkmdfeConversaoMDFe;

inline std::string Digitos(const std::string& texto) { return vero::foundation::OnlyNumber(texto); }

// Date and time with the UTC offset of the issuer's State at that moment.
inline std::string DataHoraComFuso(TDateTime dh, int cUF) {
  return vero::foundation::DateTimeTodh(dh) + vero::foundation::GetUTC(vero::foundation::CodigoUFparaUF(cUF), dh);
}

// A table's row by its tag (and ID), looked up while writing; a row the
// table lacks is a programming error.
template <typename G>
const TDescricaoCampo<G>& Linha(Tabela<G> tabela, std::string_view tag, std::string_view id = {}) {
  for (const TDescricaoCampo<G>& c : tabela)
    if (c.Tag == tag && (id.empty() || c.ID == id)) return c;
  throw std::logic_error("campo fora da tabela: " + std::string(tag));
}

inline constexpr double kV300 = 3.00;

// ---- ide ----

// The model is kept as text; the XML has it as a number.
inline constexpr TMembroCampo<TIde> kMod = {
    [](const TIde& i) { return TVariant(vero::rtl::StrToInt(i.mod)); },
    [](TIde& i, const TVariant& v) { i.mod = v.AsString(); }};
inline constexpr TMembroCampo<TIde> kDhEmiComFuso = {
    [](const TIde& i) { return TVariant(DataHoraComFuso(i.dhEmi, i.cUF)); }, nullptr};
inline constexpr TMembroCampo<TIde> kDhIniViagemComFuso = {
    [](const TIde& i) { return TVariant(DataHoraComFuso(i.dhIniViagem, i.cUF)); }, nullptr};

// The four yes-or-absent indicators of the MDF-e: "1", or no element.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> Indicador() {
  return Codigo<M, &cv::IndAltoDesempToStr, &cv::StrToIndAltoDesemp>();
}

// Up to verProc; tpTransp only when set, the dates by the layout.
inline constexpr TDescricaoCampo<TIde> kIde[] = {
    {"cUF", "#5", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TIde::cUF>(), "Código IBGE da UF"},
    {"tpAmb", "#6", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>(), "Identificação do Ambiente"},
    {"tpEmit", "#7", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpEmit, &cv::TpEmitenteToStr, &cv::StrToTpEmitente>(), "Tipo do Emitente"},
    {"tpTransp", "#7", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpTransp, &cv::TransportadorToStr, &cv::StrToTransportador>(), "Tipo de Transportador", kV300, 0},
    {"mod", "#7", F::fcInteiro, 2, 2, 1, D::Formato, kMod, "Modelo do Documento Fiscal"},
    {"serie", "#8", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TIde::serie>(), "Série do Documento Fiscal"},
    {"nMDF", "#9", F::fcInteiro, 1, 9, 1, D::Formato, Membro<&TIde::nMDF>(), "Numero do Documento Fiscal"},
    {"cMDF", "#10", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TIde::cMDF>(), "Código do Documento Fiscal"},
    {"cDV", "#11", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TIde::cDV>(), "Digito Verificador"},
    {"modal", "#12", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::modal, &cv::ModalMDFeToStr, &cv::StrToModalMDFe>(), "Tipo de Modal"},
    {"dhEmi", "#13", F::fcTexto, 25, 25, 1, D::Formato, kDhEmiComFuso, "Data de emissão", kV300, 0},
    {"dhEmi", "#13", F::fcDataHora, 19, 19, 1, D::Formato, Data<&TIde::dhEmi>(), "Data de emissão", 0, kV300},
    {"tpEmis", "#14", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpEmis, &conv::TpEmisToStr, &conv::StrToTpEmis>(), "Tipo de Emissão"},
    {"procEmi", "#16", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::procEmi, &conv::ProcEmiToStr, &conv::StrToProcEmi>(), "Processo de emissão do DF-e"},
    {"verProc", "#17", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TIde::verProc>(), "Versão do processo de emissão"},
    {"UFIni", "#18", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFIni>(), "Sigla da UF"},
    {"UFFim", "#19", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFFim>(), "Sigla da UF"},
};

// After the two lists. dhIniViagem only when set; the two indicators only
// from layout number 3.00 on and only when yes.
inline constexpr TDescricaoCampo<TIde> kIdeViagem[] = {
    {"dhIniViagem", "#024a", F::fcTexto, 25, 25, 1, D::Formato, kDhIniViagemComFuso, "Data e Hora previstas de Inicio da Viagem", kV300, 0},
    {"dhIniViagem", "#024a", F::fcDataHora, 19, 19, 1, D::Formato, Data<&TIde::dhIniViagem>(), "Data e Hora previstas de Inicio da Viagem", 0, kV300},
    {"indCanalVerde", "#27", F::fcTexto, 1, 1, 0, D::Formato, Indicador<&TIde::indCanalVerde>(), "Indicador de Canal Verde", kV300, 0},
    {"indCarregaPosterior", "#27", F::fcTexto, 1, 1, 0, D::Formato, Indicador<&TIde::indCarregaPosterior>(), "Indicador de Carregamento Posterior", kV300, 0},
};

inline constexpr TDescricaoCampo<TinfMunCarregaCollectionItem> kInfMunCarrega[] = {
    {"cMunCarrega", "#21", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TinfMunCarregaCollectionItem::cMunCarrega>(), "Código do Município de Carregamento"},
    {"xMunCarrega", "#22", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfMunCarregaCollectionItem::xMunCarrega>(), "Nome do Município de Carregamento"},
};

inline constexpr TDescricaoCampo<TinfPercursoCollectionItem> kInfPercurso[] = {
    {"UFPer", "#24", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TinfPercursoCollectionItem::UFPer>(), "Sigla da UF do percurso do veículo"},
};

// ---- emit ----

// After CNPJ or CPF.
inline constexpr TDescricaoCampo<Temit> kEmit[] = {
    {"IE", "#26", F::fcTexto, 2, 14, 1, D::Formato, Ajustado<&Temit::IE, &Digitos>(), "Inscrição Estadual"},
    {"xNome", "#22", F::fcTexto, 2, 60, 1, D::Formato, Membro<&Temit::xNome>(), "Razão social ou Nome"},
    {"xFant", "#23", F::fcTexto, 1, 60, 0, D::Formato, Membro<&Temit::xFant>(), "Nome fantasia"},
};

// The writer puts in the resolved city and State and the padded number.
inline constexpr TDescricaoCampo<TenderEmit> kEnderEmit[] = {
    {"xLgr", "#34", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xLgr>(), "Logradouro"},
    {"nro", "#35", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TenderEmit::nro>(), "Número do Logradouro"},
    {"xCpl", "#36", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::xCpl>(), "Complemento"},
    {"xBairro", "#37", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xBairro>(), "Bairro"},
    {"cMun", "#38", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TenderEmit::cMun>(), "Código IBGE do município"},
    {"xMun", "#39", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xMun>(), "Nome do município"},
    {"CEP", "#40", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TenderEmit::CEP>(), "CEP"},
    {"UF", "#41", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TenderEmit::UF>(), "Sigla da UF"},
    {"fone", "#42", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TenderEmit::fone, &Digitos>(), "Telefone"},
    {"email", "#43", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::email>(), "Endereço de E-mail"},
};

// ---- infDoc ----

inline constexpr TDescricaoCampo<TinfMunDescargaCollectionItem> kInfMunDescarga[] = {
    {"cMunDescarga", "#046", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TinfMunDescargaCollectionItem::cMunDescarga>(), "Código IBGE do município"},
    {"xMunDescarga", "#046", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfMunDescargaCollectionItem::xMunDescarga>(), "Nome do município"},
};

// The keys are written by their digits and checked after.
inline constexpr TDescricaoCampo<TinfCTeCollectionItem> kInfCTe[] = {
    {"chCTe", "#049", F::fcEspecial, 44, 44, 1, D::Formato, Ajustado<&TinfCTeCollectionItem::chCTe, &Digitos>(), "Chave de acesso do CT-e referenciado"},
    {"SegCodBarra", "#050", F::fcTexto, 36, 36, 0, D::Formato, Membro<&TinfCTeCollectionItem::SegCodBarra>(), "Segundo código de barras"},
    {"indReentrega", "#050", F::fcTexto, 1, 1, 0, D::Formato, Membro<&TinfCTeCollectionItem::indReentrega>(), "Indicador de reentrega", kV300, 0},
};
// After infEntregaParcial: "1" only when yes.
inline constexpr TDescricaoCampo<TinfCTeCollectionItem> kInfCTePrestParcial[] = {
    {"indPrestacaoParcial", "#", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&TinfCTeCollectionItem::indPrestacaoParcial, &conv::IndicadorExFlagToStr, &conv::StrToIndicadorExFlag>(), "", kV300, 0},
};
inline constexpr TDescricaoCampo<TinfEntregaParcial> kInfEntregaParcial[] = {
    {"qtdTotal", "#97", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TinfEntregaParcial::qtdTotal>(), "Quantidade Total"},
    {"qtdParcial", "#98", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TinfEntregaParcial::qtdParcial>(), "Quantidade Parcial"},
};
// As stored: no digit filter, no key check.
inline constexpr TDescricaoCampo<TinfNFePrestParcialCollectionItem> kInfNFePrestParcial[] = {
    {"chNFe", "#060", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TinfNFePrestParcialCollectionItem::chNFe>(), "Chave do DFe"},
};

inline constexpr TDescricaoCampo<TinfCTCollectionItem> kInfCT[] = {
    {"nCT", "#052", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfCTCollectionItem::nCT>(), "Número do CT"},
    {"serie", "#053", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TinfCTCollectionItem::serie>(), "Série do Documento Fiscal"},
    {"subser", "#054", F::fcInteiro, 1, 2, 1, D::Formato, Membro<&TinfCTCollectionItem::subser>(), "Subsérie do CT"},
    {"dEmi", "#055", F::fcData, 10, 10, 1, D::Formato, Data<&TinfCTCollectionItem::dEmi>(), "Data de emissão"},
    {"vCarga", "#056", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfCTCollectionItem::vCarga>(), "Valor do documento"},
};

inline constexpr TDescricaoCampo<TinfNFeCollectionItem> kInfNFe[] = {
    {"chNFe", "#049", F::fcEspecial, 44, 44, 1, D::Formato, Ajustado<&TinfNFeCollectionItem::chNFe, &Digitos>(), "Chave de acesso das NF-e referenciadas"},
    {"SegCodBarra", "#050", F::fcTexto, 36, 36, 0, D::Formato, Membro<&TinfNFeCollectionItem::SegCodBarra>(), "Segundo código de barras"},
    {"indReentrega", "#050", F::fcTexto, 1, 1, 0, D::Formato, Membro<&TinfNFeCollectionItem::indReentrega>(), "Indicador de reentrega", kV300, 0},
};

// The number is an integer written as text.
inline constexpr TMembroCampo<TinfNFCollectionItem> kNNF = {
    [](const TinfNFCollectionItem& n) { return TVariant(std::to_string(n.nNF)); },
    [](TinfNFCollectionItem& n, const TVariant& v) { n.nNF = vero::rtl::StrToIntDef(v.AsString(), 0); }};
inline constexpr TDescricaoCampo<TinfNFCollectionItem> kInfNF[] = {
    {"CNPJ", "#061", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TinfNFCollectionItem::CNPJ>(), "CNPJ(MF)"},
    {"UF", "#062", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TinfNFCollectionItem::UF>(), "Sigla da UF"},
    {"nNF", "#063", F::fcTexto, 1, 20, 1, D::Formato, kNNF, "Numero do Documento Fiscal"},
    {"serie", "#064", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TinfNFCollectionItem::serie>(), "Série do Documento Fiscal"},
    {"dEmi", "#065", F::fcData, 10, 10, 1, D::Formato, Data<&TinfNFCollectionItem::dEmi>(), "Data de emissão"},
    {"vNF", "#066", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfNFCollectionItem::vNF>(), "Valor do documento"},
    {"PIN", "#067", F::fcInteiro, 2, 9, 0, D::Formato, Membro<&TinfNFCollectionItem::PIN>(), "PIN SUFRAMA"},
};

inline constexpr TDescricaoCampo<TinfMDFeTranspCollectionItem> kInfMDFeTransp[] = {
    {"chMDFe", "#049", F::fcEspecial, 44, 44, 1, D::Formato, Ajustado<&TinfMDFeTranspCollectionItem::chMDFe, &Digitos>(), "Chave de acesso do MDF-e referenciado"},
    {"indReentrega", "#050", F::fcTexto, 1, 1, 0, D::Formato, Membro<&TinfMDFeTranspCollectionItem::indReentrega>(), "Indicador de reentrega", kV300, 0},
};

// Around the seals and the cargo units.
inline constexpr TDescricaoCampo<TinfUnidTranspCollectionItem> kInfUnidTransp[] = {
    {"tpUnidTransp", "#052", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfUnidTranspCollectionItem::tpUnidTransp, &conv::UnidTranspToStr, &conv::StrToUnidTransp>(), "Tipo de Unidade de Transporte"},
    {"idUnidTransp", "#053", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfUnidTranspCollectionItem::idUnidTransp>(), "Identificação da Unidade de Transporte"},
};
inline constexpr TDescricaoCampo<TinfUnidTranspCollectionItem> kInfUnidTranspQtdRat[] = {
    {"qtdRat", "#062", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TinfUnidTranspCollectionItem::qtdRat>(), "Quantidade Rateada"},
};
inline constexpr TDescricaoCampo<TlacresCollectionItem> kLacUnidTransp[] = {
    {"nLacre", "#055", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TlacresCollectionItem::nLacre>(), "Número dos Lacres"},
};
inline constexpr TDescricaoCampo<TinfUnidCargaCollectionItem> kInfUnidCarga[] = {
    {"tpUnidCarga", "#057", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfUnidCargaCollectionItem::tpUnidCarga, &conv::UnidCargaToStr, &conv::StrToUnidCarga>(), "Tipo de Unidade de Carga"},
    {"idUnidCarga", "#058", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfUnidCargaCollectionItem::idUnidCarga>(), "Identificação da Unidade de Carga"},
};
// Always written, "0.00" when zero.
inline constexpr TDescricaoCampo<TinfUnidCargaCollectionItem> kInfUnidCargaQtdRat[] = {
    {"qtdRat", "#061", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TinfUnidCargaCollectionItem::qtdRat>(), "Quantidade Rateada"},
};
inline constexpr TDescricaoCampo<TlacresCollectionItem> kLacUnidCarga[] = {
    {"nLacre", "#060", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TlacresCollectionItem::nLacre>(), "Número dos Lacres"},
};

inline constexpr TDescricaoCampo<TPeriCollectionItem> kPeri[] = {
    {"nONU", "#90", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TPeriCollectionItem::nONU>(), "Número ONU/UN"},
    {"xNomeAE", "#91", F::fcTexto, 1, 150, 0, D::Formato, Membro<&TPeriCollectionItem::xNomeAE>(), "Nome apropriado para embarque do produto"},
    {"xClaRisco", "#92", F::fcTexto, 1, 40, 0, D::Formato, Membro<&TPeriCollectionItem::xClaRisco>(), "Classe e Risco secundário"},
    {"grEmb", "#93", F::fcTexto, 1, 6, 0, D::Formato, Membro<&TPeriCollectionItem::grEmb>(), "Grupo de Embalagem"},
    {"qTotProd", "#94", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TPeriCollectionItem::qTotProd>(), "Quantidade total por produto"},
    {"qVolTipo", "#95", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TPeriCollectionItem::qVolTipo>(), "Quantidade e tipo de volumes"},
};

// ---- seg ----

// infResp: the responsible's CNPJ or CPF follows for the service taker.
inline constexpr TDescricaoCampo<TSegCollectionItem> kInfResp[] = {
    {"respSeg", "#120", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TSegCollectionItem::respSeg, &cv::RspSegMDFeToStr, &cv::StrToRspSegMDFe>(), "Responsável pelo Seguro"},
};
// infSeg: the insurer's CNPJ or CPF follows.
inline constexpr TDescricaoCampo<TSegCollectionItem> kInfSeg[] = {
    {"xSeg", "#130", F::fcTexto, 1, 30, 1, D::Formato, Membro<&TSegCollectionItem::xSeg>(), "Nome da Seguradora"},
};
inline constexpr TDescricaoCampo<TSegCollectionItem> kSeg[] = {
    {"nApol", "#126", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TSegCollectionItem::nApol>(), "Número da Apólice"},
};
inline constexpr TDescricaoCampo<TAverCollectionItem> kAver[] = {
    {"nAver", "#127", F::fcTexto, 1, 40, 0, D::Formato, Membro<&TAverCollectionItem::nAver>(), "Número da Averbação"},
};

// ---- prodPred ----

inline constexpr TDescricaoCampo<TprodPred> kProdPred[] = {
    {"tpCarga", "#136", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TprodPred::tpCarga, &cv::TpCargaToStr, &cv::StrToTpCarga>(), "Tipo de Carga"},
    {"xProd", "#137", F::fcTexto, 1, 120, 1, D::Formato, Membro<&TprodPred::xProd>(), "Descrição do Produto ou Serviço"},
    {"cEAN", "#138", F::fcTexto, 0, 14, 0, D::Formato, Membro<&TprodPred::cEAN>(), "Código de Barra do Item"},
    {"NCM", "#139", F::fcTexto, 2, 8, 0, D::Formato, Membro<&TprodPred::NCM>(), "Código NCM"},
};
// A place is its CEP, or else its coordinates.
inline constexpr TDescricaoCampo<TinfLocal> kInfLocalCEP[] = {
    {"CEP", "#141", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TinfLocal::CEP>(), "CEP"},
};
inline constexpr TDescricaoCampo<TinfLocal> kInfLocalCoordenadas[] = {
    {"latitude", "#142", F::fcDecimal6, 1, 10, 1, D::Formato, Membro<&TinfLocal::latitude>(), "Latitude"},
    {"longitude", "#143", F::fcDecimal6, 1, 11, 1, D::Formato, Membro<&TinfLocal::longitude>(), "Longitude"},
};

// ---- tot, lacres, autXML, infAdic, infRespTec, infMDFeSupl ----

// As the model holds them; the writer counts nothing.
inline constexpr TDescricaoCampo<Ttot> kTot[] = {
    {"qCTe", "#069", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&Ttot::qCTe>(), "Quantidade total de CTe relacionados no Manifesto"},
    {"qCT", "#070", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&Ttot::qCT>(), "Quantidade total de CT relacionados no Manifesto"},
    {"qNFe", "#071", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&Ttot::qNFe>(), "Quantidade total de NFe relacionados no Manifesto"},
    {"qNF", "#072", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&Ttot::qNF>(), "Quantidade total de NF relacionados no Manifesto"},
    {"qMDFe", "#073", F::fcInteiro, 1, 4, 0, D::Formato, Membro<&Ttot::qMDFe>(), "Quantidade total de MDFe relacionados no Manifesto"},
    {"vCarga", "#074", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Ttot::vCarga>(), "Valor do documento"},
    {"cUnid", "#075", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&Ttot::cUnid, &conv::UnidMedToStr, &conv::StrToUnidMed>(), "Código da unidade de medida"},
    {"qCarga", "#076", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&Ttot::qCarga>(), "Peso Bruto Total da Carga / Mercadoria Transportada"},
};

inline constexpr TDescricaoCampo<TlacresCollectionItem> kLacres[] = {
    {"nLacre", "#060", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TlacresCollectionItem::nLacre>(), "Número dos Lacres"},
};

inline constexpr TDescricaoCampo<TinfAdic> kInfAdic[] = {
    {"infAdFisco", "#308", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TinfAdic::infAdFisco>(), "Informações adicionais de interesse do Fisco"},
    {"infCpl", "#309", F::fcTexto, 1, 5000, 0, D::Formato, Membro<&TinfAdic::infCpl>(), "Informações complementares de interesse do Contribuinte"},
};

// After the CNPJ. idCSRT and hashCSRT are the writer's own values, written
// only when it has a code.
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTec[] = {
    {"xContato", "#312", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfRespTec::xContato>(), "Nome da pessoa a ser contatada"},
    {"email", "#313", F::fcTexto, 6, 60, 1, D::Formato, Membro<&TinfRespTec::email>(), "Endereço de E-mail"},
    {"fone", "#314", F::fcTexto, 7, 12, 1, D::Formato, Membro<&TinfRespTec::fone>(), "Telefone"},
};
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTecCSRT[] = {
    {"idCSRT", "#315", F::fcInteiro, 3, 3, 1, D::Formato, Membro<&TinfRespTec::idCSRT>(), "Identificador do código de segurança do responsável técnico", kV300, 0},
    {"hashCSRT", "#316", F::fcTexto, 28, 28, 1, D::Formato, Membro<&TinfRespTec::hashCSRT>(), "Hash do token do código de segurança do responsável técnico", kV300, 0},
};

// The writer wraps the text in CDATA markers, which count in the length.
inline constexpr TDescricaoCampo<TinfMDFeSupl> kInfMDFeSupl[] = {
    {"qrCodMDFe", "#318", F::fcTexto, 50, 1000, 1, D::Formato, Membro<&TinfMDFeSupl::qrCodMDFe>(), "Texto do QR-Code para consulta"},
};

}  // namespace vero::documents::mdfe::campos
