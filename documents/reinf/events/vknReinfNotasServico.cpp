/*
 * Writes and reads the invoices and the two process lists that the service events share. Each
 * group has one field table that both directions use, so a row changed there changes the XML and
 * the INI form together. Service types are nested in their invoice: in the XML by their place
 * inside nfs, in the INI form by the invoice number in the section name. The process lists belong
 * to the event as a whole and are handled apart from the invoices.
 */
#include "documents/reinf/events/vknReinfNotasServico.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::reinf::servicos {

namespace {

using namespace campos;

using TNfs = TnfsCollectionItem;
// The service types have no row here because they are a list of their own, written after obs and
// before the group closes. The serie key also marks an invoice section as present when reading.
inline constexpr TDescricaoCampo<TNfs> kNfs[] = {
    Linha<TNfs>("serie", F::fcTexto, 1, 5, M, Membro<&TNfs::serie>()),
    Linha<TNfs>("numDocto", F::fcTexto, 1, 15, M, Membro<&TNfs::numDocto>()),
    Linha<TNfs>("dtEmissaoNF", F::fcData, 10, 10, M, Data<&TNfs::dtEmissaoNF>(), I::Data, "0"),
    Valor<&TNfs::vlrBruto>("vlrBruto", M),
    Linha<TNfs>("obs", F::fcTexto, 1, 255, O, Membro<&TNfs::obs>()),
};
constexpr int cLimiteNfs = 999;
constexpr int cDigitosNfs = 3;

using TTpServ = TinfoTpServCollectionItem;
// Only the first three rows are always written; the others are left out when empty.
inline constexpr TDescricaoCampo<TTpServ> kInfoTpServ[] = {
    Linha<TTpServ>("tpServico", F::fcTexto, 1, 9, M, Membro<&TTpServ::tpServico>()),
    Valor<&TTpServ::vlrBaseRet>("vlrBaseRet", M),
    Valor<&TTpServ::vlrRetencao>("vlrRetencao", M),
    Valor<&TTpServ::vlrRetSub>("vlrRetSub", O),
    Valor<&TTpServ::vlrNRetPrinc>("vlrNRetPrinc", O),
    Valor<&TTpServ::vlrServicos15>("vlrServicos15", O),
    Valor<&TTpServ::vlrServicos20>("vlrServicos20", O),
    Valor<&TTpServ::vlrServicos25>("vlrServicos25", O),
    Valor<&TTpServ::vlrAdicional>("vlrAdicional", O),
    Valor<&TTpServ::vlrNRetAdic>("vlrNRetAdic", O),
};
// One digit numbers the types 1 to 9, which is exactly the limit. A higher limit would need more
// digits, and that would change the section names.
constexpr int cLimiteInfoTpServ = 9;
constexpr int cDigitosInfoTpServ = 1;

using TPr = TinfoProcRetPrCollectionItem;
inline constexpr TDescricaoCampo<TPr> kInfoProcRetPr[] = {
    Linha<TPr>("tpProcRetPrinc", F::fcTexto, 1, 1, M,
               Codigo<&TPr::tpProcRetPrinc, TpProcReinfToStr, StrToTpProcReinf>(), I::Codigo),
    Linha<TPr>("nrProcRetPrinc", F::fcTexto, 1, 21, M, Membro<&TPr::nrProcRetPrinc>()),
    Linha<TPr>("codSuspPrinc", F::fcInteiro, 1, 14, O, Membro<&TPr::codSuspPrinc>(), I::Inteiro, "0"),
    Valor<&TPr::valorPrinc>("valorPrinc", M),
};

using TAd = TinfoProcRetAdCollectionItem;
// Matches kInfoProcRetPr row by row, but needs its own table because the members and tags have
// other names.
inline constexpr TDescricaoCampo<TAd> kInfoProcRetAd[] = {
    Linha<TAd>("tpProcRetAdic", F::fcTexto, 1, 1, M,
               Codigo<&TAd::tpProcRetAdic, TpProcReinfToStr, StrToTpProcReinf>(), I::Codigo),
    Linha<TAd>("nrProcRetAdic", F::fcTexto, 1, 21, M, Membro<&TAd::nrProcRetAdic>()),
    Linha<TAd>("codSuspAdic", F::fcInteiro, 1, 14, O, Membro<&TAd::codSuspAdic>(), I::Inteiro, "0"),
    Valor<&TAd::valorAdic>("valorAdic", M),
};
// Shared by both process lists, which are counted separately: 50 of each raise no alert.
constexpr int cLimiteProcessos = 50;
constexpr int cDigitosProcessos = 2;

// One group per item, then the list's alert when it passes its limit.
template <typename TItem, size_t N>
void GerarLista(TReinfEvento& AEvento, const TListaReinf<TItem>& ALista, std::string_view ATag,
                const TDescricaoCampo<TItem> (&ATabela)[N], int ALimite, std::string_view ADescricao) {
  TGerador& g = AEvento.Gerador();
  for (int i = 0; i < ALista.Count(); ++i) {
    g.GerarGrupo(ATag);
    GerarCampos(g, *ALista.GetItem(i), ATabela);
    // The tag comes as a string_view, which has to become a std::string before the slash can be
    // put in front.
    g.GerarGrupo("/" + std::string(ATag));
  }
  AEvento.AlertaLimite(ALista.Count(), ALimite, ATag, ADescricao);
}

}  // namespace

// GerarLista does not fit here, since the service types must be written between an invoice's own
// fields and its closing tag.
void TReinfEventoNotasServico::GerarNFs(const TnfsCollection& ALista) {
  TGerador& g = Gerador();
  for (int i = 0; i < ALista.Count(); ++i) {
    const TnfsCollectionItem& nfs = *ALista.GetItem(i);
    g.GerarGrupo("nfs");
    GerarCampos(g, nfs, kNfs);
    GerarInfoTpServ(nfs.infoTpServ);
    g.GerarGrupo("/nfs");
  }
  AlertaLimite(ALista.Count(), cLimiteNfs, "nfs", "Lista de Notas Fiscais");
}

// Runs once per invoice, so the limit applies to each invoice alone: two invoices with 6 types
// each give no alert, while one with 10 gives the alert and still has all 10 written.
void TReinfEventoNotasServico::GerarInfoTpServ(const TinfoTpServCollection& ALista) {
  GerarLista(*this, ALista, "infoTpServ", kInfoTpServ, cLimiteInfoTpServ,
             "Lista de Informações sobre os tipos de serviços");
}

void TReinfEventoNotasServico::GerarInfoProcRetPr(const TinfoProcRetPrCollection& ALista) {
  GerarLista(*this, ALista, "infoProcRetPr", kInfoProcRetPr, cLimiteProcessos, "Lista de Processos");
}

void TReinfEventoNotasServico::GerarInfoProcRetAd(const TinfoProcRetAdCollection& ALista) {
  GerarLista(*this, ALista, "infoProcRetAd", kInfoProcRetAd, cLimiteProcessos, "Lista de Processos");
}

void TReinfEventoNotasServico::LerNotasProcessosIni(const vero::rtl::TCustomIniFile& AIni, TnfsCollection& ANfs,
                                                    TinfoProcRetPrCollection& AProcRetPr,
                                                    TinfoProcRetAdCollection& AProcRetAd) {
  // The list stops at the first gap, so the sections read are numbered
  // 1, 2, ... in order: the count is the invoice's number.
  int numero = 0;
  LerListaIni(AIni, "nfs", cDigitosNfs, "serie", [&](const std::string& secao) {
    TnfsCollectionItem& nfs = *ANfs.New();
    LerCamposIni(AIni, secao, nfs, kNfs);
    // The number goes up for every invoice, even one without service types, so later invoices keep
    // their own sections. For the second invoice numero goes from 1 to 2, the base is
    // infoTpServ002 and its first type is read from infoTpServ0021.
    const std::string base = "infoTpServ" + vero::foundation::IntToStrZero(++numero, cDigitosNfs);
    LerListaIni(AIni, base, cDigitosInfoTpServ, "tpServico",
                [&](const std::string& s) { LerCamposIni(AIni, s, *nfs.infoTpServ.New(), kInfoTpServ); });
  });
  // These sections carry no invoice number, so they are read once, after all the invoices.
  LerListaIni(AIni, "infoProcRetPr", cDigitosProcessos, "tpProcRetPrinc",
              [&](const std::string& s) { LerCamposIni(AIni, s, *AProcRetPr.New(), kInfoProcRetPr); });
  LerListaIni(AIni, "infoProcRetAd", cDigitosProcessos, "tpProcRetAdic",
              [&](const std::string& s) { LerCamposIni(AIni, s, *AProcRetAd.New(), kInfoProcRetAd); });
}

}  // namespace vero::documents::reinf::servicos
