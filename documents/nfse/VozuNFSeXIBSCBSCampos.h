#pragma once
// The field tables of the tax-reform groups in XML: the DPS group
// (TNFSe::IBSCBS) and the NFS-e group (TNFSe::infNFSe.IBSCBS), one table per
// group, in the order of the elements. The writer base and the reader base
// walk them (VozuNFSeXIBSCBSXml.cpp); the schema test holds them against
// the national types. A row's occurrence is the default: the writer takes
// finNFSe, indFinal, cIndOp, tpOper, indDest, the CST elements and cCredPres
// from its settings.

#include <span>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXPaises.h"

namespace vero::documents::nfse::campos {

using F = TFormatoCampo;
namespace dfe = VozuDFeConversao;
namespace conv = VozuNFSeXConversao;
using descricao::GrupoDe;

// A code read only when its text is not empty; an empty one leaves the
// member as it was.
template <auto M, auto ParaTexto, auto DeTexto>
constexpr TMembroCampo<GrupoDe<M>> CodigoSeInformado() {
  using G = GrupoDe<M>;
  return {[](const G& g) { return TVariant(ParaTexto(g.*M)); },
          [](G& g, const TVariant& v) {
            const std::string s = v.AsString();
            if (!s.empty()) g.*M = DeTexto(s);
          }};
}

// A code whose empty text reads as the given value.
template <auto M, auto ParaTexto, auto DeTexto, auto Vazio>
constexpr TMembroCampo<GrupoDe<M>> CodigoOuPadrao() {
  using G = GrupoDe<M>;
  return {[](const G& g) { return TVariant(ParaTexto(g.*M)); },
          [](G& g, const TVariant& v) {
            const std::string s = v.AsString();
            g.*M = s.empty() ? Vazio : DeTexto(s);
          }};
}

// A field the NFS-e writer leaves out and the reader takes.
template <typename G>
constexpr TMembroCampo<G> SoLeitura(TMembroCampo<G> m) {
  m.Valor = nullptr;
  return m;
}

// The country of a foreign address as its two-letter ISO code.
inline constexpr TMembroCampo<TendExt> kPaisISO = {
    [](const TendExt& e) { return TVariant(conv::CodigoPaisToISOAlfa2(e.CodigoPais)); },
    [](TendExt& e, const TVariant& v) { e.CodigoPais = conv::ISOAlfa2ToCodigoPais(v.AsString()); }};

// ---- DPS ----

// Before gRefNFSe, then after it.
inline constexpr TDescricaoCampo<TIBSCBSDPS> kIBSCBSDPS[] = {
    {"finNFSe", "", F::fcTexto, 1, 1, 1, {},
     CodigoSeInformado<&TIBSCBSDPS::finNFSe, conv::finNFSeToStr, conv::StrTofinNFSe>()},
    {"indFinal", "", F::fcTexto, 1, 1, 0, {},
     Codigo<&TIBSCBSDPS::indFinal, conv::indFinalToStr, conv::StrToindFinal>()},
    {"cIndOp", "", F::fcTexto, 6, 6, 1, {}, Membro<&TIBSCBSDPS::cIndOp>()},
    {"tpOper", "", F::fcTexto, 1, 1, 0, {},
     Codigo<&TIBSCBSDPS::tpOper, conv::tpOperGovNFSeToStr, conv::StrTotpOperGovNFSe>()},
    {"tpEnteGov", "", F::fcTexto, 1, 1, 0, {},
     Codigo<&TIBSCBSDPS::tpEnteGov, dfe::tpEnteGovToStr, dfe::StrTotpEnteGov>()},
    {"indDest", "", F::fcTexto, 1, 1, 1, {},
     CodigoSeInformado<&TIBSCBSDPS::indDest, conv::indDestToStr, conv::StrToindDest>()},
};
inline constexpr std::span<const TDescricaoCampo<TIBSCBSDPS>> kIBSCBSAntesRef(kIBSCBSDPS, 4);
inline constexpr std::span<const TDescricaoCampo<TIBSCBSDPS>> kIBSCBSDepoisRef(kIBSCBSDPS + 4, 2);

// The identifier after CNPJ/CPF, then the rest (end between xNome and fone).
inline constexpr TDescricaoCampo<TDadosdaPessoa> kDest[] = {
    {"NIF", "", F::fcTexto, 1, 40, 1, {}, Membro<&TDadosdaPessoa::NIF>()},
    {"cNaoNIF", "", F::fcTexto, 1, 1, 1, {}, Codigo<&TDadosdaPessoa::cNaoNIF, conv::NaoNIFToStr, conv::StrToNaoNIF>()},
    {"xNome", "", F::fcTexto, 1, 300, 1, {}, Membro<&TDadosdaPessoa::RazaoSocial>()},
    {"fone", "", F::fcTexto, 6, 20, 0, {}, Membro<&TDadosdaPessoa::Telefone>()},
    {"email", "", F::fcTexto, 1, 80, 0, {}, Membro<&TDadosdaPessoa::Email>()},
};

inline constexpr TDescricaoCampo<TendNac> kEndNac[] = {
    {"cMun", "", F::fcInteiro, 7, 7, 1, {}, Membro<&TendNac::CodigoMunicipio>()},
    {"CEP", "", F::fcTexto, 8, 8, 1, {}, Membro<&TendNac::CEP>()},
};

// cPais belongs to the recipient's foreign address only.
inline constexpr TDescricaoCampo<TendExt> kEndExt[] = {
    {"cPais", "", F::fcTexto, 2, 2, 1, {}, kPaisISO},
    {"cEndPost", "", F::fcTexto, 1, 11, 1, {}, Membro<&TendExt::cEndPost>()},
    {"xCidade", "", F::fcTexto, 1, 60, 1, {}, Membro<&TendExt::xCidade>()},
    {"xEstProvReg", "", F::fcTexto, 1, 60, 1, {}, Membro<&TendExt::xEstProvReg>()},
};
inline constexpr std::span<const TDescricaoCampo<TendExt>> kEndExtImovel(kEndExt + 1, 3);

inline constexpr TDescricaoCampo<Tender> kEnder[] = {
    {"xLgr", "", F::fcTexto, 1, 255, 1, {}, Membro<&Tender::Logradouro>()},
    {"nro", "", F::fcTexto, 1, 60, 1, {}, Membro<&Tender::Numero>()},
    {"xCpl", "", F::fcTexto, 1, 156, 0, {}, Membro<&Tender::Complemento>()},
    {"xBairro", "", F::fcTexto, 1, 60, 1, {}, Membro<&Tender::Bairro>()},
};

// CEP is written by hand (or endExt in its place), then the street.
inline constexpr TDescricaoCampo<TenderImovel> kEnderImovel[] = {
    {"CEP", "", F::fcTexto, 8, 8, 1, {}, Membro<&TenderImovel::CEP>()},
    {"xLgr", "", F::fcTexto, 1, 255, 1, {}, Membro<&TenderImovel::Logradouro>()},
    {"nro", "", F::fcTexto, 1, 60, 1, {}, Membro<&TenderImovel::Numero>()},
    {"xCpl", "", F::fcTexto, 1, 156, 0, {}, Membro<&TenderImovel::Complemento>()},
    {"xBairro", "", F::fcTexto, 1, 60, 1, {}, Membro<&TenderImovel::Bairro>()},
};
inline constexpr std::span<const TDescricaoCampo<TenderImovel>> kRuaImovel(kEnderImovel + 1, 4);

inline constexpr TDescricaoCampo<TDadosimovel> kImovel[] = {
    {"inscImobFisc", "", F::fcTexto, 1, 30, 0, {}, Membro<&TDadosimovel::inscImobFisc>()},
    {"cCIB", "", F::fcTexto, 1, 8, 1, {}, Membro<&TDadosimovel::cCIB>()},
};

inline constexpr TDescricaoCampo<TdFeNacional> kDFeNacional[] = {
    {"tipoChaveDFe", "", F::fcTexto, 1, 1, 1, {},
     Codigo<&TdFeNacional::tipoChaveDFe, conv::tipoChaveDFeToStr, conv::StrTotipoChaveDFe>()},
    {"xTipoChaveDFe", "", F::fcTexto, 1, 255, 0, {}, Membro<&TdFeNacional::xTipoChaveDFe>()},
    {"chaveDFe", "", F::fcTexto, 1, 50, 1, {}, Membro<&TdFeNacional::chaveDFe>()},
};

inline constexpr TDescricaoCampo<TdocFiscalOutro> kDocFiscalOutro[] = {
    {"cMunDocFiscal", "", F::fcInteiro, 7, 7, 1, {}, Membro<&TdocFiscalOutro::cMunDocFiscal>()},
    {"nDocFiscal", "", F::fcTexto, 1, 255, 1, {}, Membro<&TdocFiscalOutro::nDocFiscal>()},
    {"xDocFiscal", "", F::fcTexto, 1, 255, 1, {}, Membro<&TdocFiscalOutro::xDocFiscal>()},
};

inline constexpr TDescricaoCampo<TdocOutro> kDocOutro[] = {
    {"nDoc", "", F::fcTexto, 1, 255, 1, {}, Membro<&TdocOutro::nDoc>()},
    {"xDoc", "", F::fcTexto, 1, 255, 1, {}, Membro<&TdocOutro::xDoc>()},
};

inline constexpr TDescricaoCampo<Tfornec> kFornec[] = {
    {"NIF", "", F::fcTexto, 1, 40, 1, {}, Membro<&Tfornec::NIF>()},
    {"cNaoNIF", "", F::fcTexto, 1, 1, 1, {}, Codigo<&Tfornec::cNaoNIF, conv::NaoNIFToStr, conv::StrToNaoNIF>()},
    {"xNome", "", F::fcTexto, 1, 150, 1, {}, Membro<&Tfornec::xNome>()},
};

inline constexpr TDescricaoCampo<TdocumentosCollectionItem> kDocumento[] = {
    {"dtEmiDoc", "", F::fcData, 10, 10, 1, {}, Data<&TdocumentosCollectionItem::dtEmiDoc>()},
    {"dtCompDoc", "", F::fcData, 10, 10, 1, {}, Data<&TdocumentosCollectionItem::dtCompDoc>()},
    {"tpReeRepRes", "", F::fcTexto, 2, 2, 1, {},
     CodigoOuPadrao<&TdocumentosCollectionItem::tpReeRepRes, conv::tpReeRepResToStr, conv::StrTotpReeRepRes,
                    conv::TtpReeRepRes::trrr01>()},
    {"xTpReeRepRes", "", F::fcTexto, 0, 150, 0, {}, Membro<&TdocumentosCollectionItem::xTpReeRepRes>()},
    {"vlrReeRepRes", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TdocumentosCollectionItem::vlrReeRepRes>()},
};

// The CST is read from "CST" whatever tag a layout writes it under.
inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBS[] = {
    {"CST", "", F::fcTexto, 3, 3, 1, {}, Codigo<&TgIBSCBS::CST, dfe::CSTIBSCBSToStr, dfe::StrToCSTIBSCBS>()},
    {"cClassTrib", "", F::fcTexto, 6, 6, 1, {}, Membro<&TgIBSCBS::cClassTrib>()},
    {"cCredPres", "", F::fcTexto, 2, 2, 0, {},
     Codigo<&TgIBSCBS::cCredPres, dfe::cCredPresToStr, dfe::StrTocCredPres>()},
};

inline constexpr TDescricaoCampo<TgTribRegular> kGTribRegular[] = {
    {"CSTReg", "", F::fcTexto, 3, 3, 1, {},
     Codigo<&TgTribRegular::CSTReg, dfe::CSTIBSCBSToStr, dfe::StrToCSTIBSCBS>()},
    {"cClassTribReg", "", F::fcTexto, 6, 6, 1, {}, Membro<&TgTribRegular::cClassTribReg>()},
};

inline constexpr TDescricaoCampo<TgDif> kGDif[] = {
    {"pDifUF", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgDif::pDifUF>()},
    {"pDifMun", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgDif::pDifMun>()},
    {"pDifCBS", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgDif::pDifCBS>()},
};

// ---- NFS-e ----

inline constexpr TDescricaoCampo<TIBSCBSNfse> kIBSCBSNFSe[] = {
    {"cLocalidadeIncid", "", F::fcInteiro, 7, 7, 1, {}, Membro<&TIBSCBSNfse::cLocalidadeIncid>()},
    {"xLocalidadeIncid", "", F::fcTexto, 1, 15, 1, {}, Membro<&TIBSCBSNfse::xLocalidadeIncid>()},
    {"pRedutor", "", F::fcDecimal2, 1, 15, 0, {}, Membro<&TIBSCBSNfse::pRedutor>()},
};

inline constexpr TDescricaoCampo<TvaloresIBSCBS> kValoresNFSe[] = {
    {"vBC", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TvaloresIBSCBS::vBC>()},
    {"vCalcReeRepRes", "", F::fcDecimal2, 1, 15, 0, {}, SoLeitura(Membro<&TvaloresIBSCBS::vCalcReeRepRes>())},
};

inline constexpr TDescricaoCampo<TUF> kUF[] = {
    {"pIBSUF", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TUF::pIBSUF>()},
    {"pRedAliqUF", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TUF::pRedAliqUF>()},
    {"pAliqEfetUF", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TUF::pAliqEfetUF>()},
};
inline constexpr TDescricaoCampo<TMun> kMun[] = {
    {"pIBSMun", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TMun::pIBSMun>()},
    {"pRedAliqMun", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TMun::pRedAliqMun>()},
    {"pAliqEfetMun", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TMun::pAliqEfetMun>()},
};
inline constexpr TDescricaoCampo<TFed> kFed[] = {
    {"pCBS", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TFed::pCBS>()},
    {"pRedAliqCBS", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TFed::pRedAliqCBS>()},
    {"pAliqEfetCBS", "", F::fcDecimal2, 1, 7, 1, {}, Membro<&TFed::pAliqEfetCBS>()},
};

inline constexpr TDescricaoCampo<TtotCIBS> kTotCIBS[] = {
    {"vTotNF", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TtotCIBS::vTotNF>()},
};

inline constexpr TDescricaoCampo<TgTribRegularNFSe> kGTribRegularNFSe[] = {
    {"pAliqEfeRegIBSUF", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgTribRegularNFSe::pAliqEfeRegIBSUF>())},
    {"vTribRegIBSUF", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgTribRegularNFSe::vTribRegIBSUF>())},
    {"pAliqEfeRegIBSMun", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgTribRegularNFSe::pAliqEfeRegIBSMun>())},
    {"vTribRegIBSMun", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgTribRegularNFSe::vTribRegIBSMun>())},
    {"pAliqEfeRegCBS", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgTribRegularNFSe::pAliqEfeRegCBS>())},
    {"vTribRegCBS", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgTribRegularNFSe::vTribRegCBS>())},
};

inline constexpr TDescricaoCampo<TgTribCompraGov> kGTribCompraGov[] = {
    {"pIBSUF", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgTribCompraGov::pIBSUF>())},
    {"vIBSUF", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgTribCompraGov::vIBSUF>())},
    {"pIBSMun", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgTribCompraGov::pIBSMun>())},
    {"vIBSMun", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgTribCompraGov::vIBSMun>())},
    {"pCBS", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgTribCompraGov::pCBS>())},
    {"vCBS", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgTribCompraGov::vCBS>())},
};

inline constexpr TDescricaoCampo<TgIBS> kGIBS[] = {
    {"vIBSTot", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBS::vIBSTot>()},
};
inline constexpr TDescricaoCampo<TgIBSCredPres> kGIBSCredPres[] = {
    {"pCredPresIBS", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgIBSCredPres::pCredPresIBS>())},
    {"vCredPresIBS", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgIBSCredPres::vCredPresIBS>())},
};
inline constexpr TDescricaoCampo<TgIBSUFTot> kGIBSUFTot[] = {
    {"vDifUF", "", F::fcDecimal2, 1, 15, 0, {}, SoLeitura(Membro<&TgIBSUFTot::vDifUF>())},
    {"vIBSUF", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSUFTot::vIBSUF>()},
};
inline constexpr TDescricaoCampo<TgIBSMunTot> kGIBSMunTot[] = {
    {"vDifMun", "", F::fcDecimal2, 1, 15, 0, {}, SoLeitura(Membro<&TgIBSMunTot::vDifMun>())},
    {"vIBSMun", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSMunTot::vIBSMun>()},
};
inline constexpr TDescricaoCampo<TgCBS> kGCBS[] = {
    {"vDifCBS", "", F::fcDecimal2, 1, 15, 0, {}, SoLeitura(Membro<&TgCBS::vDifCBS>())},
    {"vCBS", "", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCBS::vCBS>()},
};
inline constexpr TDescricaoCampo<TgCBSCredPres> kGCBSCredPres[] = {
    {"pCredPresCBS", "", F::fcDecimal2, 1, 7, 1, {}, SoLeitura(Membro<&TgCBSCredPres::pCredPresCBS>())},
    {"vCredPresCBS", "", F::fcDecimal2, 1, 15, 1, {}, SoLeitura(Membro<&TgCBSCredPres::vCredPresCBS>())},
};

}  // namespace vero::documents::nfse::campos
