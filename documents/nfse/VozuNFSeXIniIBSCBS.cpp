// The IBS/CBS groups of the note in its INI text: the issuer's side (the
// DPS group with its references, recipient, real estate, reimbursement
// documents and taxation) and the national system's side (incidence, rates
// and totals). Each section is one table; the routines below only say
// which sections come, in what order and when.

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeXIniSecoes.h"
#include "documents/nfse/VozuNFSeXIniVisao.h"

namespace vero::documents::nfse {

namespace {

using vero::rtl::TCustomIniFile;
using T = TTipoIni;
namespace cv = VozuNFSeXConversao;
namespace dfe = VozuDFeConversao;

template <typename G>
TVisaoIni<G> Visao(const G& g, IVozuNFSeXProvider* prov = nullptr) {
  // The writer only reads through the view.
  return {const_cast<G*>(&g), prov, {}, nullptr};
}

// ======== issuer's side ========

using VD = TVisaoIni<TIBSCBSDPS>;
using D = TIBSCBSDPS;
// The first six keys are those the plain writer writes too.
constexpr TDescricaoCampo<VD> kIBSCBSDPS[] = {
    CampoIni<VD>("finNFSe", T::Codigo, CodigoEm<VD, cv::finNFSeToStr, cv::StrTofinNFSe, &D::finNFSe>()),
    CampoIni<VD>("indFinal", T::Codigo, CodigoEm<VD, cv::indFinalToStr, cv::StrToindFinal, &D::indFinal>()),
    CampoIni<VD>("cIndOp", T::Texto, Em<VD, &D::cIndOp>()),
    CampoIni<VD>("tpOper", T::Codigo, CodigoEm<VD, cv::tpOperGovNFSeToStr, cv::StrTotpOperGovNFSe, &D::tpOper>()),
    CampoIni<VD>("tpEnteGov", T::Codigo, CodigoEm<VD, dfe::tpEnteGovToStr, dfe::StrTotpEnteGov, &D::tpEnteGov>()),
    CampoIni<VD>("indDest", T::Codigo, CodigoEm<VD, cv::indDestToStr, cv::StrToindDest, &D::indDest>()),
    CampoIni<VD>("OperExterior", T::Codigo,
                 CodigoEm<VD, dfe::IndicadorToStr, dfe::StrToIndicador, &D::OperExterior>(), "0"),
    CampoIni<VD>("OperUF", T::Texto, Em<VD, &D::OperUF>()),
    CampoIni<VD>("OperxCidade", T::Texto, Em<VD, &D::OperxCidade>()),
    CampoIni<VD>("ConsumoPessoal", T::Codigo,
                 CodigoEm<VD, dfe::IndicadorToStr, dfe::StrToIndicador, &D::ConsumoPessoal>(), "0"),
    CampoIni<VD>("IndOpeOne", T::Codigo, CodigoEm<VD, dfe::IndicadorToStr, dfe::StrToIndicador, &D::IndOpeOne>(),
                 "0"),
    CampoIni<VD>("IdLocalIncidencia", T::Codigo,
                 CodigoEm<VD, cv::IdLocalIncidenciaToStr, cv::StrToIdLocalIncidencia, &D::IdLocalIncidencia>(), "0"),
};
constexpr size_t kChavesSimples = 6;

using VR = TVisaoIni<TgRefNFSeCollectionItem>;
constexpr TDescricaoCampo<VR> kRefNFSe[] = {
    CampoIni<VR>("refNFSe", T::Texto, Em<VR, &TgRefNFSeCollectionItem::refNFSe>()),
};

using VP = TVisaoIni<TDadosdaPessoa>;
using P = TDadosdaPessoa;
constexpr TDescricaoCampo<VP> kDestinatario[] = {
    CampoIni<VP>("CNPJCPF", T::Texto, Em<VP, &P::CNPJCPF>()),
    CampoIni<VP>("NIF", T::Texto, Em<VP, &P::NIF>()),
    CampoIni<VP>("cNaoNIF", T::Codigo, CodigoEm<VP, cv::NaoNIFToStr, cv::StrToNaoNIF, &P::cNaoNIF>(), "0"),
    CampoIni<VP>("RazaoSocial", T::Texto, Em<VP, &P::RazaoSocial>()),
    CampoIni<VP>("Logradouro", T::Texto, Em<VP, &P::Endereco, &Tender::Logradouro>()),
    CampoIni<VP>("Numero", T::Texto, Em<VP, &P::Endereco, &Tender::Numero>()),
    CampoIni<VP>("Complemento", T::Texto, Em<VP, &P::Endereco, &Tender::Complemento>()),
    CampoIni<VP>("Bairro", T::Texto, Em<VP, &P::Endereco, &Tender::Bairro>()),
    CampoIni<VP>("UF", T::Texto, Em<VP, &P::Endereco, &Tender::UF>()),
    CampoIni<VP>("CEP", T::Texto, Em<VP, &P::Endereco, &Tender::endNac, &TendNac::CEP>()),
    CampoIni<VP>("CodigoMunicipio", T::Inteiro, Em<VP, &P::Endereco, &Tender::endNac, &TendNac::CodigoMunicipio>()),
    CampoIni<VP>("xMunicipio", T::Texto, Em<VP, &P::Endereco, &Tender::endExt, &TendExt::xCidade>()),
    CampoIni<VP>("CodigoPais", T::Inteiro, Em<VP, &P::Endereco, &Tender::endExt, &TendExt::CodigoPais>()),
    CampoIni<VP>("Telefone", T::Texto, Em<VP, &P::Telefone>()),
    CampoIni<VP>("Email", T::Texto, Em<VP, &P::Email>()),
    CampoIni<VP>("InscricaoMunicipal", T::Texto, Em<VP, &P::InscricaoMunicipal>()),
    CampoIni<VP>("InscricaoEstadual", T::Texto, Em<VP, &P::InscricaoEstadual>()),
    CampoIni<VP>("xPais", T::Texto, Em<VP, &P::xPais>()),
    CampoIni<VP>("TipoServico", T::Texto, Em<VP, &P::TipoServico>()),
};
// The plain writer's order of the same rows.
constexpr size_t kOrdemDestinatarioSimples[] = {0, 1, 2, 3, 10, 9, 12, 11, 8, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18};
static_assert(std::size(kOrdemDestinatarioSimples) == std::size(kDestinatario));

using VM = TVisaoIni<TDadosimovel>;
using Mo = TDadosimovel;
constexpr TDescricaoCampo<VM> kImovel[] = {
    CampoIni<VM>("inscImobFisc", T::Texto, Em<VM, &Mo::inscImobFisc>()),
    CampoIni<VM>("cCIB", T::Texto, Em<VM, &Mo::cCIB>()),
    CampoIni<VM>("CEP", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::CEP>()),
    CampoIni<VM>("Logradouro", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::Logradouro>()),
    CampoIni<VM>("Numero", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::Numero>()),
    CampoIni<VM>("Complemento", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::Complemento>()),
    CampoIni<VM>("Bairro", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::Bairro>()),
    CampoIni<VM>("cEndPost", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::endExt, &TendExt::cEndPost>()),
    CampoIni<VM>("xCidade", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::endExt, &TendExt::xCidade>()),
    CampoIni<VM>("xEstProvReg", T::Texto, Em<VM, &Mo::Endereco, &TenderImovel::endExt, &TendExt::xEstProvReg>()),
};

using VDo = TVisaoIni<TdocumentosCollectionItem>;
using Do = TdocumentosCollectionItem;
constexpr TDescricaoCampo<VDo> kDocumento[] = {
    CampoIni<VDo>("tipoChaveDFe", T::Codigo,
                  CodigoEm<VDo, cv::tipoChaveDFeToStr, cv::StrTotipoChaveDFe, &Do::dFeNacional,
                           &TdFeNacional::tipoChaveDFe>()),
    // Read, never written.
    CampoIni<VDo>("xTipoChaveDFe", T::Texto, Em<VDo, &Do::dFeNacional, &TdFeNacional::xTipoChaveDFe>(), {},
                  miSoLeitura),
    CampoIni<VDo>("chaveDFe", T::Texto, Em<VDo, &Do::dFeNacional, &TdFeNacional::chaveDFe>()),
    CampoIni<VDo>("cMunDocFiscal", T::Inteiro, Em<VDo, &Do::docFiscalOutro, &TdocFiscalOutro::cMunDocFiscal>()),
    CampoIni<VDo>("nDocFiscal", T::Texto, Em<VDo, &Do::docFiscalOutro, &TdocFiscalOutro::nDocFiscal>()),
    CampoIni<VDo>("xDocFiscal", T::Texto, Em<VDo, &Do::docFiscalOutro, &TdocFiscalOutro::xDocFiscal>()),
    CampoIni<VDo>("nDoc", T::Texto, Em<VDo, &Do::docOutro, &TdocOutro::nDoc>()),
    CampoIni<VDo>("xDoc", T::Texto, Em<VDo, &Do::docOutro, &TdocOutro::xDoc>()),
    CampoIni<VDo>("CNPJCPF", T::Texto, Em<VDo, &Do::fornec, &Tfornec::CNPJCPF>()),
    CampoIni<VDo>("NIF", T::Texto, Em<VDo, &Do::fornec, &Tfornec::NIF>()),
    CampoIni<VDo>("cNaoNIF", T::Codigo,
                  CodigoEm<VDo, cv::NaoNIFToStr, cv::StrToNaoNIF, &Do::fornec, &Tfornec::cNaoNIF>()),
    CampoIni<VDo>("xNome", T::Texto, Em<VDo, &Do::fornec, &Tfornec::xNome>()),
    CampoIni<VDo>("dtEmiDoc", T::DataOuZero, DataEm<VDo, &Do::dtEmiDoc>()),
    CampoIni<VDo>("dtCompDoc", T::DataOuZero, DataEm<VDo, &Do::dtCompDoc>()),
    CampoIni<VDo>("tpReeRepRes", T::Codigo, CodigoEm<VDo, cv::tpReeRepResToStr, cv::StrTotpReeRepRes, &Do::tpReeRepRes>()),
    CampoIni<VDo>("xTpReeRepRes", T::Texto, Em<VDo, &Do::xTpReeRepRes>()),
    CampoIni<VDo>("vlrReeRepRes", T::Numero, Em<VDo, &Do::vlrReeRepRes>()),
};

using VG = TVisaoIni<TgIBSCBS>;
constexpr TDescricaoCampo<VG> kGIBSCBS[] = {
    CampoIni<VG>("CST", T::Codigo, CodigoEm<VG, dfe::CSTIBSCBSToStr, dfe::StrToCSTIBSCBS, &TgIBSCBS::CST>()),
    CampoIni<VG>("cClassTrib", T::Texto, Em<VG, &TgIBSCBS::cClassTrib>()),
    CampoIni<VG>("cCredPres", T::Codigo, CodigoEm<VG, dfe::cCredPresToStr, dfe::StrTocCredPres, &TgIBSCBS::cCredPres>()),
};

using VTR = TVisaoIni<TgTribRegular>;
constexpr TDescricaoCampo<VTR> kGTribRegular[] = {
    CampoIni<VTR>("CSTReg", T::Codigo,
                  CodigoEm<VTR, dfe::CSTIBSCBSToStr, dfe::StrToCSTIBSCBS, &TgTribRegular::CSTReg>()),
    CampoIni<VTR>("cClassTribReg", T::Texto, Em<VTR, &TgTribRegular::cClassTribReg>()),
};

using VDi = TVisaoIni<TgDif>;
constexpr TDescricaoCampo<VDi> kGDif[] = {
    CampoIni<VDi>("pDifUF", T::Numero, Em<VDi, &TgDif::pDifUF>()),
    CampoIni<VDi>("pDifMun", T::Numero, Em<VDi, &TgDif::pDifMun>()),
    CampoIni<VDi>("pDifCBS", T::Numero, Em<VDi, &TgDif::pDifCBS>()),
};

// ======== national system's side ========

using VN = TVisaoIni<TIBSCBSNfse>;
constexpr TDescricaoCampo<VN> kIBSCBSNFSE[] = {
    CampoIni<VN>("cLocalidadeIncid", T::Inteiro, Em<VN, &TIBSCBSNfse::cLocalidadeIncid>()),
    CampoIni<VN>("xLocalidadeIncid", T::Texto, Em<VN, &TIBSCBSNfse::xLocalidadeIncid>()),
    CampoIni<VN>("pRedutor", T::Numero, Em<VN, &TIBSCBSNfse::pRedutor>()),
};

using VVa = TVisaoIni<TvaloresIBSCBS>;
using Va = TvaloresIBSCBS;
constexpr TDescricaoCampo<VVa> kValoresNFSE[] = {
    CampoIni<VVa>("vBC", T::Numero, Em<VVa, &Va::vBC>()),
    CampoIni<VVa>("vCalcReeRepRes", T::Numero, Em<VVa, &Va::vCalcReeRepRes>()),
    CampoIni<VVa>("pIBSUF", T::Numero, Em<VVa, &Va::uf, &TUF::pIBSUF>()),
    CampoIni<VVa>("pRedAliqUF", T::Numero, Em<VVa, &Va::uf, &TUF::pRedAliqUF>()),
    CampoIni<VVa>("pAliqEfetUF", T::Numero, Em<VVa, &Va::uf, &TUF::pAliqEfetUF>()),
    CampoIni<VVa>("pIBSMun", T::Numero, Em<VVa, &Va::mun, &TMun::pIBSMun>()),
    CampoIni<VVa>("pRedAliqMun", T::Numero, Em<VVa, &Va::mun, &TMun::pRedAliqMun>()),
    CampoIni<VVa>("pAliqEfetMun", T::Numero, Em<VVa, &Va::mun, &TMun::pAliqEfetMun>()),
    CampoIni<VVa>("pCBS", T::Numero, Em<VVa, &Va::fed, &TFed::pCBS>()),
    CampoIni<VVa>("pRedAliqCBS", T::Numero, Em<VVa, &Va::fed, &TFed::pRedAliqCBS>()),
    CampoIni<VVa>("pAliqEfetCBS", T::Numero, Em<VVa, &Va::fed, &TFed::pAliqEfetCBS>()),
};

using VTo = TVisaoIni<TtotCIBS>;
constexpr TDescricaoCampo<VTo> kTotCIBS[] = {
    CampoIni<VTo>("vTotNF", T::Numero, Em<VTo, &TtotCIBS::vTotNF>()),
};

using VRe = TVisaoIni<TgTribRegularNFSe>;
using Re = TgTribRegularNFSe;
constexpr TDescricaoCampo<VRe> kTribRegularNFSe[] = {
    CampoIni<VRe>("pAliqEfeRegIBSUF", T::Numero, Em<VRe, &Re::pAliqEfeRegIBSUF>()),
    CampoIni<VRe>("vTribRegIBSUF", T::Numero, Em<VRe, &Re::vTribRegIBSUF>()),
    CampoIni<VRe>("pAliqEfeRegIBSMun", T::Numero, Em<VRe, &Re::pAliqEfeRegIBSMun>()),
    CampoIni<VRe>("vTribRegIBSMun", T::Numero, Em<VRe, &Re::vTribRegIBSMun>()),
    CampoIni<VRe>("pAliqEfeRegCBS", T::Numero, Em<VRe, &Re::pAliqEfeRegCBS>()),
    CampoIni<VRe>("vTribRegCBS", T::Numero, Em<VRe, &Re::vTribRegCBS>()),
};

using VCG = TVisaoIni<TgTribCompraGov>;
using CG = TgTribCompraGov;
constexpr TDescricaoCampo<VCG> kTribCompraGov[] = {
    CampoIni<VCG>("pIBSUF", T::Numero, Em<VCG, &CG::pIBSUF>()),
    CampoIni<VCG>("vIBSUF", T::Numero, Em<VCG, &CG::vIBSUF>()),
    CampoIni<VCG>("pIBSMun", T::Numero, Em<VCG, &CG::pIBSMun>()),
    CampoIni<VCG>("vIBSMun", T::Numero, Em<VCG, &CG::vIBSMun>()),
    CampoIni<VCG>("pCBS", T::Numero, Em<VCG, &CG::pCBS>()),
    CampoIni<VCG>("vCBS", T::Numero, Em<VCG, &CG::vCBS>()),
};

using VI = TVisaoIni<TgIBS>;
using GI = TgIBS;
constexpr TDescricaoCampo<VI> kTotgIBS[] = {
    CampoIni<VI>("vIBSTot", T::Numero, Em<VI, &GI::vIBSTot>()),
    CampoIni<VI>("pCredPresIBS", T::Numero, Em<VI, &GI::gIBSCredPres, &TgIBSCredPres::pCredPresIBS>()),
    CampoIni<VI>("vCredPresIBS", T::Numero, Em<VI, &GI::gIBSCredPres, &TgIBSCredPres::vCredPresIBS>()),
    CampoIni<VI>("vDifUF", T::Numero, Em<VI, &GI::gIBSUFTot, &TgIBSUFTot::vDifUF>()),
    CampoIni<VI>("vIBSUF", T::Numero, Em<VI, &GI::gIBSUFTot, &TgIBSUFTot::vIBSUF>()),
    CampoIni<VI>("vDifMun", T::Numero, Em<VI, &GI::gIBSMunTot, &TgIBSMunTot::vDifMun>()),
    CampoIni<VI>("vIBSMun", T::Numero, Em<VI, &GI::gIBSMunTot, &TgIBSMunTot::vIBSMun>()),
};

using VC = TVisaoIni<TgCBS>;
using GC = TgCBS;
constexpr TDescricaoCampo<VC> kTotgCBS[] = {
    CampoIni<VC>("vDifCBS", T::Numero, Em<VC, &GC::vDifCBS>()),
    CampoIni<VC>("vCBS", T::Numero, Em<VC, &GC::vCBS>()),
    CampoIni<VC>("pCredPresCBS", T::Numero, Em<VC, &GC::gCBSCredPres, &TgCBSCredPres::pCredPresCBS>()),
    CampoIni<VC>("vCredPresCBS", T::Numero, Em<VC, &GC::gCBSCredPres, &TgCBSCredPres::vCredPresCBS>()),
};

// ======== routines ========

// One section of the INI writer: its keys and the blank-line mark.
template <typename G, size_t N>
void Secao(TEscritaIniNFSe& e, std::string_view secao, const G& g, const TDescricaoCampo<TVisaoIni<G>> (&tabela)[N]) {
  GravarCamposIni(*e.ini, secao, Visao(g, e.prov), Tabela<TVisaoIni<G>>(tabela));
  e.PularLinha(secao);
}

template <typename G, size_t N>
void Ler(TLeituraIniNFSe& l, std::string_view secao, G& g, const TDescricaoCampo<TVisaoIni<G>> (&tabela)[N]) {
  TVisaoIni<G> v{&g, l.prov, {}, nullptr};
  LerCamposIni(*l.ini, secao, v, Tabela<TVisaoIni<G>>(tabela));
}

template <typename G, size_t N>
void LerSePresente(TLeituraIniNFSe& l, std::string_view secao, G& g, const TDescricaoCampo<TVisaoIni<G>> (&tabela)[N]) {
  if (l.ini->SectionExists(secao)) Ler(l, secao, g, tabela);
}

// A recipient or a real estate the issuer named.
bool DestinatarioInformado(const TDadosdaPessoa& d) {
  // A name alone counts too: it makes the group filled, so it must survive.
  return !d.CNPJCPF.empty() || !d.NIF.empty() || !d.RazaoSocial.empty();
}
bool ImovelInformado(const TDadosimovel& i) { return !i.inscImobFisc.empty() || !i.cCIB.empty(); }

std::string SecaoRef(int n) { return SecaoNumerada("gRefNFSe", n, 2); }
std::string SecaoDocumento(int n) { return SecaoNumerada("Documentos", n, 4); }

}  // namespace

bool GrupoIBSCBSPreenchido(const TIBSCBSDPS& g) {
  return !g.dest.RazaoSocial.empty() || !g.imovel.cCIB.empty() || !g.imovel.Endereco.CEP.empty() ||
         !g.imovel.Endereco.endExt.cEndPost.empty() || g.valores.trib.gIBSCBS.CST != TCSTIBSCBS::cstNenhum;
}

void GerarIniIBSCBSNota(TEscritaIniNFSe& e, const TNFSe& nota) {
  if (!GrupoIBSCBSPreenchido(nota.IBSCBS)) return;
  GerarINIIBSCBS(e, nota.IBSCBS);
  GerarINIIBSCBSNFSe(e, nota.infNFSe.IBSCBS);
}

void GerarINIIBSCBS(TEscritaIniNFSe& e, const TIBSCBSDPS& g) {
  Secao(e, "IBSCBSDPS", g, kIBSCBSDPS);
  e.DocumentarIndice("gRefNFSe", 99);
  for (int n = 1; n <= g.gRefNFSe.Count(); ++n) Secao(e, SecaoRef(n), *g.gRefNFSe[n - 1], kRefNFSe);
  e.DocumentarSecao("Destinatario", "do Destinatário.");
  if (DestinatarioInformado(g.dest) || e.GerarTodasSecoes) Secao(e, "Destinatario", g.dest, kDestinatario);
  e.DocumentarSecao("Imovel", "do Imovel.");
  if (ImovelInformado(g.imovel) || e.GerarTodasSecoes) Secao(e, "Imovel", g.imovel, kImovel);
  GerarINIIBSCBSValores(e, g.valores);
}

void GerarINIIBSCBSValores(TEscritaIniNFSe& e, const Tvalorestrib& v) {
  e.DocumentarIndice("Documentos", 1000);
  const TdocumentosCollection& docs = v.gReeRepRes.documentos;
  for (int n = 1; n <= docs.Count(); ++n) Secao(e, SecaoDocumento(n), *docs[n - 1], kDocumento);
  const TgIBSCBS& t = v.trib.gIBSCBS;
  Secao(e, "gIBSCBS", t, kGIBSCBS);
  Secao(e, "gTribRegular", t.gTribRegular, kGTribRegular);
  Secao(e, "gDif", t.gDif, kGDif);
}

void GerarINIIBSCBSNFSe(TEscritaIniNFSe& e, const TIBSCBSNfse& g) {
  Secao(e, "IBSCBSNFSE", g, kIBSCBSNFSE);
  Secao(e, "IBSCBSValoresNFSE", g.valores, kValoresNFSE);
  const TtotCIBS& t = g.totCIBS;
  Secao(e, "TotCIBS", t, kTotCIBS);
  Secao(e, "gTribRegularNFSe", t.gTribRegular, kTribRegularNFSe);
  Secao(e, "gTribCompraGov", t.gTribCompraGov, kTribCompraGov);
  Secao(e, "TotgIBS", t.gIBS, kTotgIBS);
  Secao(e, "TotgCBS", t.gCBS, kTotgCBS);
}

void GerarINIIBSCBSSimples(TCustomIniFile& ini, const TIBSCBSDPS& g) {
  GravarCamposIni(ini, "IBSCBSDPS", Visao(g), Tabela<VD>(kIBSCBSDPS).first(kChavesSimples));
  for (int n = 1; n <= g.gRefNFSe.Count(); ++n)
    GravarCamposIni(ini, SecaoRef(n), Visao(*g.gRefNFSe[n - 1]), Tabela<VR>(kRefNFSe));
  for (size_t k : kOrdemDestinatarioSimples)
    GravarCamposIni(ini, "Destinatario", Visao(g.dest), Tabela<VP>(&kDestinatario[k], 1));
  GravarCamposIni(ini, "Imovel", Visao(g.imovel), Tabela<VM>(kImovel));
  GerarINIIBSCBSValoresSimples(ini, g.valores);
}

void GerarINIIBSCBSValoresSimples(TCustomIniFile& ini, const Tvalorestrib& v) {
  const TdocumentosCollection& docs = v.gReeRepRes.documentos;
  for (int n = 1; n <= docs.Count(); ++n)
    GravarCamposIni(ini, SecaoDocumento(n), Visao(*docs[n - 1]), Tabela<VDo>(kDocumento));
  const TgIBSCBS& t = v.trib.gIBSCBS;
  GravarCamposIni(ini, "gIBSCBS", Visao(t), Tabela<VG>(kGIBSCBS));
  GravarCamposIni(ini, "gTribRegular", Visao(t.gTribRegular), Tabela<VTR>(kGTribRegular));
  GravarCamposIni(ini, "gDif", Visao(t.gDif), Tabela<VDi>(kGDif));
}

void LerINIIBSCBS(TLeituraIniNFSe& l, TIBSCBSDPS& g) {
  if (!l.ini->SectionExists("IBSCBSDPS")) return;
  Ler(l, "IBSCBSDPS", g, kIBSCBSDPS);
  for (int n = 1;; ++n) {
    const std::string ref = l.ini->ReadString(SecaoRef(n), "refNFSe", "FIM");
    if (ref == "FIM") break;
    g.gRefNFSe.New()->refNFSe = ref;
  }
  LerSePresente(l, "Destinatario", g.dest, kDestinatario);
  LerSePresente(l, "Imovel", g.imovel, kImovel);
  LerINIIBSCBSValores(l, g.valores);
}

void LerINIIBSCBSValores(TLeituraIniNFSe& l, Tvalorestrib& v) {
  for (int n = 1;; ++n) {
    const std::string secao = SecaoDocumento(n);
    bool algum = false;
    for (const char* chave : {"chaveDFe", "nDocFiscal", "nDoc", "xNome"})
      algum = algum || !l.ini->ReadString(secao, chave, "").empty();
    if (!algum) break;
    Ler(l, secao, *v.gReeRepRes.documentos.New(), kDocumento);
  }
  if (!l.ini->SectionExists("gIBSCBS")) return;
  TgIBSCBS& t = v.trib.gIBSCBS;
  Ler(l, "gIBSCBS", t, kGIBSCBS);
  LerSePresente(l, "gTribRegular", t.gTribRegular, kGTribRegular);
  LerSePresente(l, "gDif", t.gDif, kGDif);
}

void LerINIIBSCBSNFSe(TLeituraIniNFSe& l, TIBSCBSNfse& g) {
  if (!l.ini->SectionExists("IBSCBSNFSE")) return;
  Ler(l, "IBSCBSNFSE", g, kIBSCBSNFSE);
  LerSePresente(l, "IBSCBSValoresNFSE", g.valores, kValoresNFSE);
  if (!l.ini->SectionExists("TotCIBS")) return;
  TtotCIBS& t = g.totCIBS;
  Ler(l, "TotCIBS", t, kTotCIBS);
  LerSePresente(l, "gTribRegularNFSe", t.gTribRegular, kTribRegularNFSe);
  LerSePresente(l, "gTribCompraGov", t.gTribCompraGov, kTribCompraGov);
  LerSePresente(l, "TotgIBS", t.gIBS, kTotgIBS);
  LerSePresente(l, "TotgCBS", t.gCBS, kTotgCBS);
}

}  // namespace vero::documents::nfse
