/*
 * Holds constant tables that tie the groups of an NF-e to their INI keys, together with the small
 * predicates some rows depend on. Beyond names, kind, accessor and default, a row may carry marks,
 * a different key name for writing, a predicate that lets the writer skip it, and a lower or upper
 * layout version. Tables know their object type but no section name, so two of them can fill one
 * object or share one section. Where a default depends on other data, the row is write-only or the
 * reader completes the value, so a table alone does not tell the whole reading rule.
 */
#pragma once
// The NF-e INI layout as tables: each row is one key of a section with the
// names it is read under (in order of precedence), its kind, its default
// and the member it fills, reached through the same field accessors as the
// XML tables (the ICMS rows take theirs from the XML rows themselves). The
// reader and the writer walk the same rows; a row marked for one direction
// only is a key the other side does not have. A group whose keys are its
// XML fields in the same order has one table for both forms (NFeCampos.h);
// its name here refers to that table.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfe/NFeCampos.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfe::ini {

// ---- the tables ----

using T = TTipoIni;
namespace cp = campos;
namespace dfe = VozuDFeConversao;
namespace conv = vknConversao;
namespace convNFe = vknConversaoNFe;

// Makes the accessor of an enumerated member out of two converters: ParaTexto gives the code to
// write and DeTexto turns a code that was read into the value. The owner type comes from the
// member pointer through GrupoDe, so Cod<&TIde::tpNF, ...> is a TMembroCampo<TIde> without naming
// TIde again. Being constexpr, it can be used in the constant tables below. The two converters
// must be inverses, or a written code would come back as another value.
template <auto M, auto ParaTexto, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> Cod() {
  return Codigo<M, ParaTexto, DeTexto>();
}

// Tells whether the government-purchase group was given. TtpEnteGov{} is the enumerator with value
// zero, which here stands for "none"; any other value counts as given. Were a real kind of body
// placed at zero, its purchases would be taken as absent.
inline bool EnteGovInformado(const TIde& i) { return i.gCompraGov.tpEnteGov != TtpEnteGov{}; }

// Identification: the government-purchase keys sit in the same section.
inline constexpr TDescricaoCampo<TIde> kIde[] = {
    CampoIni("cUF", T::Inteiro, Membro<&TIde::cUF>(), "0", miSoEscrita),
    CampoIni("cNF|Codigo", T::Inteiro, Membro<&TIde::cNF>(), "0"),
    CampoIni("natOp|NaturezaOperacao", T::Texto, Membro<&TIde::natOp>()),
    CampoIni("indPag|FormaPag", T::Codigo,
     Cod<&TIde::indPag, &convNFe::IndicadorPagamentoToStr, &convNFe::StrToIndicadorPagamento>(), "0"),
    CampoIni("mod|Modelo", T::Inteiro, Membro<&TIde::mod>(), "65", 0, "Modelo"),
    CampoIni("Serie", T::Inteiro, Membro<&TIde::serie>(), "1"),
    CampoIni("nNF|Numero", T::Inteiro, Membro<&TIde::nNF>(), "0"),
    CampoIni("dhEmi|dEmi|Emissao", T::DataHora, Data<&TIde::dEmi>(), "0"),
    CampoIni("dhSaiEnt|dSaiEnt|Saida", T::DataHora, Data<&TIde::dSaiEnt>(), "0"),
    CampoIni("hSaiEnt", T::Data, Data<&TIde::hSaiEnt>(), "0", miSoLeitura),
    CampoIni("dPrevEntrega", T::Data, Data<&TIde::dPrevEntrega>(), "0"),
    CampoIni("tpNF|Tipo", T::Codigo, Cod<&TIde::tpNF, &dfe::TipoNFeToStr, &conv::StrToTpNF>(), "1"),
    CampoIni("idDest", T::Codigo, Cod<&TIde::idDest, &convNFe::DestinoOperacaoToStr, &convNFe::StrToDestinoOperacao>(), "1"),
    CampoIni("cMunFG", T::Inteiro, Membro<&TIde::cMunFG>(), "0"),
    // The two defaults come from the reader's settings; read by hand.
    CampoIni("tpAmb", T::Codigo, Cod<&TIde::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>(), "", miSoEscrita),
    CampoIni("tpImp", T::Codigo, Cod<&TIde::tpImp, &dfe::TipoImpressaoToStr, &conv::StrToTpImp>(), "1"),
    CampoIni("tpemis", T::Codigo, Cod<&TIde::tpEmis, &conv::TpEmisToStr, &conv::StrToTpEmis>(), "", miSoEscrita),
    CampoIni("finNFe|Finalidade", T::Codigo, Cod<&TIde::finNFe, &convNFe::FinalidadeNFeToStr, &convNFe::StrToFinalidadeNFe>(),
     "0"),
    CampoIni("indFinal", T::Codigo, Cod<&TIde::indFinal, &convNFe::ConsumidorFinalToStr, &convNFe::StrToConsumidorFinal>(), "0"),
    CampoIni("indPres", T::Codigo, Cod<&TIde::indPres, &convNFe::PresencaCompradorToStr, &convNFe::StrToPresencaComprador>(),
     "0"),
    CampoIni("indIntermed", T::Codigo, Cod<&TIde::indIntermed, &convNFe::IndIntermedToStr, &convNFe::StrToIndIntermed>()),
    CampoIni("procEmi", T::Codigo, Cod<&TIde::procEmi, &dfe::ProcessoEmissaoToStr, &conv::StrToProcEmi>(), "0"),
    CampoIni("verProc", T::Texto, Membro<&TIde::verProc>(), "VozuNFe"),
    CampoIni("dhCont", T::DataHoraFixa, Data<&TIde::dhCont>(), "0"),
    CampoIni("xJust", T::Texto, Membro<&TIde::xJust>()),
    CampoIni("cMunFGIBS", T::Inteiro, Membro<&TIde::cMunFGIBS>(), "0"),
    CampoIni("tpNFDebito", T::Codigo, Cod<&TIde::tpNFDebito, &convNFe::TpNFDebitoToStr, &convNFe::StrToTpNFDebito>()),
    CampoIni("tpNFCredito", T::Codigo, Cod<&TIde::tpNFCredito, &convNFe::TpNFCreditoToStr, &convNFe::StrToTpNFCredito>()),
};

// A reference to the XML table, not a copy, so a row added, renamed or moved there changes the INI
// form too. These keys share a section with those of kIde, so a new name must clash with neither
// table. The reference also keeps the array type, and with it the number of rows.
inline constexpr const auto& kGCompraGov = cp::kGCompraGov;

// One key for each collection item: several advance payments are several items, each with one
// refNFe. The access key is text because its 44 digits fit no built-in integer.
inline constexpr TDescricaoCampo<TgPagAntecipadoCollectionItem> kGPagAntecipado[] = {
    CampoIni("refNFe", T::Texto, Membro<&TgPagAntecipadoCollectionItem::refNFe>()),
};

// ---- referenced documents, one table per kind ----

inline constexpr TDescricaoCampo<TNFrefCollectionItem> kRefNFe[] = {
    CampoIni("refNFe", T::Texto, Membro<&TNFrefCollectionItem::refNFe>()),
};
// Works on the same item type as kRefNFe but fills another member. The caller has to pick the
// table by the kind of reference, since the type alone would let either one through.
inline constexpr TDescricaoCampo<TNFrefCollectionItem> kRefNFeSig[] = {
    CampoIni("refNFeSig", T::Texto, Membro<&TNFrefCollectionItem::refNFeSig>()),
};
// The third one-row table over the same item type, for a reference to a transport document.
// Keeping the kinds apart lets a section carry only the key that belongs to its kind.
inline constexpr TDescricaoCampo<TNFrefCollectionItem> kRefCTe[] = {
    CampoIni("refCTe", T::Texto, Membro<&TNFrefCollectionItem::refCTe>()),
};
// Bound to the nested TRefNF and not to the collection item. AAMM is text so that a leading zero
// stays: "0912" read as a number would become 912. The model is looked up as mod and then as
// Modelo, and written as Modelo.
inline constexpr TDescricaoCampo<TRefNF> kRefNF[] = {
    CampoIni("cUF", T::Inteiro, Membro<&TRefNF::cUF>(), "0"),
    CampoIni("AAMM", T::Texto, Membro<&TRefNF::AAMM>()),
    CampoIni("CNPJ", T::Texto, Membro<&TRefNF::CNPJ>()),
    CampoIni("mod|Modelo", T::Inteiro, Membro<&TRefNF::mod>(), "0", 0, "Modelo"),
    CampoIni("Serie", T::Inteiro, Membro<&TRefNF::serie>(), "0"),
    CampoIni("nNF", T::Inteiro, Membro<&TRefNF::nNF>(), "0"),
};
// Close to kRefNF, with two differences that matter. One member holds either a CNPJ or a CPF,
// looked up under three names with CNPJ first. The model is text here and an integer there, so a
// model "04" keeps its zero instead of becoming 4.
inline constexpr TDescricaoCampo<TRefNFP> kRefNFP[] = {
    CampoIni("cUF", T::Inteiro, Membro<&TRefNFP::cUF>(), "0"),
    CampoIni("AAMM", T::Texto, Membro<&TRefNFP::AAMM>()),
    CampoIni("CNPJ|CPF|CNPJCPF", T::Texto, Membro<&TRefNFP::CNPJCPF>()),
    CampoIni("IE", T::Texto, Membro<&TRefNFP::IE>()),
    CampoIni("mod|Modelo", T::Texto, Membro<&TRefNFP::mod>(), "", 0, "Modelo"),
    CampoIni("Serie", T::Inteiro, Membro<&TRefNFP::serie>(), "0"),
    CampoIni("nNF", T::Inteiro, Membro<&TRefNFP::nNF>(), "0"),
};
// The writer spells the model "modelo"; the reader takes that spelling too,
// or a written receipt reference would lose its model.
inline constexpr TDescricaoCampo<TRefECF> kRefECF[] = {
    CampoIni("mod|ModECF|modelo", T::Codigo, Cod<&TRefECF::mod, &convNFe::ECFModRefToStr, &convNFe::StrToECFModRef>(), "", 0,
     "modelo"),
    CampoIni("nECF", T::Texto, Membro<&TRefECF::nECF>()),
    CampoIni("nCOO", T::Texto, Membro<&TRefECF::nCOO>()),
};

// ---- parties ----

inline constexpr TDescricaoCampo<TEmit> kEmit[] = {
    CampoIni("CNPJ|CNPJCPF|CPF", T::Texto, Membro<&TEmit::CNPJCPF>(), "", 0, "CNPJCPF"),
    CampoIni("xNome|Razao", T::Texto, Membro<&TEmit::xNome>()),
    CampoIni("xFant|Fantasia", T::Texto, Membro<&TEmit::xFant>()),
    CampoIni("IE", T::Texto, Membro<&TEmit::IE>()),
    CampoIni("IEST", T::Texto, Membro<&TEmit::IEST>()),
    CampoIni("IM", T::Texto, Membro<&TEmit::IM>()),
    CampoIni("CNAE", T::Texto, Membro<&TEmit::CNAE>()),
    CampoIni("CRT", T::Codigo, Cod<&TEmit::CRT, &convNFe::CRTToStr, &convNFe::StrToCRT>(), "3"),
};

// The issuer's and the recipient's addresses have the same keys.
template <typename E>
inline constexpr TDescricaoCampo<E> kEndereco[] = {
    CampoIni("xLgr|Logradouro", T::Texto, Membro<&E::xLgr>()),
    CampoIni("nro|Numero", T::Texto, Membro<&E::nro>(), "", miLerSoNaoVazio),
    CampoIni("xCpl|Complemento", T::Texto, Membro<&E::xCpl>(), "", miLerSoNaoVazio),
    CampoIni("xBairro|Bairro", T::Texto, Membro<&E::xBairro>()),
    CampoIni("cMun|CidadeCod", T::Inteiro, Membro<&E::cMun>(), "0"),
    CampoIni("xMun|Cidade", T::Texto, Membro<&E::xMun>()),
    CampoIni("UF", T::Texto, Membro<&E::UF>()),
    CampoIni("CEP", T::Inteiro, Membro<&E::CEP>(), "0"),
    CampoIni("cPais|PaisCod", T::Inteiro, Membro<&E::cPais>(), "1058"),
    CampoIni("xPais|Pais", T::Texto, Membro<&E::xPais>(), "BRASIL"),
    CampoIni("Fone", T::Texto, Membro<&E::fone>()),
};

// Each key has a single spelling, with no alternative names. The two dates and vDAR default to
// "0"; the eight text keys have an empty default.
inline constexpr TDescricaoCampo<TAvulsa> kAvulsa[] = {
    CampoIni("CNPJ", T::Texto, Membro<&TAvulsa::CNPJ>()),
    CampoIni("xOrgao", T::Texto, Membro<&TAvulsa::xOrgao>()),
    CampoIni("matr", T::Texto, Membro<&TAvulsa::matr>()),
    CampoIni("xAgente", T::Texto, Membro<&TAvulsa::xAgente>()),
    CampoIni("fone", T::Texto, Membro<&TAvulsa::fone>()),
    CampoIni("UF", T::Texto, Membro<&TAvulsa::UF>()),
    CampoIni("nDAR", T::Texto, Membro<&TAvulsa::nDAR>()),
    CampoIni("dEmi", T::Data, Data<&TAvulsa::dEmi>(), "0"),
    CampoIni("vDAR", T::Numero, Membro<&TAvulsa::vDAR>(), "0"),
    CampoIni("repEmi", T::Texto, Membro<&TAvulsa::repEmi>()),
    CampoIni("dPag", T::Data, Data<&TAvulsa::dPag>(), "0"),
};

// idEstrangeiro is written only when it is filled, so the section of a domestic recipient does not
// get an empty key. The registration may come as CNPJ, CNPJCPF or CPF, tried in that order, and
// goes out as CNPJCPF. Without indIEDest the code "1" applies. The name's alternative is NomeRazao
// here but Razao in kEmit.
inline constexpr TDescricaoCampo<TDest> kDest[] = {
    CampoIni("idEstrangeiro", T::Texto, Membro<&TDest::idEstrangeiro>(), "", 0, {},
     [](const TDest& d) { return !d.idEstrangeiro.empty(); }),
    CampoIni("CNPJ|CNPJCPF|CPF", T::Texto, Membro<&TDest::CNPJCPF>(), "", 0, "CNPJCPF"),
    CampoIni("xNome|NomeRazao", T::Texto, Membro<&TDest::xNome>()),
    CampoIni("indIEDest", T::Codigo, Cod<&TDest::indIEDest, &dfe::indIEDestToStr, &conv::StrToIndIEDest>(), "1"),
    CampoIni("IE", T::Texto, Membro<&TDest::IE>()),
    CampoIni("ISUF", T::Texto, Membro<&TDest::ISUF>()),
    CampoIni("IM", T::Texto, Membro<&TDest::IM>()),
    CampoIni("Email", T::Texto, Membro<&TDest::email>()),
};

// Withdrawal and delivery places. The writer writes every key the reader
// takes: with only the address keys a written place would come back
// without its name, postcode, country, phone, e-mail and registration.
template <typename L>
inline constexpr TDescricaoCampo<L> kLocal[] = {
    CampoIni("CNPJ|CPF|CNPJCPF", T::Texto, Membro<&L::CNPJCPF>(), "", 0, "CNPJCPF"),
    CampoIni("xNome", T::Texto, Membro<&L::xNome>()),
    CampoIni("xLgr", T::Texto, Membro<&L::xLgr>()),
    CampoIni("nro", T::Texto, Membro<&L::nro>()),
    CampoIni("xCpl", T::Texto, Membro<&L::xCpl>()),
    CampoIni("xBairro", T::Texto, Membro<&L::xBairro>()),
    CampoIni("cMun", T::Inteiro, Membro<&L::cMun>(), "0"),
    CampoIni("xMun", T::Texto, Membro<&L::xMun>()),
    CampoIni("UF", T::Texto, Membro<&L::UF>()),
    CampoIni("CEP", T::Inteiro, Membro<&L::CEP>(), "0"),
    CampoIni("cPais|PaisCod", T::Inteiro, Membro<&L::cPais>(), "1058"),
    CampoIni("xPais|Pais", T::Texto, Membro<&L::xPais>(), "BRASIL"),
    CampoIni("Fone", T::Texto, Membro<&L::fone>()),
    CampoIni("Email", T::Texto, Membro<&L::email>()),
    CampoIni("IE", T::Texto, Membro<&L::IE>()),
};

// ---- items ----

inline constexpr TDescricaoCampo<TProd> kProd[] = {
    CampoIni("nItem", T::Inteiro, Membro<&TProd::nItem>(), "0", miSoEscrita),
    CampoIni("cProd|Codigo", T::Texto, Membro<&TProd::cProd>()),
    CampoIni("cEAN|EAN", T::Texto, Membro<&TProd::cEAN>(), "", miLerSoNaoVazio),
    CampoIni("cBarra", T::Texto, Membro<&TProd::cBarra>()),
    CampoIni("xProd|Descricao", T::Texto, Membro<&TProd::xProd>()),
    CampoIni("NCM", T::Texto, Membro<&TProd::NCM>()),
    CampoIni("CEST", T::Texto, Membro<&TProd::CEST>()),
    CampoIni("indEscala", T::Codigo, Cod<&TProd::indEscala, &convNFe::IndEscalaToStr, &convNFe::StrToIndEscala>()),
    CampoIni("CNPJFab", T::Texto, Membro<&TProd::CNPJFab>()),
    CampoIni("cBenef", T::Texto, Membro<&TProd::cBenef>()),
    CampoIni("tpCredPresIBSZFM", T::Codigo,
     Cod<&TProd::tpCredPresIBSZFM, &convNFe::TpCredPresIBSZFMToStr, &convNFe::StrToTpCredPresIBSZFM>()),
    CampoIni("EXTIPI", T::Texto, Membro<&TProd::EXTIPI>()),
    CampoIni("CFOP", T::Texto, Membro<&TProd::CFOP>()),
    CampoIni("uCom|Unidade", T::Texto, Membro<&TProd::uCom>()),
    CampoIni("qCom|Quantidade", T::Numero, Membro<&TProd::qCom>(), "0"),
    CampoIni("vUnCom|ValorUnitario", T::Numero, Membro<&TProd::vUnCom>(), "0"),
    CampoIni("vProd|ValorTotal", T::Numero, Membro<&TProd::vProd>(), "0"),
    CampoIni("cEANTrib", T::Texto, Membro<&TProd::cEANTrib>(), "", miLerSoNaoVazio),
    CampoIni("cBarraTrib", T::Texto, Membro<&TProd::cBarraTrib>()),
    // The taxable unit, quantity and value default to the commercial ones
    // just read: the reader fills them when absent.
    CampoIni("uTrib", T::Texto, Membro<&TProd::uTrib>()),
    CampoIni("qTrib", T::Numero, Membro<&TProd::qTrib>(), "0"),
    CampoIni("vUnTrib", T::Numero, Membro<&TProd::vUnTrib>(), "0"),
    CampoIni("vFrete", T::Numero, Membro<&TProd::vFrete>(), "0"),
    CampoIni("vSeg", T::Numero, Membro<&TProd::vSeg>(), "0"),
    CampoIni("vDesc|ValorDesconto", T::Numero, Membro<&TProd::vDesc>(), "0"),
    CampoIni("vOutro", T::Numero, Membro<&TProd::vOutro>(), "0"),
    CampoIni("indTot|IndTot", T::Codigo, Cod<&TProd::indTot, &convNFe::IndTotToStr, &convNFe::StrToIndTot>(), "1", 0, "IndTot"),
    CampoIni("xPed", T::Texto, Membro<&TProd::xPed>()),
    CampoIni("nItemPed", T::Texto, Membro<&TProd::nItemPed>()),
    CampoIni("nFCI", T::Texto, Membro<&TProd::nFCI>()),
    CampoIni("nRECOPI", T::Texto, Membro<&TProd::nRECOPI>()),
    CampoIni("indBemMovelUsado", T::Codigo,
     Cod<&TProd::indBemMovelUsado, &dfe::IndicadorExToStr, &conv::StrToIndicadorExFlag>()),
};

// The item's own keys, in the product section after the product's.
inline constexpr TDescricaoCampo<TDetCollectionItem> kDetProduto[] = {
    CampoIni("infAdProd", T::Texto, Membro<&TDetCollectionItem::infAdProd>()),
    CampoIni("pDevol", T::Numero, Membro<&TDetCollectionItem::pDevol>(), "0"),
    CampoIni("vIPIDevol", T::Numero, Membro<&TDetCollectionItem::vIPIDevol>(), "0"),
    CampoIni("vTotTrib", T::Numero, Aninhado<&TDetCollectionItem::imposto, &TImposto::vTotTrib>(), "0"),
    CampoIni("vItem", T::Numero, Membro<&TDetCollectionItem::vItem>(), "0"),
};

// Fills the same two members as the pDevol and vIPIDevol rows of kDetProduto. When a file gives
// them in both places, the table applied last decides the value, so the order in which the reader
// walks the two matters.
inline constexpr TDescricaoCampo<TDetCollectionItem> kImpostoDevol[] = {
    CampoIni("pDevol", T::Numero, Membro<&TDetCollectionItem::pDevol>(), "0"),
    CampoIni("vIPIDevol", T::Numero, Membro<&TDetCollectionItem::vIPIDevol>(), "0"),
};

// One presumed credit of an item, repeated as a collection. The code is plain text, so no list of
// known codes filters it, while the rate and the amount fall back to zero. The amount is taken as
// given and not worked out from the rate.
inline constexpr TDescricaoCampo<TCredPresumidoCollectionItem> kGCred[] = {
    CampoIni("cCredPresumido", T::Texto, Membro<&TCredPresumidoCollectionItem::cCredPresumido>()),
    CampoIni("pCredPresumido", T::Numero, Membro<&TCredPresumidoCollectionItem::pCredPresumido>(), "0"),
    CampoIni("vCredPresumido", T::Numero, Membro<&TCredPresumidoCollectionItem::vCredPresumido>(), "0"),
};

// The NVE codes are a collection, so an item with three codes has three entries of this one key.
// Text keeps the letters and zeros of a code.
inline constexpr TDescricaoCampo<TNVECollectionItem> kNVE[] = {
    CampoIni("NVE", T::Texto, Membro<&TNVECollectionItem::NVE>()),
};

// One traced batch. dFab and dVal are of the date-and-time kind, whereas the rows of the same
// names in kMed are plain dates; the two tables are therefore not interchangeable even for the
// keys they have in common.
inline constexpr TDescricaoCampo<TRastroCollectionItem> kRastro[] = {
    CampoIni("nLote", T::Texto, Membro<&TRastroCollectionItem::nLote>()),
    CampoIni("qLote", T::Numero, Membro<&TRastroCollectionItem::qLote>(), "0"),
    CampoIni("dFab", T::DataHora, Data<&TRastroCollectionItem::dFab>(), "0"),
    CampoIni("dVal", T::DataHora, Data<&TRastroCollectionItem::dVal>(), "0"),
    CampoIni("cAgreg", T::Texto, Membro<&TRastroCollectionItem::cAgreg>()),
};

// A transport mode counts as given when its converter yields a code; a value without one gives an
// empty text. Comparing with zero, as EnteGovInformado does, would not work here, because the
// vAFRMM row of kDI treats the zero enumerator as a given mode.
inline bool ViaInformada(const TDICollectionItem& d) { return !convNFe::TipoViaTranspToStr(d.tpViaTransp).empty(); }
// The same test for the intermediation type: it relies on the converter giving an empty text for a
// value that has no code. A converter that threw or gave a placeholder instead would change which
// keys of kDI are written.
inline bool IntermedioInformado(const TDICollectionItem& d) {
  return !convNFe::TipoIntermedioToStr(d.tpIntermedio).empty();
}

// Four rows depend on the declaration's own values. With the zero enumerator as transport mode the
// writer gives tpViaTransp and vAFRMM; with another coded mode only tpViaTransp; with none,
// neither. With the zero enumerator as intermediation it gives tpIntermedio alone; with another
// coded type also CNPJ and UFTerceiro. Both parts of the last test are needed, since a value
// without a code may differ from zero too. The declaration number is looked up as NumeroDI first
// but written as nDi.
inline constexpr TDescricaoCampo<TDICollectionItem> kDI[] = {
    CampoIni("NumeroDI|nDi", T::Texto, Membro<&TDICollectionItem::nDI>(), "", 0, "nDi"),
    CampoIni("dDi|DataRegistroDI", T::Data, Data<&TDICollectionItem::dDI>(), "0"),
    CampoIni("xLocDesemb|LocalDesembaraco", T::Texto, Membro<&TDICollectionItem::xLocDesemb>()),
    CampoIni("UFDesemb|UFDesembaraco", T::Texto, Membro<&TDICollectionItem::UFDesemb>()),
    CampoIni("dDesemb|DataDesembaraco", T::Data, Data<&TDICollectionItem::dDesemb>(), "0"),
    CampoIni("cExportador|CodigoExportador", T::Texto, Membro<&TDICollectionItem::cExportador>()),
    CampoIni("tpViaTransp", T::Codigo,
     Cod<&TDICollectionItem::tpViaTransp, &convNFe::TipoViaTranspToStr, &convNFe::StrToTipoViaTransp>(), "", 0, {},
     &ViaInformada),
    CampoIni("vAFRMM", T::Numero, Membro<&TDICollectionItem::vAFRMM>(), "0", 0, {},
     [](const TDICollectionItem& d) { return ViaInformada(d) && d.tpViaTransp == TvknTipoViaTransp{}; }),
    CampoIni("tpIntermedio", T::Codigo,
     Cod<&TDICollectionItem::tpIntermedio, &convNFe::TipoIntermedioToStr, &convNFe::StrToTipoIntermedio>(), "", 0,
     {}, &IntermedioInformado),
    CampoIni("CNPJ", T::Texto, Membro<&TDICollectionItem::CNPJCPF>(), "", 0, {},
     [](const TDICollectionItem& d) { return IntermedioInformado(d) && d.tpIntermedio != TvknTipoIntermedio{}; }),
    CampoIni("UFTerceiro", T::Texto, Membro<&TDICollectionItem::UFTerceiro>(), "", 0, {},
     [](const TDICollectionItem& d) { return IntermedioInformado(d) && d.tpIntermedio != TvknTipoIntermedio{}; }),
};

// nAdicao is a strict integer without a numeric default, unlike the "0" of most integer rows. It
// has to be known before the sequence number, whose fallback it is. The sequence key is nSeqAdi,
// one letter shorter than the member nSeqAdic; the key is what files contain, so it must not be
// adjusted to the member.
inline constexpr TDescricaoCampo<TAdiCollectionItem> kAdi[] = {
    CampoIni("nAdicao|NumeroAdicao", T::InteiroEstrito, Membro<&TAdiCollectionItem::nAdicao>(), "", 0, "nAdicao"),
    // Its default is the addition's number: read by hand.
    CampoIni("nSeqAdi", T::Inteiro, Membro<&TAdiCollectionItem::nSeqAdic>(), "0", miSoEscrita),
    CampoIni("cFabricante|CodigoFabricante", T::Texto, Membro<&TAdiCollectionItem::cFabricante>(), "", 0, "cFabricante"),
    CampoIni("vDescDI|DescontoADI", T::Numero, Membro<&TAdiCollectionItem::vDescDI>(), "0"),
    CampoIni("nDraw", T::Texto, Membro<&TAdiCollectionItem::nDraw>()),
};

// The export register is looked up as nRE and written as nRe. The two differ only in letter case,
// so a written file reads back only if key lookup ignores case. chNFe is text because of its 44
// digits.
inline constexpr TDescricaoCampo<TdetExportCollectionItem> kDetExport[] = {
    CampoIni("nDraw", T::Texto, Membro<&TdetExportCollectionItem::nDraw>()),
    CampoIni("nRE", T::Texto, Membro<&TdetExportCollectionItem::nRE>(), "", 0, "nRe"),
    CampoIni("chNFe", T::Texto, Membro<&TdetExportCollectionItem::chNFe>()),
    CampoIni("qExport", T::Numero, Membro<&TdetExportCollectionItem::qExport>(), "0"),
};

// Measures such as pot, Cilin, pesoL, CMT and dist are text, so zeros and separators stay as the
// file has them and no rounding takes place; only the years, the type codes and lota are integers.
// CM3 and CMKG are second names for Cilin and CMT. Without a key, tpOP falls back to code "0" and
// condVeic to code "1".
inline constexpr TDescricaoCampo<TveicProd> kVeicProd[] = {
    CampoIni("tpOP", T::Codigo, Cod<&TveicProd::tpOp, &convNFe::TipoOperacaoToStr, &convNFe::StrToTipoOperacao>(), "0"),
    CampoIni("Chassi", T::Texto, Membro<&TveicProd::chassi>()),
    CampoIni("cCor", T::Texto, Membro<&TveicProd::cCor>()),
    CampoIni("xCor", T::Texto, Membro<&TveicProd::xCor>()),
    CampoIni("pot", T::Texto, Membro<&TveicProd::pot>()),
    CampoIni("Cilin|CM3", T::Texto, Membro<&TveicProd::cilin>()),
    CampoIni("pesoL", T::Texto, Membro<&TveicProd::pesoL>()),
    CampoIni("pesoB", T::Texto, Membro<&TveicProd::pesoB>()),
    CampoIni("nSerie", T::Texto, Membro<&TveicProd::nSerie>()),
    CampoIni("tpComb", T::Texto, Membro<&TveicProd::tpComb>()),
    CampoIni("nMotor", T::Texto, Membro<&TveicProd::nMotor>()),
    CampoIni("CMT|CMKG", T::Texto, Membro<&TveicProd::CMT>()),
    CampoIni("dist", T::Texto, Membro<&TveicProd::dist>()),
    CampoIni("anoMod", T::Inteiro, Membro<&TveicProd::anoMod>(), "0"),
    CampoIni("anoFab", T::Inteiro, Membro<&TveicProd::anoFab>(), "0"),
    CampoIni("tpPint", T::Texto, Membro<&TveicProd::tpPint>()),
    CampoIni("tpVeic", T::Inteiro, Membro<&TveicProd::tpVeic>(), "0"),
    CampoIni("espVeic", T::Inteiro, Membro<&TveicProd::espVeic>(), "0"),
    CampoIni("VIN", T::Texto, Membro<&TveicProd::VIN>()),
    CampoIni("condVeic", T::Codigo, Cod<&TveicProd::condVeic, &convNFe::CondicaoVeiculoToStr, &convNFe::StrToCondicaoVeiculo>(),
     "1"),
    CampoIni("cMod", T::Texto, Membro<&TveicProd::cMod>()),
    CampoIni("cCorDENATRAN", T::Texto, Membro<&TveicProd::cCorDENATRAN>()),
    CampoIni("lota", T::Inteiro, Membro<&TveicProd::lota>(), "0"),
    CampoIni("tpRest", T::Inteiro, Membro<&TveicProd::tpRest>(), "0"),
};

// Layout 4.00 has the ANVISA code; the earlier layouts the batch.
inline constexpr TDescricaoCampo<TMedCollectionItem> kMed[] = {
    CampoIni("cProdANVISA", T::Texto, Membro<&TMedCollectionItem::cProdANVISA>(), "", 0, {}, nullptr, 4.00),
    CampoIni("xMotivoIsencao", T::Texto, Membro<&TMedCollectionItem::xMotivoIsencao>(), "", 0, {}, nullptr, 4.00),
    CampoIni("nLote", T::Texto, Membro<&TMedCollectionItem::nLote>(), "", 0, {}, nullptr, 0, 4.00),
    CampoIni("qLote", T::Numero, Membro<&TMedCollectionItem::qLote>(), "0", 0, {}, nullptr, 0, 4.00),
    CampoIni("dFab", T::Data, Data<&TMedCollectionItem::dFab>(), "0", 0, {}, nullptr, 0, 4.00),
    CampoIni("dVal", T::Data, Data<&TMedCollectionItem::dVal>(), "0", 0, {}, nullptr, 0, 4.00),
    CampoIni("vPMC", T::Numero, Membro<&TMedCollectionItem::vPMC>(), "0"),
};

// One entry for each weapon of the item. Both serial numbers are text, which keeps letters and
// leading zeros; a missing tpArma is read as code "0".
inline constexpr TDescricaoCampo<TArmaCollectionItem> kArma[] = {
    CampoIni("tpArma", T::Codigo, Cod<&TArmaCollectionItem::tpArma, &convNFe::TipoArmaToStr, &convNFe::StrToTipoArma>(), "0"),
    CampoIni("nSerie", T::Texto, Membro<&TArmaCollectionItem::nSerie>()),
    CampoIni("nCano", T::Texto, Membro<&TArmaCollectionItem::nCano>()),
    CampoIni("descr", T::Texto, Membro<&TArmaCollectionItem::descr>()),
};

// The fuel group's own keys, as in the XML table. Its sub-groups have tables of their own below,
// so a reader or writer of fuel data has to walk those as well.
inline constexpr const auto& kComb = cp::kComb;

// A collection, so one fuel can name several origins, each with its State code and share. Nothing
// in the table checks that the shares add up to 100.
inline constexpr TDescricaoCampo<TorigCombCollectionItem> kOrigComb[] = {
    CampoIni("indImport", T::Codigo, Cod<&TorigCombCollectionItem::indImport, &convNFe::indImportToStr, &convNFe::StrToindImport>(),
     "0"),
    CampoIni("cUFOrig", T::Inteiro, Membro<&TorigCombCollectionItem::cUFOrig>(), "0"),
    CampoIni("pOrig", T::Numero, Membro<&TorigCombCollectionItem::pOrig>(), "0"),
};

// The quantity key is qBCprod with a small p, while the member and the keys of the PIS and COFINS
// tables have qBCProd. The spelling belongs to this section and should not be brought into line
// with the others unnoticed.
inline constexpr TDescricaoCampo<TCIDE> kCIDE[] = {
    CampoIni("qBCprod", T::Numero, Membro<&TCIDE::qBCProd>(), "0"),
    CampoIni("vAliqProd", T::Numero, Membro<&TCIDE::vAliqProd>(), "0"),
    CampoIni("vCIDE", T::Numero, Membro<&TCIDE::vCIDE>(), "0"),
};

// Shared with the XML form, so it has no alternative names or INI defaults of its own. A key that
// needs either must get a separate table here, as kCIDE has.
inline constexpr const auto& kEncerrante = cp::kEncerrante;

// This and the next two names are separate ICMS groups of the fuel data. Each is walked with its
// own object, so they cannot be merged into one table even where key names coincide.
inline constexpr const auto& kICMSComb = cp::kICMSComb;

inline constexpr const auto& kICMSInter = cp::kICMSInter;

inline constexpr const auto& kICMSCons = cp::kICMSCons;

// Notes of a single item. Only xCampo and xTexto are accepted; the shorter names Campo and Texto
// belong to kObservacao, which serves the notes of the whole document.
inline constexpr TDescricaoCampo<TobsItem> kObsItem[] = {
    CampoIni("xCampo", T::Texto, Membro<&TobsItem::xCampo>()),
    CampoIni("xTexto", T::Texto, Membro<&TobsItem::xTexto>()),
};

// The document an item refers to, with the rows of the XML table. A change made for the XML
// reaches INI files already in use, so renaming a row there has a cost here.
inline constexpr const auto& kDFeReferenciado = cp::kDFeReferenciado;

// ---- item taxes ----

// The accessors are those of the XML table's rows.
inline constexpr TDescricaoCampo<TICMS> kICMS[] = {
    CampoIni("orig|Origem", T::Codigo, DaLinha(cp::kICMS, "orig"), "0"),
    CampoIni("CST", T::Codigo, DaLinha(cp::kICMS, "CST"), "00"),
    CampoIni("CSOSN", T::Codigo, DaLinha(cp::kICMS, "CSOSN")),
    CampoIni("modBC|Modalidade", T::Codigo, DaLinha(cp::kICMS, "modBC"), "0"),
    CampoIni("pRedBC|PercentualReducao", T::Numero, DaLinha(cp::kICMS, "pRedBC"), "0"),
    CampoIni("cBenefRBC", T::Texto, DaLinha(cp::kICMS, "cBenefRBC")),
    CampoIni("vBC|ValorBase", T::Numero, DaLinha(cp::kICMS, "vBC"), "0"),
    CampoIni("pICMS|Aliquota", T::Numero, DaLinha(cp::kICMS, "pICMS"), "0"),
    CampoIni("vICMS|Valor", T::Numero, DaLinha(cp::kICMS, "vICMS"), "0"),
    CampoIni("vBCFCP|ValorBaseFCP", T::Numero, DaLinha(cp::kICMS, "vBCFCP"), "0"),
    CampoIni("pFCP|PercentualFCP", T::Numero, DaLinha(cp::kICMS, "pFCP"), "0"),
    CampoIni("vFCP|ValorFCP", T::Numero, DaLinha(cp::kICMS, "vFCP"), "0"),
    CampoIni("modBCST|ModalidadeST", T::Codigo, DaLinha(cp::kICMS, "modBCST"), "0"),
    CampoIni("pMVAST|PercentualMargemST", T::Numero, DaLinha(cp::kICMS, "pMVAST"), "0"),
    CampoIni("pRedBCST|PercentualReducaoST", T::Numero, DaLinha(cp::kICMS, "pRedBCST"), "0"),
    CampoIni("vBCST|ValorBaseST", T::Numero, DaLinha(cp::kICMS, "vBCST"), "0"),
    CampoIni("pICMSST|AliquotaST", T::Numero, DaLinha(cp::kICMS, "pICMSST"), "0"),
    CampoIni("vICMSST|ValorST", T::Numero, DaLinha(cp::kICMS, "vICMSST"), "0"),
    CampoIni("vBCFCPST|ValorBaseFCPST", T::Numero, DaLinha(cp::kICMS, "vBCFCPST"), "0"),
    CampoIni("pFCPST|PercentualFCPST", T::Numero, DaLinha(cp::kICMS, "pFCPST"), "0"),
    CampoIni("vFCPST|ValorFCPST", T::Numero, DaLinha(cp::kICMS, "vFCPST"), "0"),
    CampoIni("UFST", T::Texto, DaLinha(cp::kICMS, "UFST")),
    CampoIni("pBCOp", T::Numero, DaLinha(cp::kICMS, "pBCOp"), "0"),
    CampoIni("vBCSTRet", T::Numero, DaLinha(cp::kICMS, "vBCSTRet"), "0"),
    CampoIni("pST", T::Numero, DaLinha(cp::kICMS, "pST"), "0"),
    CampoIni("vICMSSTRet", T::Numero, DaLinha(cp::kICMS, "vICMSSTRet"), "0"),
    CampoIni("vBCFCPSTRet|ValorBaseFCPSTRes", T::Numero, DaLinha(cp::kICMS, "vBCFCPSTRet"), "0"),
    CampoIni("pFCPSTRet|PercentualFCPSTRet", T::Numero, DaLinha(cp::kICMS, "pFCPSTRet"), "0"),
    CampoIni("vFCPSTRet|ValorFCPSTRet", T::Numero, DaLinha(cp::kICMS, "vFCPSTRet"), "0"),
    CampoIni("motDesICMS", T::Codigo, DaLinha(cp::kICMS, "motDesICMS"), "0"),
    CampoIni("pCredSN", T::Numero, DaLinha(cp::kICMS, "pCredSN"), "0"),
    CampoIni("vCredICMSSN", T::Numero, DaLinha(cp::kICMS, "vCredICMSSN"), "0"),
    CampoIni("vBCSTDest", T::Numero, DaLinha(cp::kICMS, "vBCSTDest"), "0"),
    CampoIni("vICMSSTDest", T::Numero, DaLinha(cp::kICMS, "vICMSSTDest"), "0"),
    CampoIni("vICMSDeson", T::Numero, DaLinha(cp::kICMS, "vICMSDeson"), "0"),
    CampoIni("vICMSOp", T::Numero, DaLinha(cp::kICMS, "vICMSOp"), "0"),
    CampoIni("pDif", T::Numero, DaLinha(cp::kICMS, "pDif"), "0"),
    CampoIni("vICMSDif", T::Numero, DaLinha(cp::kICMS, "vICMSDif"), "0"),
    CampoIni("pRedBCEfet", T::Numero, DaLinha(cp::kICMS, "pRedBCEfet"), "0"),
    CampoIni("vBCEfet", T::Numero, DaLinha(cp::kICMS, "vBCEfet"), "0"),
    CampoIni("pICMSEfet", T::Numero, DaLinha(cp::kICMS, "pICMSEfet"), "0"),
    CampoIni("vICMSEfet", T::Numero, DaLinha(cp::kICMS, "vICMSEfet"), "0"),
    CampoIni("vICMSSubstituto", T::Numero, DaLinha(cp::kICMS, "vICMSSubstituto"), "0"),
    CampoIni("vICMSSTDeson", T::Numero, DaLinha(cp::kICMS, "vICMSSTDeson"), "0"),
    CampoIni("motDesICMSST", T::Codigo, DaLinha(cp::kICMS, "motDesICMSST"), "0"),
    CampoIni("pFCPDif", T::Numero, DaLinha(cp::kICMS, "pFCPDif"), "0"),
    CampoIni("vFCPDif", T::Numero, DaLinha(cp::kICMS, "vFCPDif"), "0"),
    CampoIni("vFCPEfet", T::Numero, DaLinha(cp::kICMS, "vFCPEfet"), "0"),
    CampoIni("adRemICMS", T::Numero, DaLinha(cp::kICMS, "adRemICMS"), "0"),
    CampoIni("vICMSMono", T::Numero, DaLinha(cp::kICMS, "vICMSMono"), "0"),
    CampoIni("adRemICMSReten", T::Numero, DaLinha(cp::kICMS, "adRemICMSReten"), "0"),
    CampoIni("vICMSMonoReten", T::Numero, DaLinha(cp::kICMS, "vICMSMonoReten"), "0"),
    CampoIni("vICMSMonoDif", T::Numero, DaLinha(cp::kICMS, "vICMSMonoDif"), "0"),
    CampoIni("adRemICMSRet", T::Numero, DaLinha(cp::kICMS, "adRemICMSRet"), "0"),
    CampoIni("vICMSMonoRet", T::Numero, DaLinha(cp::kICMS, "vICMSMonoRet"), "0"),
    CampoIni("qBCMono", T::Numero, DaLinha(cp::kICMS, "qBCMono"), "0"),
    CampoIni("qBCMonoReten", T::Numero, DaLinha(cp::kICMS, "qBCMonoReten"), "0"),
    CampoIni("pRedAdRem", T::Numero, DaLinha(cp::kICMS, "pRedAdRem"), "0"),
    CampoIni("motRedAdRem", T::Codigo, DaLinha(cp::kICMS, "motRedAdRem"), "0"),
    CampoIni("qBCMonoRet", T::Numero, DaLinha(cp::kICMS, "qBCMonoRet"), "0"),
    CampoIni("vICMSMonoOp", T::Numero, DaLinha(cp::kICMS, "vICMSMonoOp"), "0"),
    CampoIni("indDeduzDeson", T::Codigo, DaLinha(cp::kICMS, "indDeduzDeson")),
};

// Split of the ICMS between the State of origin and that of destination. The rates and amounts are
// independent inputs, each defaulting to zero: no row works out an amount from a base and a rate,
// so a file that gives only the rates leaves the amounts at zero.
inline constexpr TDescricaoCampo<TICMSUFDest> kICMSUFDest[] = {
    CampoIni("vBCUFDest", T::Numero, Membro<&TICMSUFDest::vBCUFDest>(), "0"),
    CampoIni("vBCFCPUFDest", T::Numero, Membro<&TICMSUFDest::vBCFCPUFDest>(), "0"),
    CampoIni("pICMSUFDest", T::Numero, Membro<&TICMSUFDest::pICMSUFDest>(), "0"),
    CampoIni("pICMSInter", T::Numero, Membro<&TICMSUFDest::pICMSInter>(), "0"),
    CampoIni("pICMSInterPart", T::Numero, Membro<&TICMSUFDest::pICMSInterPart>(), "0"),
    CampoIni("vICMSUFDest", T::Numero, Membro<&TICMSUFDest::vICMSUFDest>(), "0"),
    CampoIni("vICMSUFRemet", T::Numero, Membro<&TICMSUFDest::vICMSUFRemet>(), "0"),
    CampoIni("pFCPUFDest", T::Numero, Membro<&TICMSUFDest::pFCPUFDest>(), "0"),
    CampoIni("vFCPUFDest", T::Numero, Membro<&TICMSUFDest::vFCPUFDest>(), "0"),
};

// CST is read by hand: only a known code lets the other keys be read.
inline constexpr TDescricaoCampo<TIPI> kIPI[] = {
    CampoIni("CST", T::Codigo, Cod<&TIPI::CST, &convNFe::CSTIPIToStr, &convNFe::StrToCSTIPI>(), "", miSoEscrita),
    CampoIni("cEnq|CodigoEnquadramento", T::Texto, Membro<&TIPI::cEnq>()),
    CampoIni("clEnq|ClasseEnquadramento", T::Texto, Membro<&TIPI::clEnq>()),
    CampoIni("CNPJProd|CNPJProdutor", T::Texto, Membro<&TIPI::CNPJProd>()),
    CampoIni("cSelo|CodigoSeloIPI", T::Texto, Membro<&TIPI::cSelo>()),
    CampoIni("qSelo|QuantidadeSelos", T::Inteiro, Membro<&TIPI::qSelo>(), "0"),
    CampoIni("vBC|ValorBase", T::Numero, Membro<&TIPI::vBC>(), "0"),
    CampoIni("qUnid|Quantidade", T::Numero, Membro<&TIPI::qUnid>(), "0"),
    CampoIni("vUnid|ValorUnidade", T::Numero, Membro<&TIPI::vUnid>(), "0"),
    CampoIni("pIPI|Aliquota", T::Numero, Membro<&TIPI::pIPI>(), "0"),
    CampoIni("vIPI|Valor", T::Numero, Membro<&TIPI::vIPI>(), "0"),
};

// The import tax uses its XML rows unchanged, so unlike the neighbouring tax tables it gains no
// INI alternatives here, such as ValorBase for vBC.
inline constexpr const auto& kII = cp::kII;

// Which PIS and COFINS keys the writer gives each tax situation.
template <typename G>
bool CSTEntre(const G& g, std::initializer_list<std::string_view> codigos) {
  // The comparison is made on the text codes because PIS and COFINS have separate enumerations; as
  // text, one list of codes serves both.
  std::string c;
  // The choice is made at compile time. Any type other than TPIS goes to the COFINS converter, so
  // a further tax type would need a branch of its own.
  if constexpr (std::is_same_v<G, TPIS>) c = dfe::CSTPISToStr(g.CST);
  else c = dfe::CSTCOFINSToStr(g.CST);
  // A plain search that ends at the first match; an empty list matches nothing.
  for (std::string_view x : codigos)
    if (c == x) return true;
  // A code outside the list ends here. For "04" all three predicates below give false, so the
  // writer gives that situation its CST and no other key.
  return false;
}
// The situations taxed on a base and a percentage. "99" is in this list and in that of
// PorQuantidade, since it can be calculated either way, and so gets both pairs of keys.
template <typename G>
bool PorValor(const G& g) { return CSTEntre(g, {"01", "02", "99"}); }
// The situations taxed on a quantity and an amount per unit: "03", and "99" once more.
template <typename G>
bool PorQuantidade(const G& g) { return CSTEntre(g, {"03", "99"}); }
// The situations that have a tax amount. The list is the union of the two above, {01, 02, 99} and
// {03, 99}; a code added to one of them has to be added here too, or its base or quantity would be
// written without the amount.
template <typename G>
bool ComValor(const G& g) { return CSTEntre(g, {"01", "02", "03", "99"}); }

// CST has no predicate, so it is written for every situation. "01" adds vBC, pPIS and vPIS; "03"
// adds qBCProd, vAliqProd and vPIS; "99" adds all five. The predicates look at g.CST, so the
// object must have its CST set before it is written. As in kIPI, the CST row is for writing only,
// and the reader cannot rely on this table to fill it.
inline constexpr TDescricaoCampo<TPIS> kPIS[] = {
    CampoIni("CST", T::Codigo, Cod<&TPIS::CST, &dfe::CSTPISToStr, &conv::StrToPISCST>(), "", miSoEscrita),
    CampoIni("vBC|ValorBase", T::Numero, Membro<&TPIS::vBC>(), "0", 0, {}, &PorValor<TPIS>),
    CampoIni("pPIS|Aliquota", T::Numero, Membro<&TPIS::pPIS>(), "0", 0, {}, &PorValor<TPIS>),
    CampoIni("qBCProd|Quantidade", T::Numero, Membro<&TPIS::qBCProd>(), "0", 0, {}, &PorQuantidade<TPIS>),
    CampoIni("vAliqProd|ValorAliquota", T::Numero, Membro<&TPIS::vAliqProd>(), "0", 0, {}, &PorQuantidade<TPIS>),
    CampoIni("vPIS|Valor", T::Numero, Membro<&TPIS::vPIS>(), "0", 0, {}, &ComValor<TPIS>),
};

// Follows kPIS row by row with the predicates instantiated for TCOFINS, which look at its own CST.
// PIS and COFINS of one item may thus have different situations and different sets of keys. A
// change to the rule for one tax normally has to be made for both tables.
inline constexpr TDescricaoCampo<TCOFINS> kCOFINS[] = {
    CampoIni("CST", T::Codigo, Cod<&TCOFINS::CST, &dfe::CSTCOFINSToStr, &conv::StrToCOFINSCST>(), "", miSoEscrita),
    CampoIni("vBC|ValorBase", T::Numero, Membro<&TCOFINS::vBC>(), "0", 0, {}, &PorValor<TCOFINS>),
    CampoIni("pCOFINS|Aliquota", T::Numero, Membro<&TCOFINS::pCOFINS>(), "0", 0, {}, &PorValor<TCOFINS>),
    CampoIni("qBCProd|Quantidade", T::Numero, Membro<&TCOFINS::qBCProd>(), "0", 0, {}, &PorQuantidade<TCOFINS>),
    CampoIni("vAliqProd|ValorAliquota", T::Numero, Membro<&TCOFINS::vAliqProd>(), "0", 0, {}, &PorQuantidade<TCOFINS>),
    CampoIni("vCOFINS|Valor", T::Numero, Membro<&TCOFINS::vCOFINS>(), "0", 0, {}, &ComValor<TCOFINS>),
};

// Without a CST there is nothing to choose by, so no predicate separates the percentage pair from
// the quantity pair. The base is looked up as vBC and written as vBc, a difference of letter case
// only. The alternatives are AliquotaPerc and AliquotaValor, not the Aliquota and ValorAliquota of
// kPIS.
inline constexpr TDescricaoCampo<TPISST> kPISST[] = {
    CampoIni("vBC|ValorBase", T::Numero, Membro<&TPISST::vBC>(), "0", 0, "vBc"),
    CampoIni("pPis|AliquotaPerc", T::Numero, Membro<&TPISST::pPIS>(), "0"),
    CampoIni("qBCProd|Quantidade", T::Numero, Membro<&TPISST::qBCProd>(), "0"),
    CampoIni("vAliqProd|AliquotaValor", T::Numero, Membro<&TPISST::vAliqProd>(), "0"),
    CampoIni("vPIS|ValorPISST", T::Numero, Membro<&TPISST::vPIS>(), "0"),
    CampoIni("indSomaPISST", T::Codigo,
     Cod<&TPISST::indSomaPISST, &convNFe::IndSomaPISSTToStr, &convNFe::StrToIndSomaPISST>()),
};

// The counterpart of kPISST, but without a separate written name for the base. The alternative
// name of the amount carries the tax, ValorCOFINSST against ValorPISST, so the two tables do not
// accept each other's amount by that name.
inline constexpr TDescricaoCampo<TCOFINSST> kCOFINSST[] = {
    CampoIni("vBC|ValorBase", T::Numero, Membro<&TCOFINSST::vBC>(), "0"),
    CampoIni("pCOFINS|AliquotaPerc", T::Numero, Membro<&TCOFINSST::pCOFINS>(), "0"),
    CampoIni("qBCProd|Quantidade", T::Numero, Membro<&TCOFINSST::qBCProd>(), "0"),
    CampoIni("vAliqProd|AliquotaValor", T::Numero, Membro<&TCOFINSST::vAliqProd>(), "0"),
    CampoIni("vCOFINS|ValorCOFINSST", T::Numero, Membro<&TCOFINSST::vCOFINS>(), "0"),
    CampoIni("indSomaCOFINSST", T::Codigo,
     Cod<&TCOFINSST::indSomaCOFINSST, &convNFe::IndSomaCOFINSSTToStr, &convNFe::StrToIndSomaCOFINSST>()),
};

// The base is looked up as ValorBase before vBC, the reverse of kPIS: if a section has
// ValorBase=100 and vBC=90, the value is 100. It is written as vBC. cMunFG is a strict integer
// without a numeric default, although kIde and kRetTransp read the same key as a plain integer
// with "0". cPais falls back to "1058", the code that kEndereco pairs with BRASIL. The three coded
// rows have no default.
inline constexpr TDescricaoCampo<TISSQN> kISSQN[] = {
    CampoIni("ValorBase|vBC", T::Numero, Membro<&TISSQN::vBC>(), "0", 0, "vBC"),
    CampoIni("vAliq|Aliquota", T::Numero, Membro<&TISSQN::vAliq>(), "0"),
    CampoIni("vISSQN|ValorISSQN", T::Numero, Membro<&TISSQN::vISSQN>(), "0"),
    CampoIni("cMunFG|MunicipioFatoGerador", T::InteiroEstrito, Membro<&TISSQN::cMunFG>(), "", 0, "cMunFG"),
    CampoIni("cListServ|CodigoServico", T::Texto, Membro<&TISSQN::cListServ>()),
    CampoIni("cSitTrib", T::Codigo, Cod<&TISSQN::cSitTrib, &convNFe::ISSQNcSitTribToStr, &convNFe::StrToISSQNcSitTrib>()),
    CampoIni("vDeducao|ValorDeducao", T::Numero, Membro<&TISSQN::vDeducao>(), "0"),
    CampoIni("vOutro|ValorOutro", T::Numero, Membro<&TISSQN::vOutro>(), "0"),
    CampoIni("vDescIncond|ValorDescontoIncondicional", T::Numero, Membro<&TISSQN::vDescIncond>(), "0"),
    CampoIni("vDescCond|vDescontoCondicional", T::Numero, Membro<&TISSQN::vDescCond>(), "0"),
    CampoIni("vISSRet|ValorISSRetido", T::Numero, Membro<&TISSQN::vISSRet>(), "0"),
    CampoIni("indISS", T::Codigo, Cod<&TISSQN::indISS, &convNFe::IndISSToStr, &convNFe::StrToIndISS>()),
    CampoIni("cServico", T::Texto, Membro<&TISSQN::cServico>()),
    CampoIni("cMun", T::Inteiro, Membro<&TISSQN::cMun>(), "0"),
    CampoIni("cPais", T::Inteiro, Membro<&TISSQN::cPais>(), "1058"),
    CampoIni("nProcesso", T::Texto, Membro<&TISSQN::nProcesso>()),
    CampoIni("indIncentivo", T::Codigo, Cod<&TISSQN::indIncentivo, &dfe::indIncentivoToStr, &conv::StrToIndIncentivo>()),
};

// ---- tax reform, per item ----

inline constexpr TDescricaoCampo<TgIS> kIS[] = {
    CampoIni("CSTIS", T::Texto, Membro<&TgIS::CSTIS>()),
    CampoIni("cClassTribIS", T::Texto, Membro<&TgIS::cClassTribIS>()),
    CampoIni("vBCIS", T::Numero, Membro<&TgIS::vBCIS>(), "0"),
    CampoIni("pIS", T::Numero, Membro<&TgIS::pIS>(), "0"),
    CampoIni("pISEspec", T::Numero, Membro<&TgIS::pISEspec>(), "0"),
    CampoIni("uTrib", T::Texto, Membro<&TgIS::uTrib>()),
    CampoIni("qTrib", T::Numero, Membro<&TgIS::qTrib>(), "0"),
    CampoIni("vIS", T::Numero, Membro<&TgIS::vIS>(), "0"),
};

// The entry to the item's IBS and CBS data: situation, classification and the donation flag. The
// amounts are in the tables that follow, each for one nested object. CST goes through a converter
// and must be a known code, while cClassTrib is plain text and passes unchecked.
inline constexpr TDescricaoCampo<TIBSCBS> kIBSCBS[] = {
    CampoIni("CST", T::Codigo, Cod<&TIBSCBS::CST, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>()),
    CampoIni("cClassTrib", T::Texto, Membro<&TIBSCBS::cClassTrib>()),
    CampoIni("indDoacao", T::Codigo, Cod<&TIBSCBS::indDoacao, &dfe::IndicadorExToStr, &conv::StrToIndicadorExFlag>()),
};

// The base and the total IBS. No row adds up the State and municipal parts in kGIBSUF and
// kGIBSMun, so vIBS has to be supplied with them in agreement. The CBS amount is not here but in
// kGCBS.
inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBS[] = {
    CampoIni("vBC", T::Numero, Membro<&TgIBSCBS::vBC>(), "0"),
    CampoIni("vIBS", T::Numero, Membro<&TgIBSCBS::vIBS>(), "0"),
};

// gIBSUF, gIBSMun and gCBS: a rate and a value under the group's name,
// then the deferral, returned-tax and reduction sub-groups.
inline constexpr TDescricaoCampo<TgIBSUF> kGIBSUF[] = {
    CampoIni("pIBSUF", T::Numero, Membro<&TgIBSUF::pIBSUF>(), "0"),
    CampoIni("vIBSUF", T::Numero, Membro<&TgIBSUF::vIBSUF>(), "0"),
    CampoIni("pDif", T::Numero, Aninhado<&TgIBSUF::gDif, &TgDif::pDif>(), "0"),
    CampoIni("vDif", T::Numero, Aninhado<&TgIBSUF::gDif, &TgDif::vDif>(), "0"),
    CampoIni("vDevTrib", T::Numero, Aninhado<&TgIBSUF::gDevTrib, &TgDevTrib::vDevTrib>(), "0"),
    CampoIni("pRedAliq", T::Numero, Aninhado<&TgIBSUF::gRed, &TgRed::pRedAliq>(), "0"),
    CampoIni("pAliqEfet", T::Numero, Aninhado<&TgIBSUF::gRed, &TgRed::pAliqEfet>(), "0"),
};
// Apart from the rate and the amount, the keys are the same as in kGIBSUF and kGCBS: pDif, vDif,
// vDevTrib, pRedAliq and pAliqEfet. They do not name their tax, so each of the three tables needs
// a section of its own, or one tax would overwrite another. Aninhado reaches through gDif,
// gDevTrib and gRed, which is why these nested objects need no sections.
inline constexpr TDescricaoCampo<TgIBSMun> kGIBSMun[] = {
    CampoIni("pIBSMun", T::Numero, Membro<&TgIBSMun::pIBSMun>(), "0"),
    CampoIni("vIBSMun", T::Numero, Membro<&TgIBSMun::vIBSMun>(), "0"),
    CampoIni("pDif", T::Numero, Aninhado<&TgIBSMun::gDif, &TgDif::pDif>(), "0"),
    CampoIni("vDif", T::Numero, Aninhado<&TgIBSMun::gDif, &TgDif::vDif>(), "0"),
    CampoIni("vDevTrib", T::Numero, Aninhado<&TgIBSMun::gDevTrib, &TgDevTrib::vDevTrib>(), "0"),
    CampoIni("pRedAliq", T::Numero, Aninhado<&TgIBSMun::gRed, &TgRed::pRedAliq>(), "0"),
    CampoIni("pAliqEfet", T::Numero, Aninhado<&TgIBSMun::gRed, &TgRed::pAliqEfet>(), "0"),
};
// The CBS form of the same layout. A sub-group key added to one of the three tables has to be
// added to the other two if the taxes are to stay alike.
inline constexpr TDescricaoCampo<TgCBS> kGCBS[] = {
    CampoIni("pCBS", T::Numero, Membro<&TgCBS::pCBS>(), "0"),
    CampoIni("vCBS", T::Numero, Membro<&TgCBS::vCBS>(), "0"),
    CampoIni("pDif", T::Numero, Aninhado<&TgCBS::gDif, &TgDif::pDif>(), "0"),
    CampoIni("vDif", T::Numero, Aninhado<&TgCBS::gDif, &TgDif::vDif>(), "0"),
    CampoIni("vDevTrib", T::Numero, Aninhado<&TgCBS::gDevTrib, &TgDevTrib::vDevTrib>(), "0"),
    CampoIni("pRedAliq", T::Numero, Aninhado<&TgCBS::gRed, &TgRed::pRedAliq>(), "0"),
    CampoIni("pAliqEfet", T::Numero, Aninhado<&TgCBS::gRed, &TgRed::pAliqEfet>(), "0"),
};

// The tax that would apply under the regular rules, as three pairs of effective rate and amount.
// Here the key names include the tax, as in vTribRegIBSUF and vTribRegCBS, so all three fit in one
// section without clashing, unlike kGIBSUF and its two neighbours. CSTReg uses the same converters
// as the CST of kIBSCBS.
inline constexpr TDescricaoCampo<TgTribRegular> kGTribRegular[] = {
    CampoIni("CSTReg", T::Codigo, Cod<&TgTribRegular::CSTReg, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>()),
    CampoIni("cClassTribReg", T::Texto, Membro<&TgTribRegular::cClassTribReg>()),
    CampoIni("pAliqEfetRegIBSUF", T::Numero, Membro<&TgTribRegular::pAliqEfetRegIBSUF>(), "0"),
    CampoIni("vTribRegIBSUF", T::Numero, Membro<&TgTribRegular::vTribRegIBSUF>(), "0"),
    CampoIni("pAliqEfetRegIBSMun", T::Numero, Membro<&TgTribRegular::pAliqEfetRegIBSMun>(), "0"),
    CampoIni("vTribRegIBSMun", T::Numero, Membro<&TgTribRegular::vTribRegIBSMun>(), "0"),
    CampoIni("pAliqEfetRegCBS", T::Numero, Membro<&TgTribRegular::pAliqEfetRegCBS>(), "0"),
    CampoIni("vTribRegCBS", T::Numero, Membro<&TgTribRegular::vTribRegCBS>(), "0"),
};

// Belongs to an item, whereas kGCompraGov belongs to the identification of the document; the
// similar names refer to different objects and sections.
inline constexpr const auto& kGTribCompraGov = cp::kGTribCompraGov;

// The item's totals for single-phase taxation. They are given values, not sums made from the four
// sub-groups whose tables follow.
inline constexpr TDescricaoCampo<TgIBSCBSMono> kGIBSCBSMono[] = {
    CampoIni("vTotIBSMonoItem", T::Numero, Membro<&TgIBSCBSMono::vTotIBSMonoItem>(), "0"),
    CampoIni("vTotCBSMonoItem", T::Numero, Membro<&TgIBSCBSMono::vTotCBSMonoItem>(), "0"),
};
// This and the next three are the sub-groups of single-phase taxation, each with its XML rows.
// kGMonoReten and kGMonoRet differ by two letters and are easily confused when a section is wired
// up.
inline constexpr const auto& kGMonoPadrao = cp::kGMonoPadrao;
inline constexpr const auto& kGMonoReten = cp::kGMonoReten;
inline constexpr const auto& kGMonoRet = cp::kGMonoRet;
inline constexpr const auto& kGMonoDif = cp::kGMonoDif;

// The credit transfer keeps its XML keys. Groups of this kind that need an INI default or a date
// kind of their own are spelled out, as the next table is.
inline constexpr const auto& kGTransfCred = cp::kGTransfCred;
// An adjustment for an assessment period, with the period held as a date. vIBS and vCBS also occur
// as keys in kGIBSCBS and kGCBS, so this group cannot share a section with them.
inline constexpr TDescricaoCampo<TgAjusteCompet> kGAjusteCompet[] = {
    CampoIni("competApur", T::Data, Data<&TgAjusteCompet::competApur>(), "0"),
    CampoIni("vIBS", T::Numero, Membro<&TgAjusteCompet::vIBS>(), "0"),
    CampoIni("vCBS", T::Numero, Membro<&TgAjusteCompet::vCBS>(), "0"),
};
// Also the totals' credit reversal.
inline constexpr const auto& kGEstornoCred = cp::kGEstornoCred;
// The operation's presumed credit, with its XML rows. The rate and the amounts are in kGCredPres
// below, so this table alone does not carry the value of the credit.
inline constexpr const auto& kGCredPresOper = cp::kGCredPresOper;
// The writer gives the credit, or else the suspended credit; never both.
inline constexpr TDescricaoCampo<TgIBSCBSCredPres> kGCredPres[] = {
    CampoIni("pCredPres", T::Numero, Membro<&TgIBSCBSCredPres::pCredPres>(), "0"),
    CampoIni("vCredPres", T::Numero, Membro<&TgIBSCBSCredPres::vCredPres>(), "0", 0, {},
     [](const TgIBSCBSCredPres& g) { return g.vCredPres > 0; }),
    CampoIni("vCredPresCondSus", T::Numero, Membro<&TgIBSCBSCredPres::vCredPresCondSus>(), "0", 0, {},
     [](const TgIBSCBSCredPres& g) { return !(g.vCredPres > 0); }),
};
// The tpCredPresIBSZFM key also exists in kProd, with the same converters but another owner. The
// one there classifies the product; this one goes with the period and the amount, and filling one
// does not fill the other.
inline constexpr TDescricaoCampo<TCredPresIBSZFM> kGCredPresIBSZFM[] = {
    CampoIni("competApur", T::Data, Data<&TCredPresIBSZFM::competApur>(), "0"),
    CampoIni("tpCredPresIBSZFM", T::Codigo,
     Cod<&TCredPresIBSZFM::tpCredPresIBSZFM, &convNFe::TpCredPresIBSZFMToStr, &convNFe::StrToTpCredPresIBSZFM>()),
    CampoIni("vCredPresIBSZFM", T::Numero, Membro<&TCredPresIBSZFM::vCredPresIBSZFM>(), "0"),
};

// ---- totals ----

inline constexpr TDescricaoCampo<TICMSTot> kICMSTot[] = {
    CampoIni("vBC|BaseICMS", T::Numero, Membro<&TICMSTot::vBC>(), "0"),
    CampoIni("vICMS|ValorICMS", T::Numero, Membro<&TICMSTot::vICMS>(), "0"),
    CampoIni("vICMSDeson", T::Numero, Membro<&TICMSTot::vICMSDeson>(), "0"),
    CampoIni("vFCP|ValorFCP", T::Numero, Membro<&TICMSTot::vFCP>(), "0"),
    CampoIni("vICMSUFDest", T::Numero, Membro<&TICMSTot::vICMSUFDest>(), "0"),
    CampoIni("vICMSUFRemet", T::Numero, Membro<&TICMSTot::vICMSUFRemet>(), "0"),
    CampoIni("vFCPUFDest", T::Numero, Membro<&TICMSTot::vFCPUFDest>(), "0"),
    CampoIni("vBCST|BaseICMSSubstituicao", T::Numero, Membro<&TICMSTot::vBCST>(), "0"),
    CampoIni("vST|ValorICMSSubstituicao", T::Numero, Membro<&TICMSTot::vST>(), "0"),
    CampoIni("vFCPST|ValorFCPST", T::Numero, Membro<&TICMSTot::vFCPST>(), "0"),
    CampoIni("vFCPSTRet|ValorFCPSTRet", T::Numero, Membro<&TICMSTot::vFCPSTRet>(), "0"),
    CampoIni("qBCMono", T::Numero, Membro<&TICMSTot::qBCMono>(), "0"),
    CampoIni("vICMSMono", T::Numero, Membro<&TICMSTot::vICMSMono>(), "0"),
    CampoIni("qBCMonoReten", T::Numero, Membro<&TICMSTot::qBCMonoReten>(), "0"),
    CampoIni("vICMSMonoReten", T::Numero, Membro<&TICMSTot::vICMSMonoReten>(), "0"),
    CampoIni("qBCMonoRet", T::Numero, Membro<&TICMSTot::qBCMonoRet>(), "0"),
    CampoIni("vICMSMonoRet", T::Numero, Membro<&TICMSTot::vICMSMonoRet>(), "0"),
    CampoIni("vProd|ValorProduto", T::Numero, Membro<&TICMSTot::vProd>(), "0"),
    CampoIni("vFrete|ValorFrete", T::Numero, Membro<&TICMSTot::vFrete>(), "0"),
    CampoIni("vSeg|ValorSeguro", T::Numero, Membro<&TICMSTot::vSeg>(), "0"),
    CampoIni("vDesc|ValorDesconto", T::Numero, Membro<&TICMSTot::vDesc>(), "0"),
    CampoIni("vII|ValorII", T::Numero, Membro<&TICMSTot::vII>(), "0"),
    CampoIni("vIPI|ValorIPI", T::Numero, Membro<&TICMSTot::vIPI>(), "0"),
    CampoIni("vIPIDevol|ValorIPIDevol", T::Numero, Membro<&TICMSTot::vIPIDevol>(), "0"),
    CampoIni("vPIS|ValorPIS", T::Numero, Membro<&TICMSTot::vPIS>(), "0"),
    CampoIni("vCOFINS|ValorCOFINS", T::Numero, Membro<&TICMSTot::vCOFINS>(), "0"),
    CampoIni("vOutro|ValorOutrasDespesas", T::Numero, Membro<&TICMSTot::vOutro>(), "0"),
    CampoIni("vNF|ValorNota", T::Numero, Membro<&TICMSTot::vNF>(), "0"),
    CampoIni("vTotTrib", T::Numero, Membro<&TICMSTot::vTotTrib>(), "0"),
};
// Bound to TTotal itself, because vNFTot is a member of the outer object and not of TICMSTot. It
// is a different value from vNF in kICMSTot, and neither is derived from the other here.
inline constexpr TDescricaoCampo<TTotal> kVNFTot[] = {
    CampoIni("vNFTot", T::Numero, Membro<&TTotal::vNFTot>(), "0"),
};
// The selective-tax total with its XML rows; the amounts per item come from kIS, and no table adds
// them up.
inline constexpr const auto& kISTot = cp::kISTot;
// Only the common base is at this level. The IBS, CBS and single-phase totals hang below it and
// have separate tables, so writing this one alone would lose them.
inline constexpr TDescricaoCampo<TIBSCBSTot> kIBSCBSTot[] = {
    CampoIni("vBCIBSCBS", T::Numero, Membro<&TIBSCBSTot::vBCIBSCBS>(), "0"),
};
// Both credit amounts can be written side by side, as neither row has a predicate. That differs
// from kGCredPres, where an item has one or the other: a total may gather items of both kinds.
inline constexpr TDescricaoCampo<TgIBSTot> kGIBSTot[] = {
    CampoIni("vIBS", T::Numero, Membro<&TgIBSTot::vIBS>(), "0"),
    CampoIni("vCredPres", T::Numero, Membro<&TgIBSTot::vCredPres>(), "0"),
    CampoIni("vCredPresCondSus", T::Numero, Membro<&TgIBSTot::vCredPresCondSus>(), "0"),
};
// The State and municipal parts of the IBS total and then the CBS total, each a group of its own
// with XML keys.
inline constexpr const auto& kGIBSUFTot = cp::kGIBSUFTot;
inline constexpr const auto& kGIBSMunTot = cp::kGIBSMunTot;
inline constexpr const auto& kGCBSTot = cp::kGCBSTot;
// The totals of single-phase taxation, the document's counterpart to the item amounts in
// kGIBSCBSMono.
inline constexpr const auto& kGMonoTot = cp::kGMonoTot;

// Several keys, such as vBC, vPIS and vCOFINS, also occur in kICMSTot with another meaning, so the
// service totals need their own section. Their alternative names tell them apart: ValorPISISS
// here, ValorPIS there. cRegTrib takes its reading function from the XML tables instead of the
// usual converter, and is the one row in these tables marked miVazioEhPadrao, which goes together
// with its default of "0".
inline constexpr TDescricaoCampo<TISSQNtot> kISSQNtot[] = {
    CampoIni("vServ|ValorServicos", T::Numero, Membro<&TISSQNtot::vServ>(), "0"),
    CampoIni("vBC|ValorBaseISS", T::Numero, Membro<&TISSQNtot::vBC>(), "0"),
    CampoIni("vISS|ValorISSQN", T::Numero, Membro<&TISSQNtot::vISS>(), "0"),
    CampoIni("vPIS|ValorPISISS", T::Numero, Membro<&TISSQNtot::vPIS>(), "0"),
    CampoIni("vCOFINS|ValorCONFINSISS", T::Numero, Membro<&TISSQNtot::vCOFINS>(), "0"),
    CampoIni("dCompet", T::DataHora, Data<&TISSQNtot::dCompet>(), "0"),
    CampoIni("vDeducao", T::Numero, Membro<&TISSQNtot::vDeducao>(), "0"),
    CampoIni("vOutro", T::Numero, Membro<&TISSQNtot::vOutro>(), "0"),
    CampoIni("vDescIncond", T::Numero, Membro<&TISSQNtot::vDescIncond>(), "0"),
    CampoIni("vDescCond", T::Numero, Membro<&TISSQNtot::vDescCond>(), "0"),
    CampoIni("vISSRet", T::Numero, Membro<&TISSQNtot::vISSRet>(), "0"),
    CampoIni("cRegTrib", T::Codigo, Cod<&TISSQNtot::cRegTrib, &dfe::RegTribISSQNToStr, &cp::LerRegTribISSQN>(), "0",
     miVazioEhPadrao),
};

// Amounts withheld from the issuer, with a base only for the income tax (vBCIRRF) and for social
// security (vBCRetPrev). The three contributions have an amount alone, so no rate can be checked
// from this section.
inline constexpr TDescricaoCampo<TretTrib> kRetTrib[] = {
    CampoIni("vRetPIS", T::Numero, Membro<&TretTrib::vRetPIS>(), "0"),
    CampoIni("vRetCOFINS", T::Numero, Membro<&TretTrib::vRetCOFINS>(), "0"),
    CampoIni("vRetCSLL", T::Numero, Membro<&TretTrib::vRetCSLL>(), "0"),
    CampoIni("vBCIRRF", T::Numero, Membro<&TretTrib::vBCIRRF>(), "0"),
    CampoIni("vIRRF", T::Numero, Membro<&TretTrib::vIRRF>(), "0"),
    CampoIni("vBCRetPrev", T::Numero, Membro<&TretTrib::vBCRetPrev>(), "0"),
    CampoIni("vRetPrev", T::Numero, Membro<&TretTrib::vRetPrev>(), "0"),
};

// ---- transport ----

inline constexpr TDescricaoCampo<TTransp> kModFrete[] = {
    CampoIni("modFrete|FretePorConta", T::Codigo,
     Cod<&TTransp::modFrete, &convNFe::ModalidadeFreteToStr, &convNFe::StrToModalidadeFrete>(), "0"),
};
// The registration is accepted only as CNPJCPF; the keys CNPJ and CPF, which work for the issuer
// and the recipient, are not looked up here. The address is a single text, not the separate
// street, number and district of kEndereco.
inline constexpr TDescricaoCampo<TTransporta> kTransporta[] = {
    CampoIni("CNPJCPF", T::Texto, Membro<&TTransporta::CNPJCPF>()),
    CampoIni("xNome|NomeRazao", T::Texto, Membro<&TTransporta::xNome>()),
    CampoIni("IE", T::Texto, Membro<&TTransporta::IE>()),
    CampoIni("xEnder|Endereco", T::Texto, Membro<&TTransporta::xEnder>()),
    CampoIni("xMun|Cidade", T::Texto, Membro<&TTransporta::xMun>()),
    CampoIni("UF", T::Texto, Membro<&TTransporta::UF>()),
};
// ICMS withheld on the freight. The alternatives ValorBase, Aliquota and Valor are the same words
// that kICMS uses, so these rows depend on being read from their own section.
inline constexpr TDescricaoCampo<TretTransp> kRetTransp[] = {
    CampoIni("vServ|ValorServico", T::Numero, Membro<&TretTransp::vServ>(), "0"),
    CampoIni("vBCRet|ValorBase", T::Numero, Membro<&TretTransp::vBCRet>(), "0"),
    CampoIni("pICMSRet|Aliquota", T::Numero, Membro<&TretTransp::pICMSRet>(), "0"),
    CampoIni("vICMSRet|Valor", T::Numero, Membro<&TretTransp::vICMSRet>(), "0"),
    CampoIni("CFOP", T::Texto, Membro<&TretTransp::CFOP>()),
    CampoIni("cMunFG|CidadeCod", T::Inteiro, Membro<&TretTransp::cMunFG>(), "0"),
};
// The State of the plate is keyed UFPlaca, although the member is UF. That leaves the key UF to
// the carrier in kTransporta, so the two sets of rows have no name in common.
inline constexpr TDescricaoCampo<TveicTransp> kVeicTransp[] = {
    CampoIni("Placa", T::Texto, Membro<&TveicTransp::placa>()),
    CampoIni("UFPlaca", T::Texto, Membro<&TveicTransp::UF>()),
    CampoIni("RNTC", T::Texto, Membro<&TveicTransp::RNTC>()),
};
// Fills two more members of TTransp, the type kModFrete also serves. Having two tables lets the
// freight mode and these keys be handled at different points of the transport data.
inline constexpr TDescricaoCampo<TTransp> kVagaoBalsa[] = {
    CampoIni("vagao", T::Texto, Membro<&TTransp::vagao>()),
    CampoIni("balsa", T::Texto, Membro<&TTransp::balsa>()),
};
// One entry for each trailer. Here the State is keyed UF and the plate placa, not UFPlaca and
// Placa as for the towing vehicle, so a trailer's keys need a section of their own.
inline constexpr TDescricaoCampo<TReboqueCollectionItem> kReboque[] = {
    CampoIni("placa", T::Texto, Membro<&TReboqueCollectionItem::placa>()),
    CampoIni("UF", T::Texto, Membro<&TReboqueCollectionItem::UF>()),
    CampoIni("RNTC", T::Texto, Membro<&TReboqueCollectionItem::RNTC>()),
};
// The keys whose values decide that a volume section is there.
inline constexpr std::string_view kChavesVolume[] = {"qVol|Quantidade", "esp|Especie", "Marca",
                                                     "nVol|Numeracao", "pesoL|PesoLiquido", "pesoB|PesoBruto"};
// The names and alternatives have to stay the same as in kChavesVolume. A key added only here
// would be read and written, but a section holding nothing else would not count as a volume and
// its value would be lost. The brand is looked up as Marca and written as marca.
inline constexpr TDescricaoCampo<TVolCollectionItem> kVol[] = {
    CampoIni("qVol|Quantidade", T::Inteiro, Membro<&TVolCollectionItem::qVol>(), "0"),
    CampoIni("esp|Especie", T::Texto, Membro<&TVolCollectionItem::esp>()),
    CampoIni("Marca", T::Texto, Membro<&TVolCollectionItem::marca>(), "", 0, "marca"),
    CampoIni("nVol|Numeracao", T::Texto, Membro<&TVolCollectionItem::nVol>()),
    CampoIni("pesoL|PesoLiquido", T::Numero, Membro<&TVolCollectionItem::pesoL>(), "0"),
    CampoIni("pesoB|PesoBruto", T::Numero, Membro<&TVolCollectionItem::pesoB>(), "0"),
};
// The seals of a volume with their XML rows. They are not part of kChavesVolume, so a seal by
// itself does not make a volume section count as present.
inline constexpr const auto& kLacres = cp::kLacres;

// ---- billing and payment ----

inline constexpr const auto& kFat = cp::kFat;
// One instalment for each entry. Numero and Valor are general words that other tables also accept
// for other members, which works only because every instalment is read from its own section.
inline constexpr TDescricaoCampo<TDupCollectionItem> kDup[] = {
    CampoIni("nDup|Numero", T::Texto, Membro<&TDupCollectionItem::nDup>()),
    CampoIni("dVenc|DataVencimento", T::Data, Data<&TDupCollectionItem::dVenc>(), "0"),
    CampoIni("vDup|Valor", T::Numero, Membro<&TDupCollectionItem::vDup>(), "0"),
};
// The payment form is looked up as tpag and written as tPag, and has no default, so a missing form
// is not silently turned into a real one. indPag likewise has no default here, while the key of
// that name in kIde falls back to "0". CNPJPag, CNPJ and CNPJReceb are three separate
// registrations with their own members; they are not alternatives for one another, unlike the
// names joined by a bar.
inline constexpr TDescricaoCampo<TpagCollectionItem> kPag[] = {
    CampoIni("tpag", T::Codigo, Cod<&TpagCollectionItem::tPag, &convNFe::FormaPagamentoToStr, &convNFe::StrToFormaPagamento>(),
     "", 0, "tPag"),
    CampoIni("xPag", T::Texto, Membro<&TpagCollectionItem::xPag>()),
    CampoIni("vPag", T::Numero, Membro<&TpagCollectionItem::vPag>(), "0"),
    CampoIni("dPag", T::Data, Data<&TpagCollectionItem::dPag>(), "0"),
    CampoIni("CNPJPag", T::Texto, Membro<&TpagCollectionItem::CNPJPag>()),
    CampoIni("UFPag", T::Texto, Membro<&TpagCollectionItem::UFPag>()),
    CampoIni("indPag", T::Codigo,
     Cod<&TpagCollectionItem::indPag, &convNFe::IndicadorPagamentoToStr, &convNFe::StrToIndicadorPagamento>()),
    CampoIni("tpIntegra", T::Codigo, Cod<&TpagCollectionItem::tpIntegra, &dfe::tpIntegraToStr, &conv::StrToTpIntegra>()),
    CampoIni("CNPJ", T::Texto, Membro<&TpagCollectionItem::CNPJ>()),
    CampoIni("tBand", T::Codigo,
     Cod<&TpagCollectionItem::tBand, &convNFe::BandeiraCartaoToStr, &convNFe::StrToBandeiraCartao>()),
    CampoIni("cAut", T::Texto, Membro<&TpagCollectionItem::cAut>()),
    CampoIni("CNPJReceb", T::Texto, Membro<&TpagCollectionItem::CNPJReceb>()),
    CampoIni("idTermPag", T::Texto, Membro<&TpagCollectionItem::idTermPag>()),
};

// ---- closing groups ----

inline constexpr TDescricaoCampo<TinfIntermed> kInfIntermed[] = {
    CampoIni("CNPJ", T::Texto, Membro<&TinfIntermed::CNPJ>()),
    CampoIni("idCadIntTran", T::Texto, Membro<&TinfIntermed::idCadIntTran>()),
};
// The additional information uses its XML rows; the lists of notes and of referenced proceedings
// that go with it have the tables kObservacao and kProcRef.
inline constexpr const auto& kInfAdic = cp::kInfAdic;
// One table for any type with the members xCampo and xTexto, so different note collections get the
// same keys without repeated rows. A type lacking either member fails to compile when the table is
// used with it.
template <typename O>
inline constexpr TDescricaoCampo<O> kObservacao[] = {
    CampoIni("xCampo|Campo", T::Texto, Membro<&O::xCampo>()),
    CampoIni("xTexto|Texto", T::Texto, Membro<&O::xTexto>()),
};
// One proceeding for each entry. A missing indProc is read as code "0", while a missing tpAto has
// no code to fall back on, so the two absences do not look alike.
inline constexpr TDescricaoCampo<TprocRefCollectionItem> kProcRef[] = {
    CampoIni("nProc", T::Texto, Membro<&TprocRefCollectionItem::nProc>()),
    CampoIni("indProc", T::Codigo, Cod<&TprocRefCollectionItem::indProc, &convNFe::IndProcToStr, &convNFe::StrToIndProc>(), "0"),
    CampoIni("tpAto", T::Codigo, Cod<&TprocRefCollectionItem::tpAto, &convNFe::TpAtoToStr, &convNFe::StrToTpAto>()),
};
// The first key is UFembarq with a small e, though the member is UFEmbarq; the written spelling
// follows the key. Places of embarkation and of exit are separate members, and neither pair stands
// in for the other when it is missing.
inline constexpr TDescricaoCampo<TExporta> kExporta[] = {
    CampoIni("UFembarq", T::Texto, Membro<&TExporta::UFEmbarq>()),
    CampoIni("xLocEmbarq", T::Texto, Membro<&TExporta::xLocEmbarq>()),
    CampoIni("UFSaidaPais", T::Texto, Membro<&TExporta::UFSaidaPais>()),
    CampoIni("xLocExporta", T::Texto, Membro<&TExporta::xLocExporta>()),
    CampoIni("xLocDespacho", T::Texto, Membro<&TExporta::xLocDespacho>()),
};
// Purchase data with its XML keys and no INI alternatives.
inline constexpr const auto& kCompra = cp::kCompra;
// The sugar-cane group's own keys. The daily supplies and the deductions are collections and come
// from kForDia and kDeduc.
inline constexpr const auto& kCana = cp::kCana;
// The day identifies the entry, so it is a strict integer without a default, whereas a missing
// quantity simply counts as zero.
inline constexpr TDescricaoCampo<TForDiaCollectionItem> kForDia[] = {
    CampoIni("dia", T::InteiroEstrito, Membro<&TForDiaCollectionItem::dia>()),
    CampoIni("qtde", T::Numero, Membro<&TForDiaCollectionItem::qtde>(), "0"),
};
// One deduction for each entry, a description and an amount. The amount is given as a plain value
// and no row subtracts it from a total.
inline constexpr TDescricaoCampo<TDeducCollectionItem> kDeduc[] = {
    CampoIni("xDed", T::Texto, Membro<&TDeducCollectionItem::xDed>()),
    CampoIni("vDed", T::Numero, Membro<&TDeducCollectionItem::vDed>(), "0"),
};
// Both values are taken as finished text. Nothing here builds the QR code from the access key, so
// a document changed after reading keeps the code it was read with until other code replaces it.
inline constexpr TDescricaoCampo<TinfNFeSupl> kInfNFeSupl[] = {
    CampoIni("qrCode", T::Texto, Membro<&TinfNFeSupl::qrCode>()),
    CampoIni("urlChave", T::Texto, Membro<&TinfNFeSupl::urlChave>()),
};
// The technical contact with its XML rows, so a new XML field for it becomes an INI key as well.
inline constexpr const auto& kInfRespTec = cp::kInfRespTec;
// One prescription for each entry. The CPF is text, since as a number "01234567890" would lose its
// first zero.
inline constexpr TDescricaoCampo<TdefensivoCollectionItem> kDefensivo[] = {
    CampoIni("nReceituario", T::Texto, Membro<&TdefensivoCollectionItem::nReceituario>()),
    CampoIni("CPFRespTec", T::Texto, Membro<&TdefensivoCollectionItem::CPFRespTec>()),
};
// The guide's number is text but defaults to "0", so a missing number reads as "0" and not as
// empty; code that tests whether a guide is there should not rely on nGuia being empty. The series
// and the type have no default.
inline constexpr TDescricaoCampo<TguiaTransito> kGuiaTransito[] = {
    CampoIni("UFGuia", T::Texto, Membro<&TguiaTransito::UFGuia>()),
    CampoIni("tpGuia", T::Codigo, Cod<&TguiaTransito::tpGuia, &convNFe::TpGuiaToStr, &convNFe::StrToTpGuia>()),
    CampoIni("serieGuia", T::Texto, Membro<&TguiaTransito::serieGuia>()),
    CampoIni("nGuia", T::Texto, Membro<&TguiaTransito::nGuia>(), "0"),
};
// Written only: the reader has no protocol section.
inline constexpr TDescricaoCampo<TProcNFe> kProcNFe[] = {
    CampoIni("tpAmb", T::Codigo, Cod<&TProcNFe::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>(), "", miSoEscrita),
    CampoIni("verAplic", T::Texto, Membro<&TProcNFe::verAplic>(), "", miSoEscrita),
    CampoIni("chNFe", T::Texto, Membro<&TProcNFe::chNFe>(), "", miSoEscrita),
    CampoIni("dhRecbto", T::DataHora, Data<&TProcNFe::dhRecbto>(), "", miSoEscrita),
    CampoIni("nProt", T::Texto, Membro<&TProcNFe::nProt>(), "", miSoEscrita),
    CampoIni("digVal", T::Texto, Membro<&TProcNFe::digVal>(), "", miSoEscrita),
    CampoIni("cStat", T::Inteiro, Membro<&TProcNFe::cStat>(), "", miSoEscrita),
    CampoIni("xMotivo", T::Texto, Membro<&TProcNFe::xMotivo>(), "", miSoEscrita),
};

}  // namespace vero::documents::nfe::ini
