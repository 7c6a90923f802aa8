/*
 * Writes the worker and employment contract parts of eSocial events as nested XML groups through
 * the shared generator fGerador. GerarTrabalhador and GerarVinculo start the two trees and hand
 * sub-structures down to smaller methods. A group is opened by name, filled from a table of
 * fields, and closed by the same name behind a slash, so the order of calls is the order of the
 * output. Optional groups test a key field and return before opening anything, which lets callers
 * invoke them unconditionally. AModo and fVersaoDF decide on a few fields that not all events or
 * layouts carry.
 */
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGrupos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"

namespace vero::documents::esocial {

using namespace grupos;

// ---- worker ----

void TGruposeSocial::GerarTrabalhador(const TTrabalhador& ATrabalhador, std::string_view AGrupo, int AModo) {
  // The same worker data serves differently named groups, and this exact, case-sensitive match
  // picks the variant: "trabalhador" gets cpfTrab and the birth group, "dadosTrabalhador" gets
  // paisNac instead, and another name gets none of the three.
  const bool trabalhador = AGrupo == "trabalhador";
  fGerador.GerarGrupo(AGrupo);
  if (trabalhador) GerarCampo(fGerador, CampoDe(kTrabalhador, "cpfTrab"), ATrabalhador);
  // The table is written in stretches so that the conditional estCiv can fall between racaCor and
  // grauInstr, keeping its place in the sequence.
  GerarCampos(fGerador, ATrabalhador, Trecho(kTrabalhador, "nmTrab", "racaCor"));
  // Values outside 1 to 5 count as not informed: 0 or 6 writes no estCiv at all rather than an
  // invalid one.
  if (ATrabalhador.estCiv >= 1 && ATrabalhador.estCiv <= 5)
    GerarCampo(fGerador, CampoDe(kTrabalhador, "estCiv"), ATrabalhador);
  GerarCampos(fGerador, ATrabalhador, Trecho(kTrabalhador, "grauInstr", "nmSoc"));
  if (trabalhador)
    GerarNascimento(ATrabalhador.nascimento, "nascimento");
  else if (AGrupo == "dadosTrabalhador")
    GerarCampo(fGerador, CampoDe(kTrabalhador, "paisNac"), ATrabalhador);
  GerarEndereco(ATrabalhador.endereco, ATrabalhador.ExtrangeiroSN);
  GerarTrabImig(ATrabalhador.trabImig);
  GerarInfoDeficiencia(ATrabalhador.infoDeficiencia, AModo);
  // False selects the worker form of a dependant, with depSF and incTrab rather than incFisMen.
  GerarDependente(ATrabalhador.dependente, false);
  GerarContato(ATrabalhador.contato);
  // The name is copied into a std::string because a literal and a string_view cannot be joined
  // with +.
  fGerador.GerarGrupo("/" + std::string(AGrupo));
}

// The group name is a parameter, so the same fields can be written under another tag; opening and
// closing both derive from it and cannot drift apart.
void TGruposeSocial::GerarNascimento(const TNascimento& ANascimento, std::string_view AGrupo) {
  fGerador.GerarGrupo(AGrupo);
  GerarCampos(fGerador, ANascimento, kNascimento);
  fGerador.GerarGrupo("/" + std::string(AGrupo));
}

void TGruposeSocial::GerarEndereco(const TEndereco& AEndereco, bool AExterior) {
  fGerador.GerarGrupo("endereco");
  // A foreign flag without a foreign country still gets the Brazilian form.
  const std::string& pais = AEndereco.exterior.paisResid;
  // All three conditions must hold for the foreign form. With the flag set, "249" gives exterior
  // while "105" gives brasil; with the flag clear, "249" gives brasil too. The comparison is on
  // text, so the code must come without padding or blanks.
  if (AExterior && !pais.empty() && pais != "105")
    GerarEnderecoExterior(AEndereco.exterior);
  else
    GerarEnderecoBrasil(AEndereco.brasil, "brasil");
  fGerador.GerarGrupo("/endereco");
}

void TGruposeSocial::GerarEnderecoBrasil(const TBrasil& ABrasil, std::string_view AGrupo) {
  fGerador.GerarGrupo(AGrupo);
  GerarCampos(fGerador, ABrasil, kEnderecoBrasil);
  fGerador.GerarGrupo("/" + std::string(AGrupo));
}

void TGruposeSocial::GerarEnderecoExterior(const TExterior& AExterior) {
  fGerador.GerarGrupo("exterior");
  GerarCampos(fGerador, AExterior, kEnderecoExterior);
  fGerador.GerarGrupo("/exterior");
}

void TGruposeSocial::GerarTrabImig(const TtrabImig& ATrabImig) {
  // The zero value of the enum stands for not informed, and then the whole group is left out.
  if (ATrabImig.condIng == tpCondIng{}) return;
  fGerador.GerarGrupo("trabImig");
  GerarCampos(fGerador, ATrabImig, kTrabImig);
  fGerador.GerarGrupo("/trabImig");
}

void TGruposeSocial::GerarInfoDeficiencia(const TInfoDeficiencia& AInfo, int AModo) {
  const auto sim = [](tpSimNao v) { return v == tpSimNao::tpSim; };
  // The group exists only if at least one answer is yes. A worker with no to everything gets no
  // infoDeficiencia, not a group full of negatives. infoCota is compared separately because its
  // type has a third, unanswered value that the lambda does not accept.
  const bool algum = sim(AInfo.defFisica) || sim(AInfo.defVisual) || sim(AInfo.defAuditiva) ||
                     sim(AInfo.defMental) || sim(AInfo.defIntelectual) || sim(AInfo.reabReadap) ||
                     AInfo.infoCota == tpSimNaoFacultativo::snfSim;
  if (!algum) return;
  fGerador.GerarGrupo("infoDeficiencia");
  // Once the group is open, the flags from defFisica to reabReadap go out together, the negative
  // ones included.
  GerarCampos(fGerador, AInfo, Trecho(kInfoDeficiencia, "defFisica", "reabReadap"));
  // Mode 3 leaves infoCota out whatever its value; in other modes an explicit no is still written
  // and only the unanswered value is dropped.
  if (AModo != 3 && AInfo.infoCota != tpSimNaoFacultativo::snfNada)
    GerarCampo(fGerador, CampoDe(kInfoDeficiencia, "infoCota"), AInfo);
  GerarCampo(fGerador, CampoDe(kInfoDeficiencia, "observacao"), AInfo);
  fGerador.GerarGrupo("/infoDeficiencia");
}

void TGruposeSocial::GerarDependente(const TDependenteCollection& AList, bool ABeneficio) {
  // Carries the layout version to the sexoDep and descrDep stretches; the other fields of a
  // dependant are written without it.
  const TContextoCampos contexto{.Versao = Desde(fVersaoDF)};
  for (const TDependenteCollectionItem& item : AList) {
    fGerador.GerarGrupo("dependente");
    GerarCampos(fGerador, item, Trecho(kDependente, "tpDep", "cpfDep"));
    // Only an uppercase F or M passes; an empty or lowercase value leaves the field out.
    if (item.sexoDep == "F" || item.sexoDep == "M")
      GerarCampos(fGerador, item, Trecho(kDependente, "sexoDep", "sexoDep"), contexto);
    GerarCampo(fGerador, CampoDe(kDependente, "depIRRF"), item);
    // The two forms exclude each other: a benefit dependant carries incFisMen, a worker's
    // dependant carries depSF and incTrab.
    if (ABeneficio) {
      GerarCampo(fGerador, CampoDe(kDependente, "incFisMen"), item);
    } else {
      GerarCampo(fGerador, CampoDe(kDependente, "depSF"), item);
      GerarCampo(fGerador, CampoDe(kDependente, "incTrab"), item);
    }
    GerarCampos(fGerador, item, Trecho(kDependente, "descrDep", "descrDep"), contexto);
    fGerador.GerarGrupo("/dependente");
  }
  // Runs after the loop, so items beyond the 99th have already been written; the limit does not
  // truncate the list.
  AlertaLimite(AList.Count(), 99, "dependente", "Lista de Dependentes");
}

void TGruposeSocial::GerarContato(const TContatoTrabalhador& AContato) {
  fGerador.GerarGrupo("contato");
  GerarCampos(fGerador, AContato, kContato);
  fGerador.GerarGrupo("/contato");
}

// ---- contract ----

void TGruposeSocial::GerarVinculo(const TVinculo& AVinculo, int AModo) {
  fGerador.GerarGrupo("vinculo");
  GerarCampos(fGerador, AVinculo, kVinculo);
  GerarInfoRegimeTrab(AVinculo.infoRegimeTrab);
  // The regime goes along because the contract writes its working hours only for certain CLT
  // regimes.
  GerarInfoContrato(AVinculo.infoContrato, AModo, AVinculo.infoRegimeTrab);
  // From here on the groups are optional, and each method checks its own key field, so a plain
  // contract passes through these calls without output.
  GerarSucessaoVinc(AVinculo.sucessaoVinc);
  GerarTransfDom(AVinculo.transfDom);
  GerarMudancaCPF(AVinculo.mudancaCPF);
  GerarAfastamento(AVinculo.afastamento);
  GerarDesligamento(AVinculo.desligamento);
  GerarCessao(AVinculo.cessao);
  fGerador.GerarGrupo("/vinculo");
}

void TGruposeSocial::GerarInfoRegimeTrab(const TInfoRegimeTrab& AInfo) {
  fGerador.GerarGrupo("infoRegimeTrab");
  // Both regimes are offered and each decides by its own key field. Nothing here makes them
  // exclusive: the caller must fill only the one that applies.
  GerarInfoCeletista(AInfo.infoCeletista);
  GerarInfoEstatutario(AInfo.infoEstatutario);
  fGerador.GerarGrupo("/infoRegimeTrab");
}

void TGruposeSocial::GerarInfoCeletista(const TInfoCeletista& AInfo) {
  // The union's CNPJ is the sign that the CLT regime applies. GerarInfoContrato repeats this test
  // before writing the hours, so the two must change together.
  if (AInfo.cnpjSindCategProf.empty()) return;
  fGerador.GerarGrupo("infoCeletista");
  GerarCampos(fGerador, AInfo, Trecho(kInfoCeletista, "dtAdm", "natAtividade"));
  if (AInfo.dtBase >= 1 && AInfo.dtBase <= 12) GerarCampo(fGerador, CampoDe(kInfoCeletista, "dtBase"), AInfo);
  GerarCampo(fGerador, CampoDe(kInfoCeletista, "cnpjSindCategProf"), AInfo);
  // Needs both layout S-1.2 or later and a value; in an older layout a filled matAnotJud is
  // silently left out.
  if (AoMenos(TVersaoeSocial::veS01_02_00) && !AInfo.matAnotJud.empty())
    GerarCampo(fGerador, CampoDe(kInfoCeletista, "matAnotJud"), AInfo);
  // A zero date means no FGTS option date was given.
  if (AInfo.FGTS.dtOpcFGTS > 0) GerarFGTS(AInfo.FGTS);
  GerarTrabTemporario(AInfo.trabTemporario);
  GerarAprend(AInfo.aprend);
  fGerador.GerarGrupo("/infoCeletista");
}

void TGruposeSocial::GerarFGTS(const TFGTS& AFGTS) {
  fGerador.GerarGrupo("FGTS");
  GerarCampos(fGerador, AFGTS, kFGTS);
  fGerador.GerarGrupo("/FGTS");
}

void TGruposeSocial::GerarTrabTemporario(const TTrabTemporario& ATrab) {
  if (ATrab.hipLeg <= 0) return;
  fGerador.GerarGrupo("trabTemporario");
  GerarCampos(fGerador, ATrab, kTrabTemporario);
  GerarIdeEstabVinc(ATrab.ideEstabVinc);
  GerarIdeTrabSubstituido(ATrab.ideTrabSubstituido);
  fGerador.GerarGrupo("/trabTemporario");
}

void TGruposeSocial::GerarIdeEstabVinc(const TIdeEstabVinc& AIde) {
  if (AIde.nrInsc.empty()) return;
  fGerador.GerarGrupo("ideEstabVinc");
  // Viewed as its TInscricao base, the establishment can use the common table for tpInsc and
  // nrInsc.
  GerarCampos(fGerador, static_cast<const TInscricao&>(AIde), kInscricao);
  fGerador.GerarGrupo("/ideEstabVinc");
}

void TGruposeSocial::GerarIdeTrabSubstituido(const TIdeTrabSubstituidoCollection& AList) {
  for (const TIdeTrabSubstituidoCollectionItem& item : AList) {
    fGerador.GerarGrupo("ideTrabSubstituido");
    GerarCampos(fGerador, item, kIdeTrabSubstituido);
    fGerador.GerarGrupo("/ideTrabSubstituido");
  }
  AlertaLimite(AList.Count(), 9, "ideTrabSubstituido", "Lista de Trabalhadores Substituido");
}

void TGruposeSocial::GerarAprend(const TAprend& AAprend) {
  // Either number is enough to open the group, since an apprentice may be described by only one of
  // them.
  if (AAprend.nrInsc.empty() && AAprend.cnpjEntQual.empty()) return;
  const TContextoCampos contexto{.Versao = Desde(fVersaoDF)};
  fGerador.GerarGrupo("aprend");
  GerarCampos(fGerador, AAprend, Trecho(kAprend, "indAprend", "cnpjEntQual"), contexto);
  // The type is meaningless without its number, so both go or neither does. With only cnpjEntQual
  // filled, the group appears without tpInsc and nrInsc.
  if (!AAprend.nrInsc.empty()) GerarCampos(fGerador, AAprend, Trecho(kAprend, "tpInsc", "nrInsc"));
  GerarCampos(fGerador, AAprend, Trecho(kAprend, "cnpjPrat", "cnpjPrat"), contexto);
  fGerador.GerarGrupo("/aprend");
}

void TGruposeSocial::GerarInfoEstatutario(const TInfoEstatutario& AInfo) {
  // The date of entry into exercise is the key field: without it no statutory data is written,
  // even if other fields are filled.
  if (!(AInfo.dtExercicio > 0)) return;
  fGerador.GerarGrupo("infoEstatutario");
  GerarCampos(fGerador, AInfo, Trecho(kInfoEstatutario, "tpProv", "dtExercicio"));
  // The none values have no code: they are tested, never converted.
  if (AInfo.tpPlanRP != tpTpPlanRP::prpNenhum) GerarCampo(fGerador, CampoDe(kInfoEstatutario, "tpPlanRP"), AInfo);
  if (AInfo.indTetoRGPS != tpSimNaoFacultativo::snfNada)
    GerarCampo(fGerador, CampoDe(kInfoEstatutario, "indTetoRGPS"), AInfo);
  if (AInfo.indAbonoPerm != tpSimNaoFacultativo::snfNada) {
    GerarCampo(fGerador, CampoDe(kInfoEstatutario, "indAbonoPerm"), AInfo);
    // The start date depends on indAbonoPerm: a date without that answer is not written.
    if (AInfo.dtIniAbono > 0) GerarCampo(fGerador, CampoDe(kInfoEstatutario, "dtIniAbono"), AInfo);
  }
  fGerador.GerarGrupo("/infoEstatutario");
}

void TGruposeSocial::GerarInfoContrato(const TInfoContrato& AInfo, int AModo, const TInfoRegimeTrab& AInfoRegimeTrab) {
  fGerador.GerarGrupo("infoContrato");
  GerarCampos(fGerador, AInfo, kInfoContrato);
  // A zero salary normally suppresses the group, but the "not applicable" unit is a valid
  // statement by itself, so it is written even with vrSalFx at 0.
  if (AInfo.remuneracao.vrSalFx > 0 || AInfo.remuneracao.undSalFixo == tpUndSalFixo::usfNaoAplicavel)
    GerarRemuneracao(AInfo.remuneracao);
  // Contract type tpc4 carries no duration group.
  if (AInfo.duracao.tpContr != tpTpContr::tpc4) GerarDuracao(AInfo.duracao, AModo);
  GerarLocalTrabalho(AInfo.localTrabalho);
  const TInfoCeletista& celetista = AInfoRegimeTrab.infoCeletista;
  // Hours require a CLT worker, by the same key as GerarInfoCeletista, and tpRegJor at the zero
  // value of its enum; any other regime omits horContratual.
  if (!celetista.cnpjSindCategProf.empty() && celetista.tpRegJor == tpTpRegJor{})
    GerarHorContratual(AInfo.horContratual);
  GerarAlvaraJudicial(AInfo.alvaraJudicial);
  GerarObservacoes(AInfo.observacoes);
  // Besides the layout check, the Inst test keeps a training list that nobody asked for out of the
  // output.
  if (AoMenos(TVersaoeSocial::veS01_00_00) && AInfo.treiCapInst()) GerarTreiCap(AInfo.treiCap());
  fGerador.GerarGrupo("/infoContrato");
}

void TGruposeSocial::GerarRemuneracao(const TRemuneracao& ARemuneracao) {
  fGerador.GerarGrupo("remuneracao");
  GerarCampos(fGerador, ARemuneracao, kRemuneracao);
  fGerador.GerarGrupo("/remuneracao");
}

void TGruposeSocial::GerarDuracao(const TDuracao& ADuracao, int AModo) {
  fGerador.GerarGrupo("duracao");
  GerarCampos(fGerador, ADuracao, Trecho(kDuracao, "tpContr", "dtTerm"));
  // The types tpc2 and tpc3 share clauAssec, but only in modes 1 and 2, while objDet belongs to
  // tpc3 in any mode. So tpc3 in mode 3 writes objDet without clauAssec, and tpc2 in mode 1 writes
  // clauAssec alone.
  const bool determinado = ADuracao.tpContr == tpTpContr::tpc2 || ADuracao.tpContr == tpTpContr::tpc3;
  if (determinado && (AModo == 1 || AModo == 2)) GerarCampo(fGerador, CampoDe(kDuracao, "clauAssec"), ADuracao);
  if (ADuracao.tpContr == tpTpContr::tpc3) GerarCampo(fGerador, CampoDe(kDuracao, "objDet"), ADuracao);
  fGerador.GerarGrupo("/duracao");
}

void TGruposeSocial::GerarHorContratual(const THorContratual& AHor) {
  fGerador.GerarGrupo("horContratual");
  GerarCampos(fGerador, AHor, kHorContratual);
  fGerador.GerarGrupo("/horContratual");
}

void TGruposeSocial::GerarLocalTrabalho(const TLocalTrabalho& ALocal) {
  fGerador.GerarGrupo("localTrabalho");
  // The outer group is written regardless; the general place depends on nrInsc and the domestic
  // one on tpLograd, so either, both or none may appear inside.
  GerarLocalTrabGeral(ALocal.localTrabGeral);
  GerarLocalTempDom(ALocal.localTempDom);
  fGerador.GerarGrupo("/localTrabalho");
}

void TGruposeSocial::GerarLocalTrabGeral(const TLocalTrabGeral& ALocal) {
  if (ALocal.nrInsc.empty()) return;
  fGerador.GerarGrupo("localTrabGeral");
  GerarCampos(fGerador, ALocal, kLocalTrabGeral);
  fGerador.GerarGrupo("/localTrabGeral");
}

void TGruposeSocial::GerarLocalTempDom(const TLocalTrabDom& ALocal) {
  if (ALocal.tpLograd.empty()) return;
  fGerador.GerarGrupo("localTempDom");
  GerarCampos(fGerador, ALocal, kLocalTempDom);
  fGerador.GerarGrupo("/localTempDom");
}

// Takes the same type as GerarLocalTempDom but has its own tag and field table.
void TGruposeSocial::GerarLocalTrabInterm(const TLocalTrabDom& ALocal) {
  if (ALocal.tpLograd.empty()) return;
  fGerador.GerarGrupo("localTrabInterm");
  GerarCampos(fGerador, ALocal, kLocalTrabInterm);
  fGerador.GerarGrupo("/localTrabInterm");
}

void TGruposeSocial::GerarAlvaraJudicial(const TAlvaraJudicial& AAlvara) {
  if (AAlvara.nrProcJud.empty()) return;
  fGerador.GerarGrupo("alvaraJudicial");
  GerarCampos(fGerador, AAlvara, kAlvaraJudicial);
  fGerador.GerarGrupo("/alvaraJudicial");
}

void TGruposeSocial::GerarObservacoes(const TObservacoesCollection& AList) {
  for (const TObservacoesCollectionItem& item : AList) {
    fGerador.GerarGrupo("observacoes");
    GerarCampos(fGerador, item, kObservacoes);
    fGerador.GerarGrupo("/observacoes");
  }
  AlertaLimite(AList.Count(), 99, "observacoes", "Lista de Observações");
}

void TGruposeSocial::GerarTreiCap(const TtreiCapCollection& AList) {
  for (const TtreiCapCollectionItem& item : AList) {
    const int c = item.codTreiCap;
    // Accepts 1006, 1207 and 3701 to 3719, both ends included: 3719 is written, 3720 is not.
    // Skipping before the group opens avoids leaving an empty treiCap behind.
    if (c != 1006 && c != 1207 && (c < 3701 || c > 3719)) continue;
    fGerador.GerarGrupo("treiCap");
    GerarCampos(fGerador, item, kTreiCap);
    fGerador.GerarGrupo("/treiCap");
  }
  AlertaLimite(AList.Count(), 99, "treiCap",
               "Treinamentos, capacitações, exercícios simulados, autorizações ou outras anotações");
}

void TGruposeSocial::GerarSucessaoVinc(const TSucessaoVinc& ASucessao) {
  if (ASucessao.nrInsc.empty()) return;
  fGerador.GerarGrupo("sucessaoVinc");
  GerarCampos(fGerador, ASucessao, kSucessaoVinc);
  fGerador.GerarGrupo("/sucessaoVinc");
}

void TGruposeSocial::GerarMudancaCPF(const TMudancaCPF& AMudanca) {
  if (AMudanca.cpfAnt.empty()) return;
  fGerador.GerarGrupo("mudancaCPF");
  GerarCampos(fGerador, AMudanca, kMudancaCPF);
  fGerador.GerarGrupo("/mudancaCPF");
}

void TGruposeSocial::GerarMudancaCPF2(const TMudancaCPF2& AMudanca) {
  if (AMudanca.cpfAnt.empty()) return;
  fGerador.GerarGrupo("mudancaCPF");
  GerarCampos(fGerador, AMudanca, kMudancaCPF2);
  fGerador.GerarGrupo("/mudancaCPF");
}

// The three variants write the same mudancaCPF tag from different types and tables. This one is
// keyed on the new CPF, the other two on the previous one, so a caller must pick the variant its
// event expects.
void TGruposeSocial::GerarMudancaCPF3(const TMudancaCPF3& AMudanca) {
  if (AMudanca.novoCPF.empty()) return;
  fGerador.GerarGrupo("mudancaCPF");
  GerarCampos(fGerador, AMudanca, kMudancaCPF3);
  fGerador.GerarGrupo("/mudancaCPF");
}

void TGruposeSocial::GerarAfastamento(const TAfastamento& AAfastamento) {
  // An unset date is zero, so the start date doubles as the existence test; GerarDesligamento and
  // GerarCessao work the same way with their own dates.
  if (!(AAfastamento.dtIniAfast > 0)) return;
  fGerador.GerarGrupo("afastamento");
  GerarCampos(fGerador, AAfastamento, kAfastamento);
  fGerador.GerarGrupo("/afastamento");
}

void TGruposeSocial::GerarDesligamento(const TDesligamento& ADesligamento) {
  if (!(ADesligamento.dtDeslig > 0)) return;
  fGerador.GerarGrupo("desligamento");
  GerarCampos(fGerador, ADesligamento, kDesligamento);
  fGerador.GerarGrupo("/desligamento");
}

void TGruposeSocial::GerarTransfDom(const TtransfDom& ATransf) {
  if (ATransf.cpfSubstituido.empty()) return;
  fGerador.GerarGrupo("transfDom");
  GerarCampos(fGerador, ATransf, kTransfDom);
  fGerador.GerarGrupo("/transfDom");
}

void TGruposeSocial::GerarCessao(const Tcessao& ACessao) {
  if (!(ACessao.dtIniCessao > 0)) return;
  fGerador.GerarGrupo("cessao");
  GerarCampos(fGerador, ACessao, kCessao);
  fGerador.GerarGrupo("/cessao");
}

}  // namespace vero::documents::esocial
