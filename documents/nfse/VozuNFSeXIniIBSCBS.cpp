// The IBS/CBS groups of the note in its INI text: the issuer's side (the
// DPS group with its references, recipient, real estate, reimbursement
// documents and taxation) and the national system's side (incidence, rates
// and totals). Each section is one table; the routines below only say
// which sections come, in what order and when.

#include "documents/nfse/VozuNFSeXIniIBSCBS.h"

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"

namespace vero::documents::nfse {

namespace {

using vero::rtl::TCustomIniFile;
namespace cv = VozuNFSeXConversao;
namespace dfe = VozuDFeConversao;

// ======== issuer's side ========

using VD = TGrupoIni<TIBSCBSDPS>;
using D = TIBSCBSDPS;
// The first six keys are those the plain writer writes too.
constexpr TDescricaoCampo<VD> kIBSCBSDPS[] = {
    IniCodigo<&cv::finNFSeToStr, &cv::StrTofinNFSe, &D::finNFSe>("finNFSe"),
    IniCodigo<&cv::indFinalToStr, &cv::StrToindFinal, &D::indFinal>("indFinal"),
    IniTexto<&D::cIndOp>("cIndOp"),
    IniCodigo<&cv::tpOperGovNFSeToStr, &cv::StrTotpOperGovNFSe, &D::tpOper>("tpOper"),
    IniCodigo<&dfe::tpEnteGovToStr, &dfe::StrTotpEnteGov, &D::tpEnteGov>("tpEnteGov"),
    IniCodigo<&cv::indDestToStr, &cv::StrToindDest, &D::indDest>("indDest"),
    IniCodigo<&dfe::IndicadorToStr, &dfe::StrToIndicador, &D::OperExterior>("OperExterior", "0"),
    IniTexto<&D::OperUF>("OperUF"),
    IniTexto<&D::OperxCidade>("OperxCidade"),
    IniCodigo<&dfe::IndicadorToStr, &dfe::StrToIndicador, &D::ConsumoPessoal>("ConsumoPessoal", "0"),
    IniCodigo<&dfe::IndicadorToStr, &dfe::StrToIndicador, &D::IndOpeOne>("IndOpeOne", "0"),
    IniCodigo<&cv::IdLocalIncidenciaToStr, &cv::StrToIdLocalIncidencia, &D::IdLocalIncidencia>("IdLocalIncidencia",
                                                                                                "0"),
};
// Counts the rows from finNFSe to indDest. GerarINIIBSCBSSimples cuts the table at this length, so
// a row inserted among them would push indDest out of the plain text. Add new rows after the
// sixth.
constexpr size_t kChavesSimples = 6;

using VR = TGrupoIni<TgRefNFSeCollectionItem>;
// Used for writing. LerINIIBSCBS reads this key by its literal name instead of through the table,
// so a rename has to be made in both places.
constexpr TDescricaoCampo<VR> kRefNFSe[] = {
    IniTexto<&TgRefNFSeCollectionItem::refNFSe>("refNFSe"),
};

using VP = TGrupoIni<TDadosdaPessoa>;
using P = TDadosdaPessoa;
// The row positions matter: kOrdemDestinatarioSimples refers to them by index. The address is
// spread over nested records too: CodigoMunicipio goes to endNac, while the city name under
// xMunicipio goes to endExt.xCidade.
constexpr TDescricaoCampo<VP> kDestinatario[] = {
    IniTexto<&P::CNPJCPF>("CNPJCPF"),
    IniTexto<&P::NIF>("NIF"),
    IniCodigo<&cv::NaoNIFToStr, &cv::StrToNaoNIF, &P::cNaoNIF>("cNaoNIF", "0"),
    IniTexto<&P::RazaoSocial>("RazaoSocial"),
    IniTexto<&P::Endereco, &Tender::Logradouro>("Logradouro"),
    IniTexto<&P::Endereco, &Tender::Numero>("Numero"),
    IniTexto<&P::Endereco, &Tender::Complemento>("Complemento"),
    IniTexto<&P::Endereco, &Tender::Bairro>("Bairro"),
    IniTexto<&P::Endereco, &Tender::UF>("UF"),
    IniTexto<&P::Endereco, &Tender::endNac, &TendNac::CEP>("CEP"),
    IniInteiro<&P::Endereco, &Tender::endNac, &TendNac::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&P::Endereco, &Tender::endExt, &TendExt::xCidade>("xMunicipio"),
    IniInteiro<&P::Endereco, &Tender::endExt, &TendExt::CodigoPais>("CodigoPais"),
    IniTexto<&P::Telefone>("Telefone"),
    IniTexto<&P::Email>("Email"),
    IniTexto<&P::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&P::InscricaoEstadual>("InscricaoEstadual"),
    IniTexto<&P::xPais>("xPais"),
    IniTexto<&P::TipoServico>("TipoServico"),
};
// The plain writer's order of the same rows.
constexpr size_t kOrdemDestinatarioSimples[] = {0, 1, 2, 3, 10, 9, 12, 11, 8, 4, 5, 6, 7, 13, 14, 15, 16, 17, 18};
// Catches a row added to one list and not to the other, both having 19 entries now. It compares
// lengths only: a repeated or shifted index still compiles. For instance, after RazaoSocial (3)
// the plain order takes 10, 9, 12, which are CodigoMunicipio, CEP and CodigoPais.
static_assert(std::size(kOrdemDestinatarioSimples) == std::size(kDestinatario));

using VM = TGrupoIni<TDadosimovel>;
using Mo = TDadosimovel;
// The national and the foreign parts of the address share one flat section. CEP comes straight
// from the address and cEndPost from its endExt record, under separate keys, so neither overwrites
// the other.
constexpr TDescricaoCampo<VM> kImovel[] = {
    IniTexto<&Mo::inscImobFisc>("inscImobFisc"),
    IniTexto<&Mo::cCIB>("cCIB"),
    IniTexto<&Mo::Endereco, &TenderImovel::CEP>("CEP"),
    IniTexto<&Mo::Endereco, &TenderImovel::Logradouro>("Logradouro"),
    IniTexto<&Mo::Endereco, &TenderImovel::Numero>("Numero"),
    IniTexto<&Mo::Endereco, &TenderImovel::Complemento>("Complemento"),
    IniTexto<&Mo::Endereco, &TenderImovel::Bairro>("Bairro"),
    IniTexto<&Mo::Endereco, &TenderImovel::endExt, &TendExt::cEndPost>("cEndPost"),
    IniTexto<&Mo::Endereco, &TenderImovel::endExt, &TendExt::xCidade>("xCidade"),
    IniTexto<&Mo::Endereco, &TenderImovel::endExt, &TendExt::xEstProvReg>("xEstProvReg"),
};

using VDo = TGrupoIni<TdocumentosCollectionItem>;
using Do = TdocumentosCollectionItem;
// Flattens the kinds of document, dFeNacional, docFiscalOutro and docOutro, plus the supplier into
// one section. Keys must therefore be unique across these records, as nDocFiscal and nDoc are. The
// reader recognises a document by chaveDFe, nDocFiscal, nDoc or xNome.
constexpr TDescricaoCampo<VDo> kDocumento[] = {
    IniCodigo<&cv::tipoChaveDFeToStr, &cv::StrTotipoChaveDFe, &Do::dFeNacional, &TdFeNacional::tipoChaveDFe>(
        "tipoChaveDFe"),
    // Read, never written.
    IniTexto<&Do::dFeNacional, &TdFeNacional::xTipoChaveDFe>("xTipoChaveDFe", miSoLeitura),
    IniTexto<&Do::dFeNacional, &TdFeNacional::chaveDFe>("chaveDFe"),
    IniInteiro<&Do::docFiscalOutro, &TdocFiscalOutro::cMunDocFiscal>("cMunDocFiscal"),
    IniTexto<&Do::docFiscalOutro, &TdocFiscalOutro::nDocFiscal>("nDocFiscal"),
    IniTexto<&Do::docFiscalOutro, &TdocFiscalOutro::xDocFiscal>("xDocFiscal"),
    IniTexto<&Do::docOutro, &TdocOutro::nDoc>("nDoc"),
    IniTexto<&Do::docOutro, &TdocOutro::xDoc>("xDoc"),
    IniTexto<&Do::fornec, &Tfornec::CNPJCPF>("CNPJCPF"),
    IniTexto<&Do::fornec, &Tfornec::NIF>("NIF"),
    IniCodigo<&cv::NaoNIFToStr, &cv::StrToNaoNIF, &Do::fornec, &Tfornec::cNaoNIF>("cNaoNIF"),
    IniTexto<&Do::fornec, &Tfornec::xNome>("xNome"),
    IniDataRegional<&Do::dtEmiDoc>("dtEmiDoc"),
    IniDataRegional<&Do::dtCompDoc>("dtCompDoc"),
    IniCodigo<&cv::tpReeRepResToStr, &cv::StrTotpReeRepRes, &Do::tpReeRepRes>("tpReeRepRes"),
    IniTexto<&Do::xTpReeRepRes>("xTpReeRepRes"),
    IniDecimal<&Do::vlrReeRepRes>("vlrReeRepRes"),
};

using VG = TGrupoIni<TgIBSCBS>;
// Covers the direct fields of the group. Its gTribRegular and gDif records have sections of their
// own, which are read only when this one exists.
constexpr TDescricaoCampo<VG> kGIBSCBS[] = {
    IniCodigo<&dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS, &TgIBSCBS::CST>("CST"),
    IniTexto<&TgIBSCBS::cClassTrib>("cClassTrib"),
    IniCodigo<&dfe::cCredPresToStr, &dfe::StrTocCredPres, &TgIBSCBS::cCredPres>("cCredPres"),
};

using VTR = TGrupoIni<TgTribRegular>;
// CSTReg uses the same pair of conversions as CST in gIBSCBS, but its own key name, so the two
// codes stay distinct in the INI text.
constexpr TDescricaoCampo<VTR> kGTribRegular[] = {
    IniCodigo<&dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS, &TgTribRegular::CSTReg>("CSTReg"),
    IniTexto<&TgTribRegular::cClassTribReg>("cClassTribReg"),
};

using VDi = TGrupoIni<TgDif>;
constexpr TDescricaoCampo<VDi> kGDif[] = {
    IniDecimal<&TgDif::pDifUF>("pDifUF"),
    IniDecimal<&TgDif::pDifMun>("pDifMun"),
    IniDecimal<&TgDif::pDifCBS>("pDifCBS"),
};

// ======== national system's side ========

using VN = TGrupoIni<TIBSCBSNfse>;
// Holds just the fields at the top of the national system's group. The amounts and totals below it
// have separate sections, and this section must exist for any of them to be read.
constexpr TDescricaoCampo<VN> kIBSCBSNFSE[] = {
    IniInteiro<&TIBSCBSNfse::cLocalidadeIncid>("cLocalidadeIncid"),
    IniTexto<&TIBSCBSNfse::xLocalidadeIncid>("xLocalidadeIncid"),
    IniDecimal<&TIBSCBSNfse::pRedutor>("pRedutor"),
};

using VVa = TGrupoIni<TvaloresIBSCBS>;
using Va = TvaloresIBSCBS;
// The state, municipal and federal records are flattened into one section. That works because the
// key names carry the suffixes UF, Mun and CBS, which keep the three sets of rates apart.
constexpr TDescricaoCampo<VVa> kValoresNFSE[] = {
    IniDecimal<&Va::vBC>("vBC"),
    IniDecimal<&Va::vCalcReeRepRes>("vCalcReeRepRes"),
    IniDecimal<&Va::uf, &TUF::pIBSUF>("pIBSUF"),
    IniDecimal<&Va::uf, &TUF::pRedAliqUF>("pRedAliqUF"),
    IniDecimal<&Va::uf, &TUF::pAliqEfetUF>("pAliqEfetUF"),
    IniDecimal<&Va::mun, &TMun::pIBSMun>("pIBSMun"),
    IniDecimal<&Va::mun, &TMun::pRedAliqMun>("pRedAliqMun"),
    IniDecimal<&Va::mun, &TMun::pAliqEfetMun>("pAliqEfetMun"),
    IniDecimal<&Va::fed, &TFed::pCBS>("pCBS"),
    IniDecimal<&Va::fed, &TFed::pRedAliqCBS>("pRedAliqCBS"),
    IniDecimal<&Va::fed, &TFed::pAliqEfetCBS>("pAliqEfetCBS"),
};

using VTo = TGrupoIni<TtotCIBS>;
// A section with a single key, but an important one: when it is missing, LerINIIBSCBSNFSe stops
// before the four groups that hang from the totals.
constexpr TDescricaoCampo<VTo> kTotCIBS[] = {
    IniDecimal<&TtotCIBS::vTotNF>("vTotNF"),
};

using VRe = TGrupoIni<TgTribRegularNFSe>;
using Re = TgTribRegularNFSe;
constexpr TDescricaoCampo<VRe> kTribRegularNFSe[] = {
    IniDecimal<&Re::pAliqEfeRegIBSUF>("pAliqEfeRegIBSUF"),
    IniDecimal<&Re::vTribRegIBSUF>("vTribRegIBSUF"),
    IniDecimal<&Re::pAliqEfeRegIBSMun>("pAliqEfeRegIBSMun"),
    IniDecimal<&Re::vTribRegIBSMun>("vTribRegIBSMun"),
    IniDecimal<&Re::pAliqEfeRegCBS>("pAliqEfeRegCBS"),
    IniDecimal<&Re::vTribRegCBS>("vTribRegCBS"),
};

using VCG = TGrupoIni<TgTribCompraGov>;
using CG = TgTribCompraGov;
// pIBSUF, pIBSMun and pCBS are also keys of IBSCBSValoresNFSE. They do not collide because the two
// tables are written to different sections.
constexpr TDescricaoCampo<VCG> kTribCompraGov[] = {
    IniDecimal<&CG::pIBSUF>("pIBSUF"),
    IniDecimal<&CG::vIBSUF>("vIBSUF"),
    IniDecimal<&CG::pIBSMun>("pIBSMun"),
    IniDecimal<&CG::vIBSMun>("vIBSMun"),
    IniDecimal<&CG::pCBS>("pCBS"),
    IniDecimal<&CG::vCBS>("vCBS"),
};

using VI = TGrupoIni<TgIBS>;
using GI = TgIBS;
// The deferral, tax and credit values sit in three nested records and are gathered under the
// section TotgIBS, whose name differs from the member gIBS it is filled from.
constexpr TDescricaoCampo<VI> kTotgIBS[] = {
    IniDecimal<&GI::vIBSTot>("vIBSTot"),
    IniDecimal<&GI::gIBSCredPres, &TgIBSCredPres::pCredPresIBS>("pCredPresIBS"),
    IniDecimal<&GI::gIBSCredPres, &TgIBSCredPres::vCredPresIBS>("vCredPresIBS"),
    IniDecimal<&GI::gIBSUFTot, &TgIBSUFTot::vDifUF>("vDifUF"),
    IniDecimal<&GI::gIBSUFTot, &TgIBSUFTot::vIBSUF>("vIBSUF"),
    IniDecimal<&GI::gIBSMunTot, &TgIBSMunTot::vDifMun>("vDifMun"),
    IniDecimal<&GI::gIBSMunTot, &TgIBSMunTot::vIBSMun>("vIBSMun"),
};

using VC = TGrupoIni<TgCBS>;
using GC = TgCBS;
constexpr TDescricaoCampo<VC> kTotgCBS[] = {
    IniDecimal<&GC::vDifCBS>("vDifCBS"),
    IniDecimal<&GC::vCBS>("vCBS"),
    IniDecimal<&GC::gCBSCredPres, &TgCBSCredPres::pCredPresCBS>("pCredPresCBS"),
    IniDecimal<&GC::gCBSCredPres, &TgCBSCredPres::vCredPresCBS>("vCredPresCBS"),
};

// ======== routines ========

// A recipient or a real estate the issuer named.
bool DestinatarioInformado(const TDadosdaPessoa& d) {
  // A name alone counts too: it makes the group filled, so it must survive.
  return !d.CNPJCPF.empty() || !d.NIF.empty() || !d.RazaoSocial.empty();
}
// A registration or cCIB identifies the property. An address alone does not count, so a property
// with just a street is left out unless GerarTodasSecoes is on.
bool ImovelInformado(const TDadosimovel& i) { return !i.inscImobFisc.empty() || !i.cCIB.empty(); }

// Writer, plain writer and reader take their section names from here, which keeps the padding
// equal in all three. The first reference is gRefNFSe01.
std::string SecaoRef(int n) { return NomeSecaoNumerada("gRefNFSe", n, 2); }
// Four digits, since the documented limit is 1000: the first document is Documentos0001 and the
// last Documentos1000.
std::string SecaoDocumento(int n) { return NomeSecaoNumerada("Documentos", n, 4); }

// The plain writer's rows see no provider and no options.
const TContextoIni kSemContexto{};

// G is named explicitly at each call, because it cannot be deduced from a plain array passed as
// the table. Leaving out the context selects the empty one, which is what the plain writers do.
template <typename G>
void Gravar(TCustomIniFile& ini, std::string_view secao, const G& g, TTabelaIniNFSe<G> tabela,
            const TContextoIni& c = kSemContexto) {
  // The row functions expect the group and its context as one view, so both are wrapped before the
  // table is run.
  GravarCamposIniNFSe(ini, secao, GrupoIni(g, c), tabela);
}

// For optional subgroups: a missing section leaves the target as it was, neither cleared nor
// filled with defaults.
template <typename G>
void LerSePresente(const TCustomIniFile& ini, std::string_view secao, G& g, const TContextoIni& c,
                   TTabelaIniNFSe<G> tabela) {
  if (ini.SectionExists(secao)) LerCamposIniNFSe(ini, secao, g, c, tabela);
}

}  // namespace

// ======== the INI writer ========

void TNFSeIniWriter::GerarIBSCBS() {
  // Every section with all its keys would say nothing here: the options do
  // not bring the groups in.
  if (!GrupoIBSCBSPreenchido(Nota().IBSCBS)) return;
  // The check above looks at the issuer's group alone, yet it guards both calls: without that
  // group the national system's groups are not written either.
  GerarINIIBSCBS(Ini(), Nota().IBSCBS);
  GerarINIIBSCBSNFSe(Ini(), Nota().infNFSe.IBSCBS);
}

// The INI object comes as a parameter, but the context and the options are still those of this
// writer. For output without either, use GerarINIIBSCBSSimples.
void TNFSeIniWriter::GerarINIIBSCBS(TCustomIniFile& ini, const TIBSCBSDPS& g) {
  // A generic lambda, since each group has its own type. The group type is recovered from the
  // argument, stripped of const and reference, to instantiate Gravar.
  auto secao = [&](std::string_view nome, const auto& grupo, const auto& tabela) {
    using G = std::remove_cvref_t<decltype(grupo)>;
    Gravar<G>(ini, nome, grupo, tabela, Contexto());
    // Follows the keys of the section just written and receives its name, so keep it after Gravar.
    PularLinha(nome);
  };
  secao("IBSCBSDPS", g, kIBSCBSDPS);
  DocumentarIndice("gRefNFSe", 99);
  // Section numbers start at 1 and the collection at 0: n = 1 writes Items(0) to gRefNFSe01. The
  // temporary name lives until the call ends, which is long enough for the string_view parameter.
  for (int n = 1; n <= g.gRefNFSe.Count(); ++n) secao(SecaoRef(n), *g.gRefNFSe.Items(n - 1), kRefNFSe);
  DocumentarSecao("Destinatario", "do Destinatário.");
  // The documentation call stands outside the condition, so it is made even for a note without a
  // recipient. GerarTodasSecoes then forces the section itself, with whatever the empty record
  // gives.
  if (DestinatarioInformado(g.dest) || GerarTodasSecoes) secao("Destinatario", g.dest, kDestinatario);
  DocumentarSecao("Imovel", "do Imovel.");
  // Same pattern as the recipient, with ImovelInformado as the test.
  if (ImovelInformado(g.imovel) || GerarTodasSecoes) secao("Imovel", g.imovel, kImovel);
  GerarINIIBSCBSValores(ini, g.valores);
}

void TNFSeIniWriter::GerarINIIBSCBSValores(TCustomIniFile& ini, const Tvalorestrib& v) {
  auto secao = [&](std::string_view nome, const auto& grupo, const auto& tabela) {
    using G = std::remove_cvref_t<decltype(grupo)>;
    Gravar<G>(ini, nome, grupo, tabela, Contexto());
    PularLinha(nome);
  };
  DocumentarIndice("Documentos", 1000);
  const TdocumentosCollection& docs = v.gReeRepRes.documentos;
  // One section per document, without a test on its content. A document lacking the four values
  // the reader looks for would end the list there when the text is read back.
  for (int n = 1; n <= docs.Count(); ++n) secao(SecaoDocumento(n), *docs.Items(n - 1), kDocumento);
  const TgIBSCBS& t = v.trib.gIBSCBS;
  // The three taxation sections are written without a condition of their own. gIBSCBS has to be
  // among them, because the reader ignores the other two without it.
  secao("gIBSCBS", t, kGIBSCBS);
  secao("gTribRegular", t.gTribRegular, kGTribRegular);
  secao("gDif", t.gDif, kGDif);
}

void TNFSeIniWriter::GerarINIIBSCBSNFSe(TCustomIniFile& ini, const TIBSCBSNfse& g) {
  auto secao = [&](std::string_view nome, const auto& grupo, const auto& tabela) {
    using G = std::remove_cvref_t<decltype(grupo)>;
    Gravar<G>(ini, nome, grupo, tabela, Contexto());
    PularLinha(nome);
  };
  // No group is tested here: once GerarIBSCBS has let the note through, the seven sections come
  // out even with zero values.
  secao("IBSCBSNFSE", g, kIBSCBSNFSE);
  secao("IBSCBSValoresNFSE", g.valores, kValoresNFSE);
  const TtotCIBS& t = g.totCIBS;
  secao("TotCIBS", t, kTotCIBS);
  // The suffix NFSe keeps this section apart from gTribRegular, which the issuer's side writes
  // into the same INI with different keys.
  secao("gTribRegularNFSe", t.gTribRegular, kTribRegularNFSe);
  secao("gTribCompraGov", t.gTribCompraGov, kTribCompraGov);
  secao("TotgIBS", t.gIBS, kTotgIBS);
  secao("TotgCBS", t.gCBS, kTotgCBS);
}

// ======== the plain pair ========

void GerarINIIBSCBSSimples(TCustomIniFile& ini, const TIBSCBSDPS& g) {
  // Only the first six rows go out. The explicit table type is needed because a plain array has no
  // first().
  Gravar<TIBSCBSDPS>(ini, "IBSCBSDPS", g, TTabelaIniNFSe<TIBSCBSDPS>(kIBSCBSDPS).first(kChavesSimples));
  for (int n = 1; n <= g.gRefNFSe.Count(); ++n)
    Gravar<TgRefNFSeCollectionItem>(ini, SecaoRef(n), *g.gRefNFSe.Items(n - 1), kRefNFSe);
  // Writes one row at a time by passing a table of length 1 that starts at row k. The repeated
  // calls name the same section, so just the order of the keys changes, not their grouping.
  for (size_t k : kOrdemDestinatarioSimples)
    Gravar<TDadosdaPessoa>(ini, "Destinatario", g.dest, TTabelaIniNFSe<TDadosdaPessoa>(&kDestinatario[k], 1));
  // Unlike the full writer, this one asks neither ImovelInformado nor DestinatarioInformado: both
  // groups are handed over whatever they hold.
  Gravar<TDadosimovel>(ini, "Imovel", g.imovel, kImovel);
  GerarINIIBSCBSValoresSimples(ini, g.valores);
}

// Same sections and tables as GerarINIIBSCBSValores, but without documentation, line breaks or
// context. A section added to one of them has to be added to the other by hand.
void GerarINIIBSCBSValoresSimples(TCustomIniFile& ini, const Tvalorestrib& v) {
  const TdocumentosCollection& docs = v.gReeRepRes.documentos;
  for (int n = 1; n <= docs.Count(); ++n)
    Gravar<TdocumentosCollectionItem>(ini, SecaoDocumento(n), *docs.Items(n - 1), kDocumento);
  const TgIBSCBS& t = v.trib.gIBSCBS;
  Gravar<TgIBSCBS>(ini, "gIBSCBS", t, kGIBSCBS);
  Gravar<TgTribRegular>(ini, "gTribRegular", t.gTribRegular, kGTribRegular);
  Gravar<TgDif>(ini, "gDif", t.gDif, kGDif);
}

// ======== reading ========

void TNFSeIniReader::LerIBSCBS() {
  // Reading has no counterpart to the filled-group check of the writer. The two halves are
  // independent, and each returns at once if its own main section is missing.
  LerINIIBSCBS(Ini(), Nota().IBSCBS);
  LerINIIBSCBSNFSe(Ini(), Nota().infNFSe.IBSCBS);
}

void TNFSeIniReader::LerINIIBSCBS(const TCustomIniFile& ini, TIBSCBSDPS& g) {
  // The main section is the gate for the whole issuer's side. Without it, references, recipient,
  // property and taxation are skipped even if their sections are there.
  if (!ini.SectionExists("IBSCBSDPS")) return;
  LerCamposIniNFSe<TIBSCBSDPS>(ini, "IBSCBSDPS", g, Contexto(), kIBSCBSDPS);
  for (int n = 1;; ++n) {
    // FIM is the default returned when the key is missing, which ends the list. With gRefNFSe01,
    // 02 and 04 present, two references are read. A reference whose text is FIM would end it too.
    const std::string ref = ini.ReadString(SecaoRef(n), "refNFSe", "FIM");
    if (ref == "FIM") break;
    // The item is created only after the end test, so no blank reference is left at the end of the
    // collection.
    g.gRefNFSe.New()->refNFSe = ref;
  }
  // Recipient and property are optional, and the absence of one does not affect the other or the
  // values that follow.
  LerSePresente<TDadosdaPessoa>(ini, "Destinatario", g.dest, Contexto(), kDestinatario);
  LerSePresente<TDadosimovel>(ini, "Imovel", g.imovel, Contexto(), kImovel);
  LerINIIBSCBSValores(ini, g.valores);
}

void TNFSeIniReader::LerINIIBSCBSValores(const TCustomIniFile& ini, Tvalorestrib& v) {
  for (int n = 1;; ++n) {
    const std::string secao = SecaoDocumento(n);
    bool algum = false;
    // Any one of the four keys proves that the document exists, since each kind of document fills
    // a different one. A section holding just dtEmiDoc and vlrReeRepRes counts as the end of the
    // list.
    for (const char* chave : {"chaveDFe", "nDocFiscal", "nDoc", "xNome"})
      algum = algum || !ini.ReadString(secao, chave, "").empty();
    if (!algum) break;
    // New() runs after the probe for the same reason as with the references. The whole table is
    // then read, including the probed keys.
    LerCamposIniNFSe<TdocumentosCollectionItem>(ini, secao, *v.gReeRepRes.documentos.New(), Contexto(), kDocumento);
  }
  // Placed after the loop on purpose of order: documents already read are kept even if the
  // taxation sections are missing. Without gIBSCBS, gTribRegular and gDif are not looked at.
  if (!ini.SectionExists("gIBSCBS")) return;
  TgIBSCBS& t = v.trib.gIBSCBS;
  LerCamposIniNFSe<TgIBSCBS>(ini, "gIBSCBS", t, Contexto(), kGIBSCBS);
  LerSePresente<TgTribRegular>(ini, "gTribRegular", t.gTribRegular, Contexto(), kGTribRegular);
  LerSePresente<TgDif>(ini, "gDif", t.gDif, Contexto(), kGDif);
}

void TNFSeIniReader::LerINIIBSCBSNFSe(const TCustomIniFile& ini, TIBSCBSNfse& g) {
  // Gate for the national system's side, independent of IBSCBSDPS: a text that holds just these
  // sections is still read.
  if (!ini.SectionExists("IBSCBSNFSE")) return;
  LerCamposIniNFSe<TIBSCBSNfse>(ini, "IBSCBSNFSE", g, Contexto(), kIBSCBSNFSE);
  LerSePresente<TvaloresIBSCBS>(ini, "IBSCBSValoresNFSE", g.valores, Contexto(), kValoresNFSE);
  // A second gate, for the totals. By now the incidence and the rates are stored, so a text
  // without TotCIBS keeps those and loses just the four subgroups below.
  if (!ini.SectionExists("TotCIBS")) return;
  TtotCIBS& t = g.totCIBS;
  LerCamposIniNFSe<TtotCIBS>(ini, "TotCIBS", t, Contexto(), kTotCIBS);
  LerSePresente<TgTribRegularNFSe>(ini, "gTribRegularNFSe", t.gTribRegular, Contexto(), kTribRegularNFSe);
  LerSePresente<TgTribCompraGov>(ini, "gTribCompraGov", t.gTribCompraGov, Contexto(), kTribCompraGov);
  // Section and member names differ here, TotgIBS for gIBS and TotgCBS for gCBS. They must match
  // the literals in GerarINIIBSCBSNFSe, as no shared constant ties them together.
  LerSePresente<TgIBS>(ini, "TotgIBS", t.gIBS, Contexto(), kTotgIBS);
  LerSePresente<TgCBS>(ini, "TotgCBS", t.gCBS, Contexto(), kTotgCBS);
}

}  // namespace vero::documents::nfse
