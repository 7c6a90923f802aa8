/*
 * Writes a change of a worker's contract as XML and fills the event from INI text. The writer's
 * main choice hangs on one fact, whether infoCeletista names a union CNPJ: it picks the regime
 * group and lets pay, term and hours through. Writing goes down from GerarAltContratual to a
 * method for each larger nested group, taking rows from the shared tables where they fit. Reading
 * happens in LerDadosIni, mostly with INI tables local to this event, and leaves the choice of
 * regime to the writer.
 */
#include "documents/esocial/vkesS2206.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2206 {

using namespace grupos;

namespace {

using AC = TAltContratual;
// Serves both directions; the other tables below are for one direction each.
inline constexpr TDescricaoCampo<AC> kAltContratual[] = {
    ComIni(Linha<AC>("dtAlteracao", F::fcData, 10, 10, M, Data<&AC::dtAlteracao>()), TTipoIni::Data, "0"),
    ComIni(Linha<AC>("dtEf", F::fcData, 10, 10, O, Data<&AC::dtEf>()), TTipoIni::Data, "0"),
    ComIni(Linha<AC>("dscAlt", F::fcTexto, 1, 150, O, Membro<&AC::dscAlt>()), TTipoIni::Texto),
};

using IC = TInfoCeletista;
// Pads to two digits: 5 gives "05" and 12 stays "12". kDtBase uses it for writing, and its setter
// is empty because the month is read through kInfoCeletistaIni as a plain integer.
std::string MesBase(int AMes) { return vero::rtl::FormatFloat("00", AMes); }
// The base month goes out with two digits, unlike the admission's.
inline constexpr TDescricaoCampo<IC> kDtBase =
    Linha<IC>("dtBase", F::fcTexto, 1, 2, O,
              {[](const IC &g) { return TVariant(MesBase(g.dtBase)); }, [](IC &, const TVariant &) {}});

inline constexpr TDescricaoCampo<IC> kInfoCeletistaIni[] = {
    CampoIni<IC>("tpRegJor", TTipoIni::Codigo, Cod<&IC::tpRegJor, TpRegJorToStr, StrToTpRegJor>(), "1"),
    CampoIni<IC>("natAtividade", TTipoIni::Codigo, Cod<&IC::natAtividade, NatAtividadeToStr, StrToNatAtividade>(),
                 "1"),
    CampoIni<IC>("dtBase", TTipoIni::Inteiro, Membro<&IC::dtBase>(), "0"),
    CampoIni<IC>("cnpjSindCategProf", TTipoIni::Texto, Membro<&IC::cnpjSindCategProf>()),
};

inline constexpr TDescricaoCampo<TTrabTemporario> kJustProrr =
    Linha<TTrabTemporario>("justProrr", F::fcTexto, 1, 999, M, Membro<&TTrabTemporario::justProrr>());

using AP = TAprend;
// tpInsc and nrInsc are members of the TInscricao base of TAprend, so their accessors go through
// the base.
inline constexpr TDescricaoCampo<AP> kAprendIni[] = {
    CampoIni<AP>("indAprend", TTipoIni::Codigo, Cod<&AP::indAprend, IndAprendToStr, StrToIndAprend>(), "1"),
    CampoIni<AP>("cnpjEntQual", TTipoIni::Texto, Membro<&AP::cnpjEntQual>()),
    CampoIni<AP>("tpInsc", TTipoIni::Codigo, CodDaBase<AP, &TInscricao::tpInsc, TpInscToStr, StrToTpInsc>(), "1"),
    CampoIni<AP>("nrInsc", TTipoIni::Texto, DaBase<AP, &TInscricao::nrInsc>()),
    CampoIni<AP>("cnpjPrat", TTipoIni::Texto, Membro<&AP::cnpjPrat>()),
};

using IE = TInfoEstatutario;
// The plan's code goes out as a number.
inline constexpr TDescricaoCampo<IE> kTpPlanRP =
    Linha<IE>("tpPlanRP", F::fcInteiro, 1, 1, M,
              {[](const IE &g) { return TVariant(vero::rtl::StrToIntDef(TpPlanRPToStr(g.tpPlanRP), 0)); },
               [](IE &, const TVariant &) {}});
// Reads tpPlanRP as a code, while kTpPlanRP writes it as a number and falls back to 0 if the
// code's text is not one.
inline constexpr TDescricaoCampo<IE> kInfoEstatutarioIni[] = {
    CampoIni<IE>("tpPlanRP", TTipoIni::Codigo, Cod<&IE::tpPlanRP, TpPlanRPToStr, StrToTpPlanRP>(), "1"),
    CampoIni<IE>("indTetoRGPS", TTipoIni::Codigo,
                 Cod<&IE::indTetoRGPS, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
    CampoIni<IE>("indAbonoPerm", TTipoIni::Codigo,
                 Cod<&IE::indAbonoPerm, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
};

using CT = TInfoContrato;
inline constexpr TDescricaoCampo<CT> kInfoContratoIni[] = {
    CampoIni<CT>("codCargo", TTipoIni::Texto, Membro<&CT::codCargo>()),
    CampoIni<CT>("codFuncao", TTipoIni::Texto, Membro<&CT::codFuncao>()),
    CampoIni<CT>("codCateg", TTipoIni::Inteiro, Membro<&CT::codCateg>(), "0"),
    CampoIni<CT>("codCarreira", TTipoIni::Texto, Membro<&CT::codCarreira>()),
    CampoIni<CT>("dtIngrCarr", TTipoIni::Data, Data<&CT::dtIngrCarr>(), "0"),
    CampoIni<CT>("nmCargo", TTipoIni::Texto, Membro<&CT::nmCargo>()),
    CampoIni<CT>("CBOCargo", TTipoIni::Texto, Membro<&CT::CBOCargo>()),
    CampoIni<CT>("dtIngrCargo", TTipoIni::Data, Data<&CT::dtIngrCargo>(), "0"),
    CampoIni<CT>("nmFuncao", TTipoIni::Texto, Membro<&CT::nmFuncao>()),
    CampoIni<CT>("CBOFuncao", TTipoIni::Texto, Membro<&CT::CBOFuncao>()),
    CampoIni<CT>("acumCargo", TTipoIni::Codigo, Cod<&CT::acumCargo, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
};

using RE = TRemuneracao;
inline constexpr TDescricaoCampo<RE> kRemuneracaoIni[] = {
    CampoIni<RE>("vrSalFx", TTipoIni::Numero, Membro<&RE::vrSalFx>()),
    CampoIni<RE>("undSalFixo", TTipoIni::Codigo, Cod<&RE::undSalFixo, UndSalFixoToStr, StrToUndSalFixo>()),
    CampoIni<RE>("dscSalVar", TTipoIni::Texto, Membro<&RE::dscSalVar>()),
};

using DU = TDuracao;
inline constexpr TDescricaoCampo<DU> kDuracaoIni[] = {
    CampoIni<DU>("tpContr", TTipoIni::Codigo, Cod<&DU::tpContr, TpContrToStr, StrToTpContr>(), "1"),
    CampoIni<DU>("dtTerm", TTipoIni::Data, Data<&DU::dtTerm>(), "0"),
    CampoIni<DU>("objDet", TTipoIni::Texto, Membro<&DU::objDet>()),
};

using LG = TLocalTrabGeral;
inline constexpr TDescricaoCampo<LG> kLocalTrabGeralIni[] = {
    CampoIni<LG>("tpInsc", TTipoIni::Codigo, Cod<&LG::tpInsc, TpInscToStr, StrToTpInsc>(), "1"),
    CampoIni<LG>("nrInsc", TTipoIni::Texto, Membro<&LG::nrInsc>()),
    CampoIni<LG>("descComp", TTipoIni::Texto, Membro<&LG::descComp>()),
};

using LD = TLocalTrabDom;
// The key CodMunic fills the member codMunic, and uf has "SP" as its default.
inline constexpr TDescricaoCampo<LD> kLocalTempDomIni[] = {
    CampoIni<LD>("tpLograd", TTipoIni::Texto, Membro<&LD::tpLograd>()),
    CampoIni<LD>("dscLograd", TTipoIni::Texto, Membro<&LD::dscLograd>()),
    CampoIni<LD>("nrLograd", TTipoIni::Texto, Membro<&LD::nrLograd>()),
    CampoIni<LD>("complemento", TTipoIni::Texto, Membro<&LD::complemento>()),
    CampoIni<LD>("bairro", TTipoIni::Texto, Membro<&LD::bairro>()),
    CampoIni<LD>("cep", TTipoIni::Texto, Membro<&LD::cep>()),
    CampoIni<LD>("CodMunic", TTipoIni::Inteiro, Membro<&LD::codMunic>(), "0"),
    CampoIni<LD>("uf", TTipoIni::Texto, Membro<&LD::uf>(), "SP"),
};

using HC = THorContratual;
// The defaults here matter for keys missing from a section that has qtdHrsSem; without it
// LerDadosIni does not use the table.
inline constexpr TDescricaoCampo<HC> kHorContratualIni[] = {
    CampoIni<HC>("qtdHrsSem", TTipoIni::Real, Membro<&HC::qtdHrsSem>(), "0"),
    CampoIni<HC>("tpJornada", TTipoIni::Codigo, Cod<&HC::tpJornada, TpJornadaToStr, StrToTpJornada>(), "1"),
    CampoIni<HC>("dscTpJorn", TTipoIni::Texto, Membro<&HC::dscTpJorn>()),
    CampoIni<HC>("dscJorn", TTipoIni::Texto, Membro<&HC::dscJorn>()),
    CampoIni<HC>("tmpParc", TTipoIni::Codigo, Cod<&HC::tmpParc, TmpParcToStr, StrToTmpParc>(), "0"),
    CampoIni<HC>("horNoturno", TTipoIni::Codigo, Cod<&HC::horNoturno, SimNaoToStr, StrToSimNao>(), "S"),
};

using IV = TIdeVinculo;
inline constexpr TDescricaoCampo<IV> kIdeVinculoIni[] = {
    CampoIni<IV>("cpfTrab", TTipoIni::Texto, Membro<&IV::cpfTrab>()),
    CampoIni<IV>("nisTrab", TTipoIni::Texto, Membro<&IV::nisTrab>()),
    CampoIni<IV>("matricula", TTipoIni::Texto, Membro<&IV::matricula>()),
};

// The regime is taken from the data rather than from tpRegTrab: a filled union CNPJ stands for
// infoCeletista. Both the regime group and the contract part ask this function, which keeps them
// in agreement. With the CNPJ empty the statutory side is chosen, whether or not infoEstatutario
// was filled.
bool Celetista(const TInfoCeletista &ARegime) { return !ARegime.cnpjSindCategProf.empty(); }

}  // namespace

void TEvtAltContratual::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculo(ideVinculo);
  GerarAltContratual(AGrupos);
}

// Every group opened here must be closed by the same name with a slash, so an early return between
// the two would leave it open; GerarTrabTemporario therefore returns before it opens its group.
void TEvtAltContratual::GerarAltContratual(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TAltContratual &ac = GetAltContratual();
  const TVinculo &v = ac.vinculo;
  g.GerarGrupo("altContratual");
  GerarCampos(g, ac, kAltContratual);
  g.GerarGrupo("vinculo");
  GerarCampo(g, CampoDe(kVinculo, "tpRegPrev"), v);
  // True only for tpRegTrab "2" with a tpRegPrev other than "2". So tpRegPrev "1" with tpRegTrab
  // "2" drops the group, "2" with "2" keeps it, and with tpRegTrab "1" it is written whatever
  // tpRegPrev holds.
  const bool semRegime = TpRegPrevToStr(v.tpRegPrev) != "2" && TpRegTrabToStr(v.tpRegTrab) == "2";
  if (!semRegime) {
    g.GerarGrupo("infoRegimeTrab");
    if (Celetista(v.infoRegimeTrab.infoCeletista))
      GerarInfoCeletista(AGrupos, v.infoRegimeTrab.infoCeletista);
    else
      GerarInfoEstatutario(AGrupos, v.infoRegimeTrab.infoEstatutario);
    g.GerarGrupo("/infoRegimeTrab");
  }
  // Written even when infoRegimeTrab was left out. The regime is passed along because
  // GerarInfoContrato chooses its groups by it.
  GerarInfoContrato(AGrupos, v.infoContrato, v.infoRegimeTrab.infoCeletista);
  g.GerarGrupo("/vinculo");
  g.GerarGrupo("/altContratual");
}

void TEvtAltContratual::GerarInfoCeletista(TGruposeSocial &AGrupos, const TInfoCeletista &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoCeletista");
  // The rows are written in pieces so that dtBase, in its two-digit form, can stand between
  // natAtividade and cnpjSindCategProf, and be left out when it is 0.
  GerarCampos(g, AInfo, Trecho(kInfoCeletista, "tpRegJor", "natAtividade"));
  if (AInfo.dtBase > 0) GerarCampo(g, kDtBase, AInfo);
  GerarCampo(g, CampoDe(kInfoCeletista, "cnpjSindCategProf"), AInfo);
  GerarTrabTemporario(AGrupos, AInfo.trabTemporario);
  AGrupos.GerarAprend(AInfo.aprend);
  g.GerarGrupo("/infoCeletista");
}

void TEvtAltContratual::GerarTrabTemporario(TGruposeSocial &AGrupos, const TTrabTemporario &ATrab) {
  if (ATrab.justProrr.empty()) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("trabTemporario");
  GerarCampo(g, kJustProrr, ATrab);
  g.GerarGrupo("/trabTemporario");
}

// tpPlanRP goes out in every case; the two flags follow when they are informed, snfNada meaning
// that they are not.
void TEvtAltContratual::GerarInfoEstatutario(TGruposeSocial &AGrupos, const TInfoEstatutario &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoEstatutario");
  GerarCampo(g, kTpPlanRP, AInfo);
  if (AInfo.indTetoRGPS != tpSimNaoFacultativo::snfNada)
    GerarCampo(g, CampoDe(kInfoEstatutario, "indTetoRGPS"), AInfo);
  if (AInfo.indAbonoPerm != tpSimNaoFacultativo::snfNada)
    GerarCampo(g, CampoDe(kInfoEstatutario, "indAbonoPerm"), AInfo);
  g.GerarGrupo("/infoEstatutario");
}

void TEvtAltContratual::GerarInfoContrato(TGruposeSocial &AGrupos, const TInfoContrato &AInfo,
                                          const TInfoCeletista &ARegime) {
  TGerador &g = AGrupos.Gerador();
  // An empty union CNPJ marks a statutory servant: no pay, term or hours.
  const bool celetista = Celetista(ARegime);
  g.GerarGrupo("infoContrato");
  GerarCampos(g, AInfo, kInfoContrato);
  if (celetista) {
    AGrupos.GerarRemuneracao(AInfo.remuneracao);
    AGrupos.GerarDuracao(AInfo.duracao, 3);
  }
  AGrupos.GerarLocalTrabalho(AInfo.localTrabalho);
  // Hours need both conditions: a worker with a union CNPJ but another tpRegJor gets pay and term
  // without horContratual.
  if (celetista && TpRegJorToStr(ARegime.tpRegJor) == "1") AGrupos.GerarHorContratual(AInfo.horContratual);
  AGrupos.GerarAlvaraJudicial(AInfo.alvaraJudicial);
  AGrupos.GerarObservacoes(AInfo.observacoes);
  // Asked first so that treiCap() is called only when the list is there.
  if (AInfo.treiCapInst()) AGrupos.GerarTreiCap(AInfo.treiCap());
  g.GerarGrupo("/infoContrato");
}

// Reads each section into its place in the model without working out the regime. infoCeletista and
// infoEstatutario may both be filled; the choice is made when writing. List entries are appended,
// with nothing here clearing the lists first.
void TEvtAltContratual::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  TAltContratual &ac = GetAltContratual();
  LerCamposIni(AIni, "altContratual", ac, kAltContratual);
  TVinculo &v = ac.vinculo;
  bool ok = false;
  // The one key of vinculo read here, with a missing one counting as "1". GerarAltContratual also
  // tests tpRegTrab, which keeps the value it already had.
  v.tpRegPrev = StrToTpRegPrev(ok, AIni.ReadString("vinculo", "tpRegPrev", "1"));

  TInfoCeletista &cel = v.infoRegimeTrab.infoCeletista;
  // The temporary work and apprentice sections are read inside this test, so without a tpRegJor
  // they are ignored too.
  if (SecaoIniPresente(AIni, "infoCeletista", "tpRegJor")) {
    LerCamposIni(AIni, "infoCeletista", cel, kInfoCeletistaIni);
    std::string just = AIni.ReadString("trabTemporario", "justProrr", "");
    // trabTemp is a second section name for the same key, tried when the first gives nothing; with
    // both empty the member stays as it was.
    if (just.empty()) just = AIni.ReadString("trabTemp", "justProrr", "");
    if (!just.empty()) cel.trabTemporario.justProrr = just;
    // A direct hire names its qualifying entity, an indirect one the
    // registration of the contracting party.
    const bool direta = AIni.ReadString("aprend", "indAprend", "1") == "1";
    // A missing indAprend counts as direct. With "2" and no tpInsc, say, the section is skipped
    // even if it names a cnpjEntQual.
    if (!AIni.ReadString("aprend", direta ? "cnpjEntQual" : "tpInsc", "").empty())
      LerCamposIni(AIni, "aprend", cel.aprend, kAprendIni);
  }
  if (SecaoIniPresente(AIni, "infoEstatutario", "tpPlanRP"))
    LerCamposIni(AIni, "infoEstatutario", v.infoRegimeTrab.infoEstatutario, kInfoEstatutarioIni);

  TInfoContrato &ct = v.infoContrato;
  LerCamposIni(AIni, "infoContrato", ct, kInfoContratoIni);
  // Pay and term are read without a guard even for a worker with no union CNPJ; GerarInfoContrato
  // then leaves them out.
  LerCamposIni(AIni, "remuneracao", ct.remuneracao, kRemuneracaoIni);
  LerCamposIni(AIni, "duracao", ct.duracao, kDuracaoIni);
  if (SecaoIniPresente(AIni, "localTrabGeral", "tpInsc"))
    LerCamposIni(AIni, "localTrabGeral", ct.localTrabalho.localTrabGeral, kLocalTrabGeralIni);
  if (SecaoIniPresente(AIni, "localTempDom", "tpLograd")) {
    TLocalTrabDom &dom = ct.localTrabalho.localTempDom;
    LerCamposIni(AIni, "localTempDom", dom, kLocalTempDomIni);
  }
  THorContratual &hc = ct.horContratual;
  if (SecaoIniPresente(AIni, "horContratual", "qtdHrsSem"))
    LerCamposIni(AIni, "horContratual", hc, kHorContratualIni);
  // Stands outside the horContratual test, so the days are read even when qtdHrsSem is missing.
  LerSecoesNumeradasIni(AIni, "horario", 2, "dia", [&](const std::string &secao, const std::string &dia) {
    THorarioCollectionItem &h = hc.horario.New();
    bool okDia = false;
    h.dia = StrToDia(okDia, dia);
    h.codHorContrat = AIni.ReadString(secao, "codHorContrat", "");
  });
  // One digit, growing past it: filiacaoSindical9 is followed by 10.
  LerSecoesCrescentesIni(AIni, "filiacaoSindical", 1, "cnpjSindTrab",
                         [&](const std::string &, const std::string &cnpj) { ct.filiacaoSindical.Add().cnpjSindTrab = cnpj; });
  if (SecaoIniPresente(AIni, "alvaraJudicial", "nrProcJud"))
    ct.alvaraJudicial.nrProcJud = AIni.ReadString("alvaraJudicial", "nrProcJud", "");
  LerSecoesNumeradasIni(AIni, "observacoes", 2, "observacao", [&](const std::string &, const std::string &obs) {
    ct.observacoes.New().observacao = obs;
  });
  LerSecoesNumeradasIni(AIni, "treiCap", 2, "codTreiCap", [&](const std::string &, const std::string &cod) {
    // The right side of an assignment is evaluated first since C++17, so a code that StrToInt
    // rejects adds no entry to the list.
    ct.treiCap().New().codTreiCap = vero::rtl::StrToInt(cod);
  });
}

}  // namespace vero::documents::esocial::s2206
