/*
 * Binds the keys of the INI text to the manifest model through constexpr rows, so one row serves
 * both directions and a changed key or member moves reading and writing together. A row reaches
 * its member directly (Membro), through a nested group (Aninhado), as a date (Data), or as a code
 * (Codigo) with one function for each direction; the flags miSoEscrita and miSoLeitura confine a
 * row to writing or reading. Optional last arguments give a separate written key and a condition
 * for writing. The tables hold no state and no section names, so keys that repeat between tables,
 * such as "xNome" or "qtdRat", are told apart by the section being handled. Moving a row changes
 * the order of the written text.
 */
#pragma once
// The MDF-e INI layout as tables: one per section kind, its rows the keys in
// the order the writer writes them, each with its kind, the default the
// reader uses for an absent key and the model member. Reader and writer
// walk the same rows; what the rows cannot say (which sections exist,
// where a list ends, the conditions between keys) is in MDFeIniReader.cpp
// and MDFeIniWriter.cpp.

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::mdfe::ini {

namespace kn = vero::documents::vknConversao;
namespace km = vero::documents::vkmdfeConversaoMDFe;
using T = TTipoIni;

// ---- identification, issuer ----

// "versao" is read by hand: an absent key takes the configured version.
inline constexpr TDescricaoCampo<TinfMDFe> kInfMDFeIni[] = {
    CampoIni<TinfMDFe>("ID", T::Texto, Membro<&TinfMDFe::Id>(), {}, miSoEscrita),
    CampoIni<TinfMDFe>("versao", T::Numero, Membro<&TinfMDFe::versao>(), {}, miSoEscrita),
};

// "cUF" is read by hand after the issuer, whose State gives its default;
// "tpEmis" takes the configured form as default.
inline constexpr TDescricaoCampo<TIde> kIdeIni[] = {
    CampoIni<TIde>("cUF", T::Inteiro, Membro<&TIde::cUF>(), {}, miSoEscrita),
    CampoIni<TIde>("tpEmit", T::Codigo, Codigo<&TIde::tpEmit, &km::TpEmitenteToStr, &km::StrToTpEmitente>(), "1"),
    CampoIni<TIde>("mod", T::Texto, Membro<&TIde::mod>(), "58"),
    CampoIni<TIde>("serie", T::Inteiro, Membro<&TIde::serie>(), "1"),
    CampoIni<TIde>("nMDF", T::Inteiro, Membro<&TIde::nMDF>(), "0"),
    CampoIni<TIde>("cMDF", T::Inteiro, Membro<&TIde::cMDF>(), "0"),
    CampoIni<TIde>("modal", T::Codigo, Codigo<&TIde::modal, &km::ModalMDFeToStr, &km::StrToModalMDFe>(), "1"),
    CampoIni<TIde>("dhEmi", T::Data, Data<&TIde::dhEmi>(), "0"),
    CampoIni<TIde>("tpEmis", T::Codigo, Codigo<&TIde::tpEmis, &kn::TpEmisToStr, &kn::StrToTpEmis>(), "1"),
    CampoIni<TIde>("procEmi", T::Codigo, Codigo<&TIde::procEmi, &kn::ProcEmiToStr, &kn::StrToProcEmi>(), "0"),
    CampoIni<TIde>("verProc", T::Texto, Membro<&TIde::verProc>(), "VozuMDFe"),
    CampoIni<TIde>("UFIni", T::Texto, Membro<&TIde::UFIni>()),
    CampoIni<TIde>("UFFim", T::Texto, Membro<&TIde::UFFim>()),
    CampoIni<TIde>("dhIniViagem", T::Data, Data<&TIde::dhIniViagem>(), "0"),
    CampoIni<TIde>("tpTransp", T::Codigo,
                   Codigo<&TIde::tpTransp, &km::TransportadorToStr, &km::StrToTransportador>(), "1"),
    CampoIni<TIde>("indCanalVerde", T::Codigo,
                   Codigo<&TIde::indCanalVerde, &kn::IndicadorFlagToStr, &kn::StrToIndicadorFlag>(), "0"),
    CampoIni<TIde>("indCarregaPosterior", T::Codigo,
                   Codigo<&TIde::indCarregaPosterior, &kn::IndicadorFlagToStr, &kn::StrToIndicadorFlag>(), "0"),
};

// The code is a whole number and falls back to "0" when its key is absent, while the name row sets
// no default of its own. Neither value is derived from the other here: a section with only
// "cMunCarrega" gets no name from this table.
inline constexpr TDescricaoCampo<TinfMunCarregaCollectionItem> kCarrIni[] = {
    CampoIni<TinfMunCarregaCollectionItem>("cMunCarrega", T::Inteiro,
                                           Membro<&TinfMunCarregaCollectionItem::cMunCarrega>(), "0"),
    CampoIni<TinfMunCarregaCollectionItem>("xMunCarrega", T::Texto,
                                           Membro<&TinfMunCarregaCollectionItem::xMunCarrega>()),
};

// One State per item. No row carries a position, so the order of the route rests on the order of
// the items in the list, and code that fills or copies the list must keep it.
inline constexpr TDescricaoCampo<TinfPercursoCollectionItem> kPercIni[] = {
    CampoIni<TinfPercursoCollectionItem>("UFPer", T::Texto, Membro<&TinfPercursoCollectionItem::UFPer>()),
};

// The issuer is read under "CNPJCPF" first, then "CNPJ"; written as "CNPJ".
inline constexpr TDescricaoCampo<Temit> kEmitIni[] = {
    CampoIni<Temit>("CNPJCPF|CNPJ", T::Texto, Membro<&Temit::CNPJCPF>(), {}, 0, "CNPJ"),
    CampoIni<Temit>("IE", T::Texto, Membro<&Temit::IE>()),
    CampoIni<Temit>("xNome", T::Texto, Membro<&Temit::xNome>()),
    CampoIni<Temit>("xFant", T::Texto, Membro<&Temit::xFant>()),
    CampoIni<Temit>("xLgr", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::xLgr>()),
    CampoIni<Temit>("nro", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::nro>()),
    CampoIni<Temit>("xCpl", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::xCpl>()),
    CampoIni<Temit>("xBairro", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::xBairro>()),
    CampoIni<Temit>("cMun", T::Inteiro, Aninhado<&Temit::enderEmit, &TenderEmit::cMun>(), "0"),
    CampoIni<Temit>("xMun", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::xMun>()),
    CampoIni<Temit>("CEP", T::Inteiro, Aninhado<&Temit::enderEmit, &TenderEmit::CEP>(), "0"),
    CampoIni<Temit>("UF", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::UF>()),
    CampoIni<Temit>("fone", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::fone>()),
    CampoIni<Temit>("email", T::Texto, Aninhado<&Temit::enderEmit, &TenderEmit::email>()),
};

// ---- road modal ----

inline constexpr TDescricaoCampo<Trodo> kRodoIni[] = {
    CampoIni<Trodo>("codAgPorto", T::Texto, Membro<&Trodo::codAgPorto>()),
};

// Holds just the single registration value of the group. The CIOT, toll, contractor and payment
// data have tables of their own below, because each binds a different model type and a row can
// only reach members of the type its table is declared for.
inline constexpr TDescricaoCampo<TinfANTT> kInfANTTIni[] = {
    CampoIni<TinfANTT>("RNTRC", T::Texto, Membro<&TinfANTT::RNTRC>()),
};

// Both values are text, not numbers, so that leading zeros stay: a CNPJCPF of "01234567890" keeps
// its eleven characters, where an integer would hold 1234567890. Keep the Texto kind for
// identifiers added here.
inline constexpr TDescricaoCampo<TinfCIOTCollectionItem> kInfCIOTIni[] = {
    CampoIni<TinfCIOTCollectionItem>("CIOT", T::Texto, Membro<&TinfCIOTCollectionItem::CIOT>()),
    CampoIni<TinfCIOTCollectionItem>("CNPJCPF", T::Texto, Membro<&TinfCIOTCollectionItem::CNPJCPF>()),
};

// Unlike most code rows that are read, this one gives no default, so the table itself picks no
// category for an absent key. Adding a default such as "1" would make a manifest that says nothing
// about the vehicle combination claim one.
inline constexpr TDescricaoCampo<TvalePed> kValePedIni[] = {
    CampoIni<TvalePed>("categCombVeic", T::Codigo,
                       Codigo<&TvalePed::categCombVeic, &km::CategCombVeicToStr, &km::StrToCategCombVeic>()),
};

// Neither the amount nor the voucher kind has a default here, so an absent "tpValePed" is not
// turned into a particular kind by the table. The two CNPJ keys and the purchase number are text,
// which keeps their leading zeros and exact length.
inline constexpr TDescricaoCampo<TdispCollectionItem> kDispIni[] = {
    CampoIni<TdispCollectionItem>("CNPJForn", T::Texto, Membro<&TdispCollectionItem::CNPJForn>()),
    CampoIni<TdispCollectionItem>("CNPJPg", T::Texto, Membro<&TdispCollectionItem::CNPJPg>()),
    CampoIni<TdispCollectionItem>("nCompra", T::Texto, Membro<&TdispCollectionItem::nCompra>()),
    CampoIni<TdispCollectionItem>("vValePed", T::Numero, Membro<&TdispCollectionItem::vValePed>()),
    CampoIni<TdispCollectionItem>("tpValePed", T::Codigo,
                                  Codigo<&TdispCollectionItem::tpValePed, &km::TpValePedToStr, &km::StrToTpValePed>()),
};

namespace condicoes {
// Write condition shared by the "NroContrato" and "vContratoGlobal" rows, so the pair is written
// or left out together. It looks at the number alone: an empty number with a value of 5000 holds
// back both keys, while number "123" with a value of 0 lets both through. Its signature has to
// match the item type of the table, since the rows store its address and it is called with the
// item being written.
constexpr bool ComContrato(const TinfContratanteCollectionItem& c) { return !c.infContrato.NroContrato.empty(); }
}  // namespace condicoes

// The contract keys are written only with a contract number.
inline constexpr TDescricaoCampo<TinfContratanteCollectionItem> kInfContratanteIni[] = {
    CampoIni<TinfContratanteCollectionItem>("CNPJCPF", T::Texto, Membro<&TinfContratanteCollectionItem::CNPJCPF>()),
    CampoIni<TinfContratanteCollectionItem>("idEstrangeiro", T::Texto,
                                            Membro<&TinfContratanteCollectionItem::idEstrangeiro>()),
    CampoIni<TinfContratanteCollectionItem>("xNome", T::Texto, Membro<&TinfContratanteCollectionItem::xNome>()),
    CampoIni<TinfContratanteCollectionItem>(
        "NroContrato", T::Texto, Aninhado<&TinfContratanteCollectionItem::infContrato, &TinfContrato::NroContrato>(),
        {}, 0, {}, &condicoes::ComContrato),
    CampoIni<TinfContratanteCollectionItem>(
        "vContratoGlobal", T::Numero,
        Aninhado<&TinfContratanteCollectionItem::infContrato, &TinfContrato::vContratoGlobal>(), {}, 0, {},
        &condicoes::ComContrato),
};

// A payment's "CNPJCPF" is kept only without a foreign id (the reader's
// own rule).
inline constexpr TDescricaoCampo<TinfPagCollectionItem> kInfPagIni[] = {
    CampoIni<TinfPagCollectionItem>("xNome", T::Texto, Membro<&TinfPagCollectionItem::xNome>()),
    CampoIni<TinfPagCollectionItem>("idEstrangeiro", T::Texto, Membro<&TinfPagCollectionItem::idEstrangeiro>()),
    CampoIni<TinfPagCollectionItem>("CNPJCPF", T::Texto, Membro<&TinfPagCollectionItem::CNPJCPF>()),
    CampoIni<TinfPagCollectionItem>("vContrato", T::Numero, Membro<&TinfPagCollectionItem::vContrato>()),
    CampoIni<TinfPagCollectionItem>(
        "indAltoDesemp", T::Codigo,
        Codigo<&TinfPagCollectionItem::indAltoDesemp, &km::IndAltoDesempToStr, &km::StrToIndAltoDesemp>()),
    CampoIni<TinfPagCollectionItem>(
        "indPag", T::Codigo, Codigo<&TinfPagCollectionItem::indPag, &km::IndPagMDFeToStr, &km::StrToIndPagMDFe>(),
        "0"),
    CampoIni<TinfPagCollectionItem>("vAdiant", T::Numero, Membro<&TinfPagCollectionItem::vAdiant>()),
    CampoIni<TinfPagCollectionItem>(
        "indAntecipaAdiant", T::Codigo,
        Codigo<&TinfPagCollectionItem::indAntecipaAdiant, &kn::IndicadorFlagToStr, &kn::StrToIndicadorFlag>(), "0"),
    CampoIni<TinfPagCollectionItem>(
        "tpAntecip", T::Codigo,
        Codigo<&TinfPagCollectionItem::tpAntecip, &km::TpAntecipToStr, &km::StrToTpAntecip>()),
};

// The default kind is spelled "01", with its zero, because a default is text in the same form as
// the key's value and goes with the StrToTpCompMDFe conversion. The amount and the description
// have no default, so a section with only "vComp" is given kind "01" and its own amount.
inline constexpr TDescricaoCampo<TCompCollectionItem> kCompIni[] = {
    CampoIni<TCompCollectionItem>("tpComp", T::Codigo,
                                  Codigo<&TCompCollectionItem::tpComp, &km::TpCompMDFeToStr, &km::StrToTpCompMDFe>(),
                                  "01"),
    CampoIni<TCompCollectionItem>("vComp", T::Numero, Membro<&TCompCollectionItem::vComp>()),
    CampoIni<TCompCollectionItem>("xComp", T::Texto, Membro<&TCompCollectionItem::xComp>()),
};

// The "1" for an absent "nParcela" is a fixed text, not a counter: the table gives two sections
// that both lack the key the same number 1, so a plan of several instalments should state each
// number. The due date uses "0" as its default, as the other date rows that are read do.
inline constexpr TDescricaoCampo<TInfPrazoCollectionItem> kInfPrazoIni[] = {
    CampoIni<TInfPrazoCollectionItem>("nParcela", T::Inteiro, Membro<&TInfPrazoCollectionItem::nParcela>(), "1"),
    CampoIni<TInfPrazoCollectionItem>("dVenc", T::Data, Data<&TInfPrazoCollectionItem::dVenc>(), "0"),
    CampoIni<TInfPrazoCollectionItem>("vParcela", T::Numero, Membro<&TInfPrazoCollectionItem::vParcela>()),
};

// One form of the bank data is read: PIX, else CNPJIPEF, else the pair.
inline constexpr TDescricaoCampo<TinfBanc> kInfBancIni[] = {
    CampoIni<TinfBanc>("PIX", T::Texto, Membro<&TinfBanc::PIX>()),
    CampoIni<TinfBanc>("CNPJIPEF", T::Texto, Membro<&TinfBanc::CNPJIPEF>()),
    CampoIni<TinfBanc>("codBanco", T::Texto, Membro<&TinfBanc::codBanco>()),
    CampoIni<TinfBanc>("codAgencia", T::Texto, Membro<&TinfBanc::codAgencia>()),
};

// This table and kPropTracaoIni serve the same section, so their keys must not collide. That is
// why "UF" here is the vehicle's State while the owner's is "UFProp"; a new row in either table
// needs a name the other does not use. Weight and capacities are whole numbers that fall back to
// "0", and the two code defaults, "01" and "00", keep both digits.
inline constexpr TDescricaoCampo<TveicTracao> kVeicTracaoIni[] = {
    CampoIni<TveicTracao>("cInt", T::Texto, Membro<&TveicTracao::cInt>()),
    CampoIni<TveicTracao>("placa", T::Texto, Membro<&TveicTracao::placa>()),
    CampoIni<TveicTracao>("RENAVAM", T::Texto, Membro<&TveicTracao::RENAVAM>()),
    CampoIni<TveicTracao>("tara", T::Inteiro, Membro<&TveicTracao::tara>(), "0"),
    CampoIni<TveicTracao>("capKG", T::Inteiro, Membro<&TveicTracao::capKG>(), "0"),
    CampoIni<TveicTracao>("capM3", T::Inteiro, Membro<&TveicTracao::capM3>(), "0"),
    CampoIni<TveicTracao>("tpRod", T::Codigo, Codigo<&TveicTracao::tpRod, &kn::TpRodadoToStr, &kn::StrToTpRodado>(),
                          "01"),
    CampoIni<TveicTracao>("tpCar", T::Codigo,
                          Codigo<&TveicTracao::tpCar, &kn::TpCarroceriaToStr, &kn::StrToTpCarroceria>(), "00"),
    CampoIni<TveicTracao>("UF", T::Texto, Membro<&TveicTracao::UF>()),
};

// Carries the same keys as the traction vehicle except "tpRod", which has no row here, and binds
// them to its own item type, so the two tables cannot be merged. A key or default changed for one
// vehicle table has to be changed in the other as well if both are to stay alike. The keys must
// also stay distinct from those of kPropReboqueIni.
inline constexpr TDescricaoCampo<TveicReboqueCollectionItem> kReboqueIni[] = {
    CampoIni<TveicReboqueCollectionItem>("cInt", T::Texto, Membro<&TveicReboqueCollectionItem::cInt>()),
    CampoIni<TveicReboqueCollectionItem>("placa", T::Texto, Membro<&TveicReboqueCollectionItem::placa>()),
    CampoIni<TveicReboqueCollectionItem>("RENAVAM", T::Texto, Membro<&TveicReboqueCollectionItem::RENAVAM>()),
    CampoIni<TveicReboqueCollectionItem>("tara", T::Inteiro, Membro<&TveicReboqueCollectionItem::tara>(), "0"),
    CampoIni<TveicReboqueCollectionItem>("capKG", T::Inteiro, Membro<&TveicReboqueCollectionItem::capKG>(), "0"),
    CampoIni<TveicReboqueCollectionItem>("capM3", T::Inteiro, Membro<&TveicReboqueCollectionItem::capM3>(), "0"),
    CampoIni<TveicReboqueCollectionItem>(
        "tpCar", T::Codigo,
        Codigo<&TveicReboqueCollectionItem::tpCar, &kn::TpCarroceriaToStr, &kn::StrToTpCarroceria>(), "00"),
    CampoIni<TveicReboqueCollectionItem>("UF", T::Texto, Membro<&TveicReboqueCollectionItem::UF>()),
};

// The owner's keys in the vehicle's own section; the traction vehicle's
// owner is "ISENTO" of State registration unless told.
inline constexpr TDescricaoCampo<Tprop> kPropTracaoIni[] = {
    CampoIni<Tprop>("CNPJCPF", T::Texto, Membro<&Tprop::CNPJCPF>()),
    CampoIni<Tprop>("RNTRC", T::Texto, Membro<&Tprop::RNTRC>()),
    CampoIni<Tprop>("xNome", T::Texto, Membro<&Tprop::xNome>()),
    CampoIni<Tprop>("IE", T::Texto, Membro<&Tprop::IE>(), "ISENTO"),
    CampoIni<Tprop>("UFProp", T::Texto, Membro<&Tprop::UF>()),
    CampoIni<Tprop>("tpProp", T::Codigo, Codigo<&Tprop::tpProp, &kn::TpPropToStr, &kn::StrToTpProp>(), "0"),
};
// Differs from kPropTracaoIni in one row: "IE" has no default, so a trailer owner without that key
// is not marked "ISENTO". The difference is the reason for two tables over the same Tprop type;
// using one for both would change what is read for one of the vehicles. Other changes to the
// owner's keys belong in both.
inline constexpr TDescricaoCampo<Tprop> kPropReboqueIni[] = {
    CampoIni<Tprop>("CNPJCPF", T::Texto, Membro<&Tprop::CNPJCPF>()),
    CampoIni<Tprop>("RNTRC", T::Texto, Membro<&Tprop::RNTRC>()),
    CampoIni<Tprop>("xNome", T::Texto, Membro<&Tprop::xNome>()),
    CampoIni<Tprop>("IE", T::Texto, Membro<&Tprop::IE>()),
    CampoIni<Tprop>("UFProp", T::Texto, Membro<&Tprop::UF>()),
    CampoIni<Tprop>("tpProp", T::Codigo, Codigo<&Tprop::tpProp, &kn::TpPropToStr, &kn::StrToTpProp>(), "0"),
};

// Drivers are identified under "CPF" alone, with no alternative name as the issuer has, so a
// section that uses "CNPJCPF" for a driver does not match this row. The number is text to keep its
// leading zeros.
inline constexpr TDescricaoCampo<TcondutorCollectionItem> kMotoIni[] = {
    CampoIni<TcondutorCollectionItem>("CPF", T::Texto, Membro<&TcondutorCollectionItem::CPF>()),
    CampoIni<TcondutorCollectionItem>("xNome", T::Texto, Membro<&TcondutorCollectionItem::xNome>()),
};

// Seals of the road modal, of the manifest and of transport and cargo units.
inline constexpr TDescricaoCampo<TlacresCollectionItem> kLacreIni[] = {
    CampoIni<TlacresCollectionItem>("nLacre", T::Texto, Membro<&TlacresCollectionItem::nLacre>()),
};

// ---- air, water and rail modals ----

inline constexpr TDescricaoCampo<Taereo> kAereoIni[] = {
    CampoIni<Taereo>("nac", T::Texto, Membro<&Taereo::nac>()),
    CampoIni<Taereo>("matr", T::Texto, Membro<&Taereo::matr>()),
    CampoIni<Taereo>("nVoo", T::Texto, Membro<&Taereo::nVoo>()),
    CampoIni<Taereo>("cAerEmb", T::Texto, Membro<&Taereo::cAerEmb>()),
    CampoIni<Taereo>("cAerDes", T::Texto, Membro<&Taereo::cAerDes>()),
    CampoIni<Taereo>("dVoo", T::Data, Data<&Taereo::dVoo>(), "0"),
};

// The first two keys decide whether the rest is read.
inline constexpr TDescricaoCampo<Taquav> kAquavIni[] = {
    CampoIni<Taquav>("CNPJAgeNav", T::Texto, Membro<&Taquav::CNPJAgeNav>()),
    CampoIni<Taquav>("irin", T::Texto, Membro<&Taquav::irin>()),
    CampoIni<Taquav>("tpEmb", T::Texto, Membro<&Taquav::tpEmb>()),
    CampoIni<Taquav>("cEmbar", T::Texto, Membro<&Taquav::cEmbar>()),
    CampoIni<Taquav>("xEmbar", T::Texto, Membro<&Taquav::xEmbar>()),
    CampoIni<Taquav>("nViag", T::Texto, Membro<&Taquav::nViag>()),
    CampoIni<Taquav>("cPrtEmb", T::Texto, Membro<&Taquav::cPrtEmb>()),
    CampoIni<Taquav>("cPrtDest", T::Texto, Membro<&Taquav::cPrtDest>()),
    CampoIni<Taquav>("prtTrans", T::Texto, Membro<&Taquav::prtTrans>()),
    CampoIni<Taquav>("tpNav", T::Codigo, Codigo<&Taquav::tpNav, &kn::TpNavegacaoToStr, &kn::StrToTpNavegacao>(),
                     "0"),
    CampoIni<Taquav>("MMSI", T::Texto, Membro<&Taquav::MMSI>()),
};

// Code and name of a loading terminal, both plain text with no default. The code is copied as it
// stands and the name is not looked up from it, so a caller has to supply both when both are
// wanted.
inline constexpr TDescricaoCampo<TinfTermCarregCollectionItem> kInfTermCarregIni[] = {
    CampoIni<TinfTermCarregCollectionItem>("cTermCarreg", T::Texto,
                                           Membro<&TinfTermCarregCollectionItem::cTermCarreg>()),
    CampoIni<TinfTermCarregCollectionItem>("xTermCarreg", T::Texto,
                                           Membro<&TinfTermCarregCollectionItem::xTermCarreg>()),
};
// The unloading counterpart of kInfTermCarregIni. Both the item type and the key names differ, so
// the rows are repeated and not shared; "cTermCarreg" placed in an unloading section matches no
// row here.
inline constexpr TDescricaoCampo<TinfTermDescarregCollectionItem> kInfTermDescarregIni[] = {
    CampoIni<TinfTermDescarregCollectionItem>("cTermDescarreg", T::Texto,
                                              Membro<&TinfTermDescarregCollectionItem::cTermDescarreg>()),
    CampoIni<TinfTermDescarregCollectionItem>("xTermDescarreg", T::Texto,
                                              Membro<&TinfTermDescarregCollectionItem::xTermDescarreg>()),
};
// Both values are text without a default, so a barge named without its vessel code gets no
// substitute code from this table.
inline constexpr TDescricaoCampo<TinfEmbCombCollectionItem> kInfEmbCombIni[] = {
    CampoIni<TinfEmbCombCollectionItem>("cEmbComb", T::Texto, Membro<&TinfEmbCombCollectionItem::cEmbComb>()),
    CampoIni<TinfEmbCombCollectionItem>("xBalsa", T::Texto, Membro<&TinfEmbCombCollectionItem::xBalsa>()),
};
// The unit kind goes through the same UnidCarga conversions as "tpUnidCarga" in kInfUnidCargaIni,
// so a change to those codes reaches loaded and empty units alike. With the key absent the kind is
// "1", which means a section that gives just an identifier still has a definite kind.
inline constexpr TDescricaoCampo<TinfUnidCargaVaziaCollectionItem> kInfUnidCargaVaziaIni[] = {
    CampoIni<TinfUnidCargaVaziaCollectionItem>("idUnidCargaVazia", T::Texto,
                                               Membro<&TinfUnidCargaVaziaCollectionItem::idUnidCargaVazia>()),
    CampoIni<TinfUnidCargaVaziaCollectionItem>(
        "tpUnidCargaVazia", T::Codigo,
        Codigo<&TinfUnidCargaVaziaCollectionItem::tpUnidCargaVazia, &kn::UnidCargaToStr, &kn::StrToUnidCarga>(),
        "1"),
};
// The same arrangement for empty transport units, with the UnidTransp conversions that
// kInfUnidTranspIni also uses. The code sets for cargo and transport units are separate: a "1"
// here and a "1" in kInfUnidCargaVaziaIni are turned into values by different functions, so the
// pairs must not be swapped.
inline constexpr TDescricaoCampo<TinfUnidTranspVaziaCollectionItem> kInfUnidTranspVaziaIni[] = {
    CampoIni<TinfUnidTranspVaziaCollectionItem>("idUnidTranspVazia", T::Texto,
                                                Membro<&TinfUnidTranspVaziaCollectionItem::idUnidTranspVazia>()),
    CampoIni<TinfUnidTranspVaziaCollectionItem>(
        "tpUnidTranspVazia", T::Codigo,
        Codigo<&TinfUnidTranspVaziaCollectionItem::tpUnidTranspVazia, &kn::UnidTranspToStr, &kn::StrToUnidTransp>(),
        "1"),
};

// The first key decides whether the rest is read.
inline constexpr TDescricaoCampo<Tferrov> kFerrovIni[] = {
    CampoIni<Tferrov>("xPref", T::Texto, Membro<&Tferrov::xPref>()),
    CampoIni<Tferrov>("dhTrem", T::Data, Data<&Tferrov::dhTrem>(), "0"),
    CampoIni<Tferrov>("xOri", T::Texto, Membro<&Tferrov::xOri>()),
    CampoIni<Tferrov>("xDest", T::Texto, Membro<&Tferrov::xDest>()),
    CampoIni<Tferrov>("qVag", T::Inteiro, Membro<&Tferrov::qVag>(), "0"),
};

// "serie" is text here, although the key of the same name in kIdeIni is a whole number with
// default "1"; a wagon series may therefore hold letters. "nSeq" falls back to "0" and is not
// worked out from the wagon's place in the list, so the input has to number the wagons itself. The
// three weight and load figures are Numero rows without a default.
inline constexpr TDescricaoCampo<TvagCollectionItem> kVagIni[] = {
    CampoIni<TvagCollectionItem>("serie", T::Texto, Membro<&TvagCollectionItem::serie>()),
    CampoIni<TvagCollectionItem>("nVag", T::Inteiro, Membro<&TvagCollectionItem::nVag>(), "0"),
    CampoIni<TvagCollectionItem>("nSeq", T::Inteiro, Membro<&TvagCollectionItem::nSeq>(), "0"),
    CampoIni<TvagCollectionItem>("TU", T::Numero, Membro<&TvagCollectionItem::TU>()),
    CampoIni<TvagCollectionItem>("pesoBC", T::Numero, Membro<&TvagCollectionItem::pesoBC>()),
    CampoIni<TvagCollectionItem>("pesoR", T::Numero, Membro<&TvagCollectionItem::pesoR>()),
    CampoIni<TvagCollectionItem>("tpVag", T::Texto, Membro<&TvagCollectionItem::tpVag>()),
};

// ---- documents carried ----

inline constexpr TDescricaoCampo<TinfMunDescargaCollectionItem> kDescIni[] = {
    CampoIni<TinfMunDescargaCollectionItem>("cMunDescarga", T::Inteiro,
                                            Membro<&TinfMunDescargaCollectionItem::cMunDescarga>(), "0"),
    CampoIni<TinfMunDescargaCollectionItem>("xMunDescarga", T::Texto,
                                            Membro<&TinfMunDescargaCollectionItem::xMunDescarga>()),
};

// "indReentrega" passes as plain text, while "indPrestacaoParcial" is a code using the
// IndicadorExFlag conversions, not the IndicadorFlag pair of the yes/no rows in kIdeIni. It also
// has no default, so an absent key is not recorded by the table as a "0". Keep that pair and the
// missing default together when copying the row.
inline constexpr TDescricaoCampo<TinfCTeCollectionItem> kInfCTeIni[] = {
    CampoIni<TinfCTeCollectionItem>("chCTe", T::Texto, Membro<&TinfCTeCollectionItem::chCTe>()),
    CampoIni<TinfCTeCollectionItem>("SegCodBarra", T::Texto, Membro<&TinfCTeCollectionItem::SegCodBarra>()),
    CampoIni<TinfCTeCollectionItem>("indReentrega", T::Texto, Membro<&TinfCTeCollectionItem::indReentrega>()),
    CampoIni<TinfCTeCollectionItem>(
        "indPrestacaoParcial", T::Codigo,
        Codigo<&TinfCTeCollectionItem::indPrestacaoParcial, &kn::IndicadorExFlagToStr, &kn::StrToIndicadorExFlag>()),
};

// The access key must stay text: its 44 digits are far beyond a 64-bit integer, which holds at
// most 19 or so. This table has no row for partial service, so "indPrestacaoParcial" has an effect
// for the CT-e table alone.
inline constexpr TDescricaoCampo<TinfNFeCollectionItem> kInfNFeIni[] = {
    CampoIni<TinfNFeCollectionItem>("chNFe", T::Texto, Membro<&TinfNFeCollectionItem::chNFe>()),
    CampoIni<TinfNFeCollectionItem>("SegCodBarra", T::Texto, Membro<&TinfNFeCollectionItem::SegCodBarra>()),
    CampoIni<TinfNFeCollectionItem>("indReentrega", T::Texto, Membro<&TinfNFeCollectionItem::indReentrega>()),
};

// Shorter than the CT-e and NF-e tables, as there is no "SegCodBarra" row; that key in a section
// of this kind is bound to nothing. The access key is text for the same reason of length.
inline constexpr TDescricaoCampo<TinfMDFeTranspCollectionItem> kInfMDFeTranspIni[] = {
    CampoIni<TinfMDFeTranspCollectionItem>("chMDFe", T::Texto, Membro<&TinfMDFeTranspCollectionItem::chMDFe>()),
    CampoIni<TinfMDFeTranspCollectionItem>("indReentrega", T::Texto,
                                           Membro<&TinfMDFeTranspCollectionItem::indReentrega>()),
};

// The quantities are text as well, not Numero, so "qTotProd" can carry a unit along with the
// figure, such as "100 KG", and goes through unchanged. Code that needs to add these quantities up
// has to parse them first.
inline constexpr TDescricaoCampo<TPeriCollectionItem> kPeriIni[] = {
    CampoIni<TPeriCollectionItem>("nONU", T::Texto, Membro<&TPeriCollectionItem::nONU>()),
    CampoIni<TPeriCollectionItem>("xNomeAE", T::Texto, Membro<&TPeriCollectionItem::xNomeAE>()),
    CampoIni<TPeriCollectionItem>("xClaRisco", T::Texto, Membro<&TPeriCollectionItem::xClaRisco>()),
    CampoIni<TPeriCollectionItem>("grEmb", T::Texto, Membro<&TPeriCollectionItem::grEmb>()),
    CampoIni<TPeriCollectionItem>("qTotProd", T::Texto, Membro<&TPeriCollectionItem::qTotProd>()),
    CampoIni<TPeriCollectionItem>("qVolTipo", T::Texto, Membro<&TPeriCollectionItem::qVolTipo>()),
};

// Uses the key name "chNFe" that kInfNFeIni also uses, but for a different list. Reading the
// section with the wrong table would put the key among another item type, so the choice between
// them has to be made from the section before the rows are walked.
inline constexpr TDescricaoCampo<TinfNFePrestParcialCollectionItem> kInfNFePrestParcialIni[] = {
    CampoIni<TinfNFePrestParcialCollectionItem>("chNFe", T::Texto,
                                                Membro<&TinfNFePrestParcialCollectionItem::chNFe>()),
};

// The two quantities are independent rows and nothing is calculated between them: a total of 100
// and a part of 40 are kept as 100 and 40, and the remaining 60 is not stored. Whoever fills the
// model must see that they agree.
inline constexpr TDescricaoCampo<TinfEntregaParcial> kInfEntregaParcialIni[] = {
    CampoIni<TinfEntregaParcial>("qtdTotal", T::Numero, Membro<&TinfEntregaParcial::qtdTotal>()),
    CampoIni<TinfEntregaParcial>("qtdParcial", T::Numero, Membro<&TinfEntregaParcial::qtdParcial>()),
};

// "qtdRat" is a Numero so that an apportioned share can have a fraction, for example 0.5 of a
// unit. The kind defaults to "1", which lets a section with just an identifier be read with a
// definite kind. Seals and cargo units below it are bound by kLacreIni and kInfUnidCargaIni.
inline constexpr TDescricaoCampo<TinfUnidTranspCollectionItem> kInfUnidTranspIni[] = {
    CampoIni<TinfUnidTranspCollectionItem>("idUnidTransp", T::Texto,
                                           Membro<&TinfUnidTranspCollectionItem::idUnidTransp>()),
    CampoIni<TinfUnidTranspCollectionItem>("qtdRat", T::Numero, Membro<&TinfUnidTranspCollectionItem::qtdRat>()),
    CampoIni<TinfUnidTranspCollectionItem>(
        "tpUnidTransp", T::Codigo,
        Codigo<&TinfUnidTranspCollectionItem::tpUnidTransp, &kn::UnidTranspToStr, &kn::StrToUnidTransp>(), "1"),
};

// Mirrors the transport unit rows, including the shared key name "qtdRat", whose meaning depends
// on the section it stands in. The kind uses the UnidCarga conversions, so "1" here is a cargo
// unit code and not a transport one.
inline constexpr TDescricaoCampo<TinfUnidCargaCollectionItem> kInfUnidCargaIni[] = {
    CampoIni<TinfUnidCargaCollectionItem>("idUnidCarga", T::Texto,
                                          Membro<&TinfUnidCargaCollectionItem::idUnidCarga>()),
    CampoIni<TinfUnidCargaCollectionItem>("qtdRat", T::Numero, Membro<&TinfUnidCargaCollectionItem::qtdRat>()),
    CampoIni<TinfUnidCargaCollectionItem>(
        "tpUnidCarga", T::Codigo,
        Codigo<&TinfUnidCargaCollectionItem::tpUnidCarga, &kn::UnidCargaToStr, &kn::StrToUnidCarga>(), "1"),
};

// ---- insurance, product, totals and closing groups ----

inline constexpr TDescricaoCampo<TSegCollectionItem> kSegIni[] = {
    CampoIni<TSegCollectionItem>("respSeg", T::Codigo,
                                 Codigo<&TSegCollectionItem::respSeg, &km::RspSegMDFeToStr, &km::StrToRspSegMDFe>(),
                                 "1"),
    CampoIni<TSegCollectionItem>("CNPJCPF", T::Texto, Membro<&TSegCollectionItem::CNPJCPF>()),
    CampoIni<TSegCollectionItem>("xSeg", T::Texto, Membro<&TSegCollectionItem::xSeg>()),
    CampoIni<TSegCollectionItem>("CNPJ", T::Texto, Membro<&TSegCollectionItem::CNPJ>()),
    CampoIni<TSegCollectionItem>("nApol", T::Texto, Membro<&TSegCollectionItem::nApol>()),
};

// One endorsement number per item, as text. The policy number it goes with is "nApol" in kSegIni;
// the row holds no link to it, so the pairing depends on the list the item is placed in.
inline constexpr TDescricaoCampo<TAverCollectionItem> kAverIni[] = {
    CampoIni<TAverCollectionItem>("nAver", T::Texto, Membro<&TAverCollectionItem::nAver>()),
};

// "cEAN" and "NCM" are codes made of digits but kept as text: an NCM of "01012100" would shrink to
// 1012100 as an integer. The cargo kind falls back to "01", so a section that names just the
// product is still given a kind.
inline constexpr TDescricaoCampo<TprodPred> kProdPredIni[] = {
    CampoIni<TprodPred>("tpCarga", T::Codigo, Codigo<&TprodPred::tpCarga, &km::TpCargaToStr, &km::StrToTpCarga>(),
                        "01"),
    CampoIni<TprodPred>("xProd", T::Texto, Membro<&TprodPred::xProd>()),
    CampoIni<TprodPred>("cEAN", T::Texto, Membro<&TprodPred::cEAN>()),
    CampoIni<TprodPred>("NCM", T::Texto, Membro<&TprodPred::NCM>()),
};

// "CEP" is a whole number, so "01001000" is handled as 1001000 and an absent one as 0; leading
// zeros are no part of the value. Latitude and longitude are Numero rows, able to hold a sign and
// a fraction such as -23.5, and they name no default, so the table offers no substitute position.
inline constexpr TDescricaoCampo<TinfLocal> kInfLocalIni[] = {
    CampoIni<TinfLocal>("CEP", T::Inteiro, Membro<&TinfLocal::CEP>(), "0"),
    CampoIni<TinfLocal>("latitude", T::Numero, Membro<&TinfLocal::latitude>()),
    CampoIni<TinfLocal>("longitude", T::Numero, Membro<&TinfLocal::longitude>()),
};

// The counts of the older paper documents are read, never written.
inline constexpr TDescricaoCampo<Ttot> kTotIni[] = {
    CampoIni<Ttot>("qCTe", T::Inteiro, Membro<&Ttot::qCTe>(), "0"),
    CampoIni<Ttot>("qCT", T::Inteiro, Membro<&Ttot::qCT>(), "0", miSoLeitura),
    CampoIni<Ttot>("qNFe", T::Inteiro, Membro<&Ttot::qNFe>(), "0"),
    CampoIni<Ttot>("qNF", T::Inteiro, Membro<&Ttot::qNF>(), "0", miSoLeitura),
    CampoIni<Ttot>("qMDFe", T::Inteiro, Membro<&Ttot::qMDFe>(), "0"),
    CampoIni<Ttot>("vCarga", T::Numero, Membro<&Ttot::vCarga>()),
    CampoIni<Ttot>("qCarga", T::Numero, Membro<&Ttot::qCarga>()),
    CampoIni<Ttot>("cUnid", T::Codigo, Codigo<&Ttot::cUnid, &kn::UnidMedToStr, &kn::StrToUnidMed>(), "01"),
};

// Read as its digits; written as the model holds it.
inline constexpr TDescricaoCampo<TautXMLCollectionItem> kAutXMLIni[] = {
    CampoIni<TautXMLCollectionItem>(
        "CNPJCPF", T::Texto,
        TMembroCampo<TautXMLCollectionItem>{
            [](const TautXMLCollectionItem& a) { return TVariant(a.CNPJCPF); },
            [](TautXMLCollectionItem& a, const TVariant& v) { a.CNPJCPF = vero::foundation::OnlyNumber(v.AsString()); }}),
};

// Two free texts with different readers, the tax authority and the taxpayer's own notes, and
// neither falls back to the other when its key is absent. Swapping the two members would compile
// without complaint, since both rows are plain text.
inline constexpr TDescricaoCampo<TinfAdic> kInfAdicIni[] = {
    CampoIni<TinfAdic>("infAdFisco", T::Texto, Membro<&TinfAdic::infAdFisco>()),
    CampoIni<TinfAdic>("infCpl", T::Texto, Membro<&TinfAdic::infCpl>()),
};

// All four values are text, so the "CNPJ" and the phone number keep leading zeros. The
// registration is found under "CNPJ" alone: the alternative "CNPJCPF" belongs to the issuer's row
// and does not apply here.
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTecIni[] = {
    CampoIni<TinfRespTec>("CNPJ", T::Texto, Membro<&TinfRespTec::CNPJ>()),
    CampoIni<TinfRespTec>("xContato", T::Texto, Membro<&TinfRespTec::xContato>()),
    CampoIni<TinfRespTec>("email", T::Texto, Membro<&TinfRespTec::email>()),
    CampoIni<TinfRespTec>("fone", T::Texto, Membro<&TinfRespTec::fone>()),
};

// The protocol is written for the caller and never read back.
inline constexpr TDescricaoCampo<TProcDFe> kProcMDFeIni[] = {
    CampoIni<TProcDFe>("tpAmb", T::Codigo,
                       Codigo<&TProcDFe::tpAmb, &VozuDFeConversao::TipoAmbienteToStr,
                              &VozuDFeConversao::StrToTipoAmbiente>(),
                       {}, miSoEscrita),
    CampoIni<TProcDFe>("verAplic", T::Texto, Membro<&TProcDFe::verAplic>(), {}, miSoEscrita),
    CampoIni<TProcDFe>("chMDFe", T::Texto, Membro<&TProcDFe::chDFe>(), {}, miSoEscrita),
    CampoIni<TProcDFe>("dhRecbto", T::DataHora, Data<&TProcDFe::dhRecbto>(), {}, miSoEscrita),
    CampoIni<TProcDFe>("nProt", T::Texto, Membro<&TProcDFe::nProt>(), {}, miSoEscrita),
    CampoIni<TProcDFe>("digVal", T::Texto, Membro<&TProcDFe::digVal>(), {}, miSoEscrita),
    CampoIni<TProcDFe>("cStat", T::Inteiro, Membro<&TProcDFe::cStat>(), {}, miSoEscrita),
    CampoIni<TProcDFe>("xMotivo", T::Texto, Membro<&TProcDFe::xMotivo>(), {}, miSoEscrita),
};

}  // namespace vero::documents::mdfe::ini
