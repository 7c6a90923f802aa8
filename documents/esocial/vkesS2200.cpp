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

// The rows this event reads: each is an INI key of its group's section and
// the element the XML reader takes, under the same name. The writing is
// the shared writers'.
template <typename G>
constexpr TDescricaoCampo<G> L(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro, TTipoIni tipo,
                               std::string_view padrao = {}) {
  return ComIni(Linha<G>(tag, formato, 0, 0, O, membro), tipo, padrao);
}
// A key of the INI alone: the XML reader does not take it back.
template <typename G>
constexpr TDescricaoCampo<G> SoIni(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                                   std::string_view padrao = {}) {
  return CampoIni<G>(chave, tipo, membro, padrao);
}
constexpr F T = F::fcTexto;
constexpr F D = F::fcData;
constexpr F N = F::fcInteiro;

// The worker's keys and elements; indPriEmpr is read apart, from the INI
// alone.
constexpr Tabela<TTrabalhador> kTrabalhadorIni = Trecho(kTrabalhador, "cpfTrab", "nmSoc");
// The dependant's elements the reader takes: sexoDep and descrDep come
// from the INI alone.
constexpr Tabela<TDependenteCollectionItem> kDependenteXml = Trecho(kDependente, "tpDep", "cpfDep");
constexpr Tabela<TDependenteCollectionItem> kDependenteXmlSim = Trecho(kDependente, "depIRRF", "incTrab");

using VI = TVinculo;
inline constexpr TDescricaoCampo<VI> kVinculoLido[] = {
    L<VI>("matricula", T, Membro<&VI::matricula>(), I::Texto),
    L<VI>("tpRegTrab", T, Cod<&VI::tpRegTrab, TpRegTrabToStr, StrToTpRegTrab>(), I::Codigo, "1"),
    L<VI>("tpRegPrev", T, Cod<&VI::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>(), I::Codigo, "1"),
    L<VI>("nrRecInfPrelim", T, Membro<&VI::nrRecInfPrelim>(), I::Texto),
    L<VI>("cadIni", T, Cod<&VI::cadIni, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
};

// dtBase is read apart: a 0 or an empty element keeps what it had.
using CL = TInfoCeletista;
inline constexpr TDescricaoCampo<CL> kInfoCeletistaLido[] = {
    L<CL>("dtAdm", D, Data<&CL::dtAdm>(), I::Data, "0"),
    L<CL>("tpAdmissao", T, Cod<&CL::tpAdmissao, TpAdmissaoToStr, StrToTpAdmissao>(), I::Codigo, "1"),
    L<CL>("indAdmissao", T, Cod<&CL::indAdmissao, IndAdmissaoToStr, StrToIndAdmissao>(), I::Codigo, "1"),
    L<CL>("nrProcTrab", T, Membro<&CL::nrProcTrab>(), I::Texto),
    L<CL>("tpRegJor", T, Cod<&CL::tpRegJor, TpRegJorToStr, StrToTpRegJor>(), I::Codigo, "1"),
    L<CL>("natAtividade", T, Cod<&CL::natAtividade, NatAtividadeToStr, StrToNatAtividade>(), I::Codigo, "1"),
    L<CL>("cnpjSindCategProf", T, Membro<&CL::cnpjSindCategProf>(), I::Texto),
    L<CL>("matAnotJud", T, Membro<&CL::matAnotJud>(), I::Texto),
};

inline constexpr TDescricaoCampo<TFGTS> kFGTSLido[] = {
    L<TFGTS>("opcFGTS", T, CodLido<&TFGTS::opcFGTS, StrToOpcFGTS>(), I::Codigo, "1"),
    L<TFGTS>("dtOpcFGTS", D, Data<&TFGTS::dtOpcFGTS>(), I::Data, "0"),
};

using TT = TTrabTemporario;
inline constexpr TDescricaoCampo<TT> kTrabTemporarioLido[] = {
    L<TT>("hipLeg", N, Membro<&TT::hipLeg>(), I::Inteiro, "1"),
    L<TT>("justContr", T, Membro<&TT::justContr>(), I::Texto),
};

// ideTomadorServ, ideEstabVinc: a registration with the type "1" by default.
inline constexpr TDescricaoCampo<TInscricao> kInscricaoLida[] = {
    L<TInscricao>("tpInsc", T, Cod<&TInscricao::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<TInscricao>("nrInsc", T, Membro<&TInscricao::nrInsc>(), I::Texto),
};

inline constexpr TDescricaoCampo<TIdeTrabSubstituidoCollectionItem> kIdeTrabSubstituidoLido[] = {
    L<TIdeTrabSubstituidoCollectionItem>("cpfTrabSubst", T, Membro<&TIdeTrabSubstituidoCollectionItem::cpfTrabSubst>(),
                                         I::Texto),
};

using AP = TAprend;
inline constexpr TDescricaoCampo<AP> kAprendLido[] = {
    L<AP>("indAprend", T, Cod<&AP::indAprend, IndAprendToStr, StrToIndAprend>(), I::Codigo, "1"),
    L<AP>("cnpjEntQual", T, Membro<&AP::cnpjEntQual>(), I::Texto),
    L<AP>("tpInsc", T, CodDaBase<AP, &TInscricao::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<AP>("nrInsc", T, DaBase<AP, &TInscricao::nrInsc>(), I::Texto),
    L<AP>("cnpjPrat", T, Membro<&AP::cnpjPrat>(), I::Texto),
};

using ES = TInfoEstatutario;
inline constexpr TDescricaoCampo<ES> kInfoEstatutarioLido[] = {
    L<ES>("indProvim", T, CodLido<&ES::indProvim, StrToIndProvim>(), I::Codigo, "1"),
    L<ES>("tpProv", T, Cod<&ES::tpProv, TpProvToStr, StrToTpProv>(), I::Codigo, "1"),
    L<ES>("dtNomeacao", D, Data<&ES::dtNomeacao>(), I::Data, "0"),
    L<ES>("dtPosse", D, Data<&ES::dtPosse>(), I::Data, "0"),
    L<ES>("dtExercicio", D, Data<&ES::dtExercicio>(), I::Data, "0"),
    L<ES>("tpPlanRP", T, Cod<&ES::tpPlanRP, TpPlanRPToStr, StrToTpPlanRP>(), I::Codigo, "-1"),
    L<ES>("nrProcJud", T, Aninhado<&ES::infoDecJud, &TInfoDecJud::nrProcJud>(), I::Texto),
    L<ES>("indTetoRGPS", T, Cod<&ES::indTetoRGPS, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    L<ES>("indAbonoPerm", T, Cod<&ES::indAbonoPerm, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    L<ES>("dtIniAbono", D, Data<&ES::dtIniAbono>(), I::Data, "0"),
};

using IC = TInfoContrato;
inline constexpr TDescricaoCampo<IC> kInfoContratoLido[] = {
    L<IC>("codCargo", T, Membro<&IC::codCargo>(), I::Texto),
    L<IC>("codFuncao", T, Membro<&IC::codFuncao>(), I::Texto),
    L<IC>("codCateg", N, Membro<&IC::codCateg>(), I::Inteiro, "0"),
    L<IC>("codCarreira", T, Membro<&IC::codCarreira>(), I::Texto),
    L<IC>("dtIngrCarr", D, Data<&IC::dtIngrCarr>(), I::Data, "0"),
    L<IC>("nmCargo", T, Membro<&IC::nmCargo>(), I::Texto),
    L<IC>("CBOCargo", T, Membro<&IC::CBOCargo>(), I::Texto),
    L<IC>("dtIngrCargo", D, Data<&IC::dtIngrCargo>(), I::Data, "0"),
    L<IC>("nmFuncao", T, Membro<&IC::nmFuncao>(), I::Texto),
    L<IC>("CBOFuncao", T, Membro<&IC::CBOFuncao>(), I::Texto),
    L<IC>("acumCargo", T, Cod<&IC::acumCargo, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
};

using RE = TRemuneracao;
inline constexpr TDescricaoCampo<RE> kRemuneracaoLida[] = {
    L<RE>("vrSalFx", F::fcDecimal2, Membro<&RE::vrSalFx>(), I::Numero, "0"),
    L<RE>("undSalFixo", T, Cod<&RE::undSalFixo, UndSalFixoToStr, StrToUndSalFixo>(), I::Codigo),
    L<RE>("dscSalVar", T, Membro<&RE::dscSalVar>(), I::Texto),
};

using DU = TDuracao;
inline constexpr TDescricaoCampo<DU> kDuracaoLida[] = {
    L<DU>("tpContr", T, Cod<&DU::tpContr, TpContrToStr, StrToTpContr>(), I::Codigo, "4"),
    L<DU>("dtTerm", D, Data<&DU::dtTerm>(), I::Data, "0"),
    L<DU>("clauAssec", T, Cod<&DU::clauAssec, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    L<DU>("objDet", T, Membro<&DU::objDet>(), I::Texto),
};

using LG = TLocalTrabGeral;
inline constexpr TDescricaoCampo<LG> kLocalTrabGeralLido[] = {
    L<LG>("tpInsc", T, Cod<&LG::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<LG>("nrInsc", T, Membro<&LG::nrInsc>(), I::Texto),
    L<LG>("descComp", T, Membro<&LG::descComp>(), I::Texto),
};

// localTrabDom and localTempDom; the INI spells the municipality
// "CodMunic", which its case-blind names match.
using LD = TLocalTrabDom;
inline constexpr TDescricaoCampo<LD> kLocalDomLido[] = {
    L<LD>("tpLograd", T, Membro<&LD::tpLograd>(), I::Texto),
    L<LD>("dscLograd", T, Membro<&LD::dscLograd>(), I::Texto),
    L<LD>("nrLograd", T, Membro<&LD::nrLograd>(), I::Texto),
    L<LD>("complemento", T, Membro<&LD::complemento>(), I::Texto),
    L<LD>("bairro", T, Membro<&LD::bairro>(), I::Texto),
    L<LD>("cep", T, Membro<&LD::cep>(), I::Texto),
    L<LD>("codMunic", N, Membro<&LD::codMunic>(), I::Inteiro, "0"),
    L<LD>("uf", T, Membro<&LD::uf>(), I::Texto, "SP"),
};

// The weekly hours are a whole number to the INI; the XML holds them with
// two places, so the reader takes them as the decimal they were written.
using HC = THorContratual;
inline constexpr TDescricaoCampo<HC> kHorContratualLido[] = {
    L<HC>("qtdHrsSem", F::fcDecimal2, Membro<&HC::qtdHrsSem>(), I::Inteiro, "0"),
    L<HC>("tpJornada", T, Cod<&HC::tpJornada, TpJornadaToStr, StrToTpJornada>(), I::Codigo, "1"),
    L<HC>("dscTpJorn", T, Membro<&HC::dscTpJorn>(), I::Texto),
    L<HC>("dscJorn", T, Membro<&HC::dscJorn>(), I::Texto),
    L<HC>("tmpParc", T, Cod<&HC::tmpParc, TmpParcToStr, StrToTmpParc>(), I::Codigo, "0"),
    L<HC>("horNoturno", T, Cod<&HC::horNoturno, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
};

inline constexpr TDescricaoCampo<THorarioCollectionItem> kHorarioIni[] = {
    SoIni<THorarioCollectionItem>("codHorContrat", Membro<&THorarioCollectionItem::codHorContrat>(), I::Texto),
};

inline constexpr TDescricaoCampo<TAlvaraJudicial> kAlvaraJudicialLido[] = {
    L<TAlvaraJudicial>("nrProcJud", T, Membro<&TAlvaraJudicial::nrProcJud>(), I::Texto),
};

inline constexpr TDescricaoCampo<TObservacoesCollectionItem> kObservacaoLida[] = {
    L<TObservacoesCollectionItem>("observacao", T, Membro<&TObservacoesCollectionItem::observacao>(), I::Texto),
};

// tpInsc and nrInsc come before: the older names may give them.
using SV = TSucessaoVinc;
inline constexpr TDescricaoCampo<SV> kSucessaoVincInscricao[] = {
    L<SV>("tpInsc", T, Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<SV>("nrInsc", T, Membro<&SV::nrInsc>(), I::Texto),
};
inline constexpr TDescricaoCampo<SV> kSucessaoVincAnterior[] = {
    L<SV>("tpInscAnt", T, Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<SV>("cnpjEmpregAnt", T, Membro<&SV::nrInsc>(), I::Texto),
};
inline constexpr TDescricaoCampo<SV> kSucessaoVincResto[] = {
    L<SV>("matricAnt", T, Membro<&SV::matricAnt>(), I::Texto),
    L<SV>("dtTransf", D, Data<&SV::dtTransf>(), I::Data, "0"),
    L<SV>("observacao", T, Membro<&SV::observacao>(), I::Texto),
};

using TD = TtransfDom;
inline constexpr TDescricaoCampo<TD> kTransfDomLido[] = {
    L<TD>("cpfSubstituido", T, Membro<&TD::cpfSubstituido>(), I::Texto),
    L<TD>("matricAnt", T, Membro<&TD::matricAnt>(), I::Texto),
    L<TD>("dtTransf", D, Data<&TD::dtTransf>(), I::Data, "0"),
};

using MC = TMudancaCPF;
inline constexpr TDescricaoCampo<MC> kMudancaCPFLida[] = {
    L<MC>("cpfAnt", T, Membro<&MC::cpfAnt>(), I::Texto),
    L<MC>("matricAnt", T, Membro<&MC::matricAnt>(), I::Texto),
    L<MC>("dtAltCPF", D, Data<&MC::dtAltCPF>(), I::Data, "0"),
    L<MC>("observacao", T, Membro<&MC::observacao>(), I::Texto),
};

using AF = TAfastamento;
inline constexpr TDescricaoCampo<AF> kAfastamentoLido[] = {
    L<AF>("dtIniAfast", D, Data<&AF::dtIniAfast>(), I::Data, "0"),
    L<AF>("codMotAfast", T, Cod<&AF::codMotAfast, CodMotAfastToStr, StrToCodMotAfast>(), I::Codigo, "00"),
};

inline constexpr TDescricaoCampo<TDesligamento> kDesligamentoLido[] = {
    L<TDesligamento>("dtDeslig", D, Data<&TDesligamento::dtDeslig>(), I::Data, "0"),
};

inline constexpr TDescricaoCampo<Tcessao> kCessaoLida[] = {
    L<Tcessao>("dtIniCessao", D, Data<&Tcessao::dtIniCessao>(), I::Data, "0"),
};

using Ini = vero::rtl::TCustomIniFile;

// The section's rows when its guard key holds something.
template <typename G>
void LerSeIni(const Ini &AIni, std::string_view ASecao, std::string_view AGuarda, G &AGrupo, Tabela<G> ACampos) {
  if (SecaoIniPresente(AIni, ASecao, AGuarda)) LerCamposIni(AIni, ASecao, AGrupo, ACampos);
}

// The group at a level, and its rows when it is there.
template <typename G>
bool LerGrupoXml(TLeitor &ALeitor, int ANivel, std::string_view ATag, G &AGrupo, Tabela<G> ACampos) {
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
  if (AIni.ReadString("trabImig", "condIng", "0") != "0") LerCamposIni(AIni, "trabImig", t.trabImig, kTrabImig);
  LerSecaoOpcionalIni(AIni, "infoDeficiencia", t.infoDeficiencia, kInfoDeficiencia);
  LerDependentesIni(AIni, t.dependente);
  LerSecaoOpcionalIni(AIni, "aposentadoria", t.aposentadoria, kAposentadoria);
  LerSecaoOpcionalIni(AIni, "contato", t.contato, kContato);
}

void TEvtAdmissao::LerVinculoIni(const Ini &AIni) {
  TVinculo &v = vinculo;
  LerCamposIni(AIni, "vinculo", v, kVinculoLido);

  TInfoCeletista &cel = v.infoRegimeTrab.infoCeletista;
  if (SecaoIniPresente(AIni, "infoCeletista", "dtAdm")) {
    LerCamposIni(AIni, "infoCeletista", cel, kInfoCeletistaLido);
    const int dtBase = AIni.ReadInteger("infoCeletista", "dtBase", 0);
    if (dtBase != 0) cel.dtBase = dtBase;
    LerCamposIni(AIni, "FGTS", cel.FGTS, kFGTSLido);
  }
  TTrabTemporario &temp = cel.trabTemporario;
  if (SecaoIniPresente(AIni, "trabTemporario", "hipLeg")) {
    LerCamposIni(AIni, "trabTemporario", temp, kTrabTemporarioLido);
    TInscricao &tomador = temp.ideTomadorServ;
    LerCamposIni(AIni, "ideTomadorServ", tomador, kInscricaoLida);
  }
  TInscricao &estab = temp.ideEstabVinc;
  LerSeIni(AIni, "ideEstabVinc", "tpInsc", estab, kInscricaoLida);
  LerSecoesCrescentesIni(AIni, "ideTrabSubstituido", 1, "cpfTrabSubst",
                        [&](const std::string &, const std::string &cpf) {
                          temp.ideTrabSubstituido.New().cpfTrabSubst = cpf;
                        });
  // A qualifying entity needs its CNPJ, the others the registration.
  const bool entQual = AIni.ReadString("aprend", "indAprend", "") == "1";
  LerSeIni(AIni, "aprend", entQual ? "cnpjEntQual" : "tpInsc", cel.aprend, kAprendLido);
  LerSeIni(AIni, "infoEstatutario", "tpProv", v.infoRegimeTrab.infoEstatutario, kInfoEstatutarioLido);

  TInfoContrato &ct = v.infoContrato;
  LerCamposIni(AIni, "infoContrato", ct, kInfoContratoLido);
  LerCamposIni(AIni, "remuneracao", ct.remuneracao, kRemuneracaoLida);
  if (AIni.ReadString("duracao", "tpContr", "4") != "4") LerCamposIni(AIni, "duracao", ct.duracao, kDuracaoLida);
  TLocalTrabalho &local = ct.localTrabalho;
  LerSeIni(AIni, "localTrabGeral", "tpInsc", local.localTrabGeral, kLocalTrabGeralLido);
  LerSeIni(AIni, "localTrabDom", "tpLograd", local.localTrabDom, kLocalDomLido);
  TLocalTrabDom &tempDom = local.localTempDom;
  LerSeIni(AIni, "localTempDom", "tpLograd", tempDom, kLocalDomLido);
  LerSeIni(AIni, "horContratual", "tpJornada", ct.horContratual, kHorContratualLido);
  LerSecoesNumeradasIni(AIni, "horario", 2, "dia", [&](const std::string &secao, const std::string &dia) {
    THorarioCollectionItem &h = ct.horContratual.horario.New();
    bool ok = false;
    h.dia = StrToDia(ok, dia);
    LerCamposIni(AIni, secao, h, kHorarioIni);
  });
  LerSecoesCrescentesIni(AIni, "filiacaoSindical", 1, "cnpjSindTrab",
                        [&](const std::string &, const std::string &cnpj) { ct.filiacaoSindical.Add().cnpjSindTrab = cnpj; });
  LerSeIni(AIni, "alvaraJudicial", "nrProcJud", ct.alvaraJudicial, kAlvaraJudicialLido);
  LerSecoesNumeradasIni(AIni, "observacoes", 2, "observacao", [&](const std::string &, const std::string &obs) {
    ct.observacoes.New().observacao = obs;
  });
  // A code that is no whole number fails with the conversion's own text.
  LerSecoesNumeradasIni(AIni, "treiCap", 2, "codTreiCap", [&](const std::string &, const std::string &cod) {
    const int codigo = vero::rtl::StrToInt(cod);
    ct.treiCap().New().codTreiCap = codigo;
  });

  // The older names first; the newer, when given, decide.
  TSucessaoVinc &suc = v.sucessaoVinc;
  if (SecaoIniPresente(AIni, "sucessaoVinc", "cnpjEmpregAnt")) {
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincAnterior);
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincResto);
  }
  if (SecaoIniPresente(AIni, "sucessaoVinc", "tpInsc")) {
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincInscricao);
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincResto);
  }
  LerSeIni(AIni, "transfDom", "cpfSubstituido", v.transfDom, kTransfDomLido);
  LerSeIni(AIni, "mudancaCPF", "cpfAnt", v.mudancaCPF, kMudancaCPFLida);
  LerSeIni(AIni, "afastamento", "dtIniAfast", v.afastamento, kAfastamentoLido);
  LerSeIni(AIni, "desligamento", "dtDeslig", v.desligamento, kDesligamentoLido);
  LerSeIni(AIni, "cessao", "dtIniCessao", v.cessao, kCessaoLida);
}

bool TEvtAdmissao::LerXML() {
  TLeitor l;
  l.SetArquivo(XML());
  if (l.LerGrupo(1, "evtAdmissao").empty()) return true;
  Id = l.LerAtributo("Id=").AsString();

  // tpAmb has no member; nrRecibo is not read back.
  if (!l.LerGrupo(2, "ideEvento").empty()) {
    LerCampos(l, ideEvento, Trecho(kIdeEvento2, "indRetif", "indRetif"));
    LerCampos(l, static_cast<TIdeEvento &>(ideEvento), kIdeEvento);
  }
  TInscricao &empregador = ideEmpregador;
  LerGrupoXml(l, 2, "ideEmpregador", empregador, kInscricaoLida);

  TTrabalhador &t = trabalhador;
  if (LerGrupoXml(l, 2, "trabalhador", t, kTrabalhadorIni)) {
    LerGrupoXml(l, 3, "nascimento", t.nascimento, kNascimento);
    if (!l.LerGrupo(3, "endereco").empty()) {
      LerGrupoXml(l, 4, "brasil", t.endereco.brasil, kEnderecoBrasil);
      LerGrupoXml(l, 4, "exterior", t.endereco.exterior, kEnderecoExterior);
    }
    LerGrupoXml(l, 3, "trabImig", t.trabImig, kTrabImig);
    LerGrupoXml(l, 3, "infoDeficiencia", t.infoDeficiencia, kInfoDeficiencia);
    for (int i = 1; !l.LerGrupo(3, "dependente", "", i).empty(); ++i) {
      TDependenteCollectionItem &d = t.dependente.New();
      LerCampos(l, d, kDependenteXml);
      LerCampos(l, d, kDependenteXmlSim);
    }
  }
  LerGrupoXml(l, 2, "contato", t.contato, kContato);

  TVinculo &v = vinculo;
  if (!LerGrupoXml(l, 2, "vinculo", v, kVinculoLido)) return true;
  if (!l.LerGrupo(3, "infoRegimeTrab").empty()) {
    TInfoCeletista &cel = v.infoRegimeTrab.infoCeletista;
    if (LerGrupoXml(l, 4, "infoCeletista", cel, kInfoCeletistaLido)) {
      if (!l.LerCampo(F::fcTexto, "dtBase").AsString().empty()) cel.dtBase = l.LerCampo(F::fcInteiro, "dtBase").AsInteger();
      LerGrupoXml(l, 5, "FGTS", cel.FGTS, kFGTSLido);
      TTrabTemporario &temp = cel.trabTemporario;
      if (LerGrupoXml(l, 5, "trabTemporario", temp, kTrabTemporarioLido)) {
        TInscricao &estab = temp.ideEstabVinc;
        LerGrupoXml(l, 6, "ideEstabVinc", estab, kInscricaoLida);
        for (int i = 1; !l.LerGrupo(6, "ideTrabSubstituido", "", i).empty(); ++i)
          LerCampos(l, temp.ideTrabSubstituido.New(), kIdeTrabSubstituidoLido);
      }
      LerGrupoXml(l, 5, "aprend", cel.aprend, kAprendLido);
    }
    LerGrupoXml(l, 4, "infoEstatutario", v.infoRegimeTrab.infoEstatutario, kInfoEstatutarioLido);
  }
  TInfoContrato &ct = v.infoContrato;
  if (LerGrupoXml(l, 3, "infoContrato", ct, kInfoContratoLido)) {
    LerGrupoXml(l, 4, "remuneracao", ct.remuneracao, kRemuneracaoLida);
    LerGrupoXml(l, 4, "duracao", ct.duracao, kDuracaoLida);
    if (!l.LerGrupo(4, "localTrabalho").empty()) {
      LerGrupoXml(l, 5, "localTrabGeral", ct.localTrabalho.localTrabGeral, kLocalTrabGeralLido);
      TLocalTrabDom &tempDom = ct.localTrabalho.localTempDom;
      LerGrupoXml(l, 5, "localTempDom", tempDom, kLocalDomLido);
    }
    LerGrupoXml(l, 4, "horContratual", ct.horContratual, kHorContratualLido);
    LerGrupoXml(l, 4, "alvaraJudicial", ct.alvaraJudicial, kAlvaraJudicialLido);
    for (int i = 1; !l.LerGrupo(4, "observacoes", "", i).empty(); ++i)
      LerCampos(l, ct.observacoes.New(), kObservacaoLida);
    for (int i = 1; !l.LerGrupo(4, "treiCap", "", i).empty(); ++i) {
      const int codigo = vero::rtl::StrToInt(l.LerCampo(F::fcTexto, "codTreiCap").AsString());
      ct.treiCap().New().codTreiCap = codigo;
    }
  }
  TSucessaoVinc &suc = v.sucessaoVinc;
  if (LerGrupoXml(l, 3, "sucessaoVinc", suc, kSucessaoVincInscricao)) {
    if (!l.LerCampo(F::fcTexto, "cnpjEmpregAnt").AsString().empty()) LerCampos(l, suc, kSucessaoVincAnterior);
    LerCampos(l, suc, kSucessaoVincResto);
  }
  LerGrupoXml(l, 3, "transfDom", v.transfDom, kTransfDomLido);
  LerGrupoXml(l, 3, "mudancaCPF", v.mudancaCPF, kMudancaCPFLida);
  LerGrupoXml(l, 3, "afastamento", v.afastamento, kAfastamentoLido);
  LerGrupoXml(l, 3, "desligamento", v.desligamento, kDesligamentoLido);
  LerGrupoXml(l, 3, "cessao", v.cessao, kCessaoLida);
  return true;
}

}  // namespace vero::documents::esocial::s2200
