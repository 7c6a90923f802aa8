#pragma once
// The BP-e groups described once: each table lists a group's fields in the
// layout's order with their format, sizes, occurrence, member and
// description. What a table cannot say stays in the writer: ticket or TM,
// the conditions of groups and rows, the ICMS group by tax situation, the
// key, the buyer's name in homologation and the completed addresses.
//
// Date-times are fcDataHora rows of 25 characters: the writer gives them
// their text with the State's offset. A group cut by a sub-group or a list
// has one table per run of fields. The INI keys are not in these rows.

#include <stdexcept>
#include <string>
#include <string_view>

#include "documents/bpe/BPeClass.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::bpe::campos {

using F = TFormatoCampo;
using D = TDecimaisCampo;
namespace cv = DedoVAdConversao;
namespace dfe = VozuDFeConversao;

inline std::string Digitos(const std::string& texto) { return vero::foundation::OnlyNumber(texto); }
// "ISENTO" as it stands, any other registration by its digits.
inline std::string Inscricao(const std::string& ie) { return ie == "ISENTO" ? ie : Digitos(ie); }

// A table's row by its tag (and ID), looked up while writing; a row the
// table lacks is a programming error.
template <typename G>
const TDescricaoCampo<G>& Linha(Tabela<G> tabela, std::string_view tag, std::string_view id = {}) {
  for (const TDescricaoCampo<G>& c : tabela)
    if (c.Tag == tag && (id.empty() || c.ID == id)) return c;
  throw std::logic_error("campo fora da tabela: " + std::string(tag));
}

// A number written as text; 0 is what an absent element reads as, so the
// optional row leaves it out rather than add a seat the ticket never had.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> NumeroComoTexto() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) { return TVariant(g.*M == 0 ? std::string() : std::to_string(g.*M)); },
          [](G& g, const TVariant& v) { g.*M = vero::rtl::StrToIntDef(v.AsString(), 0); }};
}

// The country as four digits; 0 leaves the optional row out.
inline constexpr TMembroCampo<TenderComp> kCPais = {
    [](const TenderComp& e) {
      return TVariant(e.cPais == 0 ? std::string() : vero::foundation::Poem_Zeros(std::to_string(e.cPais), 4));
    },
    [](TenderComp& e, const TVariant& v) { e.cPais = vero::rtl::StrToIntDef(v.AsString(), 0); }};

// ---- ide ----

// Every row of ide in order; the writer leaves out the TM-only, the
// ticket-only and the contingency rows by their conditions.
inline constexpr TDescricaoCampo<TIde> kIde[] = {
    {"cUF", "#5", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TIde::cUF>(), "Código IBGE da UF"},
    {"tpAmb", "#6", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpAmb, &dfe::TipoAmbienteToStr, &dfe::StrToTipoAmbiente>(), "Identificação do Ambiente"},
    {"mod", "#7", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TIde::mod>(), "Modelo do Documento Fiscal"},
    {"serie", "#8", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TIde::serie>(), "Série do Documento Fiscal"},
    {"nBP", "#9", F::fcInteiro, 1, 9, 1, D::Formato, Membro<&TIde::nBP>(), "Numero do Documento Fiscal"},
    {"cBP", "#10", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TIde::cBP>(), "Código do Documento Fiscal"},
    {"cDV", "#11", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TIde::cDV>(), "Digito Verificador"},
    {"modal", "#12", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::modal, &cv::ModalBPeToStr, &cv::StrToModalBPe>(), "Modal do BP-e"},
    {"dhEmi", "#13", F::fcDataHora, 25, 25, 1, D::Formato, Data<&TIde::dhEmi>(), "Data de emissão"},
    {"dCompet", "#014", F::fcData, 10, 10, 1, D::Formato, Data<&TIde::dCompet>(), "Data de Competencia"},
    {"tpEmis", "#14", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpEmis, &cv::TipoEmissaoBPeToStr, &cv::StrToTipoEmissaoBPe>(), "Tipo de Emissão"},
    {"verProc", "#15", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TIde::verProc>(), "Versão do processo de emissão"},
    {"tpBPe", "#16", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpBPe, &cv::TipoBPeToStr, &cv::StrToTipoBPe>(), "Tipo de BP-e"},
    {"CFOP", "#17", F::fcInteiro, 4, 4, 1, D::Formato, Membro<&TIde::CFOP>(), "CFOP"},
    {"indPres", "#17", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::indPres, &cv::PresencaCompradorBPeToStr, &cv::StrToPresencaCompradorBPe>(), "Indicador de Presença"},
    {"UFIni", "#18", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFIni>(), "UF de Inicio"},
    {"cMunIni", "#19", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TIde::cMunIni>(), "Código do Municipio de Inicio"},
    {"UFFim", "#20", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFFim>(), "UF de Fim"},
    {"cMunFim", "#21", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TIde::cMunFim>(), "Código do Municipio de Fim"},
    {"dhCont", "#22", F::fcDataHora, 25, 25, 1, D::Formato, Data<&TIde::dhCont>(), "Data e Hora da entrada em contingência"},
    {"xJust", "#23", F::fcTexto, 15, 256, 1, D::Formato, Membro<&TIde::xJust>(), "Justificativa da entrada em contingência"},
};

inline constexpr TDescricaoCampo<TgCompraGovReduzido> kGCompraGov[] = {
    {"tpEnteGov", "B32", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TgCompraGovReduzido::tpEnteGov, &dfe::tpEnteGovToStr, &dfe::StrTotpEnteGov>(), "Tipo de Ente governamental"},
    {"pRedutor", "B33", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgCompraGovReduzido::pRedutor>(), "Percentual de redução de aliquota em compra governamental"},
    {"tpOperGov", "B34", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TgCompraGovReduzido::tpOperGov, &dfe::tpOperGovToStr, &dfe::StrTotpOperGov>(), "Tipo de Operação com o ente governamental"},
};

inline constexpr TDescricaoCampo<TrefDFeCollectionItem> kRefDFe[] = {
    {"refDFeAnt", "B35", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TrefDFeCollectionItem::refDFeAnt>(), "Chave do DFe"},
};

// ---- emit ----

// Up to CRT; then enderEmit and kEmitTAR.
inline constexpr TDescricaoCampo<TEmit> kEmit[] = {
    {"CNPJ", "#25", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TEmit::CNPJ>(), "CNPJ(MF)"},
    {"IE", "#26", F::fcTexto, 2, 14, 1, D::Formato, Ajustado<&TEmit::IE, &Inscricao>(), "Inscrição Estadual"},
    {"IEST", "#27", F::fcTexto, 2, 14, 0, D::Formato, Membro<&TEmit::IEST>(), "Inscrição Estadual do Substituto tributário"},
    {"xNome", "#22", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEmit::xNome>(), "Razão social ou Nome"},
    {"xFant", "#23", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TEmit::xFant>(), "Nome fantasia"},
    {"IM", "#24", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TEmit::IM>(), "Inscrição Municipal"},
    {"CNAE", "#25", F::fcTexto, 7, 7, 1, D::Formato, Membro<&TEmit::CNAE>(), "Classificação Nacional de Atividades Econômicas"},
    {"CRT", "#26", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TEmit::CRT, &cv::CRTBPeToStr, &cv::StrToCRTBPe>(), "Código do Regime Tributário"},
};

inline constexpr TDescricaoCampo<TEmit> kEmitTAR[] = {
    {"TAR", "#44", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TEmit::TAR>(), "Termo de Autorização de Serviço Regular"},
};

// The writer puts in the completed city and State and the padded number.
inline constexpr TDescricaoCampo<TenderEmit> kEnderEmit[] = {
    {"xLgr", "#34", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xLgr>(), "Logradouro"},
    {"nro", "#35", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TenderEmit::nro>(), "Número do Logradouro"},
    {"xCpl", "#36", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::xCpl>(), "Complemento"},
    {"xBairro", "#37", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xBairro>(), "Bairro"},
    {"cMun", "#38", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TenderEmit::cMun>(), "Código IBGE do município"},
    {"xMun", "#39", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xMun>(), "Nome do município"},
    {"CEP", "#40", F::fcInteiro, 8, 8, 0, D::Formato, Membro<&TenderEmit::CEP>(), "CEP"},
    {"UF", "#41", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TenderEmit::UF>(), "Sigla da UF"},
    {"fone", "#42", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TenderEmit::fone, &Digitos>(), "Telefone"},
    {"email", "#43", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::email>(), "Endereço de E-mail"},
};

// The buyer's and the agency's address: one shape, two sets of ids.
inline constexpr TDescricaoCampo<TenderComp> kEnderComp[] = {
    {"xLgr", "#52", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderComp::xLgr>(), "Logradouro"},
    {"nro", "#53", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TenderComp::nro>(), "Número do Logradouro"},
    {"xCpl", "#54", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderComp::xCpl>(), "Complemento"},
    {"xBairro", "#55", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderComp::xBairro>(), "Bairro"},
    {"cMun", "#56", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TenderComp::cMun>(), "Código IBGE do município"},
    {"xMun", "#57", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderComp::xMun>(), "Nome do município"},
    {"CEP", "#58", F::fcInteiro, 8, 8, 0, D::Formato, Membro<&TenderComp::CEP>(), "CEP"},
    {"UF", "#59", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TenderComp::UF>(), "Sigla da UF"},
    {"cPais", "#60", F::fcTexto, 1, 4, 0, D::Formato, kCPais, "Código do País"},
    {"xPais", "#61", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderComp::xPais>(), "Nome do País"},
    {"fone", "#62", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TenderComp::fone, &Digitos>(), "Telefone"},
    {"email", "#63", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderComp::email>(), "Endereço de E-mail"},
};

inline constexpr TDescricaoCampo<TenderComp> kEnderAgencia[] = {
    {"xLgr", "#68", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderComp::xLgr>(), "Logradouro"},
    {"nro", "#69", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TenderComp::nro>(), "Número do Logradouro"},
    {"xCpl", "#70", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderComp::xCpl>(), "Complemento"},
    {"xBairro", "#71", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderComp::xBairro>(), "Bairro"},
    {"cMun", "#72", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TenderComp::cMun>(), "Código IBGE do município"},
    {"xMun", "#73", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderComp::xMun>(), "Nome do município"},
    {"CEP", "#74", F::fcInteiro, 8, 8, 0, D::Formato, Membro<&TenderComp::CEP>(), "CEP"},
    {"UF", "#75", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TenderComp::UF>(), "Sigla da UF"},
    {"cPais", "#76", F::fcTexto, 1, 4, 0, D::Formato, kCPais, "Código do País"},
    {"xPais", "#77", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderComp::xPais>(), "Nome do País"},
    {"fone", "#78", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TenderComp::fone, &Digitos>(), "Telefone"},
    {"email", "#79", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderComp::email>(), "Endereço de E-mail"},
};

// ---- comp, agencia, infBPeSub ----

// xNome, then idEstrangeiro or the CNPJ/CPF pair, then IE.
inline constexpr TDescricaoCampo<TComp> kComp[] = {
    {"xNome", "#46", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TComp::xNome>(), "Razão social ou Nome"},
    {"idEstrangeiro", "#49", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TComp::idEstrangeiro>(), "Indicador de Comprador Estrangeiro"},
    {"IE", "#50", F::fcTexto, 2, 14, 0, D::Formato, Ajustado<&TComp::IE, &Inscricao>(), "Inscrição Estadual"},
};

inline constexpr TDescricaoCampo<TAgencia> kAgencia[] = {
    {"xNome", "#65", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TAgencia::xNome>(), "Razão social ou Nome"},
    {"CNPJ", "#66", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TAgencia::CNPJ>(), "CNPJ(MF)"},
};

inline constexpr TDescricaoCampo<TInfBPeSub> kInfBPeSub[] = {
    {"chBPe", "#81", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TInfBPeSub::chBPe>(), "Chave do Bilhete de Passagem Eletrônico"},
    {"tpSub", "#82", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TInfBPeSub::tpSub, &cv::TipoSubstituicaoBPeToStr, &cv::StrToTipoSubstituicaoBPe>(), "Tipo de Substituição"},
};

// ---- infPassagem ----

inline constexpr TDescricaoCampo<TInfPassagem> kInfPassagem[] = {
    {"cLocOrig", "#84", F::fcTexto, 1, 7, 1, D::Formato, Membro<&TInfPassagem::cLocOrig>(), "Código do Local de Origem"},
    {"xLocOrig", "#85", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TInfPassagem::xLocOrig>(), "Descrição do Local de Origem"},
    {"cLocDest", "#86", F::fcTexto, 1, 7, 1, D::Formato, Membro<&TInfPassagem::cLocDest>(), "Código do Local de Destino"},
    {"xLocDest", "#87", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TInfPassagem::xLocDest>(), "Descrição do Local de Destino"},
    {"dhEmb", "#88", F::fcDataHora, 25, 25, 1, D::Formato, Data<&TInfPassagem::dhEmb>(), "Data e Hora de Embarque"},
    {"dhValidade", "#89", F::fcDataHora, 25, 25, 1, D::Formato, Data<&TInfPassagem::dhValidade>(), "Data e Hora de Validade"},
};

// xNome, then the CPF through the CPF check, then the rest.
inline constexpr TDescricaoCampo<TInfPassageiro> kInfPassageiroNome[] = {
    {"xNome", "#91", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TInfPassageiro::xNome>(), "Nome do Passageiro"},
};
inline constexpr TDescricaoCampo<TInfPassageiro> kInfPassageiro[] = {
    {"tpDoc", "#93", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TInfPassageiro::tpDoc, &cv::TipoDocumentoBPeToStr, &cv::StrToTipoDocumentoBPe>(), "Tipo de Documento"},
    {"nDoc", "#94", F::fcTexto, 2, 20, 1, D::Formato, Membro<&TInfPassageiro::nDoc>(), "Numero do Documento"},
    {"xDoc", "#95", F::fcTexto, 2, 100, 0, D::Formato, Membro<&TInfPassageiro::xDoc>(), "Descrição do Documento"},
    {"dNasc", "#96", F::fcData, 10, 10, 0, D::Formato, Data<&TInfPassageiro::dNasc>(), "Data de Nascimento"},
    {"fone", "#97", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TInfPassageiro::fone, &Digitos>(), "Telefone"},
    {"email", "#98", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TInfPassageiro::email>(), "Endereço de E-mail"},
};

// ---- infViagem ----

// dhConexao only for a connection.
inline constexpr TDescricaoCampo<TInfViagemCollectionItem> kInfViagem[] = {
    {"cPercurso", "#100", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TInfViagemCollectionItem::cPercurso>(), "Código do Percurso"},
    {"xPercurso", "#101", F::fcTexto, 2, 100, 1, D::Formato, Membro<&TInfViagemCollectionItem::xPercurso>(), "Descrição do Percurso"},
    {"tpViagem", "#102", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TInfViagemCollectionItem::tpViagem, &cv::TipoViagemBPeToStr, &cv::StrToTipoViagemBPe>(), "Tipo de Viagem"},
    {"tpServ", "#103", F::fcTexto, 1, 2, 1, D::Formato, Codigo<&TInfViagemCollectionItem::tpServ, &cv::TipoServicoBPeToStr, &cv::StrToTipoServicoBPe>(), "Tipo de Serviço"},
    {"tpAcomodacao", "#104", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TInfViagemCollectionItem::tpAcomodacao, &cv::TipoAcomodacaoBPeToStr, &cv::StrToTipoAcomodacaoBPe>(), "Tipo de Acomodação"},
    {"tpTrecho", "#105", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TInfViagemCollectionItem::tpTrecho, &cv::TipoTrechoBPeToStr, &cv::StrToTipoTrechoBPe>(), "Tipo de Trecho"},
    {"dhViagem", "#106", F::fcDataHora, 25, 25, 1, D::Formato, Data<&TInfViagemCollectionItem::dhViagem>(), "Data e Hora da Viagem"},
    {"dhConexao", "#107", F::fcDataHora, 25, 25, 1, D::Formato, Data<&TInfViagemCollectionItem::dhConexao>(), "Data e Hora da Conexão"},
    {"prefixo", "#108", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TInfViagemCollectionItem::prefixo>(), "Prefixo da Linha"},
    {"poltrona", "#109", F::fcTexto, 1, 3, 0, D::Formato, NumeroComoTexto<&TInfViagemCollectionItem::poltrona>(), "Numero da Poltrona / Assento / Cabine"},
    {"plataforma", "#110", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TInfViagemCollectionItem::plataforma>(), "Plataforma / Carro / Barco de Embarque"},
};

inline constexpr TDescricaoCampo<TinfTravessia> kInfTravessia[] = {
    {"tpVeiculo", "#111", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TinfTravessia::tpVeiculo, &cv::TipoVeiculoBPeToStr, &cv::StrToTipoVeiculoBPe>(), "Tipo de Veículo Transportado"},
    {"sitVeiculo", "#112", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfTravessia::sitVeiculo, &cv::SitVeiculoBPeToStr, &cv::StrToSitVeiculoBPe>(), "Situação do Veículo Transportado"},
};

// ---- infValorBPe ----

inline constexpr TDescricaoCampo<TinfValorBPe> kInfValorBPe[] = {
    {"vBP", "#115", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfValorBPe::vBP>(), "Valor do Bilhete de Passagem"},
    {"vDesconto", "#116", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfValorBPe::vDesconto>(), "Valor do Desconto"},
    {"vPgto", "#117", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfValorBPe::vPgto>(), "Valor Pago"},
    {"vTroco", "#118", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfValorBPe::vTroco>(), "Valor do Troco"},
    {"tpDesconto", "#119", F::fcTexto, 2, 2, 0, D::Formato, Codigo<&TinfValorBPe::tpDesconto, &cv::TipoDescontoBPeToStr, &cv::StrToTipoDescontoBPe>(), "Tipo de Desconto / Beneficio"},
    {"xDesconto", "#120", F::fcTexto, 2, 100, 0, D::Formato, Membro<&TinfValorBPe::xDesconto>(), "Descrição do Tipo de Desconto / Beneficio Concedido"},
    {"cDesconto", "#121", F::fcTexto, 2, 20, 0, D::Formato, Membro<&TinfValorBPe::cDesconto>(), "Código do Desconto / Beneficio Concedido"},
};

inline constexpr TDescricaoCampo<TCompCollectionItem> kCompValor[] = {
    {"tpComp", "#123", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TCompCollectionItem::tpComp, &cv::TipoComponenteBPeToStr, &cv::StrToTipoComponenteBPe>(), "Tipo de Componente"},
    {"vComp", "#124", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCompCollectionItem::vComp>(), "Valor do Componente"},
};

// ---- pag, pgtoVinc ----

inline constexpr TDescricaoCampo<TpagCollectionItem> kPag[] = {
    {"tPag", "#161", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TpagCollectionItem::tPag, &cv::FormaPagamentoBPeToStr, &cv::StrToFormaPagamentoBPe>(), "Forma de Pagamento"},
    {"xPag", "#162", F::fcTexto, 2, 100, 0, D::Formato, Membro<&TpagCollectionItem::xPag>(), "Descição da forma de pagamento"},
    {"nDocPag", "#163", F::fcTexto, 2, 20, 0, D::Formato, Membro<&TpagCollectionItem::nDocPag>(), "Numero do Documento para Pagamento"},
    {"vPag", "#164", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TpagCollectionItem::vPag>(), "Valor do Pagamento"},
};

inline constexpr TDescricaoCampo<TpagCollectionItem> kCard[] = {
    {"tpIntegra", "#166", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TpagCollectionItem::tpIntegra, &cv::TpIntegraBPeToStr, &cv::StrToTpIntegraBPe>(), "Tipo de Integração para pagamento"},
    {"CNPJ", "#167", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TpagCollectionItem::CNPJ>(), "CNPJ(MF)"},
    {"tBand", "#168", F::fcTexto, 2, 2, 0, D::Formato, Codigo<&TpagCollectionItem::tBand, &cv::BandeiraCardBPeToStr, &cv::StrToBandeiraCardBPe>(), "Bandeira da Operadora de Cartão"},
    {"xBand", "#169", F::fcTexto, 2, 100, 0, D::Formato, Membro<&TpagCollectionItem::xBand>(), "Descrição do tipo de bandeira"},
    {"cAut", "#170", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TpagCollectionItem::cAut>(), "Número da Autorização"},
    {"nsuTrans", "#171", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TpagCollectionItem::nsuTrans>(), "Numero Sequencial Unico da Transação"},
    {"nsuHost", "#172", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TpagCollectionItem::nsuHost>(), "Numero Sequencial Unico da Host"},
    {"nParcelas", "#173", F::fcInteiro, 3, 3, 0, D::Formato, Membro<&TpagCollectionItem::nParcelas>(), "Numero de Parcelas"},
    {"infAdCard", "#174", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TpagCollectionItem::infAdCard>(), "Informações Adicionais do Cartão de Crédito"},
};

// The attributes nPag and idTransacao come first, from the writer.
inline constexpr TDescricaoCampo<TpgtoCollectionItem> kPgto[] = {
    {"tpMeioPgto", "#44", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TpgtoCollectionItem::tpMeioPgto>(), "Meio de pagamento utilizado"},
    {"CNPJReceb", "#44", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TpgtoCollectionItem::CNPJReceb>(), "CNPJ do recebedor do pagamento"},
    {"CNPJBasePSP", "#44", F::fcTexto, 8, 8, 1, D::Formato, Membro<&TpgtoCollectionItem::CNPJBasePSP>(), "CNPJ base da instituição financeira"},
};

// ---- infAdic, infRespTec, infBPeSupl ----

inline constexpr TDescricaoCampo<TInfAdic> kInfAdic[] = {
    {"infAdFisco", "#308", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TInfAdic::infAdFisco>(), "Informações adicionais de interesse do Fisco"},
    {"infCpl", "#309", F::fcTexto, 1, 5000, 0, D::Formato, Membro<&TInfAdic::infCpl>(), "Informações complementares de interesse do Contribuinte"},
};

// After the CNPJ, which goes through the CNPJ check.
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTec[] = {
    {"xContato", "#312", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfRespTec::xContato>(), "Nome da pessoa a ser contatada"},
    {"email", "#313", F::fcTexto, 6, 60, 1, D::Formato, Membro<&TinfRespTec::email>(), "Endereço de E-mail"},
    {"fone", "#314", F::fcTexto, 7, 12, 1, D::Formato, Membro<&TinfRespTec::fone>(), "Telefone"},
};

// Written from the writer's own CSRT settings; the reader fills the model.
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTecCSRT[] = {
    {"idCSRT", "#315", F::fcInteiro, 3, 3, 1, D::Formato, Membro<&TinfRespTec::idCSRT>(), "Identificador do código de segurança do responsável técnico"},
    {"hashCSRT", "#316", F::fcTexto, 28, 28, 1, D::Formato, Membro<&TinfRespTec::hashCSRT>(), "Hash do token do código de segurança do responsável técnico"},
};

// The writer wraps the text in its CDATA markers.
inline constexpr TDescricaoCampo<TinfBPeSupl> kInfBPeSupl[] = {
    {"qrCodBPe", "#318", F::fcTexto, 50, 1000, 1, D::Formato, Membro<&TinfBPeSupl::qrCodBPe>(), "Texto do QR-Code para consulta"},
};

}  // namespace vero::documents::bpe::campos
