/*
 * Converts an employee's admission between the model and its two texts: it writes XML, reads INI
 * and reads the XML back. Writing is left to the shared writers in AGrupos. The INI reader goes
 * through flat sections, the XML reader through nested groups by level, and both fill trabalhador
 * and vinculo largely from the same field tables, cut into ranges where the two sources differ.
 * List entries read here are appended, and nothing here empties the lists first.
 */
#include "documents/esocial/vkesS2200.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2200 {

using namespace grupos;

namespace {

using I = TTipoIni;

// The registrations this event reads as it alone does: each row an INI key
// of its group's section and the element the XML reader takes.
template <typename G>
constexpr TDescricaoCampo<G> L(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro, TTipoIni tipo,
                               std::string_view padrao = {}) {
  // No length limits and not mandatory: kInscricaoLida, the table built from these rows, is used
  // here for reading and not for writing.
  return ComIni(Linha<G>(tag, formato, 0, 0, O, membro), tipo, padrao);
}
constexpr F T = F::fcTexto;

// The worker's keys and elements; indPriEmpr is read apart, from the INI
// alone.
constexpr Tabela<TTrabalhador> kTrabalhadorIni = Trecho(kTrabalhador, "cpfTrab", "nmSoc");
// The dependant's elements the reader takes: sexoDep and descrDep come
// from the INI alone.
constexpr Tabela<TDependenteCollectionItem> kDependenteXml = Trecho(kDependente, "tpDep", "cpfDep");
// A second range because Trecho cuts one unbroken run of rows; LerXML reads both from the same
// dependente group.
constexpr Tabela<TDependenteCollectionItem> kDependenteXmlSim = Trecho(kDependente, "depIRRF", "incTrab");

// ideTomadorServ, ideEstabVinc: a registration with the type "1" by default.
inline constexpr TDescricaoCampo<TInscricao> kInscricaoLida[] = {
    L<TInscricao>("tpInsc", T, Cod<&TInscricao::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<TInscricao>("nrInsc", T, Membro<&TInscricao::nrInsc>(), I::Texto),
};

inline constexpr TDescricaoCampo<THorarioCollectionItem> kHorarioIni[] = {
    CampoIni<THorarioCollectionItem>("codHorContrat", I::Texto, Membro<&THorarioCollectionItem::codHorContrat>()),
};

// infoCeletista's elements but dtBase: a 0 or an empty element keeps what
// it had.
constexpr Tabela<TInfoCeletista> kInfoCeletistaXml = Trecho(kInfoCeletista, "dtAdm", "natAtividade");
// Together with kInfoCeletistaXml this leaves dtBase out; LerXML reads it by itself afterwards.
constexpr Tabela<TInfoCeletista> kInfoCeletistaXmlFim = Trecho(kInfoCeletista, "cnpjSindCategProf", "matAnotJud");

// tpInsc and nrInsc come before: the older names may give them.
constexpr Tabela<TSucessaoVinc> kSucessaoVincInscricao = Trecho(kSucessaoVinc, "tpInsc", "nrInsc");
constexpr Tabela<TSucessaoVinc> kSucessaoVincAnterior = Trecho(kSucessaoVinc, "tpInscAnt", "cnpjEmpregAnt");
// The rows that go with either set of names, so each branch of the readers ends with them.
constexpr Tabela<TSucessaoVinc> kSucessaoVincResto = Trecho(kSucessaoVinc, "matricAnt", "observacao");

using Ini = vero::rtl::TCustomIniFile;

// The section's rows when its guard key holds something.
template <typename G>
void LerSeIni(const Ini &AIni, std::string_view ASecao, std::string_view AGuarda, G &AGrupo, Tabela<G> ACampos) {
  // With no guard value nothing is read, so not even the table's defaults overwrite the group.
  if (SecaoIniPresente(AIni, ASecao, AGuarda)) LerCamposIni(AIni, ASecao, AGrupo, ACampos);
}

// The group at a level, and its rows when it is there.
template <typename G>
bool LerGrupoXml(TLeitor &ALeitor, int ANivel, std::string_view ATag, G &AGrupo, Tabela<G> ACampos) {
  // LerCampos is not told which group to read: it works on the one LerGrupo has just selected. A
  // group's own fields must therefore be read before a deeper or later group is selected.
  if (ALeitor.LerGrupo(ANivel, ATag).empty()) return false;
  LerCampos(ALeitor, AGrupo, ACampos);
  return true;
}


}  // namespace

void TEvtAdmissao::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarTrabalhador(trabalhador, "trabalhador", 2);
  AGrupos.GerarVinculo(vinculo, 2);
}

void TEvtAdmissao::LerDadosIni(const Ini &AIni) {
  LerTrabalhadorIni(AIni);
  LerVinculoIni(AIni);
}

void TEvtAdmissao::LerTrabalhadorIni(const Ini &AIni) {
  TTrabalhador &t = trabalhador;
  LerCamposIni(AIni, "trabalhador", t, kTrabalhadorIni);
  LerCampoIni(AIni, "trabalhador", t, CampoDe(kTrabalhador, "indPriEmpr"));
  // A text that is no boolean keeps the flag.
  const std::string estrangeiro = vero::rtl::Trim(AIni.ReadString("trabalhador", "ExtrangeiroSN", ""));
  if (!estrangeiro.empty()) t.ExtrangeiroSN = vero::rtl::StrToBoolDef(estrangeiro, t.ExtrangeiroSN);
  LerNascimentoDocumentosIni(AIni, t);
  LerSecaoOpcionalIni(AIni, "trabEstrangeiro", t.trabEstrangeiro, kTrabEstrangeiro);
  // A missing condIng counts as "0", and then none of trabImig is read.
  if (AIni.ReadString("trabImig", "condIng", "0") != "0") LerCamposIni(AIni, "trabImig", t.trabImig, kTrabImig);
  LerSecaoOpcionalIni(AIni, "infoDeficiencia", t.infoDeficiencia, kInfoDeficiencia);
  LerDependentesIni(AIni, t.dependente);
  LerSecaoOpcionalIni(AIni, "aposentadoria", t.aposentadoria, kAposentadoria);
  LerSecaoOpcionalIni(AIni, "contato", t.contato, kContato);
}

// The INI is flat where the model is nested: FGTS, trabTemporario and aprend are sections of their
// own, though their values land inside infoCeletista. Many sections are tested by a key of their
// own and can be given without the others; FGTS and ideTomadorServ depend on the section read just
// before them.
void TEvtAdmissao::LerVinculoIni(const Ini &AIni) {
  TVinculo &v = vinculo;
  LerCamposIni(AIni, "vinculo", v, kVinculo);

  TInfoCeletista &cel = v.infoRegimeTrab.infoCeletista;
  if (SecaoIniPresente(AIni, "infoCeletista", "dtAdm")) {
    LerCamposIni(AIni, "infoCeletista", cel, kInfoCeletista);
    const int dtBase = AIni.ReadInteger("infoCeletista", "dtBase", 0);
    if (dtBase != 0) cel.dtBase = dtBase;
    LerCamposIni(AIni, "FGTS", cel.FGTS, kFGTS);
  }
  TTrabTemporario &temp = cel.trabTemporario;
  if (SecaoIniPresente(AIni, "trabTemporario", "hipLeg")) {
    LerCamposIni(AIni, "trabTemporario", temp, kTrabTemporario);
    TInscricao &tomador = temp.ideTomadorServ;
    LerCamposIni(AIni, "ideTomadorServ", tomador, kInscricaoLida);
  }
  TInscricao &estab = temp.ideEstabVinc;
  // Stands outside the trabTemporario test, so this section is read whenever it has a tpInsc. The
  // TInscricao reference makes G the type that kInscricaoLida describes.
  LerSeIni(AIni, "ideEstabVinc", "tpInsc", estab, kInscricaoLida);
  LerSecoesCrescentesIni(AIni, "ideTrabSubstituido", 1, "cpfTrabSubst",
                        [&](const std::string &, const std::string &cpf) {
                          temp.ideTrabSubstituido.New().cpfTrabSubst = cpf;
                        });
  // A qualifying entity needs its CNPJ, the others the registration.
  const bool entQual = AIni.ReadString("aprend", "indAprend", "") == "1";
  // With indAprend "1" and no cnpjEntQual the section is skipped even if it has a tpInsc; with
  // another value, or none, tpInsc is what counts.
  LerSeIni(AIni, "aprend", entQual ? "cnpjEntQual" : "tpInsc", cel.aprend, kAprend);
  LerSeIni(AIni, "infoEstatutario", "tpProv", v.infoRegimeTrab.infoEstatutario, kInfoEstatutario);

  TInfoContrato &ct = v.infoContrato;
  LerCamposIni(AIni, "infoContrato", ct, kInfoContrato);
  LerCamposIni(AIni, "remuneracao", ct.remuneracao, kRemuneracao);
  // Unlike the guards that look for a filled key, this one compares: a missing tpContr counts as
  // "4" and leaves duracao unread.
  if (AIni.ReadString("duracao", "tpContr", "4") != "4") LerCamposIni(AIni, "duracao", ct.duracao, kDuracao);
  TLocalTrabalho &local = ct.localTrabalho;
  LerSeIni(AIni, "localTrabGeral", "tpInsc", local.localTrabGeral, kLocalTrabGeral);
  // Both domestic places have the temporary one's keys; the INI spells the
  // municipality "CodMunic", which the case-blind names match.
  LerSeIni(AIni, "localTrabDom", "tpLograd", local.localTrabDom, kLocalTempDom);
  TLocalTrabDom &tempDom = local.localTempDom;
  LerSeIni(AIni, "localTempDom", "tpLograd", tempDom, kLocalTempDom);
  LerSeIni(AIni, "horContratual", "tpJornada", ct.horContratual, kHorContratual);
  // Read whether or not horContratual passed its test, so days can be added without it.
  LerSecoesNumeradasIni(AIni, "horario", 2, "dia", [&](const std::string &secao, const std::string &dia) {
    THorarioCollectionItem &h = ct.horContratual.horario.New();
    bool ok = false;
    h.dia = StrToDia(ok, dia);
    LerCamposIni(AIni, secao, h, kHorarioIni);
  });
  LerSecoesCrescentesIni(AIni, "filiacaoSindical", 1, "cnpjSindTrab",
                        [&](const std::string &, const std::string &cnpj) { ct.filiacaoSindical.Add().cnpjSindTrab = cnpj; });
  LerSeIni(AIni, "alvaraJudicial", "nrProcJud", ct.alvaraJudicial, kAlvaraJudicial);
  LerSecoesNumeradasIni(AIni, "observacoes", 2, "observacao", [&](const std::string &, const std::string &obs) {
    ct.observacoes.New().observacao = obs;
  });
  // A code that is no whole number fails with the conversion's own text.
  LerSecoesNumeradasIni(AIni, "treiCap", 2, "codTreiCap", [&](const std::string &, const std::string &cod) {
    // Converted before New, so a bad code leaves no empty entry in the list.
    const int codigo = vero::rtl::StrToInt(cod);
    ct.treiCap().New().codTreiCap = codigo;
  });

  // The older names first; the newer, when given, decide.
  TSucessaoVinc &suc = v.sucessaoVinc;
  // Both tests may pass. Then tpInsc and nrInsc are read last and replace what the older names put
  // there, while the common rows are just read twice.
  if (SecaoIniPresente(AIni, "sucessaoVinc", "cnpjEmpregAnt")) {
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincAnterior);
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincResto);
  }
  if (SecaoIniPresente(AIni, "sucessaoVinc", "tpInsc")) {
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincInscricao);
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincResto);
  }
  LerSeIni(AIni, "transfDom", "cpfSubstituido", v.transfDom, kTransfDom);
  LerSeIni(AIni, "mudancaCPF", "cpfAnt", v.mudancaCPF, kMudancaCPF);
  LerSeIni(AIni, "afastamento", "dtIniAfast", v.afastamento, kAfastamento);
  LerSeIni(AIni, "desligamento", "dtDeslig", v.desligamento, kDesligamento);
  LerSeIni(AIni, "cessao", "dtIniCessao", v.cessao, kCessao);
}

// Walks the XML by level: evtAdmissao at 1, its children at 2, their groups at 3 and deeper. A
// nested group is looked for only inside the branch of its parent, so a missing parent skips what
// lies below it. Text without an evtAdmissao returns true as well, with the model untouched.
bool TEvtAdmissao::LerXML() {
  TLeitor l;
  l.SetArquivo(XML());
  if (l.LerGrupo(1, "evtAdmissao").empty()) return true;
  // Read here, while evtAdmissao is still the selected group and no other has replaced it.
  Id = l.LerAtributo("Id=").AsString();

  // tpAmb has no member; nrRecibo is not read back.
  if (!l.LerGrupo(2, "ideEvento").empty()) {
    // A range of one row, as Trecho includes both its ends. The fields of the base TIdeEvento
    // follow through kIdeEvento, whose rows are for the base type, hence the cast.
    LerCampos(l, ideEvento, Trecho(kIdeEvento2, "indRetif", "indRetif"));
    LerCampos(l, static_cast<TIdeEvento &>(ideEvento), kIdeEvento);
  }
  TInscricao &empregador = ideEmpregador;
  LerGrupoXml(l, 2, "ideEmpregador", empregador, kInscricaoLida);

  TTrabalhador &t = trabalhador;
  if (LerGrupoXml(l, 2, "trabalhador", t, kTrabalhadorIni)) {
    LerGrupoXml(l, 3, "nascimento", t.nascimento, kNascimento);
    // No fields are read from endereco itself; it is selected to reach brasil or exterior.
    if (!l.LerGrupo(3, "endereco").empty()) {
      LerGrupoXml(l, 4, "brasil", t.endereco.brasil, kEnderecoBrasil);
      LerGrupoXml(l, 4, "exterior", t.endereco.exterior, kEnderecoExterior);
    }
    LerGrupoXml(l, 3, "trabImig", t.trabImig, kTrabImig);
    LerGrupoXml(l, 3, "infoDeficiencia", t.infoDeficiencia, kInfoDeficiencia);
    // Positions count from 1 and the first empty result ends the loop.
    for (int i = 1; !l.LerGrupo(3, "dependente", "", i).empty(); ++i) {
      TDependenteCollectionItem &d = t.dependente.New();
      LerCampos(l, d, kDependenteXml);
      LerCampos(l, d, kDependenteXmlSim);
    }
  }
  LerGrupoXml(l, 2, "contato", t.contato, kContato);

  TVinculo &v = vinculo;
  if (!LerGrupoXml(l, 2, "vinculo", v, kVinculo)) return true;
  if (!l.LerGrupo(3, "infoRegimeTrab").empty()) {
    TInfoCeletista &cel = v.infoRegimeTrab.infoCeletista;
    if (LerGrupoXml(l, 4, "infoCeletista", cel, kInfoCeletistaXml)) {
      LerCampos(l, cel, kInfoCeletistaXmlFim);
      // The text is tested first so that an empty dtBase leaves the month alone. This must come
      // before FGTS is selected, as dtBase is an element of infoCeletista.
      if (!l.LerCampo(F::fcTexto, "dtBase").AsString().empty()) cel.dtBase = l.LerCampo(F::fcInteiro, "dtBase").AsInteger();
      LerGrupoXml(l, 5, "FGTS", cel.FGTS, kFGTS);
      TTrabTemporario &temp = cel.trabTemporario;
      if (LerGrupoXml(l, 5, "trabTemporario", temp, kTrabTemporario)) {
        TInscricao &estab = temp.ideEstabVinc;
        LerGrupoXml(l, 6, "ideEstabVinc", estab, kInscricaoLida);
        for (int i = 1; !l.LerGrupo(6, "ideTrabSubstituido", "", i).empty(); ++i)
          LerCampos(l, temp.ideTrabSubstituido.New(), kIdeTrabSubstituido);
      }
      LerGrupoXml(l, 5, "aprend", cel.aprend, kAprend);
    }
    LerGrupoXml(l, 4, "infoEstatutario", v.infoRegimeTrab.infoEstatutario, kInfoEstatutario);
  }
  TInfoContrato &ct = v.infoContrato;
  if (LerGrupoXml(l, 3, "infoContrato", ct, kInfoContrato)) {
    LerGrupoXml(l, 4, "remuneracao", ct.remuneracao, kRemuneracao);
    LerGrupoXml(l, 4, "duracao", ct.duracao, kDuracao);
    if (!l.LerGrupo(4, "localTrabalho").empty()) {
      LerGrupoXml(l, 5, "localTrabGeral", ct.localTrabalho.localTrabGeral, kLocalTrabGeral);
      TLocalTrabDom &tempDom = ct.localTrabalho.localTempDom;
      LerGrupoXml(l, 5, "localTempDom", tempDom, kLocalTempDom);
    }
    LerGrupoXml(l, 4, "horContratual", ct.horContratual, kHorContratual);
    LerGrupoXml(l, 4, "alvaraJudicial", ct.alvaraJudicial, kAlvaraJudicial);
    for (int i = 1; !l.LerGrupo(4, "observacoes", "", i).empty(); ++i)
      LerCampos(l, ct.observacoes.New(), kObservacoes);
    for (int i = 1; !l.LerGrupo(4, "treiCap", "", i).empty(); ++i) {
      const int codigo = vero::rtl::StrToInt(l.LerCampo(F::fcTexto, "codTreiCap").AsString());
      ct.treiCap().New().codTreiCap = codigo;
    }
  }
  TSucessaoVinc &suc = v.sucessaoVinc;
  // The order is the reverse of the INI reader's: here the older names come after tpInsc and
  // nrInsc, and are read when cnpjEmpregAnt holds something.
  if (LerGrupoXml(l, 3, "sucessaoVinc", suc, kSucessaoVincInscricao)) {
    if (!l.LerCampo(F::fcTexto, "cnpjEmpregAnt").AsString().empty()) LerCampos(l, suc, kSucessaoVincAnterior);
    LerCampos(l, suc, kSucessaoVincResto);
  }
  LerGrupoXml(l, 3, "transfDom", v.transfDom, kTransfDom);
  LerGrupoXml(l, 3, "mudancaCPF", v.mudancaCPF, kMudancaCPF);
  LerGrupoXml(l, 3, "afastamento", v.afastamento, kAfastamento);
  LerGrupoXml(l, 3, "desligamento", v.desligamento, kDesligamento);
  LerGrupoXml(l, 3, "cessao", v.cessao, kCessao);
  return true;
}

}  // namespace vero::documents::esocial::s2200
