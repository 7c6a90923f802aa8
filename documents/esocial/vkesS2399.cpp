/*
 * Writes the XML groups of the end-of-work event and fills the same model from an INI document.
 * Field tables drive both ways: some hold the XML row and the INI key together, while those ending
 * in Ini only read, often through the accessor of a shared XML row. Writing runs from GerarDados
 * through GerarInfoTSVTermino to GerarVerbasResc; reading starts in LerDadosIni, which leaves the
 * statements to LerDmDevIni. Both sides share ideTrabSemVinculo and infoTSVTermino. The category
 * has to be in place first, because it decides whether alimony is read or written.
 */
#include "documents/esocial/vkesS2399.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"

namespace vero::documents::esocial::s2399 {

using namespace grupos;

namespace {

constexpr TTipoIni kTxt = TTipoIni::Texto;
constexpr TTipoIni kCod = TTipoIni::Codigo;
constexpr TTipoIni kNum = TTipoIni::Numero;
constexpr TTipoIni kInt = TTipoIni::Inteiro;
constexpr TTipoIni kData = TTipoIni::Data;

// The category is written as its number in text: 0 is "0", not empty.
using TS = TideTrabSemVinc;
// The setter is null, so this accessor serves output alone; reading goes through the integer
// codCateg row in kIdeTrabSemVinculoIni.
constexpr TMembroCampo<TS> CodCategTexto() {
  return {[](const TS &g) { return TVariant(std::to_string(g.codCateg)); }, nullptr};
}

// Row order is output order, and GerarDados cuts the table by name: cpfTrab to matricula as one
// run, codCateg apart. A row put between the first two would be written with them.
inline constexpr TDescricaoCampo<TS> kIdeTrabSemVinculo[] = {
    Linha<TS>("cpfTrab", F::fcTexto, 11, 11, M, DaBase<TS, &TideTrabalhador::cpfTrab>()),
    Linha<TS>("matricula", F::fcTexto, 1, 30, O, Membro<&TS::matricula>()),
    Linha<TS>("codCateg", F::fcTexto, 1, 3, M, CodCategTexto()),
};
// nisTrab is read into the model here though the XML table above has no row for it. A missing
// codCateg reads as 0, a category without alimony.
inline constexpr TDescricaoCampo<TS> kIdeTrabSemVinculoIni[] = {
    CampoIni<TS>("cpfTrab", kTxt, DaBase<TS, &TideTrabalhador::cpfTrab>()),
    CampoIni<TS>("nisTrab", kTxt, DaBase<TS, &TideTrabalhador2::nisTrab>()),
    CampoIni<TS>("codCateg", kInt, Membro<&TS::codCateg>(), "0"),
    CampoIni<TS>("matricula", kTxt, Membro<&TS::matricula>()),
};

// pensAlim's code is its position; the fifth value has none and is never
// written.
using IT = TinfoTSVTermino;
// The enumerator is cast straight to its code, so one with the value 2 writes "2", and reordering
// the type would change the codes written.
constexpr TMembroCampo<IT> PensAlim() {
  return {[](const IT &g) {
            return TVariant(g.pensAlim == tpPensaoAlim::paNenhum ? std::string()
                                                                 : std::to_string(static_cast<int>(g.pensAlim)));
          },
          [](IT &g, const TVariant &v) { g.pensAlim = StrToPensaoAlim(v.AsString()); }};
}

// Writer and reader both pick rows by name, as the alimony rows depend on the category. The run
// from percAliment to nrProcTrab takes vrAlim along, so the order of these rows matters.
inline constexpr TDescricaoCampo<IT> kInfoTSVTermino[] = {
    ComIni(Linha<IT>("dtTerm", F::fcData, 10, 10, M, Data<&IT::dtTerm>()), kData, "0"),
    ComIni(Linha<IT>("mtvDesligTSV", F::fcTexto, 1, 2, O, Membro<&IT::mtvDesligTSV>()), kTxt),
    ComIni(Linha<IT>("pensAlim", F::fcTexto, 1, 1, M, PensAlim()), kCod),
    ComIni(Linha<IT>("percAliment", F::fcDecimal2, 1, 5, O, Membro<&IT::percAliment>()), kNum),
    ComIni(Linha<IT>("vrAlim", F::fcDecimal2, 1, 14, O, Membro<&IT::vrAlim>()), kNum),
    ComIni(Linha<IT>("nrProcTrab", F::fcTexto, 1, 20, O, Membro<&IT::nrProcTrab>()), kTxt),
};

using DM = TDmDevCollectionItem;
// ideDmDev carries no INI part because LerDmDevIni receives it as the stop key of the dmDev
// sections and sets it itself.
inline constexpr TDescricaoCampo<DM> kDmDev[] = {
    Linha<DM>("ideDmDev", F::fcTexto, 1, 30, M, Membro<&DM::ideDmDev>()),
    ComIni(Linha<DM>("indRRA", F::fcTexto, 1, 1, M,
                     Cod<&DM::indRRA, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           kCod),
    ComIni(Linha<DM>("notAFT", F::fcTexto, 9, 9, O, Membro<&DM::notAFT>()), kTxt),
};

// DaLinha borrows the accessor of the shared XML row, so a field is converted by the same rule in
// both directions.
inline constexpr TDescricaoCampo<TInfoRRA> kInfoRRAIni[] = {
    CampoIni<TInfoRRA>("tpProcRRA", kCod, DaLinha(kInfoRRA, "tpProcRRA")),
    CampoIni<TInfoRRA>("nrProcRRA", kTxt, DaLinha(kInfoRRA, "nrProcRRA")),
    CampoIni<TInfoRRA>("descRRA", kTxt, DaLinha(kInfoRRA, "descRRA")),
    CampoIni<TInfoRRA>("qtdMesesRRA", kNum, DaLinha(kInfoRRA, "qtdMesesRRA")),
};
inline constexpr TDescricaoCampo<TDespProcJud> kDespProcJudIni[] = {
    CampoIni<TDespProcJud>("vlrDespCustas", kNum, DaLinha(kDespProcJud, "vlrDespCustas")),
    CampoIni<TDespProcJud>("vlrDespAdvogados", kNum, DaLinha(kDespProcJud, "vlrDespAdvogados")),
};
// tpInsc is the stop key of the lawyers: the reader sets it from there.
inline constexpr TDescricaoCampo<TIdeAdvCollectionItem> kIdeAdvIni[] = {
    CampoIni<TIdeAdvCollectionItem>("nrInsc", kTxt, DaLinha(kIdeAdv, "nrInsc")),
    CampoIni<TIdeAdvCollectionItem>("vlrAdv", kNum, DaLinha(kIdeAdv, "vlrAdv")),
};
// nrInsc has no row since it is the stop key of ideEstabLot and is set by the reader. Without a
// tpInsc key the code "1" is assumed.
inline constexpr TDescricaoCampo<TideEstabLotItem> kIdeEstabLotIni[] = {
    CampoIni<TideEstabLotItem>("tpInsc", kCod, DaLinha(kIdeEstabLot, "tpInsc"), "1"),
    CampoIni<TideEstabLotItem>("codLotacao", kTxt, DaLinha(kIdeEstabLot, "codLotacao")),
};
using RB = TRubricaCollectionItem;
// codRubr is the stop key and is set by the reader. vrUnit is bound to the member directly, the
// other rows through kItensRemun.
inline constexpr TDescricaoCampo<RB> kDetVerbasIni[] = {
    CampoIni<RB>("ideTabRubr", kTxt, DaLinha(kItensRemun, "ideTabRubr")),
    CampoIni<RB>("qtdRubr", kNum, DaLinha(kItensRemun, "qtdRubr")),
    CampoIni<RB>("fatorRubr", kNum, DaLinha(kItensRemun, "fatorRubr")),
    CampoIni<RB>("vrUnit", kNum, Membro<&RB::vrUnit>()),
    CampoIni<RB>("vrRubr", kNum, DaLinha(kItensRemun, "vrRubr")),
    CampoIni<RB>("indApurIR", kCod, DaLinha(kItensRemun, "indApurIR")),
};
inline constexpr TDescricaoCampo<TdescFolha> kDescFolhaIni[] = {
    CampoIni<TdescFolha>("tpDesc", kCod, DaLinha(kDescFolha, "tpDesc")),
    CampoIni<TdescFolha>("instFinanc", kTxt, DaLinha(kDescFolha, "instFinanc")),
    CampoIni<TdescFolha>("nrDoc", kTxt, DaLinha(kDescFolha, "nrDoc")),
    CampoIni<TdescFolha>("observacao", kTxt, DaLinha(kDescFolha, "observacao")),
};
using OP = TDetOperCollectionItem;
// cnpjOper comes from the stop key, as nmDep does for the plans below.
inline constexpr TDescricaoCampo<OP> kDetOperIni[] = {
    CampoIni<OP>("regANS", kTxt, Membro<&OP::regANS>()),
    CampoIni<OP>("vrPgTit", kNum, Membro<&OP::vrPgTit>()),
};
using PL = TDetPlanoCollectionItem;
// A missing tpDep is converted from "00", a missing birth date from "0".
inline constexpr TDescricaoCampo<PL> kDetPlanoIni[] = {
    CampoIni<PL>("tpDep", kCod, Cod<&PL::tpDep, TpDepToStr, StrToTpDep>(), "00"),
    CampoIni<PL>("cpfDep", kTxt, Membro<&PL::cpfDep>()),
    CampoIni<PL>("dtNascto", kData, Data<&PL::dtNascto>(), "0"),
    CampoIni<PL>("vlrPgDep", kNum, Membro<&PL::vlrPgDep>()),
};
inline constexpr TDescricaoCampo<TInfoAgNocivo> kInfoAgNocivoIni[] = {
    CampoIni<TInfoAgNocivo>("grauExp", kCod, DaLinha(kInfoAgNocivo, "grauExp"), "1"),
};
inline constexpr TDescricaoCampo<TinfoSimples> kInfoSimplesIni[] = {
    CampoIni<TinfoSimples>("indSimples", kCod, DaLinha(kInfoSimples, "indSimples"), "1"),
};
using PJ = TProcJudTrabCollectionItem;
// tpTrib is the stop key of these sections and is converted in LerDadosIni.
inline constexpr TDescricaoCampo<PJ> kProcJudTrabIni[] = {
    CampoIni<PJ>("nrProcJud", kTxt, DaLinha(kProcJudTrab, "nrProcJud")),
    CampoIni<PJ>("codSusp", kTxt, DaLinha(kProcJudTrab, "codSusp")),
};
inline constexpr TDescricaoCampo<TInfoMV> kInfoMVIni[] = {
    CampoIni<TInfoMV>("indMV", kCod, DaLinha(kInfoMV, "indMV"), "1"),
};
using RO = TRemunOutrEmprCollectionItem;
// tpInsc is set from the stop key; a missing codCateg becomes 0.
inline constexpr TDescricaoCampo<RO> kRemunOutrEmprIni[] = {
    CampoIni<RO>("nrInsc", kTxt, DaLinha(kRemunOutrEmpr, "nrInsc")),
    CampoIni<RO>("codCateg", kInt, DaLinha(kRemunOutrEmpr, "codCateg"), "0"),
    CampoIni<RO>("vlrRemunOE", kNum, DaLinha(kRemunOutrEmpr, "vlrRemunOE")),
};

using RA = TRemunAposTerm;
// One table for both directions. The reader applies it without looking for the section first, so
// if that is missing both fields take their "0" defaults.
inline constexpr TDescricaoCampo<RA> kRemunAposTerm[] = {
    ComIni(Linha<RA>("indRemun", F::fcTexto, 1, 1, M, Cod<&RA::indRemun, IndRemunToStr, StrToIndRemun>()), kCod, "0"),
    ComIni(Linha<RA>("dtFimRemun", F::fcData, 10, 10, M, Data<&RA::dtFimRemun>()), kData, "0"),
};

inline constexpr TDescricaoCampo<TQuarentena> kQuarentenaIni[] = {
    CampoIni<TQuarentena>("dtFimQuar", kData, DaLinha(kQuarentena, "dtFimQuar"), "0"),
};
inline constexpr TDescricaoCampo<TMudancaCPF3> kMudancaCPFIni[] = {
    CampoIni<TMudancaCPF3>("novoCPF", kTxt, DaLinha(kMudancaCPF3, "novoCPF")),
};

// The categories with alimony data.
bool ComPensao(int ACodCateg) { return ACodCateg == 201 || ACodCateg == 202 || ACodCateg == 721; }

// The section of a nested item: the base, then every enclosing position
// two digits wide.
std::string Secao(std::string_view ABase, std::initializer_list<int> APosicoes) {
  // With the base "detVerbas" and the positions 1 and 2 the loop gives "detVerbas01", then
  // "detVerbas0102". An empty base gives the bare suffix "0102", from which LerDmDevIni builds
  // several section names.
  std::string s(ABase);
  for (const int p : APosicoes) s = SecaoNumeradaIni(s, p, 2);
  return s;
}

}  // namespace

void TEvtTSVTermino::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TideTrabSemVinc &ide = ideTrabSemVinculo;
  g.GerarGrupo("ideTrabSemVinculo");
  GerarCampos(g, ide, Trecho(kIdeTrabSemVinculo, "cpfTrab", "matricula"));
  // The category goes out only where matricula is empty. A worker with matricula "123" and
  // category 721 is written without the 721, yet still gets the alimony fields, since those test
  // the model and not the output.
  if (ide.matricula.empty()) GerarCampo(g, CampoDe(kIdeTrabSemVinculo, "codCateg"), ide);
  g.GerarGrupo("/ideTrabSemVinculo");
  GerarInfoTSVTermino(AGrupos);
}

void TEvtTSVTermino::GerarInfoTSVTermino(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TinfoTSVTermino &it = infoTSVTermino;
  g.GerarGrupo("infoTSVTermino");
  GerarCampos(g, it, Trecho(kInfoTSVTermino, "dtTerm", "mtvDesligTSV"));
  // Outside 201, 202 and 721 neither alimony nor nrProcTrab is written, whatever the model holds.
  if (ComPensao(ideTrabSemVinculo.codCateg)) {
    // paNenhum has no code, so its element is skipped; the other alimony rows still follow.
    if (it.pensAlim != tpPensaoAlim::paNenhum) GerarCampo(g, CampoDe(kInfoTSVTermino, "pensAlim"), it);
    GerarCampos(g, it, Trecho(kInfoTSVTermino, "percAliment", "nrProcTrab"));
  }
  const TVerbasRescS2399 &vr = it.verbasResc;
  // The Inst check comes first so that the list is touched only if that part was made; an empty
  // list counts as no processes.
  const bool processos = vr.procJudTrabInst() && vr.procJudTrab().Count() > 0;
  // Reason "07" brings the new CPF in place of the final pay, so the two groups never appear
  // together. The comparison is on text: "7" would count as another reason. infoMV by itself does
  // not open the pay group.
  if (it.mtvDesligTSV != "07" && (vr.dmDev.Count() > 0 || processos)) GerarVerbasResc(AGrupos);
  if (it.mtvDesligTSV == "07") AGrupos.GerarMudancaCPF3(it.mudancaCPF);
  AGrupos.GerarQuarentena(it.quarentena);
  const TRemunAposTerm &ra = it.remunAposTerm;
  // irm0 is the model's default and leaves the group out.
  if (ra.indRemun != tpIndRemun::irm0) {
    g.GerarGrupo("remunAposTerm");
    GerarCampos(g, ra, kRemunAposTerm);
    g.GerarGrupo("/remunAposTerm");
  }
  g.GerarGrupo("/infoTSVTermino");
}

// Relies on the caller having found at least one statement or process and a reason other than
// "07"; neither is tested again here.
void TEvtTSVTermino::GerarVerbasResc(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TVerbasRescS2399 &vr = infoTSVTermino.verbasResc;
  g.GerarGrupo("verbasResc");
  for (const DM &d : vr.dmDev) {
    g.GerarGrupo("dmDev");
    GerarCampo(g, CampoDe(kDmDev, "ideDmDev"), d);
    // LerDmDevIni asks for infoRRA() in every statement, so after an INI read the flag is what
    // decides. The result is kept in a variable because indRRA and infoRRA stand on either side of
    // notAFT and must appear or be absent together.
    const bool rra = d.indRRA == tpSimNaoFacultativo::snfSim && d.infoRRAInst();
    if (rra) GerarCampo(g, CampoDe(kDmDev, "indRRA"), d);
    // The layout puts notAFT before infoRRA.
    GerarCampo(g, CampoDe(kDmDev, "notAFT"), d);
    if (rra) AGrupos.GerarInfoRRA(d.infoRRA());
    AGrupos.GerarIdeEstabLot(d.ideEstabLot);
    g.GerarGrupo("/dmDev");
  }
  // Checked once after the loop: with 100 statements, all 100 are already written when the limit
  // is compared.
  AGrupos.AlertaLimite(vr.dmDev.Count(), 99, "dmDev", "Lista de Demonstrativos");
  if (vr.procJudTrabInst()) AGrupos.GerarProcJudTrab(vr.procJudTrab(), true);
  if (vr.infoMVInst()) AGrupos.GerarInfoMV(vr.infoMV());
  g.GerarGrupo("/verbasResc");
}

void TEvtTSVTermino::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  TideTrabSemVinc &ide = ideTrabSemVinculo;
  // Has to come before the alimony block, which tests the codCateg read here.
  LerCamposIni(AIni, "ideTrabSemVinculo", ide, kIdeTrabSemVinculoIni);

  TinfoTSVTermino &it = infoTSVTermino;
  constexpr std::string_view info = "infoTSVTermino";
  LerCampoIni(AIni, info, it, CampoDe(kInfoTSVTermino, "dtTerm"));
  LerCampoIni(AIni, info, it, CampoDe(kInfoTSVTermino, "mtvDesligTSV"));
  if (ComPensao(ide.codCateg)) {
    LerCampoIni(AIni, info, it, CampoDe(kInfoTSVTermino, "pensAlim"));
    // Percentage and value are read only if some alimony exists, so pensAlim must be read first.
    // Otherwise both keep what they had, 0 in a new event.
    if (it.pensAlim != tpPensaoAlim::paNaoExistePensaoAlimenticia) {
      LerCampoIni(AIni, info, it, CampoDe(kInfoTSVTermino, "percAliment"));
      LerCampoIni(AIni, info, it, CampoDe(kInfoTSVTermino, "vrAlim"));
    }
  }
  LerCampoIni(AIni, info, it, CampoDe(kInfoTSVTermino, "nrProcTrab"));
  LerCamposIni(AIni, "mudancaCPF", it.mudancaCPF, kMudancaCPFIni);

  LerDmDevIni(AIni);

  TVerbasRescS2399 &vr = it.verbasResc;
  // Takes procJudTrab01, procJudTrab02 and so on, and ends at the first number without a tpTrib,
  // so a gap in the numbering hides what follows it.
  LerSecoesNumeradasIni(AIni, "procJudTrab", 2, "tpTrib", [&](const std::string &secao, const std::string &tpTrib) {
    // The part is asked for only once a section is found; with none, GerarInfoTSVTermino sees no
    // processes.
    PJ &p = vr.procJudTrab().New();
    bool ok = false;
    p.tpTrib = StrToTpTrib(ok, tpTrib);
    LerCamposIni(AIni, secao, p, kProcJudTrabIni);
  });
  // GerarVerbasResc writes the group if the part exists, so infoMV() is called only after this
  // check.
  if (SecaoIniPresente(AIni, "infoMV", "indMV")) {
    TInfoMV &mv = vr.infoMV();
    LerCamposIni(AIni, "infoMV", mv, kInfoMVIni);
    // Three digits here, as in remunOutrEmpr001, and looked for only if infoMV was present.
    LerSecoesNumeradasIni(AIni, "remunOutrEmpr", 3, "tpInsc", [&](const std::string &secao, const std::string &tp) {
      RO &r = mv.remunOutrEmpr.New();
      bool ok = false;
      r.tpInsc = StrToTpInsc(ok, tp);
      LerCamposIni(AIni, secao, r, kRemunOutrEmprIni);
    });
  }
  LerCamposIni(AIni, "remunAposTerm", it.remunAposTerm, kRemunAposTerm);
  if (SecaoIniPresente(AIni, "quarentena", "dtFimQuar"))
    LerCamposIni(AIni, "quarentena", it.quarentena, kQuarentenaIni);
}

// The statements with everything nested in them; every inner list starts
// again at 1 for each enclosing item.
void TEvtTSVTermino::LerDmDevIni(const vero::rtl::TCustomIniFile &AIni) {
  TDmDevCollection &lista = infoTSVTermino.verbasResc.dmDev;
  // Counts in step with the section numbers and forms the suffix of the nested sections: for
  // dmDev02 d is 2, so its data is looked for in infoRRA02, despProcJud02 and ideAdv0201.
  int d = 0;
  LerSecoesNumeradasIni(AIni, "dmDev", 2, "ideDmDev", [&](const std::string &secao, const std::string &ideDmDev) {
    ++d;
    DM &dm = lista.New();
    dm.ideDmDev = ideDmDev;
    LerCamposIni(AIni, secao, dm, kDmDev);

    TInfoRRA &rra = dm.infoRRA();
    LerCamposIni(AIni, Secao("infoRRA", {d}), rra, kInfoRRAIni);
    LerCamposIni(AIni, Secao("despProcJud", {d}), rra.despProcJud(), kDespProcJudIni);
    LerSecoesNumeradasIni(AIni, Secao("ideAdv", {d}), 2, "tpInsc", [&](const std::string &s, const std::string &tp) {
      TIdeAdvCollectionItem &adv = rra.ideAdv().New();
      bool ok = false;
      adv.tpInsc = StrToTpInsc(ok, tp);
      LerCamposIni(AIni, s, adv, kIdeAdvIni);
    });

    // Starts again for each statement: the first establishment of statement 2 is ideEstabLot0201,
    // with e at 1.
    int e = 0;
    LerSecoesNumeradasIni(AIni, Secao("ideEstabLot", {d}), 2, "nrInsc", [&](const std::string &s, const std::string &nr) {
      ++e;
      TideEstabLotItem &estab = dm.ideEstabLot.New();
      estab.nrInsc = nr;
      LerCamposIni(AIni, s, estab, kIdeEstabLotIni);
      int r = 0;
      // Pay items take three digits: item 3 of establishment 2 in statement 1 is detVerbas0102003.
      LerSecoesNumeradasIni(AIni, Secao("detVerbas", {d, e}), 3, "codRubr",
                            [&](const std::string &sr, const std::string &codRubr) {
                              ++r;
                              RB &rb = estab.detVerbas.New();
                              rb.codRubr = codRubr;
                              LerCamposIni(AIni, sr, rb, kDetVerbasIni);
                              // The full position of the pay item, "0102003" for d 1, e 2 and r 3.
                              // r must already be raised, or the suffix would point to the item
                              // before.
                              const std::string pos = SecaoNumeradaIni(Secao("", {d, e}), r, 3);
                              if (AIni.SectionExists("descFolha" + pos))
                                LerCamposIni(AIni, "descFolha" + pos, rb.descFolha, kDescFolhaIni);
                              // Every operator found joins the establishment's one list.
                              int o = 0;
                              LerSecoesNumeradasIni(
                                  AIni, "detOper" + pos, 2, "cnpjOper", [&](const std::string &so, const std::string &cnpj) {
                                    // The operator's place within this pay item, not in the
                                    // establishment's list. The plan sections depend on it: the
                                    // first operator of "0102003" has its plans in
                                    // detPlano01020030101, detPlano01020030102 and so on.
                                    ++o;
                                    OP &op = estab.infoSaudeColet().detOper.New();
                                    op.cnpjOper = cnpj;
                                    LerCamposIni(AIni, so, op, kDetOperIni);
                                    LerSecoesNumeradasIni(AIni, SecaoNumeradaIni("detPlano" + pos, o, 2), 2, "nmDep",
                                                          [&](const std::string &sp, const std::string &nm) {
                                                            PL &pl = op.detPlano.New();
                                                            pl.nmDep = nm;
                                                            LerCamposIni(AIni, sp, pl, kDetPlanoIni);
                                                          });
                                  });
                              // The section is numbered by pay item but the value lives in the
                              // establishment, so if several items have one, the last read stays.
                              if (SecaoIniPresente(AIni, "infoAgNocivo" + pos, "grauExp"))
                                LerCamposIni(AIni, "infoAgNocivo" + pos, estab.infoAgNocivo(), kInfoAgNocivoIni);
                            });
      // Numbered by statement and establishment alone, as in infoSimples0102, so it is read once,
      // outside the pay item loop.
      if (SecaoIniPresente(AIni, Secao("infoSimples", {d, e}), "indSimples"))
        LerCamposIni(AIni, Secao("infoSimples", {d, e}), estab.infoSimples(), kInfoSimplesIni);
    });
  });
}

}  // namespace vero::documents::esocial::s2399
