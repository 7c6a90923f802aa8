#pragma once
// The NF-e INI layout as tables: each row is one key of a section with the
// names it is read under (in order of precedence), its kind, its default
// and the member it fills, reached through the same field accessors as the
// XML tables (the ICMS rows take theirs from the XML rows themselves). The
// reader and the writer walk the same rows; a row marked for one direction
// only is a key the other side does not have.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfe::ini {

// How a key's text becomes the member's value and back.
enum class TTipoIni : uint8_t {
  Texto,
  // A value that is not an integer gives the default.
  Inteiro,
  // A value that is not an integer fails.
  InteiroEstrito,
  // "." or "," as separator; the member's type decides the rounding.
  Numero,
  Data,
  // Written with the time when it has one; read as a date.
  DataHora,
  // Written always as dd/mm/yyyy hh:nn:ss; read as a date.
  DataHoraFixa,
  // Through the member's converter pair.
  Codigo,
};

enum TMarcaIni : uint8_t {
  // Only read (an alias-only key, a field the writer leaves out).
  miSoLeitura = 1,
  // Only written (the reader works the value out, or reads it by hand).
  miSoEscrita = 2,
  // Read only when one of its keys holds a non-empty value; otherwise the
  // member keeps what it had.
  miLerSoNaoVazio = 4,
  // An empty value read as the default.
  miVazioEhPadrao = 8,
};

template <typename G>
struct TCampoIni {
  // "cNF|Codigo": the first key present gives the value.
  std::string_view Chaves{};
  TTipoIni Tipo = TTipoIni::Texto;
  TMembroCampo<G> Membro{};
  std::string_view Padrao{};
  uint8_t Marcas = 0;
  // The key the writer writes when not the first of Chaves.
  std::string_view Gravada{};
  // The writer leaves the key out when this says no.
  bool (*Quando)(const G&) = nullptr;
  // Layout versions the writer writes the key for: [Desde, Ate), 0 none.
  double Desde = 0;
  double Ate = 0;
};

template <typename G>
using TabelaIni = std::type_identity_t<std::span<const TCampoIni<G>>>;

// A member of a member: the row's group holds the field one level down.
template <auto Sub, auto M>
constexpr TMembroCampo<descricao::GrupoDe<Sub>> Aninhado() {
  using G = descricao::GrupoDe<Sub>;
  return {[](const G& g) { return Membro<M>().Valor(g.*Sub); },
          [](G& g, const TVariant& v) { Membro<M>().Atribuir(g.*Sub, v); }};
}

template <auto Sub, auto M>
constexpr TMembroCampo<descricao::GrupoDe<Sub>> DataAninhada() {
  using G = descricao::GrupoDe<Sub>;
  return {[](const G& g) { return Data<M>().Valor(g.*Sub); },
          [](G& g, const TVariant& v) { Data<M>().Atribuir(g.*Sub, v); }};
}

// The accessor of a row of an XML table, found by its tag while compiling.
template <typename G, size_t N>
consteval TMembroCampo<G> DaLinha(const TDescricaoCampo<G> (&tabela)[N], std::string_view tag) {
  return CampoDe(tabela, tag).Membro;
}

// ---- the walkers ----

// The first of the row's keys present in the section (its value may be
// empty), or false; lida, when given, gets that key.
bool LerChaves(const vero::rtl::TCustomIniFile& ini, std::string_view secao, std::string_view chaves,
               std::string& valor, bool soNaoVazio = false, std::string_view* lida = nullptr);
// The error of a value the layout gives no text for: the key, its section
// and what it should have held.
[[noreturn]] void FalhaChave(std::string_view secao, std::string_view chave, std::string_view esperado,
                             std::string_view texto);
// The text of one key (the first of the row's keys) as the row's kind reads it.
TVariant ValorIni(TTipoIni tipo, const std::string& texto, std::string_view padrao);
std::string TextoIni(TTipoIni tipo, const TVariant& valor);
std::string ChaveGravada(std::string_view chaves, std::string_view gravada);

template <typename G>
void LerCampos(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo, TabelaIni<G> campos) {
  for (const TCampoIni<G>& c : campos) {
    if ((c.Marcas & miSoEscrita) != 0 || c.Membro.Atribuir == nullptr) continue;
    std::string texto;
    std::string_view chave = c.Chaves.substr(0, c.Chaves.find('|'));
    if (!LerChaves(ini, secao, c.Chaves, texto, (c.Marcas & miLerSoNaoVazio) != 0, &chave)) {
      if ((c.Marcas & miLerSoNaoVazio) != 0) continue;
      texto = std::string(c.Padrao);
    }
    if (texto.empty() && (c.Marcas & miVazioEhPadrao) != 0) texto = std::string(c.Padrao);
    TVariant valor;
    try {
      valor = ValorIni(c.Tipo, texto, c.Padrao);
    } catch (const vero::rtl::EConvertError&) {
      // Numbers and strict integers fail with the layout's own texts.
      if (c.Tipo != TTipoIni::Data && c.Tipo != TTipoIni::DataHora && c.Tipo != TTipoIni::DataHoraFixa) throw;
      FalhaChave(secao, chave, "uma data", texto);
    }
    try {
      c.Membro.Atribuir(grupo, valor);
    } catch (const vero::rtl::EConvertError&) {
      FalhaChave(secao, chave, "um número", texto);
    }
  }
}

template <typename G>
void GravarCampos(vero::rtl::TCustomIniFile& ini, std::string_view secao, const G& grupo, TabelaIni<G> campos,
                  double versao = 0) {
  for (const TCampoIni<G>& c : campos) {
    if ((c.Marcas & miSoLeitura) != 0 || c.Membro.Valor == nullptr) continue;
    if (c.Quando != nullptr && !c.Quando(grupo)) continue;
    if (versao != 0 && (versao < c.Desde || (c.Ate != 0 && versao >= c.Ate))) continue;
    ini.WriteString(secao, ChaveGravada(c.Chaves, c.Gravada), TextoIni(c.Tipo, c.Membro.Valor(grupo)));
  }
}

// ---- the tables ----

using T = TTipoIni;
namespace cp = campos;
namespace dfe = VozuDFeConversao;
namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;

template <auto M, auto ParaTexto, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> Cod() {
  return Codigo<M, ParaTexto, DeTexto>();
}

inline bool EnteGovInformado(const TIde& i) { return i.gCompraGov.tpEnteGov != TtpEnteGov{}; }

// Identification: the government-purchase keys sit in the same section.
inline constexpr TCampoIni<TIde> kIde[] = {
    {"cUF", T::Inteiro, Membro<&TIde::cUF>(), "0", miSoEscrita},
    {"cNF|Codigo", T::Inteiro, Membro<&TIde::cNF>(), "0"},
    {"natOp|NaturezaOperacao", T::Texto, Membro<&TIde::natOp>()},
    {"indPag|FormaPag", T::Codigo,
     Cod<&TIde::indPag, &convNFe::IndicadorPagamentoToStr, &convNFe::StrToIndicadorPagamento>(), "0"},
    {"mod|Modelo", T::Inteiro, Membro<&TIde::mod>(), "65", 0, "Modelo"},
    {"Serie", T::Inteiro, Membro<&TIde::serie>(), "1"},
    {"nNF|Numero", T::Inteiro, Membro<&TIde::nNF>(), "0"},
    {"dhEmi|dEmi|Emissao", T::DataHora, Data<&TIde::dEmi>(), "0"},
    {"dhSaiEnt|dSaiEnt|Saida", T::DataHora, Data<&TIde::dSaiEnt>(), "0"},
    {"hSaiEnt", T::Data, Data<&TIde::hSaiEnt>(), "0", miSoLeitura},
    {"dPrevEntrega", T::Data, Data<&TIde::dPrevEntrega>(), "0"},
    {"tpNF|Tipo", T::Codigo, Cod<&TIde::tpNF, &dfe::TipoNFeToStr, &conv::StrToTpNF>(), "1"},
    {"idDest", T::Codigo, Cod<&TIde::idDest, &convNFe::DestinoOperacaoToStr, &convNFe::StrToDestinoOperacao>(), "1"},
    {"cMunFG", T::Inteiro, Membro<&TIde::cMunFG>(), "0"},
    // The two defaults come from the reader's settings; read by hand.
    {"tpAmb", T::Codigo, Cod<&TIde::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>(), "", miSoEscrita},
    {"tpImp", T::Codigo, Cod<&TIde::tpImp, &dfe::TipoImpressaoToStr, &conv::StrToTpImp>(), "1"},
    {"tpemis", T::Codigo, Cod<&TIde::tpEmis, &conv::TpEmisToStr, &conv::StrToTpEmis>(), "", miSoEscrita},
    {"finNFe|Finalidade", T::Codigo, Cod<&TIde::finNFe, &convNFe::FinalidadeNFeToStr, &convNFe::StrToFinalidadeNFe>(),
     "0"},
    {"indFinal", T::Codigo, Cod<&TIde::indFinal, &convNFe::ConsumidorFinalToStr, &convNFe::StrToConsumidorFinal>(), "0"},
    {"indPres", T::Codigo, Cod<&TIde::indPres, &convNFe::PresencaCompradorToStr, &convNFe::StrToPresencaComprador>(),
     "0"},
    {"indIntermed", T::Codigo, Cod<&TIde::indIntermed, &convNFe::IndIntermedToStr, &convNFe::StrToIndIntermed>()},
    {"procEmi", T::Codigo, Cod<&TIde::procEmi, &dfe::ProcessoEmissaoToStr, &conv::StrToProcEmi>(), "0"},
    {"verProc", T::Texto, Membro<&TIde::verProc>(), "VozuNFe"},
    {"dhCont", T::DataHoraFixa, Data<&TIde::dhCont>(), "0"},
    {"xJust", T::Texto, Membro<&TIde::xJust>()},
    {"cMunFGIBS", T::Inteiro, Membro<&TIde::cMunFGIBS>(), "0"},
    {"tpNFDebito", T::Codigo, Cod<&TIde::tpNFDebito, &convNFe::TpNFDebitoToStr, &convNFe::StrToTpNFDebito>()},
    {"tpNFCredito", T::Codigo, Cod<&TIde::tpNFCredito, &convNFe::TpNFCreditoToStr, &convNFe::StrToTpNFCredito>()},
};

inline constexpr TCampoIni<TgCompraGov> kGCompraGov[] = {
    {"tpEnteGov", T::Codigo, Cod<&TgCompraGov::tpEnteGov, &dfe::tpEnteGovToStr, &dfe::StrTotpEnteGov>()},
    {"pRedutor", T::Numero, Membro<&TgCompraGov::pRedutor>(), "0"},
    {"tpOperGov", T::Codigo, Cod<&TgCompraGov::tpOperGov, &dfe::tpOperGovToStr, &dfe::StrTotpOperGov>()},
};

inline constexpr TCampoIni<TgPagAntecipadoCollectionItem> kGPagAntecipado[] = {
    {"refNFe", T::Texto, Membro<&TgPagAntecipadoCollectionItem::refNFe>()},
};

// ---- referenced documents, one table per kind ----

inline constexpr TCampoIni<TNFrefCollectionItem> kRefNFe[] = {
    {"refNFe", T::Texto, Membro<&TNFrefCollectionItem::refNFe>()},
};
inline constexpr TCampoIni<TNFrefCollectionItem> kRefNFeSig[] = {
    {"refNFeSig", T::Texto, Membro<&TNFrefCollectionItem::refNFeSig>()},
};
inline constexpr TCampoIni<TNFrefCollectionItem> kRefCTe[] = {
    {"refCTe", T::Texto, Membro<&TNFrefCollectionItem::refCTe>()},
};
inline constexpr TCampoIni<TRefNF> kRefNF[] = {
    {"cUF", T::Inteiro, Membro<&TRefNF::cUF>(), "0"},
    {"AAMM", T::Texto, Membro<&TRefNF::AAMM>()},
    {"CNPJ", T::Texto, Membro<&TRefNF::CNPJ>()},
    {"mod|Modelo", T::Inteiro, Membro<&TRefNF::mod>(), "0", 0, "Modelo"},
    {"Serie", T::Inteiro, Membro<&TRefNF::serie>(), "0"},
    {"nNF", T::Inteiro, Membro<&TRefNF::nNF>(), "0"},
};
inline constexpr TCampoIni<TRefNFP> kRefNFP[] = {
    {"cUF", T::Inteiro, Membro<&TRefNFP::cUF>(), "0"},
    {"AAMM", T::Texto, Membro<&TRefNFP::AAMM>()},
    {"CNPJ|CPF|CNPJCPF", T::Texto, Membro<&TRefNFP::CNPJCPF>()},
    {"IE", T::Texto, Membro<&TRefNFP::IE>()},
    {"mod|Modelo", T::Texto, Membro<&TRefNFP::mod>(), "", 0, "Modelo"},
    {"Serie", T::Inteiro, Membro<&TRefNFP::serie>(), "0"},
    {"nNF", T::Inteiro, Membro<&TRefNFP::nNF>(), "0"},
};
// The writer spells the model "modelo"; the reader takes that spelling too,
// or a written receipt reference would lose its model.
inline constexpr TCampoIni<TRefECF> kRefECF[] = {
    {"mod|ModECF|modelo", T::Codigo, Cod<&TRefECF::mod, &convNFe::ECFModRefToStr, &convNFe::StrToECFModRef>(), "", 0,
     "modelo"},
    {"nECF", T::Texto, Membro<&TRefECF::nECF>()},
    {"nCOO", T::Texto, Membro<&TRefECF::nCOO>()},
};

// ---- parties ----

inline constexpr TCampoIni<TEmit> kEmit[] = {
    {"CNPJ|CNPJCPF|CPF", T::Texto, Membro<&TEmit::CNPJCPF>(), "", 0, "CNPJCPF"},
    {"xNome|Razao", T::Texto, Membro<&TEmit::xNome>()},
    {"xFant|Fantasia", T::Texto, Membro<&TEmit::xFant>()},
    {"IE", T::Texto, Membro<&TEmit::IE>()},
    {"IEST", T::Texto, Membro<&TEmit::IEST>()},
    {"IM", T::Texto, Membro<&TEmit::IM>()},
    {"CNAE", T::Texto, Membro<&TEmit::CNAE>()},
    {"CRT", T::Codigo, Cod<&TEmit::CRT, &convNFe::CRTToStr, &convNFe::StrToCRT>(), "3"},
};

// The issuer's and the recipient's addresses have the same keys.
template <typename E>
inline constexpr TCampoIni<E> kEndereco[] = {
    {"xLgr|Logradouro", T::Texto, Membro<&E::xLgr>()},
    {"nro|Numero", T::Texto, Membro<&E::nro>(), "", miLerSoNaoVazio},
    {"xCpl|Complemento", T::Texto, Membro<&E::xCpl>(), "", miLerSoNaoVazio},
    {"xBairro|Bairro", T::Texto, Membro<&E::xBairro>()},
    {"cMun|CidadeCod", T::Inteiro, Membro<&E::cMun>(), "0"},
    {"xMun|Cidade", T::Texto, Membro<&E::xMun>()},
    {"UF", T::Texto, Membro<&E::UF>()},
    {"CEP", T::Inteiro, Membro<&E::CEP>(), "0"},
    {"cPais|PaisCod", T::Inteiro, Membro<&E::cPais>(), "1058"},
    {"xPais|Pais", T::Texto, Membro<&E::xPais>(), "BRASIL"},
    {"Fone", T::Texto, Membro<&E::fone>()},
};

inline constexpr TCampoIni<TAvulsa> kAvulsa[] = {
    {"CNPJ", T::Texto, Membro<&TAvulsa::CNPJ>()},
    {"xOrgao", T::Texto, Membro<&TAvulsa::xOrgao>()},
    {"matr", T::Texto, Membro<&TAvulsa::matr>()},
    {"xAgente", T::Texto, Membro<&TAvulsa::xAgente>()},
    {"fone", T::Texto, Membro<&TAvulsa::fone>()},
    {"UF", T::Texto, Membro<&TAvulsa::UF>()},
    {"nDAR", T::Texto, Membro<&TAvulsa::nDAR>()},
    {"dEmi", T::Data, Data<&TAvulsa::dEmi>(), "0"},
    {"vDAR", T::Numero, Membro<&TAvulsa::vDAR>(), "0"},
    {"repEmi", T::Texto, Membro<&TAvulsa::repEmi>()},
    {"dPag", T::Data, Data<&TAvulsa::dPag>(), "0"},
};

inline constexpr TCampoIni<TDest> kDest[] = {
    {"idEstrangeiro", T::Texto, Membro<&TDest::idEstrangeiro>(), "", 0, {},
     [](const TDest& d) { return !d.idEstrangeiro.empty(); }},
    {"CNPJ|CNPJCPF|CPF", T::Texto, Membro<&TDest::CNPJCPF>(), "", 0, "CNPJCPF"},
    {"xNome|NomeRazao", T::Texto, Membro<&TDest::xNome>()},
    {"indIEDest", T::Codigo, Cod<&TDest::indIEDest, &dfe::indIEDestToStr, &conv::StrToIndIEDest>(), "1"},
    {"IE", T::Texto, Membro<&TDest::IE>()},
    {"ISUF", T::Texto, Membro<&TDest::ISUF>()},
    {"IM", T::Texto, Membro<&TDest::IM>()},
    {"Email", T::Texto, Membro<&TDest::email>()},
};

// Withdrawal and delivery places. The writer writes every key the reader
// takes: with only the address keys a written place would come back
// without its name, postcode, country, phone, e-mail and registration.
template <typename L>
inline constexpr TCampoIni<L> kLocal[] = {
    {"CNPJ|CPF|CNPJCPF", T::Texto, Membro<&L::CNPJCPF>(), "", 0, "CNPJCPF"},
    {"xNome", T::Texto, Membro<&L::xNome>()},
    {"xLgr", T::Texto, Membro<&L::xLgr>()},
    {"nro", T::Texto, Membro<&L::nro>()},
    {"xCpl", T::Texto, Membro<&L::xCpl>()},
    {"xBairro", T::Texto, Membro<&L::xBairro>()},
    {"cMun", T::Inteiro, Membro<&L::cMun>(), "0"},
    {"xMun", T::Texto, Membro<&L::xMun>()},
    {"UF", T::Texto, Membro<&L::UF>()},
    {"CEP", T::Inteiro, Membro<&L::CEP>(), "0"},
    {"cPais|PaisCod", T::Inteiro, Membro<&L::cPais>(), "1058"},
    {"xPais|Pais", T::Texto, Membro<&L::xPais>(), "BRASIL"},
    {"Fone", T::Texto, Membro<&L::fone>()},
    {"Email", T::Texto, Membro<&L::email>()},
    {"IE", T::Texto, Membro<&L::IE>()},
};

// ---- items ----

inline constexpr TCampoIni<TProd> kProd[] = {
    {"nItem", T::Inteiro, Membro<&TProd::nItem>(), "0", miSoEscrita},
    {"cProd|Codigo", T::Texto, Membro<&TProd::cProd>()},
    {"cEAN|EAN", T::Texto, Membro<&TProd::cEAN>(), "", miLerSoNaoVazio},
    {"cBarra", T::Texto, Membro<&TProd::cBarra>()},
    {"xProd|Descricao", T::Texto, Membro<&TProd::xProd>()},
    {"NCM", T::Texto, Membro<&TProd::NCM>()},
    {"CEST", T::Texto, Membro<&TProd::CEST>()},
    {"indEscala", T::Codigo, Cod<&TProd::indEscala, &convNFe::IndEscalaToStr, &convNFe::StrToIndEscala>()},
    {"CNPJFab", T::Texto, Membro<&TProd::CNPJFab>()},
    {"cBenef", T::Texto, Membro<&TProd::cBenef>()},
    {"tpCredPresIBSZFM", T::Codigo,
     Cod<&TProd::tpCredPresIBSZFM, &convNFe::TpCredPresIBSZFMToStr, &convNFe::StrToTpCredPresIBSZFM>()},
    {"EXTIPI", T::Texto, Membro<&TProd::EXTIPI>()},
    {"CFOP", T::Texto, Membro<&TProd::CFOP>()},
    {"uCom|Unidade", T::Texto, Membro<&TProd::uCom>()},
    {"qCom|Quantidade", T::Numero, Membro<&TProd::qCom>(), "0"},
    {"vUnCom|ValorUnitario", T::Numero, Membro<&TProd::vUnCom>(), "0"},
    {"vProd|ValorTotal", T::Numero, Membro<&TProd::vProd>(), "0"},
    {"cEANTrib", T::Texto, Membro<&TProd::cEANTrib>(), "", miLerSoNaoVazio},
    {"cBarraTrib", T::Texto, Membro<&TProd::cBarraTrib>()},
    // The taxable unit, quantity and value default to the commercial ones
    // just read: the reader fills them when absent.
    {"uTrib", T::Texto, Membro<&TProd::uTrib>()},
    {"qTrib", T::Numero, Membro<&TProd::qTrib>(), "0"},
    {"vUnTrib", T::Numero, Membro<&TProd::vUnTrib>(), "0"},
    {"vFrete", T::Numero, Membro<&TProd::vFrete>(), "0"},
    {"vSeg", T::Numero, Membro<&TProd::vSeg>(), "0"},
    {"vDesc|ValorDesconto", T::Numero, Membro<&TProd::vDesc>(), "0"},
    {"vOutro", T::Numero, Membro<&TProd::vOutro>(), "0"},
    {"indTot|IndTot", T::Codigo, Cod<&TProd::indTot, &convNFe::IndTotToStr, &convNFe::StrToIndTot>(), "1", 0, "IndTot"},
    {"xPed", T::Texto, Membro<&TProd::xPed>()},
    {"nItemPed", T::Texto, Membro<&TProd::nItemPed>()},
    {"nFCI", T::Texto, Membro<&TProd::nFCI>()},
    {"nRECOPI", T::Texto, Membro<&TProd::nRECOPI>()},
    {"indBemMovelUsado", T::Codigo,
     Cod<&TProd::indBemMovelUsado, &dfe::IndicadorExToStr, &conv::StrToIndicadorExFlag>()},
};

// The item's own keys, in the product section after the product's.
inline constexpr TCampoIni<TDetCollectionItem> kDetProduto[] = {
    {"infAdProd", T::Texto, Membro<&TDetCollectionItem::infAdProd>()},
    {"pDevol", T::Numero, Membro<&TDetCollectionItem::pDevol>(), "0"},
    {"vIPIDevol", T::Numero, Membro<&TDetCollectionItem::vIPIDevol>(), "0"},
    {"vTotTrib", T::Numero, Aninhado<&TDetCollectionItem::imposto, &TImposto::vTotTrib>(), "0"},
    {"vItem", T::Numero, Membro<&TDetCollectionItem::vItem>(), "0"},
};

inline constexpr TCampoIni<TDetCollectionItem> kImpostoDevol[] = {
    {"pDevol", T::Numero, Membro<&TDetCollectionItem::pDevol>(), "0"},
    {"vIPIDevol", T::Numero, Membro<&TDetCollectionItem::vIPIDevol>(), "0"},
};

inline constexpr TCampoIni<TCredPresumidoCollectionItem> kGCred[] = {
    {"cCredPresumido", T::Texto, Membro<&TCredPresumidoCollectionItem::cCredPresumido>()},
    {"pCredPresumido", T::Numero, Membro<&TCredPresumidoCollectionItem::pCredPresumido>(), "0"},
    {"vCredPresumido", T::Numero, Membro<&TCredPresumidoCollectionItem::vCredPresumido>(), "0"},
};

inline constexpr TCampoIni<TNVECollectionItem> kNVE[] = {
    {"NVE", T::Texto, Membro<&TNVECollectionItem::NVE>()},
};

inline constexpr TCampoIni<TRastroCollectionItem> kRastro[] = {
    {"nLote", T::Texto, Membro<&TRastroCollectionItem::nLote>()},
    {"qLote", T::Numero, Membro<&TRastroCollectionItem::qLote>(), "0"},
    {"dFab", T::DataHora, Data<&TRastroCollectionItem::dFab>(), "0"},
    {"dVal", T::DataHora, Data<&TRastroCollectionItem::dVal>(), "0"},
    {"cAgreg", T::Texto, Membro<&TRastroCollectionItem::cAgreg>()},
};

inline bool ViaInformada(const TDICollectionItem& d) { return !convNFe::TipoViaTranspToStr(d.tpViaTransp).empty(); }
inline bool IntermedioInformado(const TDICollectionItem& d) {
  return !convNFe::TipoIntermedioToStr(d.tpIntermedio).empty();
}

inline constexpr TCampoIni<TDICollectionItem> kDI[] = {
    {"NumeroDI|nDi", T::Texto, Membro<&TDICollectionItem::nDI>(), "", 0, "nDi"},
    {"dDi|DataRegistroDI", T::Data, Data<&TDICollectionItem::dDI>(), "0"},
    {"xLocDesemb|LocalDesembaraco", T::Texto, Membro<&TDICollectionItem::xLocDesemb>()},
    {"UFDesemb|UFDesembaraco", T::Texto, Membro<&TDICollectionItem::UFDesemb>()},
    {"dDesemb|DataDesembaraco", T::Data, Data<&TDICollectionItem::dDesemb>(), "0"},
    {"cExportador|CodigoExportador", T::Texto, Membro<&TDICollectionItem::cExportador>()},
    {"tpViaTransp", T::Codigo,
     Cod<&TDICollectionItem::tpViaTransp, &convNFe::TipoViaTranspToStr, &convNFe::StrToTipoViaTransp>(), "", 0, {},
     &ViaInformada},
    {"vAFRMM", T::Numero, Membro<&TDICollectionItem::vAFRMM>(), "0", 0, {},
     [](const TDICollectionItem& d) { return ViaInformada(d) && d.tpViaTransp == TvknTipoViaTransp{}; }},
    {"tpIntermedio", T::Codigo,
     Cod<&TDICollectionItem::tpIntermedio, &convNFe::TipoIntermedioToStr, &convNFe::StrToTipoIntermedio>(), "", 0,
     {}, &IntermedioInformado},
    {"CNPJ", T::Texto, Membro<&TDICollectionItem::CNPJCPF>(), "", 0, {},
     [](const TDICollectionItem& d) { return IntermedioInformado(d) && d.tpIntermedio != TvknTipoIntermedio{}; }},
    {"UFTerceiro", T::Texto, Membro<&TDICollectionItem::UFTerceiro>(), "", 0, {},
     [](const TDICollectionItem& d) { return IntermedioInformado(d) && d.tpIntermedio != TvknTipoIntermedio{}; }},
};

inline constexpr TCampoIni<TAdiCollectionItem> kAdi[] = {
    {"nAdicao|NumeroAdicao", T::InteiroEstrito, Membro<&TAdiCollectionItem::nAdicao>(), "", 0, "nAdicao"},
    // Its default is the addition's number: read by hand.
    {"nSeqAdi", T::Inteiro, Membro<&TAdiCollectionItem::nSeqAdic>(), "0", miSoEscrita},
    {"cFabricante|CodigoFabricante", T::Texto, Membro<&TAdiCollectionItem::cFabricante>(), "", 0, "cFabricante"},
    {"vDescDI|DescontoADI", T::Numero, Membro<&TAdiCollectionItem::vDescDI>(), "0"},
    {"nDraw", T::Texto, Membro<&TAdiCollectionItem::nDraw>()},
};

inline constexpr TCampoIni<TdetExportCollectionItem> kDetExport[] = {
    {"nDraw", T::Texto, Membro<&TdetExportCollectionItem::nDraw>()},
    {"nRE", T::Texto, Membro<&TdetExportCollectionItem::nRE>(), "", 0, "nRe"},
    {"chNFe", T::Texto, Membro<&TdetExportCollectionItem::chNFe>()},
    {"qExport", T::Numero, Membro<&TdetExportCollectionItem::qExport>(), "0"},
};

inline constexpr TCampoIni<TveicProd> kVeicProd[] = {
    {"tpOP", T::Codigo, Cod<&TveicProd::tpOp, &convNFe::TipoOperacaoToStr, &convNFe::StrToTipoOperacao>(), "0"},
    {"Chassi", T::Texto, Membro<&TveicProd::chassi>()},
    {"cCor", T::Texto, Membro<&TveicProd::cCor>()},
    {"xCor", T::Texto, Membro<&TveicProd::xCor>()},
    {"pot", T::Texto, Membro<&TveicProd::pot>()},
    {"Cilin|CM3", T::Texto, Membro<&TveicProd::cilin>()},
    {"pesoL", T::Texto, Membro<&TveicProd::pesoL>()},
    {"pesoB", T::Texto, Membro<&TveicProd::pesoB>()},
    {"nSerie", T::Texto, Membro<&TveicProd::nSerie>()},
    {"tpComb", T::Texto, Membro<&TveicProd::tpComb>()},
    {"nMotor", T::Texto, Membro<&TveicProd::nMotor>()},
    {"CMT|CMKG", T::Texto, Membro<&TveicProd::CMT>()},
    {"dist", T::Texto, Membro<&TveicProd::dist>()},
    {"anoMod", T::Inteiro, Membro<&TveicProd::anoMod>(), "0"},
    {"anoFab", T::Inteiro, Membro<&TveicProd::anoFab>(), "0"},
    {"tpPint", T::Texto, Membro<&TveicProd::tpPint>()},
    {"tpVeic", T::Inteiro, Membro<&TveicProd::tpVeic>(), "0"},
    {"espVeic", T::Inteiro, Membro<&TveicProd::espVeic>(), "0"},
    {"VIN", T::Texto, Membro<&TveicProd::VIN>()},
    {"condVeic", T::Codigo, Cod<&TveicProd::condVeic, &convNFe::CondicaoVeiculoToStr, &convNFe::StrToCondicaoVeiculo>(),
     "1"},
    {"cMod", T::Texto, Membro<&TveicProd::cMod>()},
    {"cCorDENATRAN", T::Texto, Membro<&TveicProd::cCorDENATRAN>()},
    {"lota", T::Inteiro, Membro<&TveicProd::lota>(), "0"},
    {"tpRest", T::Inteiro, Membro<&TveicProd::tpRest>(), "0"},
};

// Layout 4.00 has the ANVISA code; the earlier layouts the batch.
inline constexpr TCampoIni<TMedCollectionItem> kMed[] = {
    {"cProdANVISA", T::Texto, Membro<&TMedCollectionItem::cProdANVISA>(), "", 0, {}, nullptr, 4.00},
    {"xMotivoIsencao", T::Texto, Membro<&TMedCollectionItem::xMotivoIsencao>(), "", 0, {}, nullptr, 4.00},
    {"nLote", T::Texto, Membro<&TMedCollectionItem::nLote>(), "", 0, {}, nullptr, 0, 4.00},
    {"qLote", T::Numero, Membro<&TMedCollectionItem::qLote>(), "0", 0, {}, nullptr, 0, 4.00},
    {"dFab", T::Data, Data<&TMedCollectionItem::dFab>(), "0", 0, {}, nullptr, 0, 4.00},
    {"dVal", T::Data, Data<&TMedCollectionItem::dVal>(), "0", 0, {}, nullptr, 0, 4.00},
    {"vPMC", T::Numero, Membro<&TMedCollectionItem::vPMC>(), "0"},
};

inline constexpr TCampoIni<TArmaCollectionItem> kArma[] = {
    {"tpArma", T::Codigo, Cod<&TArmaCollectionItem::tpArma, &convNFe::TipoArmaToStr, &convNFe::StrToTipoArma>(), "0"},
    {"nSerie", T::Texto, Membro<&TArmaCollectionItem::nSerie>()},
    {"nCano", T::Texto, Membro<&TArmaCollectionItem::nCano>()},
    {"descr", T::Texto, Membro<&TArmaCollectionItem::descr>()},
};

inline constexpr TCampoIni<TComb> kComb[] = {
    {"cProdANP", T::Inteiro, Membro<&TComb::cProdANP>(), "0"},
    {"pMixGN", T::Numero, Membro<&TComb::pMixGN>(), "0"},
    {"descANP", T::Texto, Membro<&TComb::descANP>()},
    {"pGLP", T::Numero, Membro<&TComb::pGLP>(), "0"},
    {"pGNn", T::Numero, Membro<&TComb::pGNn>(), "0"},
    {"pGNi", T::Numero, Membro<&TComb::pGNi>(), "0"},
    {"vPart", T::Numero, Membro<&TComb::vPart>(), "0"},
    {"CODIF", T::Texto, Membro<&TComb::CODIF>()},
    {"qTemp", T::Numero, Membro<&TComb::qTemp>(), "0"},
    {"UFCons", T::Texto, Membro<&TComb::UFCons>()},
    {"pBio", T::Numero, Membro<&TComb::pBio>(), "0"},
};

inline constexpr TCampoIni<TorigCombCollectionItem> kOrigComb[] = {
    {"indImport", T::Codigo, Cod<&TorigCombCollectionItem::indImport, &convNFe::indImportToStr, &convNFe::StrToindImport>(),
     "0"},
    {"cUFOrig", T::Inteiro, Membro<&TorigCombCollectionItem::cUFOrig>(), "0"},
    {"pOrig", T::Numero, Membro<&TorigCombCollectionItem::pOrig>(), "0"},
};

inline constexpr TCampoIni<TCIDE> kCIDE[] = {
    {"qBCprod", T::Numero, Membro<&TCIDE::qBCProd>(), "0"},
    {"vAliqProd", T::Numero, Membro<&TCIDE::vAliqProd>(), "0"},
    {"vCIDE", T::Numero, Membro<&TCIDE::vCIDE>(), "0"},
};

inline constexpr TCampoIni<Tencerrante> kEncerrante[] = {
    {"nBico", T::Inteiro, Membro<&Tencerrante::nBico>(), "0"},
    {"nBomba", T::Inteiro, Membro<&Tencerrante::nBomba>(), "0"},
    {"nTanque", T::Inteiro, Membro<&Tencerrante::nTanque>(), "0"},
    {"vEncIni", T::Numero, Membro<&Tencerrante::vEncIni>(), "0"},
    {"vEncFin", T::Numero, Membro<&Tencerrante::vEncFin>(), "0"},
};

inline constexpr TCampoIni<TICMSComb> kICMSComb[] = {
    {"vBCICMS", T::Numero, Membro<&TICMSComb::vBCICMS>(), "0"},
    {"vICMS", T::Numero, Membro<&TICMSComb::vICMS>(), "0"},
    {"vBCICMSST", T::Numero, Membro<&TICMSComb::vBCICMSST>(), "0"},
    {"vICMSST", T::Numero, Membro<&TICMSComb::vICMSST>(), "0"},
};

inline constexpr TCampoIni<TICMSInter> kICMSInter[] = {
    {"vBCICMSSTDest", T::Numero, Membro<&TICMSInter::vBCICMSSTDest>(), "0"},
    {"vICMSSTDest", T::Numero, Membro<&TICMSInter::vICMSSTDest>(), "0"},
};

inline constexpr TCampoIni<TICMSCons> kICMSCons[] = {
    {"vBCICMSSTCons", T::Numero, Membro<&TICMSCons::vBCICMSSTCons>(), "0"},
    {"vICMSSTCons", T::Numero, Membro<&TICMSCons::vICMSSTCons>(), "0"},
    {"UFCons", T::Texto, Membro<&TICMSCons::UFCons>()},
};

inline constexpr TCampoIni<TobsItem> kObsItem[] = {
    {"xCampo", T::Texto, Membro<&TobsItem::xCampo>()},
    {"xTexto", T::Texto, Membro<&TobsItem::xTexto>()},
};

inline constexpr TCampoIni<TDFeReferenciado> kDFeReferenciado[] = {
    {"chaveAcesso", T::Texto, Membro<&TDFeReferenciado::chaveAcesso>()},
    {"nItem", T::Inteiro, Membro<&TDFeReferenciado::nItem>(), "0"},
};

// ---- item taxes ----

// The accessors are those of the XML table's rows.
inline constexpr TCampoIni<TICMS> kICMS[] = {
    {"orig|Origem", T::Codigo, DaLinha(cp::kICMS, "orig"), "0"},
    {"CST", T::Codigo, DaLinha(cp::kICMS, "CST"), "00"},
    {"CSOSN", T::Codigo, DaLinha(cp::kICMS, "CSOSN")},
    {"modBC|Modalidade", T::Codigo, DaLinha(cp::kICMS, "modBC"), "0"},
    {"pRedBC|PercentualReducao", T::Numero, DaLinha(cp::kICMS, "pRedBC"), "0"},
    {"cBenefRBC", T::Texto, DaLinha(cp::kICMS, "cBenefRBC")},
    {"vBC|ValorBase", T::Numero, DaLinha(cp::kICMS, "vBC"), "0"},
    {"pICMS|Aliquota", T::Numero, DaLinha(cp::kICMS, "pICMS"), "0"},
    {"vICMS|Valor", T::Numero, DaLinha(cp::kICMS, "vICMS"), "0"},
    {"vBCFCP|ValorBaseFCP", T::Numero, DaLinha(cp::kICMS, "vBCFCP"), "0"},
    {"pFCP|PercentualFCP", T::Numero, DaLinha(cp::kICMS, "pFCP"), "0"},
    {"vFCP|ValorFCP", T::Numero, DaLinha(cp::kICMS, "vFCP"), "0"},
    {"modBCST|ModalidadeST", T::Codigo, DaLinha(cp::kICMS, "modBCST"), "0"},
    {"pMVAST|PercentualMargemST", T::Numero, DaLinha(cp::kICMS, "pMVAST"), "0"},
    {"pRedBCST|PercentualReducaoST", T::Numero, DaLinha(cp::kICMS, "pRedBCST"), "0"},
    {"vBCST|ValorBaseST", T::Numero, DaLinha(cp::kICMS, "vBCST"), "0"},
    {"pICMSST|AliquotaST", T::Numero, DaLinha(cp::kICMS, "pICMSST"), "0"},
    {"vICMSST|ValorST", T::Numero, DaLinha(cp::kICMS, "vICMSST"), "0"},
    {"vBCFCPST|ValorBaseFCPST", T::Numero, DaLinha(cp::kICMS, "vBCFCPST"), "0"},
    {"pFCPST|PercentualFCPST", T::Numero, DaLinha(cp::kICMS, "pFCPST"), "0"},
    {"vFCPST|ValorFCPST", T::Numero, DaLinha(cp::kICMS, "vFCPST"), "0"},
    {"UFST", T::Texto, DaLinha(cp::kICMS, "UFST")},
    {"pBCOp", T::Numero, DaLinha(cp::kICMS, "pBCOp"), "0"},
    {"vBCSTRet", T::Numero, DaLinha(cp::kICMS, "vBCSTRet"), "0"},
    {"pST", T::Numero, DaLinha(cp::kICMS, "pST"), "0"},
    {"vICMSSTRet", T::Numero, DaLinha(cp::kICMS, "vICMSSTRet"), "0"},
    {"vBCFCPSTRet|ValorBaseFCPSTRes", T::Numero, DaLinha(cp::kICMS, "vBCFCPSTRet"), "0"},
    {"pFCPSTRet|PercentualFCPSTRet", T::Numero, DaLinha(cp::kICMS, "pFCPSTRet"), "0"},
    {"vFCPSTRet|ValorFCPSTRet", T::Numero, DaLinha(cp::kICMS, "vFCPSTRet"), "0"},
    {"motDesICMS", T::Codigo, DaLinha(cp::kICMS, "motDesICMS"), "0"},
    {"pCredSN", T::Numero, DaLinha(cp::kICMS, "pCredSN"), "0"},
    {"vCredICMSSN", T::Numero, DaLinha(cp::kICMS, "vCredICMSSN"), "0"},
    {"vBCSTDest", T::Numero, DaLinha(cp::kICMS, "vBCSTDest"), "0"},
    {"vICMSSTDest", T::Numero, DaLinha(cp::kICMS, "vICMSSTDest"), "0"},
    {"vICMSDeson", T::Numero, DaLinha(cp::kICMS, "vICMSDeson"), "0"},
    {"vICMSOp", T::Numero, DaLinha(cp::kICMS, "vICMSOp"), "0"},
    {"pDif", T::Numero, DaLinha(cp::kICMS, "pDif"), "0"},
    {"vICMSDif", T::Numero, DaLinha(cp::kICMS, "vICMSDif"), "0"},
    {"pRedBCEfet", T::Numero, DaLinha(cp::kICMS, "pRedBCEfet"), "0"},
    {"vBCEfet", T::Numero, DaLinha(cp::kICMS, "vBCEfet"), "0"},
    {"pICMSEfet", T::Numero, DaLinha(cp::kICMS, "pICMSEfet"), "0"},
    {"vICMSEfet", T::Numero, DaLinha(cp::kICMS, "vICMSEfet"), "0"},
    {"vICMSSubstituto", T::Numero, DaLinha(cp::kICMS, "vICMSSubstituto"), "0"},
    {"vICMSSTDeson", T::Numero, DaLinha(cp::kICMS, "vICMSSTDeson"), "0"},
    {"motDesICMSST", T::Codigo, DaLinha(cp::kICMS, "motDesICMSST"), "0"},
    {"pFCPDif", T::Numero, DaLinha(cp::kICMS, "pFCPDif"), "0"},
    {"vFCPDif", T::Numero, DaLinha(cp::kICMS, "vFCPDif"), "0"},
    {"vFCPEfet", T::Numero, DaLinha(cp::kICMS, "vFCPEfet"), "0"},
    {"adRemICMS", T::Numero, DaLinha(cp::kICMS, "adRemICMS"), "0"},
    {"vICMSMono", T::Numero, DaLinha(cp::kICMS, "vICMSMono"), "0"},
    {"adRemICMSReten", T::Numero, DaLinha(cp::kICMS, "adRemICMSReten"), "0"},
    {"vICMSMonoReten", T::Numero, DaLinha(cp::kICMS, "vICMSMonoReten"), "0"},
    {"vICMSMonoDif", T::Numero, DaLinha(cp::kICMS, "vICMSMonoDif"), "0"},
    {"adRemICMSRet", T::Numero, DaLinha(cp::kICMS, "adRemICMSRet"), "0"},
    {"vICMSMonoRet", T::Numero, DaLinha(cp::kICMS, "vICMSMonoRet"), "0"},
    {"qBCMono", T::Numero, DaLinha(cp::kICMS, "qBCMono"), "0"},
    {"qBCMonoReten", T::Numero, DaLinha(cp::kICMS, "qBCMonoReten"), "0"},
    {"pRedAdRem", T::Numero, DaLinha(cp::kICMS, "pRedAdRem"), "0"},
    {"motRedAdRem", T::Codigo, DaLinha(cp::kICMS, "motRedAdRem"), "0"},
    {"qBCMonoRet", T::Numero, DaLinha(cp::kICMS, "qBCMonoRet"), "0"},
    {"vICMSMonoOp", T::Numero, DaLinha(cp::kICMS, "vICMSMonoOp"), "0"},
    {"indDeduzDeson", T::Codigo, DaLinha(cp::kICMS, "indDeduzDeson")},
};

inline constexpr TCampoIni<TICMSUFDest> kICMSUFDest[] = {
    {"vBCUFDest", T::Numero, Membro<&TICMSUFDest::vBCUFDest>(), "0"},
    {"vBCFCPUFDest", T::Numero, Membro<&TICMSUFDest::vBCFCPUFDest>(), "0"},
    {"pICMSUFDest", T::Numero, Membro<&TICMSUFDest::pICMSUFDest>(), "0"},
    {"pICMSInter", T::Numero, Membro<&TICMSUFDest::pICMSInter>(), "0"},
    {"pICMSInterPart", T::Numero, Membro<&TICMSUFDest::pICMSInterPart>(), "0"},
    {"vICMSUFDest", T::Numero, Membro<&TICMSUFDest::vICMSUFDest>(), "0"},
    {"vICMSUFRemet", T::Numero, Membro<&TICMSUFDest::vICMSUFRemet>(), "0"},
    {"pFCPUFDest", T::Numero, Membro<&TICMSUFDest::pFCPUFDest>(), "0"},
    {"vFCPUFDest", T::Numero, Membro<&TICMSUFDest::vFCPUFDest>(), "0"},
};

// CST is read by hand: only a known code lets the other keys be read.
inline constexpr TCampoIni<TIPI> kIPI[] = {
    {"CST", T::Codigo, Cod<&TIPI::CST, &convNFe::CSTIPIToStr, &convNFe::StrToCSTIPI>(), "", miSoEscrita},
    {"cEnq|CodigoEnquadramento", T::Texto, Membro<&TIPI::cEnq>()},
    {"clEnq|ClasseEnquadramento", T::Texto, Membro<&TIPI::clEnq>()},
    {"CNPJProd|CNPJProdutor", T::Texto, Membro<&TIPI::CNPJProd>()},
    {"cSelo|CodigoSeloIPI", T::Texto, Membro<&TIPI::cSelo>()},
    {"qSelo|QuantidadeSelos", T::Inteiro, Membro<&TIPI::qSelo>(), "0"},
    {"vBC|ValorBase", T::Numero, Membro<&TIPI::vBC>(), "0"},
    {"qUnid|Quantidade", T::Numero, Membro<&TIPI::qUnid>(), "0"},
    {"vUnid|ValorUnidade", T::Numero, Membro<&TIPI::vUnid>(), "0"},
    {"pIPI|Aliquota", T::Numero, Membro<&TIPI::pIPI>(), "0"},
    {"vIPI|Valor", T::Numero, Membro<&TIPI::vIPI>(), "0"},
};

inline constexpr TCampoIni<TII> kII[] = {
    {"vBC|ValorBase", T::Numero, Membro<&TII::vBC>(), "0", 0, "vBc"},
    {"vDespAdu|ValorDespAduaneiras", T::Numero, Membro<&TII::vDespAdu>(), "0"},
    {"vII|ValorII", T::Numero, Membro<&TII::vII>(), "0"},
    {"vIOF|ValorIOF", T::Numero, Membro<&TII::vIOF>(), "0"},
};

// Which PIS and COFINS keys the writer gives each tax situation.
template <typename G>
bool CSTEntre(const G& g, std::initializer_list<std::string_view> codigos) {
  std::string c;
  if constexpr (std::is_same_v<G, TPIS>) c = dfe::CSTPISToStr(g.CST);
  else c = dfe::CSTCOFINSToStr(g.CST);
  for (std::string_view x : codigos)
    if (c == x) return true;
  return false;
}
template <typename G>
bool PorValor(const G& g) { return CSTEntre(g, {"01", "02", "99"}); }
template <typename G>
bool PorQuantidade(const G& g) { return CSTEntre(g, {"03", "99"}); }
template <typename G>
bool ComValor(const G& g) { return CSTEntre(g, {"01", "02", "03", "99"}); }

inline constexpr TCampoIni<TPIS> kPIS[] = {
    {"CST", T::Codigo, Cod<&TPIS::CST, &dfe::CSTPISToStr, &conv::StrToPISCST>(), "", miSoEscrita},
    {"vBC|ValorBase", T::Numero, Membro<&TPIS::vBC>(), "0", 0, {}, &PorValor<TPIS>},
    {"pPIS|Aliquota", T::Numero, Membro<&TPIS::pPIS>(), "0", 0, {}, &PorValor<TPIS>},
    {"qBCProd|Quantidade", T::Numero, Membro<&TPIS::qBCProd>(), "0", 0, {}, &PorQuantidade<TPIS>},
    {"vAliqProd|ValorAliquota", T::Numero, Membro<&TPIS::vAliqProd>(), "0", 0, {}, &PorQuantidade<TPIS>},
    {"vPIS|Valor", T::Numero, Membro<&TPIS::vPIS>(), "0", 0, {}, &ComValor<TPIS>},
};

inline constexpr TCampoIni<TCOFINS> kCOFINS[] = {
    {"CST", T::Codigo, Cod<&TCOFINS::CST, &dfe::CSTCOFINSToStr, &conv::StrToCOFINSCST>(), "", miSoEscrita},
    {"vBC|ValorBase", T::Numero, Membro<&TCOFINS::vBC>(), "0", 0, {}, &PorValor<TCOFINS>},
    {"pCOFINS|Aliquota", T::Numero, Membro<&TCOFINS::pCOFINS>(), "0", 0, {}, &PorValor<TCOFINS>},
    {"qBCProd|Quantidade", T::Numero, Membro<&TCOFINS::qBCProd>(), "0", 0, {}, &PorQuantidade<TCOFINS>},
    {"vAliqProd|ValorAliquota", T::Numero, Membro<&TCOFINS::vAliqProd>(), "0", 0, {}, &PorQuantidade<TCOFINS>},
    {"vCOFINS|Valor", T::Numero, Membro<&TCOFINS::vCOFINS>(), "0", 0, {}, &ComValor<TCOFINS>},
};

inline constexpr TCampoIni<TPISST> kPISST[] = {
    {"vBC|ValorBase", T::Numero, Membro<&TPISST::vBC>(), "0", 0, "vBc"},
    {"pPis|AliquotaPerc", T::Numero, Membro<&TPISST::pPIS>(), "0"},
    {"qBCProd|Quantidade", T::Numero, Membro<&TPISST::qBCProd>(), "0"},
    {"vAliqProd|AliquotaValor", T::Numero, Membro<&TPISST::vAliqProd>(), "0"},
    {"vPIS|ValorPISST", T::Numero, Membro<&TPISST::vPIS>(), "0"},
    {"indSomaPISST", T::Codigo,
     Cod<&TPISST::indSomaPISST, &convNFe::IndSomaPISSTToStr, &convNFe::StrToIndSomaPISST>()},
};

inline constexpr TCampoIni<TCOFINSST> kCOFINSST[] = {
    {"vBC|ValorBase", T::Numero, Membro<&TCOFINSST::vBC>(), "0"},
    {"pCOFINS|AliquotaPerc", T::Numero, Membro<&TCOFINSST::pCOFINS>(), "0"},
    {"qBCProd|Quantidade", T::Numero, Membro<&TCOFINSST::qBCProd>(), "0"},
    {"vAliqProd|AliquotaValor", T::Numero, Membro<&TCOFINSST::vAliqProd>(), "0"},
    {"vCOFINS|ValorCOFINSST", T::Numero, Membro<&TCOFINSST::vCOFINS>(), "0"},
    {"indSomaCOFINSST", T::Codigo,
     Cod<&TCOFINSST::indSomaCOFINSST, &convNFe::IndSomaCOFINSSTToStr, &convNFe::StrToIndSomaCOFINSST>()},
};

inline constexpr TCampoIni<TISSQN> kISSQN[] = {
    {"ValorBase|vBC", T::Numero, Membro<&TISSQN::vBC>(), "0", 0, "vBC"},
    {"vAliq|Aliquota", T::Numero, Membro<&TISSQN::vAliq>(), "0"},
    {"vISSQN|ValorISSQN", T::Numero, Membro<&TISSQN::vISSQN>(), "0"},
    {"cMunFG|MunicipioFatoGerador", T::InteiroEstrito, Membro<&TISSQN::cMunFG>(), "", 0, "cMunFG"},
    {"cListServ|CodigoServico", T::Texto, Membro<&TISSQN::cListServ>()},
    {"cSitTrib", T::Codigo, Cod<&TISSQN::cSitTrib, &convNFe::ISSQNcSitTribToStr, &convNFe::StrToISSQNcSitTrib>()},
    {"vDeducao|ValorDeducao", T::Numero, Membro<&TISSQN::vDeducao>(), "0"},
    {"vOutro|ValorOutro", T::Numero, Membro<&TISSQN::vOutro>(), "0"},
    {"vDescIncond|ValorDescontoIncondicional", T::Numero, Membro<&TISSQN::vDescIncond>(), "0"},
    {"vDescCond|vDescontoCondicional", T::Numero, Membro<&TISSQN::vDescCond>(), "0"},
    {"vISSRet|ValorISSRetido", T::Numero, Membro<&TISSQN::vISSRet>(), "0"},
    {"indISS", T::Codigo, Cod<&TISSQN::indISS, &convNFe::IndISSToStr, &convNFe::StrToIndISS>()},
    {"cServico", T::Texto, Membro<&TISSQN::cServico>()},
    {"cMun", T::Inteiro, Membro<&TISSQN::cMun>(), "0"},
    {"cPais", T::Inteiro, Membro<&TISSQN::cPais>(), "1058"},
    {"nProcesso", T::Texto, Membro<&TISSQN::nProcesso>()},
    {"indIncentivo", T::Codigo, Cod<&TISSQN::indIncentivo, &dfe::indIncentivoToStr, &conv::StrToIndIncentivo>()},
};

// ---- tax reform, per item ----

inline constexpr TCampoIni<TgIS> kIS[] = {
    {"CSTIS", T::Texto, Membro<&TgIS::CSTIS>()},
    {"cClassTribIS", T::Texto, Membro<&TgIS::cClassTribIS>()},
    {"vBCIS", T::Numero, Membro<&TgIS::vBCIS>(), "0"},
    {"pIS", T::Numero, Membro<&TgIS::pIS>(), "0"},
    {"pISEspec", T::Numero, Membro<&TgIS::pISEspec>(), "0"},
    {"uTrib", T::Texto, Membro<&TgIS::uTrib>()},
    {"qTrib", T::Numero, Membro<&TgIS::qTrib>(), "0"},
    {"vIS", T::Numero, Membro<&TgIS::vIS>(), "0"},
};

inline constexpr TCampoIni<TIBSCBS> kIBSCBS[] = {
    {"CST", T::Codigo, Cod<&TIBSCBS::CST, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>()},
    {"cClassTrib", T::Texto, Membro<&TIBSCBS::cClassTrib>()},
    {"indDoacao", T::Codigo, Cod<&TIBSCBS::indDoacao, &dfe::IndicadorExToStr, &conv::StrToIndicadorExFlag>()},
};

inline constexpr TCampoIni<TgIBSCBS> kGIBSCBS[] = {
    {"vBC", T::Numero, Membro<&TgIBSCBS::vBC>(), "0"},
    {"vIBS", T::Numero, Membro<&TgIBSCBS::vIBS>(), "0"},
};

// gIBSUF, gIBSMun and gCBS: a rate and a value under the group's name,
// then the deferral, returned-tax and reduction sub-groups.
inline constexpr TCampoIni<TgIBSUF> kGIBSUF[] = {
    {"pIBSUF", T::Numero, Membro<&TgIBSUF::pIBSUF>(), "0"},
    {"vIBSUF", T::Numero, Membro<&TgIBSUF::vIBSUF>(), "0"},
    {"pDif", T::Numero, Aninhado<&TgIBSUF::gDif, &TgDif::pDif>(), "0"},
    {"vDif", T::Numero, Aninhado<&TgIBSUF::gDif, &TgDif::vDif>(), "0"},
    {"vDevTrib", T::Numero, Aninhado<&TgIBSUF::gDevTrib, &TgDevTrib::vDevTrib>(), "0"},
    {"pRedAliq", T::Numero, Aninhado<&TgIBSUF::gRed, &TgRed::pRedAliq>(), "0"},
    {"pAliqEfet", T::Numero, Aninhado<&TgIBSUF::gRed, &TgRed::pAliqEfet>(), "0"},
};
inline constexpr TCampoIni<TgIBSMun> kGIBSMun[] = {
    {"pIBSMun", T::Numero, Membro<&TgIBSMun::pIBSMun>(), "0"},
    {"vIBSMun", T::Numero, Membro<&TgIBSMun::vIBSMun>(), "0"},
    {"pDif", T::Numero, Aninhado<&TgIBSMun::gDif, &TgDif::pDif>(), "0"},
    {"vDif", T::Numero, Aninhado<&TgIBSMun::gDif, &TgDif::vDif>(), "0"},
    {"vDevTrib", T::Numero, Aninhado<&TgIBSMun::gDevTrib, &TgDevTrib::vDevTrib>(), "0"},
    {"pRedAliq", T::Numero, Aninhado<&TgIBSMun::gRed, &TgRed::pRedAliq>(), "0"},
    {"pAliqEfet", T::Numero, Aninhado<&TgIBSMun::gRed, &TgRed::pAliqEfet>(), "0"},
};
inline constexpr TCampoIni<TgCBS> kGCBS[] = {
    {"pCBS", T::Numero, Membro<&TgCBS::pCBS>(), "0"},
    {"vCBS", T::Numero, Membro<&TgCBS::vCBS>(), "0"},
    {"pDif", T::Numero, Aninhado<&TgCBS::gDif, &TgDif::pDif>(), "0"},
    {"vDif", T::Numero, Aninhado<&TgCBS::gDif, &TgDif::vDif>(), "0"},
    {"vDevTrib", T::Numero, Aninhado<&TgCBS::gDevTrib, &TgDevTrib::vDevTrib>(), "0"},
    {"pRedAliq", T::Numero, Aninhado<&TgCBS::gRed, &TgRed::pRedAliq>(), "0"},
    {"pAliqEfet", T::Numero, Aninhado<&TgCBS::gRed, &TgRed::pAliqEfet>(), "0"},
};

inline constexpr TCampoIni<TgTribRegular> kGTribRegular[] = {
    {"CSTReg", T::Codigo, Cod<&TgTribRegular::CSTReg, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>()},
    {"cClassTribReg", T::Texto, Membro<&TgTribRegular::cClassTribReg>()},
    {"pAliqEfetRegIBSUF", T::Numero, Membro<&TgTribRegular::pAliqEfetRegIBSUF>(), "0"},
    {"vTribRegIBSUF", T::Numero, Membro<&TgTribRegular::vTribRegIBSUF>(), "0"},
    {"pAliqEfetRegIBSMun", T::Numero, Membro<&TgTribRegular::pAliqEfetRegIBSMun>(), "0"},
    {"vTribRegIBSMun", T::Numero, Membro<&TgTribRegular::vTribRegIBSMun>(), "0"},
    {"pAliqEfetRegCBS", T::Numero, Membro<&TgTribRegular::pAliqEfetRegCBS>(), "0"},
    {"vTribRegCBS", T::Numero, Membro<&TgTribRegular::vTribRegCBS>(), "0"},
};

inline constexpr TCampoIni<TgTribCompraGov> kGTribCompraGov[] = {
    {"pAliqIBSUF", T::Numero, Membro<&TgTribCompraGov::pAliqIBSUF>(), "0"},
    {"vTribIBSUF", T::Numero, Membro<&TgTribCompraGov::vTribIBSUF>(), "0"},
    {"pAliqIBSMun", T::Numero, Membro<&TgTribCompraGov::pAliqIBSMun>(), "0"},
    {"vTribIBSMun", T::Numero, Membro<&TgTribCompraGov::vTribIBSMun>(), "0"},
    {"pAliqCBS", T::Numero, Membro<&TgTribCompraGov::pAliqCBS>(), "0"},
    {"vTribCBS", T::Numero, Membro<&TgTribCompraGov::vTribCBS>(), "0"},
};

inline constexpr TCampoIni<TgIBSCBSMono> kGIBSCBSMono[] = {
    {"vTotIBSMonoItem", T::Numero, Membro<&TgIBSCBSMono::vTotIBSMonoItem>(), "0"},
    {"vTotCBSMonoItem", T::Numero, Membro<&TgIBSCBSMono::vTotCBSMonoItem>(), "0"},
};
inline constexpr TCampoIni<TgMonoPadrao> kGMonoPadrao[] = {
    {"qBCMono", T::Numero, Membro<&TgMonoPadrao::qBCMono>(), "0"},
    {"adRemIBS", T::Numero, Membro<&TgMonoPadrao::adRemIBS>(), "0"},
    {"adRemCBS", T::Numero, Membro<&TgMonoPadrao::adRemCBS>(), "0"},
    {"vIBSMono", T::Numero, Membro<&TgMonoPadrao::vIBSMono>(), "0"},
    {"vCBSMono", T::Numero, Membro<&TgMonoPadrao::vCBSMono>(), "0"},
};
inline constexpr TCampoIni<TgMonoReten> kGMonoReten[] = {
    {"qBCMonoReten", T::Numero, Membro<&TgMonoReten::qBCMonoReten>(), "0"},
    {"adRemIBSReten", T::Numero, Membro<&TgMonoReten::adRemIBSReten>(), "0"},
    {"vIBSMonoReten", T::Numero, Membro<&TgMonoReten::vIBSMonoReten>(), "0"},
    {"adRemCBSReten", T::Numero, Membro<&TgMonoReten::adRemCBSReten>(), "0"},
    {"vCBSMonoReten", T::Numero, Membro<&TgMonoReten::vCBSMonoReten>(), "0"},
};
inline constexpr TCampoIni<TgMonoRet> kGMonoRet[] = {
    {"qBCMonoRet", T::Numero, Membro<&TgMonoRet::qBCMonoRet>(), "0"},
    {"adRemIBSRet", T::Numero, Membro<&TgMonoRet::adRemIBSRet>(), "0"},
    {"vIBSMonoRet", T::Numero, Membro<&TgMonoRet::vIBSMonoRet>(), "0"},
    {"adRemCBSRet", T::Numero, Membro<&TgMonoRet::adRemCBSRet>(), "0"},
    {"vCBSMonoRet", T::Numero, Membro<&TgMonoRet::vCBSMonoRet>(), "0"},
};
inline constexpr TCampoIni<TgMonoDif> kGMonoDif[] = {
    {"pDifIBS", T::Numero, Membro<&TgMonoDif::pDifIBS>(), "0"},
    {"vIBSMonoDif", T::Numero, Membro<&TgMonoDif::vIBSMonoDif>(), "0"},
    {"pDifCBS", T::Numero, Membro<&TgMonoDif::pDifCBS>(), "0"},
    {"vCBSMonoDif", T::Numero, Membro<&TgMonoDif::vCBSMonoDif>(), "0"},
};

inline constexpr TCampoIni<TgTransfCred> kGTransfCred[] = {
    {"vIBS", T::Numero, Membro<&TgTransfCred::vIBS>(), "0"},
    {"vCBS", T::Numero, Membro<&TgTransfCred::vCBS>(), "0"},
};
inline constexpr TCampoIni<TgAjusteCompet> kGAjusteCompet[] = {
    {"competApur", T::Data, Data<&TgAjusteCompet::competApur>(), "0"},
    {"vIBS", T::Numero, Membro<&TgAjusteCompet::vIBS>(), "0"},
    {"vCBS", T::Numero, Membro<&TgAjusteCompet::vCBS>(), "0"},
};
// Also the totals' credit reversal.
inline constexpr TCampoIni<TgEstornoCred> kGEstornoCred[] = {
    {"vIBSEstCred", T::Numero, Membro<&TgEstornoCred::vIBSEstCred>(), "0"},
    {"vCBSEstCred", T::Numero, Membro<&TgEstornoCred::vCBSEstCred>(), "0"},
};
inline constexpr TCampoIni<TgCredPresOper> kGCredPresOper[] = {
    {"vBCCredPres", T::Numero, Membro<&TgCredPresOper::vBCCredPres>(), "0"},
    {"cCredPres", T::Codigo, Cod<&TgCredPresOper::cCredPres, &dfe::cCredPresToStr, &dfe::StrTocCredPres>()},
};
// The writer gives the credit, or else the suspended credit; never both.
inline constexpr TCampoIni<TgIBSCBSCredPres> kGCredPres[] = {
    {"pCredPres", T::Numero, Membro<&TgIBSCBSCredPres::pCredPres>(), "0"},
    {"vCredPres", T::Numero, Membro<&TgIBSCBSCredPres::vCredPres>(), "0", 0, {},
     [](const TgIBSCBSCredPres& g) { return g.vCredPres > 0; }},
    {"vCredPresCondSus", T::Numero, Membro<&TgIBSCBSCredPres::vCredPresCondSus>(), "0", 0, {},
     [](const TgIBSCBSCredPres& g) { return !(g.vCredPres > 0); }},
};
inline constexpr TCampoIni<TCredPresIBSZFM> kGCredPresIBSZFM[] = {
    {"competApur", T::Data, Data<&TCredPresIBSZFM::competApur>(), "0"},
    {"tpCredPresIBSZFM", T::Codigo,
     Cod<&TCredPresIBSZFM::tpCredPresIBSZFM, &convNFe::TpCredPresIBSZFMToStr, &convNFe::StrToTpCredPresIBSZFM>()},
    {"vCredPresIBSZFM", T::Numero, Membro<&TCredPresIBSZFM::vCredPresIBSZFM>(), "0"},
};

// ---- totals ----

inline constexpr TCampoIni<TICMSTot> kICMSTot[] = {
    {"vBC|BaseICMS", T::Numero, Membro<&TICMSTot::vBC>(), "0"},
    {"vICMS|ValorICMS", T::Numero, Membro<&TICMSTot::vICMS>(), "0"},
    {"vICMSDeson", T::Numero, Membro<&TICMSTot::vICMSDeson>(), "0"},
    {"vFCP|ValorFCP", T::Numero, Membro<&TICMSTot::vFCP>(), "0"},
    {"vICMSUFDest", T::Numero, Membro<&TICMSTot::vICMSUFDest>(), "0"},
    {"vICMSUFRemet", T::Numero, Membro<&TICMSTot::vICMSUFRemet>(), "0"},
    {"vFCPUFDest", T::Numero, Membro<&TICMSTot::vFCPUFDest>(), "0"},
    {"vBCST|BaseICMSSubstituicao", T::Numero, Membro<&TICMSTot::vBCST>(), "0"},
    {"vST|ValorICMSSubstituicao", T::Numero, Membro<&TICMSTot::vST>(), "0"},
    {"vFCPST|ValorFCPST", T::Numero, Membro<&TICMSTot::vFCPST>(), "0"},
    {"vFCPSTRet|ValorFCPSTRet", T::Numero, Membro<&TICMSTot::vFCPSTRet>(), "0"},
    {"qBCMono", T::Numero, Membro<&TICMSTot::qBCMono>(), "0"},
    {"vICMSMono", T::Numero, Membro<&TICMSTot::vICMSMono>(), "0"},
    {"qBCMonoReten", T::Numero, Membro<&TICMSTot::qBCMonoReten>(), "0"},
    {"vICMSMonoReten", T::Numero, Membro<&TICMSTot::vICMSMonoReten>(), "0"},
    {"qBCMonoRet", T::Numero, Membro<&TICMSTot::qBCMonoRet>(), "0"},
    {"vICMSMonoRet", T::Numero, Membro<&TICMSTot::vICMSMonoRet>(), "0"},
    {"vProd|ValorProduto", T::Numero, Membro<&TICMSTot::vProd>(), "0"},
    {"vFrete|ValorFrete", T::Numero, Membro<&TICMSTot::vFrete>(), "0"},
    {"vSeg|ValorSeguro", T::Numero, Membro<&TICMSTot::vSeg>(), "0"},
    {"vDesc|ValorDesconto", T::Numero, Membro<&TICMSTot::vDesc>(), "0"},
    {"vII|ValorII", T::Numero, Membro<&TICMSTot::vII>(), "0"},
    {"vIPI|ValorIPI", T::Numero, Membro<&TICMSTot::vIPI>(), "0"},
    {"vIPIDevol|ValorIPIDevol", T::Numero, Membro<&TICMSTot::vIPIDevol>(), "0"},
    {"vPIS|ValorPIS", T::Numero, Membro<&TICMSTot::vPIS>(), "0"},
    {"vCOFINS|ValorCOFINS", T::Numero, Membro<&TICMSTot::vCOFINS>(), "0"},
    {"vOutro|ValorOutrasDespesas", T::Numero, Membro<&TICMSTot::vOutro>(), "0"},
    {"vNF|ValorNota", T::Numero, Membro<&TICMSTot::vNF>(), "0"},
    {"vTotTrib", T::Numero, Membro<&TICMSTot::vTotTrib>(), "0"},
};
inline constexpr TCampoIni<TTotal> kVNFTot[] = {
    {"vNFTot", T::Numero, Membro<&TTotal::vNFTot>(), "0"},
};
inline constexpr TCampoIni<TISTot> kISTot[] = {
    {"vIS", T::Numero, Membro<&TISTot::vIS>(), "0"},
};
inline constexpr TCampoIni<TIBSCBSTot> kIBSCBSTot[] = {
    {"vBCIBSCBS", T::Numero, Membro<&TIBSCBSTot::vBCIBSCBS>(), "0"},
};
inline constexpr TCampoIni<TgIBSTot> kGIBSTot[] = {
    {"vIBS", T::Numero, Membro<&TgIBSTot::vIBS>(), "0"},
    {"vCredPres", T::Numero, Membro<&TgIBSTot::vCredPres>(), "0"},
    {"vCredPresCondSus", T::Numero, Membro<&TgIBSTot::vCredPresCondSus>(), "0"},
};
inline constexpr TCampoIni<TgIBSUFTot> kGIBSUFTot[] = {
    {"vDif", T::Numero, Membro<&TgIBSUFTot::vDif>(), "0"},
    {"vDevTrib", T::Numero, Membro<&TgIBSUFTot::vDevTrib>(), "0"},
    {"vIBSUF", T::Numero, Membro<&TgIBSUFTot::vIBSUF>(), "0"},
};
inline constexpr TCampoIni<TgIBSMunTot> kGIBSMunTot[] = {
    {"vDif", T::Numero, Membro<&TgIBSMunTot::vDif>(), "0"},
    {"vDevTrib", T::Numero, Membro<&TgIBSMunTot::vDevTrib>(), "0"},
    {"vIBSMun", T::Numero, Membro<&TgIBSMunTot::vIBSMun>(), "0"},
};
inline constexpr TCampoIni<TgCBSTot> kGCBSTot[] = {
    {"vDif", T::Numero, Membro<&TgCBSTot::vDif>(), "0"},
    {"vDevTrib", T::Numero, Membro<&TgCBSTot::vDevTrib>(), "0"},
    {"vCBS", T::Numero, Membro<&TgCBSTot::vCBS>(), "0"},
    {"vCredPres", T::Numero, Membro<&TgCBSTot::vCredPres>(), "0"},
    {"vCredPresCondSus", T::Numero, Membro<&TgCBSTot::vCredPresCondSus>(), "0"},
};
inline constexpr TCampoIni<TgMono> kGMonoTot[] = {
    {"vIBSMono", T::Numero, Membro<&TgMono::vIBSMono>(), "0"},
    {"vCBSMono", T::Numero, Membro<&TgMono::vCBSMono>(), "0"},
    {"vIBSMonoReten", T::Numero, Membro<&TgMono::vIBSMonoReten>(), "0"},
    {"vCBSMonoReten", T::Numero, Membro<&TgMono::vCBSMonoReten>(), "0"},
    {"vIBSMonoRet", T::Numero, Membro<&TgMono::vIBSMonoRet>(), "0"},
    {"vCBSMonoRet", T::Numero, Membro<&TgMono::vCBSMonoRet>(), "0"},
};

inline constexpr TCampoIni<TISSQNtot> kISSQNtot[] = {
    {"vServ|ValorServicos", T::Numero, Membro<&TISSQNtot::vServ>(), "0"},
    {"vBC|ValorBaseISS", T::Numero, Membro<&TISSQNtot::vBC>(), "0"},
    {"vISS|ValorISSQN", T::Numero, Membro<&TISSQNtot::vISS>(), "0"},
    {"vPIS|ValorPISISS", T::Numero, Membro<&TISSQNtot::vPIS>(), "0"},
    {"vCOFINS|ValorCONFINSISS", T::Numero, Membro<&TISSQNtot::vCOFINS>(), "0"},
    {"dCompet", T::DataHora, Data<&TISSQNtot::dCompet>(), "0"},
    {"vDeducao", T::Numero, Membro<&TISSQNtot::vDeducao>(), "0"},
    {"vOutro", T::Numero, Membro<&TISSQNtot::vOutro>(), "0"},
    {"vDescIncond", T::Numero, Membro<&TISSQNtot::vDescIncond>(), "0"},
    {"vDescCond", T::Numero, Membro<&TISSQNtot::vDescCond>(), "0"},
    {"vISSRet", T::Numero, Membro<&TISSQNtot::vISSRet>(), "0"},
    {"cRegTrib", T::Codigo, Cod<&TISSQNtot::cRegTrib, &dfe::RegTribISSQNToStr, &cp::LerRegTribISSQN>(), "0",
     miVazioEhPadrao},
};

inline constexpr TCampoIni<TretTrib> kRetTrib[] = {
    {"vRetPIS", T::Numero, Membro<&TretTrib::vRetPIS>(), "0"},
    {"vRetCOFINS", T::Numero, Membro<&TretTrib::vRetCOFINS>(), "0"},
    {"vRetCSLL", T::Numero, Membro<&TretTrib::vRetCSLL>(), "0"},
    {"vBCIRRF", T::Numero, Membro<&TretTrib::vBCIRRF>(), "0"},
    {"vIRRF", T::Numero, Membro<&TretTrib::vIRRF>(), "0"},
    {"vBCRetPrev", T::Numero, Membro<&TretTrib::vBCRetPrev>(), "0"},
    {"vRetPrev", T::Numero, Membro<&TretTrib::vRetPrev>(), "0"},
};

// ---- transport ----

inline constexpr TCampoIni<TTransp> kModFrete[] = {
    {"modFrete|FretePorConta", T::Codigo,
     Cod<&TTransp::modFrete, &convNFe::ModalidadeFreteToStr, &convNFe::StrToModalidadeFrete>(), "0"},
};
inline constexpr TCampoIni<TTransporta> kTransporta[] = {
    {"CNPJCPF", T::Texto, Membro<&TTransporta::CNPJCPF>()},
    {"xNome|NomeRazao", T::Texto, Membro<&TTransporta::xNome>()},
    {"IE", T::Texto, Membro<&TTransporta::IE>()},
    {"xEnder|Endereco", T::Texto, Membro<&TTransporta::xEnder>()},
    {"xMun|Cidade", T::Texto, Membro<&TTransporta::xMun>()},
    {"UF", T::Texto, Membro<&TTransporta::UF>()},
};
inline constexpr TCampoIni<TretTransp> kRetTransp[] = {
    {"vServ|ValorServico", T::Numero, Membro<&TretTransp::vServ>(), "0"},
    {"vBCRet|ValorBase", T::Numero, Membro<&TretTransp::vBCRet>(), "0"},
    {"pICMSRet|Aliquota", T::Numero, Membro<&TretTransp::pICMSRet>(), "0"},
    {"vICMSRet|Valor", T::Numero, Membro<&TretTransp::vICMSRet>(), "0"},
    {"CFOP", T::Texto, Membro<&TretTransp::CFOP>()},
    {"cMunFG|CidadeCod", T::Inteiro, Membro<&TretTransp::cMunFG>(), "0"},
};
inline constexpr TCampoIni<TveicTransp> kVeicTransp[] = {
    {"Placa", T::Texto, Membro<&TveicTransp::placa>()},
    {"UFPlaca", T::Texto, Membro<&TveicTransp::UF>()},
    {"RNTC", T::Texto, Membro<&TveicTransp::RNTC>()},
};
inline constexpr TCampoIni<TTransp> kVagaoBalsa[] = {
    {"vagao", T::Texto, Membro<&TTransp::vagao>()},
    {"balsa", T::Texto, Membro<&TTransp::balsa>()},
};
inline constexpr TCampoIni<TReboqueCollectionItem> kReboque[] = {
    {"placa", T::Texto, Membro<&TReboqueCollectionItem::placa>()},
    {"UF", T::Texto, Membro<&TReboqueCollectionItem::UF>()},
    {"RNTC", T::Texto, Membro<&TReboqueCollectionItem::RNTC>()},
};
// The keys whose values decide that a volume section is there.
inline constexpr std::string_view kChavesVolume[] = {"qVol|Quantidade", "esp|Especie", "Marca",
                                                     "nVol|Numeracao", "pesoL|PesoLiquido", "pesoB|PesoBruto"};
inline constexpr TCampoIni<TVolCollectionItem> kVol[] = {
    {"qVol|Quantidade", T::Inteiro, Membro<&TVolCollectionItem::qVol>(), "0"},
    {"esp|Especie", T::Texto, Membro<&TVolCollectionItem::esp>()},
    {"Marca", T::Texto, Membro<&TVolCollectionItem::marca>(), "", 0, "marca"},
    {"nVol|Numeracao", T::Texto, Membro<&TVolCollectionItem::nVol>()},
    {"pesoL|PesoLiquido", T::Numero, Membro<&TVolCollectionItem::pesoL>(), "0"},
    {"pesoB|PesoBruto", T::Numero, Membro<&TVolCollectionItem::pesoB>(), "0"},
};
inline constexpr TCampoIni<TLacresCollectionItem> kLacres[] = {
    {"nLacre", T::Texto, Membro<&TLacresCollectionItem::nLacre>()},
};

// ---- billing and payment ----

inline constexpr TCampoIni<TFat> kFat[] = {
    {"nFat|Numero", T::Texto, Membro<&TFat::nFat>()},
    {"vOrig|ValorOriginal", T::Numero, Membro<&TFat::vOrig>(), "0"},
    {"vDesc|ValorDesconto", T::Numero, Membro<&TFat::vDesc>(), "0"},
    {"vLiq|ValorLiquido", T::Numero, Membro<&TFat::vLiq>(), "0"},
};
inline constexpr TCampoIni<TDupCollectionItem> kDup[] = {
    {"nDup|Numero", T::Texto, Membro<&TDupCollectionItem::nDup>()},
    {"dVenc|DataVencimento", T::Data, Data<&TDupCollectionItem::dVenc>(), "0"},
    {"vDup|Valor", T::Numero, Membro<&TDupCollectionItem::vDup>(), "0"},
};
inline constexpr TCampoIni<TpagCollectionItem> kPag[] = {
    {"tpag", T::Codigo, Cod<&TpagCollectionItem::tPag, &convNFe::FormaPagamentoToStr, &convNFe::StrToFormaPagamento>(),
     "", 0, "tPag"},
    {"xPag", T::Texto, Membro<&TpagCollectionItem::xPag>()},
    {"vPag", T::Numero, Membro<&TpagCollectionItem::vPag>(), "0"},
    {"dPag", T::Data, Data<&TpagCollectionItem::dPag>(), "0"},
    {"CNPJPag", T::Texto, Membro<&TpagCollectionItem::CNPJPag>()},
    {"UFPag", T::Texto, Membro<&TpagCollectionItem::UFPag>()},
    {"indPag", T::Codigo,
     Cod<&TpagCollectionItem::indPag, &convNFe::IndicadorPagamentoToStr, &convNFe::StrToIndicadorPagamento>()},
    {"tpIntegra", T::Codigo, Cod<&TpagCollectionItem::tpIntegra, &dfe::tpIntegraToStr, &conv::StrToTpIntegra>()},
    {"CNPJ", T::Texto, Membro<&TpagCollectionItem::CNPJ>()},
    {"tBand", T::Codigo,
     Cod<&TpagCollectionItem::tBand, &convNFe::BandeiraCartaoToStr, &convNFe::StrToBandeiraCartao>()},
    {"cAut", T::Texto, Membro<&TpagCollectionItem::cAut>()},
    {"CNPJReceb", T::Texto, Membro<&TpagCollectionItem::CNPJReceb>()},
    {"idTermPag", T::Texto, Membro<&TpagCollectionItem::idTermPag>()},
};

// ---- closing groups ----

inline constexpr TCampoIni<TinfIntermed> kInfIntermed[] = {
    {"CNPJ", T::Texto, Membro<&TinfIntermed::CNPJ>()},
    {"idCadIntTran", T::Texto, Membro<&TinfIntermed::idCadIntTran>()},
};
inline constexpr TCampoIni<TInfAdic> kInfAdic[] = {
    {"infAdFisco|Fisco", T::Texto, Membro<&TInfAdic::infAdFisco>()},
    {"infCpl|Complemento", T::Texto, Membro<&TInfAdic::infCpl>()},
};
template <typename O>
inline constexpr TCampoIni<O> kObservacao[] = {
    {"xCampo|Campo", T::Texto, Membro<&O::xCampo>()},
    {"xTexto|Texto", T::Texto, Membro<&O::xTexto>()},
};
inline constexpr TCampoIni<TprocRefCollectionItem> kProcRef[] = {
    {"nProc", T::Texto, Membro<&TprocRefCollectionItem::nProc>()},
    {"indProc", T::Codigo, Cod<&TprocRefCollectionItem::indProc, &convNFe::IndProcToStr, &convNFe::StrToIndProc>(), "0"},
    {"tpAto", T::Codigo, Cod<&TprocRefCollectionItem::tpAto, &convNFe::TpAtoToStr, &convNFe::StrToTpAto>()},
};
inline constexpr TCampoIni<TExporta> kExporta[] = {
    {"UFembarq", T::Texto, Membro<&TExporta::UFEmbarq>()},
    {"xLocEmbarq", T::Texto, Membro<&TExporta::xLocEmbarq>()},
    {"UFSaidaPais", T::Texto, Membro<&TExporta::UFSaidaPais>()},
    {"xLocExporta", T::Texto, Membro<&TExporta::xLocExporta>()},
    {"xLocDespacho", T::Texto, Membro<&TExporta::xLocDespacho>()},
};
inline constexpr TCampoIni<TCompra> kCompra[] = {
    {"xNEmp", T::Texto, Membro<&TCompra::xNEmp>()},
    {"xPed", T::Texto, Membro<&TCompra::xPed>()},
    {"xCont", T::Texto, Membro<&TCompra::xCont>()},
};
inline constexpr TCampoIni<Tcana> kCana[] = {
    {"safra", T::Texto, Membro<&Tcana::safra>()},
    {"ref", T::Texto, Membro<&Tcana::ref>()},
    {"qTotMes", T::Numero, Membro<&Tcana::qTotMes>(), "0"},
    {"qTotAnt", T::Numero, Membro<&Tcana::qTotAnt>(), "0"},
    {"qTotGer", T::Numero, Membro<&Tcana::qTotGer>(), "0"},
    {"vFor", T::Numero, Membro<&Tcana::vFor>(), "0"},
    {"vTotDed", T::Numero, Membro<&Tcana::vTotDed>(), "0"},
    {"vLiqFor", T::Numero, Membro<&Tcana::vLiqFor>(), "0"},
};
inline constexpr TCampoIni<TForDiaCollectionItem> kForDia[] = {
    {"dia", T::InteiroEstrito, Membro<&TForDiaCollectionItem::dia>()},
    {"qtde", T::Numero, Membro<&TForDiaCollectionItem::qtde>(), "0"},
};
inline constexpr TCampoIni<TDeducCollectionItem> kDeduc[] = {
    {"xDed", T::Texto, Membro<&TDeducCollectionItem::xDed>()},
    {"vDed", T::Numero, Membro<&TDeducCollectionItem::vDed>(), "0"},
};
inline constexpr TCampoIni<TinfNFeSupl> kInfNFeSupl[] = {
    {"qrCode", T::Texto, Membro<&TinfNFeSupl::qrCode>()},
    {"urlChave", T::Texto, Membro<&TinfNFeSupl::urlChave>()},
};
inline constexpr TCampoIni<TinfRespTec> kInfRespTec[] = {
    {"CNPJ", T::Texto, Membro<&TinfRespTec::CNPJ>()},
    {"xContato", T::Texto, Membro<&TinfRespTec::xContato>()},
    {"email", T::Texto, Membro<&TinfRespTec::email>()},
    {"fone", T::Texto, Membro<&TinfRespTec::fone>()},
};
inline constexpr TCampoIni<TdefensivoCollectionItem> kDefensivo[] = {
    {"nReceituario", T::Texto, Membro<&TdefensivoCollectionItem::nReceituario>()},
    {"CPFRespTec", T::Texto, Membro<&TdefensivoCollectionItem::CPFRespTec>()},
};
inline constexpr TCampoIni<TguiaTransito> kGuiaTransito[] = {
    {"UFGuia", T::Texto, Membro<&TguiaTransito::UFGuia>()},
    {"tpGuia", T::Codigo, Cod<&TguiaTransito::tpGuia, &convNFe::TpGuiaToStr, &convNFe::StrToTpGuia>()},
    {"serieGuia", T::Texto, Membro<&TguiaTransito::serieGuia>()},
    {"nGuia", T::Texto, Membro<&TguiaTransito::nGuia>(), "0"},
};
// Written only: the reader has no protocol section.
inline constexpr TCampoIni<TProcNFe> kProcNFe[] = {
    {"tpAmb", T::Codigo, Cod<&TProcNFe::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>(), "", miSoEscrita},
    {"verAplic", T::Texto, Membro<&TProcNFe::verAplic>(), "", miSoEscrita},
    {"chNFe", T::Texto, Membro<&TProcNFe::chNFe>(), "", miSoEscrita},
    {"dhRecbto", T::DataHora, Data<&TProcNFe::dhRecbto>(), "", miSoEscrita},
    {"nProt", T::Texto, Membro<&TProcNFe::nProt>(), "", miSoEscrita},
    {"digVal", T::Texto, Membro<&TProcNFe::digVal>(), "", miSoEscrita},
    {"cStat", T::Inteiro, Membro<&TProcNFe::cStat>(), "", miSoEscrita},
    {"xMotivo", T::Texto, Membro<&TProcNFe::xMotivo>(), "", miSoEscrita},
};

}  // namespace vero::documents::nfe::ini
