/*
 * Maps a pay item to and from its external forms through constant field tables: the model is
 * written as XML groups, and filled from an INI file or from the event's XML. The identification
 * and data tables are shared by the three directions, so tag, size and conversion are stated once.
 * The process lists are written and read from INI, but LerXML does not restore them. Writing runs
 * from GerarDadosRubrica, which opens the data group, emits the fields, then the lists, and closes
 * it. VersaoDF decides which version-bound fields and lists go out.
 */
#include "documents/esocial/eSocialS1010.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1010 {

using namespace grupos;
using namespace tabela;

namespace {

using IR = TIdeRubrica;
// GerarIdeRubrica, LerIdentificacaoIni and LerXML all use these rows, so a changed tag or member
// affects the three of them. Both validity fields have a fixed size of seven characters, the
// length of 2024-01.
inline constexpr TDescricaoCampo<IR> kIdeRubrica[] = {
    ComIni(Linha<IR>("codRubr", F::fcTexto, 1, 30, M, Membro<&IR::codRubr>()), kTxt),
    ComIni(Linha<IR>("ideTabRubr", F::fcTexto, 1, 8, M, Membro<&IR::ideTabRubr>()), kTxt),
    ComIni(Linha<IR>("iniValid", F::fcTexto, 7, 7, M, Membro<&IR::iniValid>()), kTxt),
    ComIni(Linha<IR>("fimValid", F::fcTexto, 7, 7, O, Membro<&IR::fimValid>()), kTxt),
};

using DR = TDadosRubrica;
// Rows carrying Desde belong to the layout from that version on. codIncIRRF is the odd one: it
// goes to XML as a whole number, although its code is two-digit text, and LerXML has to undo that.
// The last argument of an INI row is the text taken when the key gives no value.
inline constexpr TDescricaoCampo<DR> kDadosRubrica[] = {
    ComIni(Linha<DR>("dscRubr", F::fcTexto, 1, 100, M, Membro<&DR::dscRubr>()), kTxt),
    ComIni(Linha<DR>("natRubr", F::fcInteiro, 1, 4, M, Membro<&DR::natRubr>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<DR>("tpRubr", F::fcTexto, 1, 1, M, Cod<&DR::tpRubr, TpRubrToStr, StrToTpRubr>()), kCod, "1"),
    ComIni(Linha<DR>("codIncCP", F::fcTexto, 2, 2, M, Cod<&DR::codIncCP, CodIncCPToStr, StrToCodIncCP>()), kCod,
           "00"),
    ComIni(Linha<DR>("codIncIRRF", F::fcInteiro, 1, 4, M,
                     CodNumero<&DR::codIncIRRF, CodIncIRRFToStr, StrToCodIncIRRF>()),
           kCod, "09"),
    ComIni(Linha<DR>("codIncFGTS", F::fcTexto, 2, 2, M, Cod<&DR::codIncFGTS, CodIncFGTSToStr, StrToCodIncFGTS>()),
           kCod, "00"),
    ComIni(Linha<DR>("codIncCPRP", F::fcTexto, 2, 2, M, Cod<&DR::codIncCPRP, CodIncCPRPToStr, StrToCodIncCPRP>(),
                     Desde(TVersaoeSocial::veS01_00_00)),
           kCod, "99"),
    ComIni(Linha<DR>("codIncPisPasep", F::fcTexto, 2, 2, M,
                     Cod<&DR::codIncPisPasep, CodIncPisPasepToStr, StrToCodIncPisPasep>(),
                     Desde(TVersaoeSocial::veS01_03_00)),
           kCod, "00"),
    ComIni(Linha<DR>("tetoRemun", F::fcTexto, 1, 1, M,
                     Cod<&DR::tetoRemun, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(),
                     Desde(TVersaoeSocial::veS01_00_00)),
           kCod),
    ComIni(Linha<DR>("observacao", F::fcTexto, 0, 255, O, Membro<&DR::observacao>()), kTxt),
};

using PCP = TIdeProcessoCPCollectionItem;
// nrProc and codSusp are inherited, and in C++ a pointer to an inherited member has the base
// class's type; DaBase bridges that, where Membro serves members declared in the item itself.
inline constexpr TDescricaoCampo<PCP> kIdeProcessoCP[] = {
    ComIni(Linha<PCP>("tpProc", F::fcTexto, 1, 1, M, Cod<&PCP::tpProc, TpProcToStr, StrToTpProc>()), kCod),
    ComIni(Linha<PCP>("nrProc", F::fcTexto, 1, 21, M, DaBase<PCP, &TProcesso::nrProc>()), kTxt),
    ComIni(Linha<PCP>("extDecisao", F::fcTexto, 1, 1, M, Cod<&PCP::extDecisao, ExtDecisaoToStr, StrToExtDecisao>()),
           kCod, "1"),
    ComIni(Linha<PCP>("codSusp", F::fcTexto, 1, 14, M, DaBase<PCP, &TProcesso::codSusp>()), kTxt),
};

// The suspending processes of income tax and FGTS are written by the
// shared group writer; these are their keys (FGTS has no suspension code).
inline constexpr TDescricaoCampo<TProcesso> kProcessoIni[] = {
    CampoIni<TProcesso>("nrProc", kTxt, Membro<&TProcesso::nrProc>()),
    CampoIni<TProcesso>("codSusp", kTxt, Membro<&TProcesso::codSusp>()),
};
inline constexpr TDescricaoCampo<TProcesso> kProcessoFGTSIni[] = {
    CampoIni<TProcesso>("nrProc", kTxt, Membro<&TProcesso::nrProc>()),
};

using PPP = TIdeProcessoPisPasepCollectionItem;
inline constexpr TDescricaoCampo<PPP> kIdeProcessoPisPasep[] = {
    ComIni(Linha<PPP>("nrProc", F::fcTexto, 1, 20, M, Membro<&PPP::nrProc>()), kTxt),
    ComIni(Linha<PPP>("codSusp", F::fcTexto, 1, 14, M, Membro<&PPP::codSusp>()), kTxt),
};

}  // namespace

void TEvtTabRubrica::GerarIdeRubrica(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "ideRubrica", infoRubrica.ideRubrica, kIdeRubrica);
}

// Opening and closing dadosRubrica are separate calls, so whatever is to be nested must be emitted
// between them. The lists follow the plain fields.
void TEvtTabRubrica::GerarDadosRubrica(TGruposeSocial& AGrupos) {
  TGerador& g = AGrupos.Gerador();
  const TDadosRubrica& d = infoRubrica.dadosRubrica();
  g.GerarGrupo("dadosRubrica");
  // Hands the event's version to the field writer, to be weighed against the Desde rows. With
  // veS01_00_00, for example, codIncCPRP and tetoRemun are within their range and codIncPisPasep,
  // which starts at veS01_03_00, is not.
  const TContextoCampos contexto{.Versao = Desde(VersaoDF)};
  GerarCampos(g, d, kDadosRubrica, contexto, [&](const TDescricaoCampo<DR>& c) {
    const std::string_view t = c.Tag;
    // These three tags are left out when their value is the unset one, even where the version
    // admits them. The other tags pass this test unconditionally.
    if (t == "codIncCPRP") return d.codIncCPRP != tpCodIncCPRP::cicpNenhum;
    if (t == "codIncPisPasep") return d.codIncPisPasep != tpCodIncPISPASEP::ciPISPASEPNenhum;
    if (t == "tetoRemun") return d.tetoRemun != tpSimNaoFacultativo::snfNada;
    return true;
  });
  GerarIdeProcessoCP(AGrupos);
  GerarListaProcessos(AGrupos, "ideProcessoIRRF", d.ideProcessoIRRF());
  GerarListaProcessos(AGrupos, "ideProcessoFGTS", d.ideProcessoFGTS());
  // The list starts with the same version as the codIncPisPasep row; keep the two limits equal, or
  // the processes could go out without the field they refer to.
  if (VersaoDF >= TVersaoeSocial::veS01_03_00) GerarIdeProcessoPisPasep(AGrupos);
  g.GerarGrupo("/dadosRubrica");
}

void TEvtTabRubrica::GerarIdeProcessoCP(TGruposeSocial& AGrupos) {
  const TDadosRubrica& d = infoRubrica.dadosRubrica();
  // Asks whether the list exists before touching it, so an item without such processes writes
  // nothing and raises no limit alert.
  if (!d.ideProcessoCPInst()) return;
  for (const PCP& item : d.ideProcessoCP()) GerarGrupoCampos(AGrupos, "ideProcessoCP", item, kIdeProcessoCP);
  // Checked after the loop, so the limit does not cut the list: with 100 items, 100 groups are
  // emitted and the count is then compared with 99.
  AGrupos.AlertaLimite(d.ideProcessoCP().Count(), 99, "ideProcessoCP", "Lista de Processos");
}

// Serves both income tax and FGTS, whose lists share a base type; AGrupo supplies the tag and the
// alert text. An empty list writes no group.
void TEvtTabRubrica::GerarListaProcessos(TGruposeSocial& AGrupos, std::string_view AGrupo,
                                         const TProcessoCollection& ALista) {
  for (const TProcesso& item : ALista) AGrupos.GerarProcessoSuspensao(AGrupo, item);
  AGrupos.AlertaLimite(ALista.Count(), 99, AGrupo, "Lista de Processos: " + std::string(AGrupo));
}

void TEvtTabRubrica::GerarIdeProcessoPisPasep(TGruposeSocial& AGrupos) {
  const TDadosRubrica& d = infoRubrica.dadosRubrica();
  if (!d.ideProcessoPisPasepInst()) return;
  for (const PPP& item : d.ideProcessoPisPasep())
    GerarGrupoCampos(AGrupos, "ideProcessoPisPasep", item, kIdeProcessoPisPasep);
  AGrupos.AlertaLimite(d.ideProcessoPisPasep().Count(), 99, "ideProcessoPisPasep", "Lista de Processos");
}

void TEvtTabRubrica::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "ideRubrica", infoRubrica.ideRubrica, kIdeRubrica);
}

// No version is tested here: the PIS/PASEP processes are loaded whatever VersaoDF says, and the
// limit is applied when writing. The key named in each LerListaIni call is the one its numbered
// sections are recognised by, tpProc for ideProcessoCP and nrProc for the rest.
void TEvtTabRubrica::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TDadosRubrica& d = infoRubrica.dadosRubrica();
  LerCamposIni(AIni, "dadosRubrica", d, kDadosRubrica);
  // Each list exists only once it has an item.
  LerListaIni(AIni, "ideProcessoCP", "tpProc", [&](const std::string& secao, const std::string&) {
    // New() is called inside the callback, so an item is added just when a section was found for
    // it.
    LerCamposIni(AIni, secao, d.ideProcessoCP().New(), kIdeProcessoCP);
  });
  LerListaIni(AIni, "ideProcessoIRRF", "nrProc", [&](const std::string& secao, const std::string&) {
    LerCamposIni(AIni, secao, d.ideProcessoIRRF().New(), kProcessoIni);
  });
  LerListaIni(AIni, "ideProcessoFGTS", "nrProc", [&](const std::string& secao, const std::string&) {
    LerCamposIni(AIni, secao, d.ideProcessoFGTS().New(), kProcessoFGTSIni);
  });
  LerListaIni(AIni, "ideProcessoPisPasep", "nrProc", [&](const std::string& secao, const std::string&) {
    LerCamposIni(AIni, secao, d.ideProcessoPisPasep().New(), kIdeProcessoPisPasep);
  });
}

// Walks down the nesting one level at a time, each LerGrupo selecting the group that the following
// reads refer to. A missing event, infoRubrica or ideRubrica ends the reading early, still with
// true, so the result does not tell whether anything was loaded. Values set before that point
// remain.
bool TEvtTabRubrica::LerXML() {
  TLeitor L;
  L.SetArquivo(XML());
  if (L.LerGrupo(1, "evtTabRubrica").empty()) return true;
  // An Id already set on the event wins over the one in the XML.
  if (Id.empty()) Id = L.LerAtributo("Id=").AsString();
  Sequencial = 0;

  LerCabecalhoXML(L, 2);
  if (L.LerGrupo(2, "infoRubrica").empty()) return true;

  // The operation found decides what is read; ModoLancamento is left alone.
  tpModoLancamento modo = tpModoLancamento::mlInclusao;
  if (!L.LerGrupo(3, "inclusao").empty())
    modo = tpModoLancamento::mlInclusao;
  else if (!L.LerGrupo(3, "alteracao").empty())
    modo = tpModoLancamento::mlAlteracao;
  else if (!L.LerGrupo(3, "exclusao").empty())
    modo = tpModoLancamento::mlExclusao;

  if (L.LerGrupo(4, "ideRubrica").empty()) return true;
  LerCampos(L, infoRubrica.ideRubrica, kIdeRubrica);

  // An exclusion identifies the item and nothing more, so its data is not looked for and
  // dadosRubrica keeps what it held.
  if (modo != tpModoLancamento::mlExclusao && !L.LerGrupo(4, "dadosRubrica").empty()) {
    TDadosRubrica& d = infoRubrica.dadosRubrica();
    LerCampos(L, d, kDadosRubrica);
    // Written as a whole number, so a code below 10 comes back as one
    // digit: read as the two-digit code it was.
    std::string irrf = L.LerCampo(TFormatoCampo::fcTexto, "codIncIRRF").AsString();
    // Code 09 is written as 9 and read back here as the one-character text "9"; the zero in front
    // restores "09", which the conversion knows. Two-digit texts pass unchanged.
    if (irrf.size() == 1) irrf.insert(0, "0");
    bool ok = false;
    d.codIncIRRF = StrToCodIncIRRF(ok, irrf);
    // Left out when none: an absent code must not come back as the first
    // one, or the item would be sent with an incidence it never had.
    if (L.LerCampo(TFormatoCampo::fcTexto, "codIncCPRP").AsString().empty()) d.codIncCPRP = tpCodIncCPRP::cicpNenhum;
    if (L.LerCampo(TFormatoCampo::fcTexto, "codIncPisPasep").AsString().empty())
      d.codIncPisPasep = tpCodIncPISPASEP::ciPISPASEPNenhum;
  }
  // A new validity is taken from an alteration alone; under the other operations the group is not
  // looked for.
  if (modo == tpModoLancamento::mlAlteracao && !L.LerGrupo(4, "novaValidade").empty())
    LerCampos(L, infoRubrica.novaValidade(), kIdePeriodo);
  return true;
}

}  // namespace vero::documents::esocial::s1010
