#pragma once
// The BP-e INI layout as tables: one per section kind, its rows the keys in
// the order the writer writes them, with the kind, the default the reader
// takes for an absent key and the model member. Reader and writer walk the
// same rows; which sections exist, where a list ends and the conditions
// between sections are in BPeIniReader.cpp and BPeIniWriter.cpp.

#include <array>
#include <iterator>
#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::bpe::ini {

namespace dv = vero::documents::DedoVAdConversao;
namespace df = vero::documents::VozuDFeConversao;
using T = TTipoIni;

// A coded member one level down.
template <auto Sub, auto M, auto ParaTexto, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<Sub>> CodigoAninhado() {
  using G = descricao::GrupoDe<Sub>;
  return {[](const G& g) { return Codigo<M, ParaTexto, DeTexto>().Valor(g.*Sub); },
          [](G& g, const TVariant& v) { Codigo<M, ParaTexto, DeTexto>().Atribuir(g.*Sub, v); }};
}

// A date-time written as empty text when it holds none; the reader's row is
// a plain date-time beside it.
template <auto M>
constexpr TMembroCampo<descricao::GrupoDe<M>> DataOuVazio() {
  using G = descricao::GrupoDe<M>;
  return {[](const G& g) {
            const double d = g.*M;
            return TVariant(d <= 0 ? std::string() : vero::rtl::DateTimeToStr(g.*M));
          },
          nullptr};
}

namespace condicoes {
constexpr bool TM(const TIde& i) { return i.tpBPe == TTipoBPe::tbBPeTM; }
constexpr bool NaoTM(const TIde& i) { return !TM(i); }
constexpr bool ComTravessia(const TInfViagemCollectionItem& v) {
  return v.infTravessia.tpVeiculo != TTipoVeiculo::tvNenhum;
}
constexpr bool ComContagem(const TdetCollectionItem& d) { return !d.nContInicio.empty() || !d.nContFim.empty(); }
}  // namespace condicoes

// ---- identification and issuer ----

// "tpAmb" and "tpEmis" take the reader's settings as defaults; "cUF" is read
// by hand after the issuer, whose State gives its default.
inline constexpr TDescricaoCampo<TIde> kIdeIni[] = {
    CampoIni<TIde>("tpAmb", T::Codigo, Codigo<&TIde::tpAmb, &df::TipoAmbienteToStr, &df::StrToTipoAmbiente>(), {},
                   miSoLeitura),
    CampoIni<TIde>("cUF", T::Inteiro, Membro<&TIde::cUF>(), {}, miSoEscrita),
    CampoIni<TIde>("mod", T::Inteiro, Membro<&TIde::mod>(), "63"),
    CampoIni<TIde>("serie", T::Inteiro, Membro<&TIde::serie>(), "1"),
    CampoIni<TIde>("nBP", T::Inteiro, Membro<&TIde::nBP>(), "0"),
    CampoIni<TIde>("cBP", T::Inteiro, Membro<&TIde::cBP>(), "0"),
    CampoIni<TIde>("modal", T::Codigo, Codigo<&TIde::modal, &dv::ModalBPeToStr, &dv::StrToModalBPe>(), "1"),
    CampoIni<TIde>("dhEmi", T::DataHora, Data<&TIde::dhEmi>(), "0"),
    CampoIni<TIde>("tpEmis", T::Codigo,
                   Codigo<&TIde::tpEmis, &dv::TipoEmissaoBPeToStr, &dv::StrToTipoEmissaoBPe>(), "1"),
    CampoIni<TIde>("verProc", T::Texto, Membro<&TIde::verProc>(), "DedoVAd"),
    CampoIni<TIde>("tpBPe", T::Codigo, Codigo<&TIde::tpBPe, &dv::TipoBPeToStr, &dv::StrToTipoBPe>(), "0"),
    CampoIni<TIde>("CFOP", T::Inteiro, Membro<&TIde::CFOP>(), "0", 0, {}, &condicoes::TM),
    CampoIni<TIde>("indPres", T::Codigo,
                   Codigo<&TIde::indPres, &dv::PresencaCompradorBPeToStr, &dv::StrToPresencaCompradorBPe>(), "1", 0,
                   {}, &condicoes::NaoTM),
    CampoIni<TIde>("UFIni", T::Texto, Membro<&TIde::UFIni>(), {}, 0, {}, &condicoes::NaoTM),
    CampoIni<TIde>("cMunIni", T::Inteiro, Membro<&TIde::cMunIni>(), "0", 0, {}, &condicoes::NaoTM),
    CampoIni<TIde>("UFFim", T::Texto, Membro<&TIde::UFFim>(), {}, 0, {}, &condicoes::NaoTM),
    CampoIni<TIde>("cMunFim", T::Inteiro, Membro<&TIde::cMunFim>(), "0", 0, {}, &condicoes::NaoTM),
    CampoIni<TIde>("dhCont", T::DataHora, Data<&TIde::dhCont>(), "0", miSoLeitura),
    CampoIni<TIde>("dhCont", T::Texto, DataOuVazio<&TIde::dhCont>(), {}, miSoEscrita),
    CampoIni<TIde>("xJust", T::Texto, Membro<&TIde::xJust>()),
};

// Written only with a positive reduction; read as pRedutor first, the codes
// only when it is positive.
inline constexpr TDescricaoCampo<TgCompraGovReduzido> kCompraGovIni[] = {
    CampoIni<TgCompraGovReduzido>(
        "tpEnteGov", T::Codigo,
        Codigo<&TgCompraGovReduzido::tpEnteGov, &df::tpEnteGovToStr, &df::StrTotpEnteGov>()),
    CampoIni<TgCompraGovReduzido>("pRedutor", T::Numero, Membro<&TgCompraGovReduzido::pRedutor>(), "0"),
    CampoIni<TgCompraGovReduzido>(
        "tpOperGov", T::Codigo,
        Codigo<&TgCompraGovReduzido::tpOperGov, &df::tpOperGovToStr, &df::StrTotpOperGov>()),
};

inline constexpr TDescricaoCampo<TrefDFeCollectionItem> kRefDFeIni[] = {
    CampoIni<TrefDFeCollectionItem>("refDFeAnt", T::Texto, Membro<&TrefDFeCollectionItem::refDFeAnt>()),
};

inline constexpr TDescricaoCampo<TEmit> kEmitIni[] = {
    CampoIni<TEmit>("CNPJ", T::Texto, Membro<&TEmit::CNPJ>()),
    CampoIni<TEmit>("IE", T::Texto, Membro<&TEmit::IE>()),
    CampoIni<TEmit>("IEST", T::Texto, Membro<&TEmit::IEST>()),
    CampoIni<TEmit>("xNome", T::Texto, Membro<&TEmit::xNome>()),
    CampoIni<TEmit>("xFant", T::Texto, Membro<&TEmit::xFant>()),
    CampoIni<TEmit>("TAR", T::Texto, Membro<&TEmit::TAR>()),
    CampoIni<TEmit>("IM", T::Texto, Membro<&TEmit::IM>()),
    CampoIni<TEmit>("CNAE", T::Texto, Membro<&TEmit::CNAE>()),
    CampoIni<TEmit>("CRT", T::Codigo, Codigo<&TEmit::CRT, &dv::CRTBPeToStr, &dv::StrToCRTBPe>(), "3"),
    CampoIni<TEmit>("xLgr", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::xLgr>()),
    CampoIni<TEmit>("nro", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::nro>()),
    CampoIni<TEmit>("xCpl", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::xCpl>()),
    CampoIni<TEmit>("xBairro", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::xBairro>()),
    CampoIni<TEmit>("cMun", T::Inteiro, Aninhado<&TEmit::enderEmit, &TenderEmit::cMun>(), "0"),
    CampoIni<TEmit>("xMun", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::xMun>()),
    CampoIni<TEmit>("CEP", T::Inteiro, Aninhado<&TEmit::enderEmit, &TenderEmit::CEP>(), "0"),
    CampoIni<TEmit>("UF", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::UF>()),
    CampoIni<TEmit>("fone", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::fone>()),
    CampoIni<TEmit>("email", T::Texto, Aninhado<&TEmit::enderEmit, &TenderEmit::email>()),
};

// ---- buyer, agency, substitution, passage ----

// The buyer's and the agency's address keys, after their identity keys.
template <typename G, auto Ender>
constexpr TDescricaoCampo<G> Endereco(std::string_view chave, int campo) {
  switch (campo) {
    case 0: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::xLgr>());
    case 1: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::nro>());
    case 2: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::xCpl>());
    case 3: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::xBairro>());
    case 4: return CampoIni<G>(chave, T::Inteiro, Aninhado<Ender, &TenderComp::cMun>(), "0");
    case 5: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::xMun>());
    case 6: return CampoIni<G>(chave, T::Inteiro, Aninhado<Ender, &TenderComp::CEP>(), "0");
    case 7: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::UF>());
    case 8: return CampoIni<G>(chave, T::Inteiro, Aninhado<Ender, &TenderComp::cPais>(), "0");
    case 9: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::xPais>());
    case 10: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::fone>());
    default: return CampoIni<G>(chave, T::Texto, Aninhado<Ender, &TenderComp::email>());
  }
}

#define VERO_BPE_ENDERECO(G, E)                                                                         \
  Endereco<G, E>("xLgr", 0), Endereco<G, E>("nro", 1), Endereco<G, E>("xCpl", 2),                      \
      Endereco<G, E>("xBairro", 3), Endereco<G, E>("cMun", 4), Endereco<G, E>("xMun", 5),              \
      Endereco<G, E>("CEP", 6), Endereco<G, E>("UF", 7), Endereco<G, E>("cPais", 8),                   \
      Endereco<G, E>("xPais", 9), Endereco<G, E>("fone", 10), Endereco<G, E>("email", 11)

inline constexpr TDescricaoCampo<TComp> kCompIni[] = {
    CampoIni<TComp>("xNome", T::Texto, Membro<&TComp::xNome>()),
    CampoIni<TComp>("CNPJCPF", T::Texto, Membro<&TComp::CNPJCPF>()),
    CampoIni<TComp>("idEstrangeiro", T::Texto, Membro<&TComp::idEstrangeiro>()),
    CampoIni<TComp>("IE", T::Texto, Membro<&TComp::IE>()),
    VERO_BPE_ENDERECO(TComp, &TComp::enderComp),
};

inline constexpr TDescricaoCampo<TAgencia> kAgenciaIni[] = {
    CampoIni<TAgencia>("xNome", T::Texto, Membro<&TAgencia::xNome>()),
    CampoIni<TAgencia>("CNPJ", T::Texto, Membro<&TAgencia::CNPJ>()),
    VERO_BPE_ENDERECO(TAgencia, &TAgencia::enderAgencia),
};

#undef VERO_BPE_ENDERECO

inline constexpr TDescricaoCampo<TInfBPeSub> kInfBPeSubIni[] = {
    CampoIni<TInfBPeSub>("chBPe", T::Texto, Membro<&TInfBPeSub::chBPe>()),
    CampoIni<TInfBPeSub>(
        "tpSub", T::Codigo,
        Codigo<&TInfBPeSub::tpSub, &dv::TipoSubstituicaoBPeToStr, &dv::StrToTipoSubstituicaoBPe>(), "1"),
};

inline constexpr TDescricaoCampo<TInfPassagem> kInfPassagemIni[] = {
    CampoIni<TInfPassagem>("cLocOrig", T::Texto, Membro<&TInfPassagem::cLocOrig>()),
    CampoIni<TInfPassagem>("xLocOrig", T::Texto, Membro<&TInfPassagem::xLocOrig>()),
    CampoIni<TInfPassagem>("cLocDest", T::Texto, Membro<&TInfPassagem::cLocDest>()),
    CampoIni<TInfPassagem>("xLocDest", T::Texto, Membro<&TInfPassagem::xLocDest>()),
    CampoIni<TInfPassagem>("dhEmb", T::DataHora, Data<&TInfPassagem::dhEmb>(), "0"),
    CampoIni<TInfPassagem>("dhValidade", T::DataHora, Data<&TInfPassagem::dhValidade>(), "0"),
};

inline constexpr TDescricaoCampo<TInfPassageiro> kInfPassageiroIni[] = {
    CampoIni<TInfPassageiro>("xNome", T::Texto, Membro<&TInfPassageiro::xNome>()),
    CampoIni<TInfPassageiro>("CPF", T::Texto, Membro<&TInfPassageiro::CPF>()),
    CampoIni<TInfPassageiro>(
        "tpDoc", T::Codigo,
        Codigo<&TInfPassageiro::tpDoc, &dv::TipoDocumentoBPeToStr, &dv::StrToTipoDocumentoBPe>(), "1"),
    CampoIni<TInfPassageiro>("nDoc", T::Texto, Membro<&TInfPassageiro::nDoc>()),
    CampoIni<TInfPassageiro>("xDoc", T::Texto, Membro<&TInfPassageiro::xDoc>()),
    CampoIni<TInfPassageiro>("dNasc", T::Data, Data<&TInfPassageiro::dNasc>(), "0"),
    CampoIni<TInfPassageiro>("fone", T::Texto, Membro<&TInfPassageiro::fone>()),
    CampoIni<TInfPassageiro>("email", T::Texto, Membro<&TInfPassageiro::email>()),
};

// ---- journeys, values, payments ----

using TViagem = TInfViagemCollectionItem;

// The last two rows, the crossing, are read only when "tpVeiculo" holds a
// value.
inline constexpr int kViagemSemTravessia = 12;
inline constexpr TDescricaoCampo<TViagem> kInfViagemIni[] = {
    CampoIni<TViagem>("cPercurso", T::Texto, Membro<&TViagem::cPercurso>()),
    CampoIni<TViagem>("xPercurso", T::Texto, Membro<&TViagem::xPercurso>()),
    CampoIni<TViagem>("tpViagem", T::Codigo,
                      Codigo<&TViagem::tpViagem, &dv::TipoViagemBPeToStr, &dv::StrToTipoViagemBPe>(), "00"),
    CampoIni<TViagem>("tpServ", T::Codigo,
                      Codigo<&TViagem::tpServ, &dv::TipoServicoBPeToStr, &dv::StrToTipoServicoBPe>(), "1"),
    CampoIni<TViagem>(
        "tpAcomodacao", T::Codigo,
        Codigo<&TViagem::tpAcomodacao, &dv::TipoAcomodacaoBPeToStr, &dv::StrToTipoAcomodacaoBPe>(), "1"),
    CampoIni<TViagem>("tpTrecho", T::Codigo,
                      Codigo<&TViagem::tpTrecho, &dv::TipoTrechoBPeToStr, &dv::StrToTipoTrechoBPe>(), "1"),
    CampoIni<TViagem>("dhViagem", T::DataHora, Data<&TViagem::dhViagem>(), "0"),
    CampoIni<TViagem>("dhConexao", T::DataHora, Data<&TViagem::dhConexao>(), "0", miSoLeitura),
    CampoIni<TViagem>("dhConexao", T::Texto, DataOuVazio<&TViagem::dhConexao>(), {}, miSoEscrita),
    CampoIni<TViagem>("prefixo", T::Texto, Membro<&TViagem::prefixo>()),
    CampoIni<TViagem>("poltrona", T::Inteiro, Membro<&TViagem::poltrona>(), "0"),
    CampoIni<TViagem>("plataforma", T::Texto, Membro<&TViagem::plataforma>()),
    CampoIni<TViagem>("tpVeiculo", T::Codigo,
                      CodigoAninhado<&TViagem::infTravessia, &TinfTravessia::tpVeiculo, &dv::TipoVeiculoBPeToStr,
                                     &dv::StrToTipoVeiculoBPe>(),
                      "01", 0, {}, &condicoes::ComTravessia),
    CampoIni<TViagem>("sitVeiculo", T::Codigo,
                      CodigoAninhado<&TViagem::infTravessia, &TinfTravessia::sitVeiculo, &dv::SitVeiculoBPeToStr,
                                     &dv::StrToSitVeiculoBPe>(),
                      "01", 0, {}, &condicoes::ComTravessia),
};
static_assert(std::size(kInfViagemIni) == kViagemSemTravessia + 2);

inline constexpr TDescricaoCampo<TinfValorBPe> kInfValorBPeIni[] = {
    CampoIni<TinfValorBPe>("vBP", T::Numero, Membro<&TinfValorBPe::vBP>(), "0"),
    CampoIni<TinfValorBPe>("vDesconto", T::Numero, Membro<&TinfValorBPe::vDesconto>(), "0"),
    CampoIni<TinfValorBPe>("vPgto", T::Numero, Membro<&TinfValorBPe::vPgto>(), "0"),
    CampoIni<TinfValorBPe>("vTroco", T::Numero, Membro<&TinfValorBPe::vTroco>(), "0"),
    CampoIni<TinfValorBPe>(
        "tpDesconto", T::Codigo,
        Codigo<&TinfValorBPe::tpDesconto, &dv::TipoDescontoBPeToStr, &dv::StrToTipoDescontoBPe>(), "01"),
    CampoIni<TinfValorBPe>("xDesconto", T::Texto, Membro<&TinfValorBPe::xDesconto>()),
    CampoIni<TinfValorBPe>("cDesconto", T::Texto, Membro<&TinfValorBPe::cDesconto>()),
};

inline constexpr TDescricaoCampo<TCompCollectionItem> kCompValorIni[] = {
    CampoIni<TCompCollectionItem>(
        "tpComp", T::Codigo,
        Codigo<&TCompCollectionItem::tpComp, &dv::TipoComponenteBPeToStr, &dv::StrToTipoComponenteBPe>()),
    CampoIni<TCompCollectionItem>("vComp", T::Numero, Membro<&TCompCollectionItem::vComp>(), "0"),
};

using TPag = TpagCollectionItem;
inline constexpr TDescricaoCampo<TPag> kPagIni[] = {
    CampoIni<TPag>("tPag", T::Codigo,
                   Codigo<&TPag::tPag, &dv::FormaPagamentoBPeToStr, &dv::StrToFormaPagamentoBPe>()),
    CampoIni<TPag>("xPag", T::Texto, Membro<&TPag::xPag>()),
    CampoIni<TPag>("nDocPag", T::Texto, Membro<&TPag::nDocPag>()),
    CampoIni<TPag>("vPag", T::Numero, Membro<&TPag::vPag>(), "0"),
    CampoIni<TPag>("tpIntegra", T::Codigo,
                   Codigo<&TPag::tpIntegra, &dv::TpIntegraBPeToStr, &dv::StrToTpIntegraBPe>()),
    CampoIni<TPag>("CNPJ", T::Texto, Membro<&TPag::CNPJ>()),
    CampoIni<TPag>("tBand", T::Codigo,
                   Codigo<&TPag::tBand, &dv::BandeiraCardBPeToStr, &dv::StrToBandeiraCardBPe>(), "99"),
    CampoIni<TPag>("xBand", T::Texto, Membro<&TPag::xBand>()),
    CampoIni<TPag>("cAut", T::Texto, Membro<&TPag::cAut>()),
    CampoIni<TPag>("nsuTrans", T::Texto, Membro<&TPag::nsuTrans>()),
    CampoIni<TPag>("nsuHost", T::Texto, Membro<&TPag::nsuHost>()),
    CampoIni<TPag>("nParcelas", T::Inteiro, Membro<&TPag::nParcelas>(), "1"),
    CampoIni<TPag>("infAdCard", T::Texto, Membro<&TPag::infAdCard>()),
};

using TPgto = TpgtoCollectionItem;
inline constexpr TDescricaoCampo<TPgto> kPgtoVincIni[] = {
    CampoIni<TPgto>("nPag", T::Inteiro, Membro<&TPgto::nPag>(), "0"),
    CampoIni<TPgto>("idTransacao", T::Texto, Membro<&TPgto::idTransacao>()),
    CampoIni<TPgto>("tpMeioPgto", T::Texto, Membro<&TPgto::tpMeioPgto>()),
    CampoIni<TPgto>("CNPJReceb", T::Texto, Membro<&TPgto::CNPJReceb>()),
    CampoIni<TPgto>("CNPJBasePSP", T::Texto, Membro<&TPgto::CNPJBasePSP>()),
};

inline constexpr TDescricaoCampo<TautXMLCollectionItem> kAutXMLIni[] = {
    CampoIni<TautXMLCollectionItem>("CNPJCPF", T::Texto, Membro<&TautXMLCollectionItem::CNPJCPF>(), {},
                                    miSoEscrita),
};

inline constexpr TDescricaoCampo<TInfAdic> kInfAdicIni[] = {
    CampoIni<TInfAdic>("infAdFisco", T::Texto, Membro<&TInfAdic::infAdFisco>()),
    CampoIni<TInfAdic>("infCpl", T::Texto, Membro<&TInfAdic::infCpl>()),
};

inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTecIni[] = {
    CampoIni<TinfRespTec>("CNPJ", T::Texto, Membro<&TinfRespTec::CNPJ>()),
    CampoIni<TinfRespTec>("xContato", T::Texto, Membro<&TinfRespTec::xContato>()),
    CampoIni<TinfRespTec>("email", T::Texto, Membro<&TinfRespTec::email>()),
    CampoIni<TinfRespTec>("fone", T::Texto, Membro<&TinfRespTec::fone>()),
};

// The QR text the ticket was signed with: a ticket read and built again
// without a new signature keeps it.
inline constexpr TDescricaoCampo<TinfBPeSupl> kInfBPeSuplIni[] = {
    CampoIni<TinfBPeSupl>("qrCodBPe", T::Texto, Membro<&TinfBPeSupl::qrCodBPe>()),
};

// ---- taxes ----

inline constexpr TDescricaoCampo<TImp> kImpIni[] = {
    CampoIni<TImp>("vTotDFe", T::Numero, Membro<&TImp::vTotDFe>(), "0"),
    CampoIni<TImp>("vTotTrib", T::Numero, Membro<&TImp::vTotTrib>(), "0"),
    CampoIni<TImp>("infAdFisco", T::Texto, Membro<&TImp::infAdFisco>()),
};

#define VERO_BPE_ICMS(chave, campo) \
  CampoIni<TImp>(chave, T::Numero, Aninhado<&TImp::ICMS, &TICMS::campo>(), "0")
#define VERO_BPE_ICMS_LIDO(chave, campo) \
  CampoIni<TImp>(chave, T::Numero, Aninhado<&TImp::ICMS, &TICMS::campo>(), "0", miSoLeitura)

// "CST" is read by hand: without it, or with FIM, the section is skipped.
inline constexpr TDescricaoCampo<TImp> kICMSIni[] = {
    CampoIni<TImp>("CST", T::Codigo,
                   CodigoAninhado<&TImp::ICMS, &TICMS::CST, &dv::CSTIcmsBPeToStr, &dv::StrToCSTIcmsBPe>(), {},
                   miSoEscrita),
    VERO_BPE_ICMS("vBC", vBC),
    VERO_BPE_ICMS("pICMS", pICMS),
    VERO_BPE_ICMS("vICMS", vICMS),
    VERO_BPE_ICMS("pRedBC", pRedBC),
    VERO_BPE_ICMS("vCred", vCred),
    // Another State's tax: read here, written only in a TM detail.
    VERO_BPE_ICMS_LIDO("pRedBCOutraUF", pRedBCOutraUF),
    VERO_BPE_ICMS_LIDO("vBCOutraUF", vBCOutraUF),
    VERO_BPE_ICMS_LIDO("pICMSOutraUF", pICMSOutraUF),
    VERO_BPE_ICMS_LIDO("vICMSOutraUF", vICMSOutraUF),
    VERO_BPE_ICMS("vICMSDeson", vICMSDeson),
    CampoIni<TImp>("cBenef", T::Texto, Aninhado<&TImp::ICMS, &TICMS::cBenef>()),
};

// A TM detail's ICMS: all thirteen keys, the detail's own infAdFisco among them.
inline constexpr TDescricaoCampo<TImp> kICMSDetIni[] = {
    CampoIni<TImp>("CST", T::Codigo,
                   CodigoAninhado<&TImp::ICMS, &TICMS::CST, &dv::CSTIcmsBPeToStr, &dv::StrToCSTIcmsBPe>(), {},
                   miSoEscrita),
    CampoIni<TImp>("infAdFisco", T::Texto, Membro<&TImp::infAdFisco>()),
    VERO_BPE_ICMS("pRedBC", pRedBC),
    VERO_BPE_ICMS("vBC", vBC),
    VERO_BPE_ICMS("pICMS", pICMS),
    VERO_BPE_ICMS("vICMS", vICMS),
    VERO_BPE_ICMS("vCred", vCred),
    VERO_BPE_ICMS("pRedBCOutraUF", pRedBCOutraUF),
    VERO_BPE_ICMS("vBCOutraUF", vBCOutraUF),
    VERO_BPE_ICMS("pICMSOutraUF", pICMSOutraUF),
    VERO_BPE_ICMS("vICMSOutraUF", vICMSOutraUF),
    VERO_BPE_ICMS("vICMSDeson", vICMSDeson),
    CampoIni<TImp>("cBenef", T::Texto, Aninhado<&TImp::ICMS, &TICMS::cBenef>()),
};

#undef VERO_BPE_ICMS
#undef VERO_BPE_ICMS_LIDO

inline constexpr TDescricaoCampo<TICMSUFFim> kICMSUFFimIni[] = {
    CampoIni<TICMSUFFim>("vBCUFFim", T::Numero, Membro<&TICMSUFFim::vBCUFFim>(), "0"),
    CampoIni<TICMSUFFim>("pFCPUFFim", T::Numero, Membro<&TICMSUFFim::pFCPUFFim>(), "0"),
    CampoIni<TICMSUFFim>("pICMSUFFim", T::Numero, Membro<&TICMSUFFim::pICMSUFFim>(), "0"),
    CampoIni<TICMSUFFim>("pICMSInter", T::Numero, Membro<&TICMSUFFim::pICMSInter>(), "0"),
    CampoIni<TICMSUFFim>("pICMSInterPart", T::Numero, Membro<&TICMSUFFim::pICMSInterPart>(), "0"),
    CampoIni<TICMSUFFim>("vFCPUFFim", T::Numero, Membro<&TICMSUFFim::vFCPUFFim>(), "0"),
    CampoIni<TICMSUFFim>("vICMSUFFim", T::Numero, Membro<&TICMSUFFim::vICMSUFFim>(), "0"),
    CampoIni<TICMSUFFim>("vICMSUFIni", T::Numero, Membro<&TICMSUFFim::vICMSUFIni>(), "0"),
};

// ---- IBS/CBS, at ticket level and per TM detail ----

inline constexpr TDescricaoCampo<TIBSCBS> kIBSCBSIni[] = {
    CampoIni<TIBSCBS>("CST", T::Codigo, Codigo<&TIBSCBS::CST, &df::CSTIBSCBSToStr, &df::StrToCSTIBSCBS>()),
    CampoIni<TIBSCBS>("cClassTrib", T::Texto, Membro<&TIBSCBS::cClassTrib>()),
    CampoIni<TIBSCBS>("indDoacao", T::Codigo,
                      Codigo<&TIBSCBS::indDoacao, &df::IndicadorExToStr, &df::StrToIndicadorEx>()),
};

inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBSIni[] = {
    CampoIni<TgIBSCBS>("vBC", T::Numero, Membro<&TgIBSCBS::vBC>(), "0"),
    CampoIni<TgIBSCBS>("vIBS", T::Numero, Membro<&TgIBSCBS::vIBS>(), "0"),
};

// The State, city and federal groups: rate and value named after the tax,
// then the five keys they share.
template <typename G, auto Aliquota, auto Valor>
constexpr std::array<TDescricaoCampo<G>, 7> Tributo(std::string_view p, std::string_view v) {
  return {{
      CampoIni<G>(p, T::Numero, Membro<Aliquota>(), "0"),
      CampoIni<G>(v, T::Numero, Membro<Valor>(), "0"),
      CampoIni<G>("pDif", T::Numero, Aninhado<&G::gDif, &TgDif::pDif>(), "0"),
      CampoIni<G>("vDif", T::Numero, Aninhado<&G::gDif, &TgDif::vDif>(), "0"),
      CampoIni<G>("vDevTrib", T::Numero, Aninhado<&G::gDevTrib, &TgDevTrib::vDevTrib>(), "0"),
      CampoIni<G>("pRedAliq", T::Numero, Aninhado<&G::gRed, &TgRed::pRedAliq>(), "0"),
      CampoIni<G>("pAliqEfet", T::Numero, Aninhado<&G::gRed, &TgRed::pAliqEfet>(), "0"),
  }};
}
inline constexpr auto kGIBSUFIni =
    Tributo<TgIBSUFValores, &TgIBSUFValores::pIBSUF, &TgIBSUFValores::vIBSUF>("pIBSUF", "vIBSUF");
inline constexpr auto kGIBSMunIni =
    Tributo<TgIBSMunValores, &TgIBSMunValores::pIBSMun, &TgIBSMunValores::vIBSMun>("pIBSMun", "vIBSMun");
inline constexpr auto kGCBSIni = Tributo<TgCBSValores, &TgCBSValores::pCBS, &TgCBSValores::vCBS>("pCBS", "vCBS");

inline constexpr TDescricaoCampo<TgTribRegular> kGTribRegularIni[] = {
    CampoIni<TgTribRegular>("CSTReg", T::Codigo,
                            Codigo<&TgTribRegular::CSTReg, &df::CSTIBSCBSToStr, &df::StrToCSTIBSCBS>()),
    CampoIni<TgTribRegular>("cClassTribReg", T::Texto, Membro<&TgTribRegular::cClassTribReg>()),
    CampoIni<TgTribRegular>("pAliqEfetRegIBSUF", T::Numero, Membro<&TgTribRegular::pAliqEfetRegIBSUF>(), "0"),
    CampoIni<TgTribRegular>("vTribRegIBSUF", T::Numero, Membro<&TgTribRegular::vTribRegIBSUF>(), "0"),
    CampoIni<TgTribRegular>("pAliqEfetRegIBSMun", T::Numero, Membro<&TgTribRegular::pAliqEfetRegIBSMun>(), "0"),
    CampoIni<TgTribRegular>("vTribRegIBSMun", T::Numero, Membro<&TgTribRegular::vTribRegIBSMun>(), "0"),
    CampoIni<TgTribRegular>("pAliqEfetRegCBS", T::Numero, Membro<&TgTribRegular::pAliqEfetRegCBS>(), "0"),
    CampoIni<TgTribRegular>("vTribRegCBS", T::Numero, Membro<&TgTribRegular::vTribRegCBS>(), "0"),
};

inline constexpr TDescricaoCampo<TgTribCompraGov> kGTribCompraGovIni[] = {
    CampoIni<TgTribCompraGov>("pAliqIBSUF", T::Numero, Membro<&TgTribCompraGov::pAliqIBSUF>(), "0"),
    CampoIni<TgTribCompraGov>("vTribIBSUF", T::Numero, Membro<&TgTribCompraGov::vTribIBSUF>(), "0"),
    CampoIni<TgTribCompraGov>("pAliqIBSMun", T::Numero, Membro<&TgTribCompraGov::pAliqIBSMun>(), "0"),
    CampoIni<TgTribCompraGov>("vTribIBSMun", T::Numero, Membro<&TgTribCompraGov::vTribIBSMun>(), "0"),
    CampoIni<TgTribCompraGov>("pAliqCBS", T::Numero, Membro<&TgTribCompraGov::pAliqCBS>(), "0"),
    CampoIni<TgTribCompraGov>("vTribCBS", T::Numero, Membro<&TgTribCompraGov::vTribCBS>(), "0"),
};

inline constexpr TDescricaoCampo<TgEstornoCred> kGEstornoCredIni[] = {
    CampoIni<TgEstornoCred>("vIBSEstCred", T::Numero, Membro<&TgEstornoCred::vIBSEstCred>(), "0"),
    CampoIni<TgEstornoCred>("vCBSEstCred", T::Numero, Membro<&TgEstornoCred::vCBSEstCred>(), "0"),
};

// ---- BP-e TM ----

using TVeiculo = TdetBPeTMCollectionItem;
using TDet = TdetCollectionItem;

inline constexpr TDescricaoCampo<TVeiculo> kDetBPeTMIni[] = {
    CampoIni<TVeiculo>("idEqpCont", T::InteiroEstrito, Membro<&TVeiculo::idEqpCont>()),
    CampoIni<TVeiculo>("UFIniViagem", T::Texto, Membro<&TVeiculo::UFIniViagem>()),
    CampoIni<TVeiculo>("UFFimViagem", T::Texto, Membro<&TVeiculo::UFFimViagem>()),
    CampoIni<TVeiculo>("placa", T::Texto, Membro<&TVeiculo::placa>()),
    CampoIni<TVeiculo>("prefixo", T::Texto, Membro<&TVeiculo::prefixo>()),
};

inline constexpr TDescricaoCampo<TDet> kDetIni[] = {
    CampoIni<TDet>("nViagem", T::InteiroEstrito, Membro<&TDet::nViagem>()),
    CampoIni<TDet>("cMunIni", T::Inteiro, Membro<&TDet::cMunIni>(), "0"),
    CampoIni<TDet>("cMunFim", T::Inteiro, Membro<&TDet::cMunFim>(), "0"),
    CampoIni<TDet>("nContInicio", T::Texto, Membro<&TDet::nContInicio>(), {}, 0, {}, &condicoes::ComContagem),
    CampoIni<TDet>("nContFim", T::Texto, Membro<&TDet::nContFim>(), {}, 0, {}, &condicoes::ComContagem),
    CampoIni<TDet>("qPass", T::Texto, Membro<&TDet::qPass>()),
    CampoIni<TDet>("vBP", T::Numero, Membro<&TDet::vBP>(), "0"),
};

inline constexpr TDescricaoCampo<TdetCompCollectionItem> kDetCompIni[] = {
    CampoIni<TdetCompCollectionItem>("xNome", T::Texto, Membro<&TdetCompCollectionItem::xNome>()),
    CampoIni<TdetCompCollectionItem>("qComp", T::Inteiro, Membro<&TdetCompCollectionItem::qComp>(), "0"),
};

inline constexpr TDescricaoCampo<Ttotal> kTotalIni[] = {
    CampoIni<Ttotal>("qPass", T::Inteiro, Membro<&Ttotal::qPass>(), "0"),
    CampoIni<Ttotal>("vBP", T::Numero, Membro<&Ttotal::vBP>(), "0"),
    CampoIni<Ttotal>("vBC", T::Numero, Membro<&Ttotal::vBC>(), "0"),
    CampoIni<Ttotal>("vICMS", T::Numero, Membro<&Ttotal::vICMS>(), "0"),
    CampoIni<Ttotal>("vTotDFe", T::Numero, Membro<&Ttotal::vTotDFe>(), "0"),
};

inline constexpr TDescricaoCampo<TIBSCBSTot> kIBSCBSTotIni[] = {
    CampoIni<TIBSCBSTot>("vBCIBSCBS", T::Numero, Membro<&TIBSCBSTot::vBCIBSCBS>(), "0"),
};
inline constexpr TDescricaoCampo<TgIBS> kGIBSTotIni[] = {
    CampoIni<TgIBS>("vIBS", T::Numero, Membro<&TgIBS::vIBS>(), "0"),
};
inline constexpr TDescricaoCampo<TgIBSUFTot> kGIBSUFTotIni[] = {
    CampoIni<TgIBSUFTot>("vDif", T::Numero, Membro<&TgIBSUFTot::vDif>(), "0"),
    CampoIni<TgIBSUFTot>("vDevTrib", T::Numero, Membro<&TgIBSUFTot::vDevTrib>(), "0"),
    CampoIni<TgIBSUFTot>("vIBSUF", T::Numero, Membro<&TgIBSUFTot::vIBSUF>(), "0"),
};
inline constexpr TDescricaoCampo<TgIBSMunTot> kGIBSMunTotIni[] = {
    CampoIni<TgIBSMunTot>("vDif", T::Numero, Membro<&TgIBSMunTot::vDif>(), "0"),
    CampoIni<TgIBSMunTot>("vDevTrib", T::Numero, Membro<&TgIBSMunTot::vDevTrib>(), "0"),
    CampoIni<TgIBSMunTot>("vIBSMun", T::Numero, Membro<&TgIBSMunTot::vIBSMun>(), "0"),
};
inline constexpr TDescricaoCampo<TgCBS> kGCBSTotIni[] = {
    CampoIni<TgCBS>("vDif", T::Numero, Membro<&TgCBS::vDif>(), "0"),
    CampoIni<TgCBS>("vDevTrib", T::Numero, Membro<&TgCBS::vDevTrib>(), "0"),
    CampoIni<TgCBS>("vCBS", T::Numero, Membro<&TgCBS::vCBS>(), "0"),
};

}  // namespace vero::documents::bpe::ini
