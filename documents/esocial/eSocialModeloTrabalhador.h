#pragma once
// The worker's registration data and the employment contract with its
// parts, shared by the admission, change and worker-without-bond events.

#include <string>

#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial {

// ---- worker ----

struct TNascimento {
  TDateTime dtNascto = 0;
  int codMunic = 0;
  std::string uf, paisNascto, paisNac, nmMae, nmPai;
};

struct TCTPS {
  std::string nrCtps, serieCtps, ufCtps;
};
struct TRIC {
  std::string nrRic, orgaoEmissor;
  TDateTime dtExped = 0;
};
struct TRG {
  std::string nrRg, orgaoEmissor;
  TDateTime dtExped = 0;
};
struct TRNE {
  std::string nrRne, orgaoEmissor;
  TDateTime dtExped = 0;
};
struct TOC {
  std::string nrOc, orgaoEmissor;
  TDateTime dtExped = 0;
  TDateTime dtValid = 0;
};
struct TCNH {
  std::string nrRegCnh;
  TDateTime dtExped = 0;
  std::string ufCnh;
  TDateTime dtValid = 0;
  TDateTime dtPriHab = 0;
  tpCategoriaCnh categoriaCnh = tpCategoriaCnh::ccA;
};

struct TDocumentos {
  TCTPS CTPS;
  TRIC RIC;
  TRG RG;
  TRNE RNE;
  TOC OC;
  TCNH CNH;
};

struct TBrasil {
  std::string tpLograd, dscLograd, nrLograd, complemento, bairro, cep;
  int codMunic = 0;
  std::string uf;
};
struct TExterior {
  std::string paisResid, dscLograd, nrLograd, complemento, bairro, nmCid, codPostal;
};
struct TEndereco {
  TBrasil brasil;
  TExterior exterior;
};

struct TTrabEstrangeiro {
  TDateTime dtChegada = 0;
  tpClassTrabEstrang classTrabEstrang = tpClassTrabEstrang::cte01;
  std::string casadoBr, filhosBr;
};

struct TtrabImig {
  tpTmpResid tmpResid{};
  tpCondIng condIng{};
};

// Fresh: nothing to report, so the writer writes no group.
struct TInfoDeficiencia {
  tpSimNao defVisual = tpSimNao::tpNao;
  tpSimNao defMental = tpSimNao::tpNao;
  tpSimNao defIntelectual = tpSimNao::tpNao;
  tpSimNao defAuditiva = tpSimNao::tpNao;
  tpSimNao defFisica = tpSimNao::tpNao;
  tpSimNao reabReadap = tpSimNao::tpNao;
  tpSimNaoFacultativo infoCota = tpSimNaoFacultativo::snfNada;
  std::string observacao;
};

struct TDependenteCollectionItem {
  tpTpDep tpDep = tpTpDep::tdep01;
  std::string nmDep;
  TDateTime dtNascto = 0;
  std::string cpfDep;
  tpSimNao depIRRF = tpSimNao::tpSim;
  tpSimNao depSF = tpSimNao::tpSim;
  std::string sexoDep;
  tpSimNao incTrab = tpSimNao::tpSim;
  std::string descrDep;
};
using TDependenteCollection = TListaeSocial<TDependenteCollectionItem>;

struct TAposentadoria {
  tpSimNao trabAposent = tpSimNao::tpSim;
};

struct TContatoTrabalhador {
  std::string fonePrinc, foneAlternat, emailPrinc, emailAlternat;
};

struct TTrabalhador {
  std::string cpfTrab, nisTrab, nmTrab, sexo;
  int racaCor = 0;
  int estCiv = 0;
  std::string grauInstr, nmSoc;
  tpSimNao indPriEmpr = tpSimNao::tpSim;
  std::string paisNac;
  // The address is abroad.
  bool ExtrangeiroSN = false;
  TNascimento nascimento;
  TDocumentos documentos;
  TEndereco endereco;
  TTrabEstrangeiro trabEstrangeiro;
  TInfoDeficiencia infoDeficiencia;
  TDependenteCollection dependente;
  TAposentadoria aposentadoria;
  TContatoTrabalhador contato;
  TtrabImig trabImig;
};

struct TIdePais {
  std::string codPais;
  tpIndNIF indNIF = tpIndNIF::inifComNIF;
  std::string nifBenef;
};

struct TEndExt {
  std::string dscLograd, nrLograd, complem, bairro, nmCid, codPostal;
};

struct TEndExtV110 {
  std::string endDscLograd, endNrLograd, endComplem, endBairro, endCidade, endEstado, endCodPostal, telef;
};

// ---- contract ----

struct TFGTS {
  tpOpcFGTS opcFGTS = tpOpcFGTS::ofOptante;
  TDateTime dtOpcFGTS = 0;
};

struct TIdeEstabVinc : TInscricao {};

struct TIdeTomadorServ : TInscricao {
  TIdeEstabVinc ideEstabVinc;
};

struct TIdeTrabSubstituidoCollectionItem {
  std::string cpfTrabSubst;
};
using TIdeTrabSubstituidoCollection = TListaeSocial<TIdeTrabSubstituidoCollectionItem>;

struct TTrabTemporario {
  int hipLeg = 0;
  std::string justContr;
  // Why a temporary contract is extended (contract change).
  std::string justProrr;
  TIdeEstabVinc ideEstabVinc;
  TIdeTomadorServ ideTomadorServ;
  TIdeTrabSubstituidoCollection ideTrabSubstituido;
};

struct TAprend : TInscricao {
  tpIndAprend indAprend{};
  std::string cnpjEntQual, cnpjPrat;
};

struct TInfoCeletista {
  TDateTime dtAdm = 0;
  tpTpAdmissao tpAdmissao{};
  tpIndAdmissao indAdmissao{};
  std::string nrProcTrab;
  tpTpRegJor tpRegJor{};
  tpNatAtividade natAtividade{};
  int dtBase = 0;
  std::string cnpjSindCategProf;
  std::string matAnotJud;
  TFGTS FGTS;
  TTrabTemporario trabTemporario;
  TAprend aprend;
};

struct TInfoDecJud {
  std::string nrProcJud;
};

struct TInfoEstatutario {
  tpIndProvim indProvim = tpIndProvim::ipv1;
  tpTpProv tpProv{};
  TDateTime dtNomeacao = 0;
  TDateTime dtPosse = 0;
  TDateTime dtExercicio = 0;
  // No plan until one is given.
  tpTpPlanRP tpPlanRP = tpTpPlanRP::prpNenhum;
  tpSimNaoFacultativo indTetoRGPS = tpSimNaoFacultativo::snfNada;
  tpSimNaoFacultativo indAbonoPerm = tpSimNaoFacultativo::snfNada;
  TDateTime dtIniAbono = 0;
  TInfoDecJud infoDecJud;
};

struct TInfoRegimeTrab {
  TInfoCeletista infoCeletista;
  TInfoEstatutario infoEstatutario;
};

struct TRemuneracao {
  double vrSalFx = 0;
  tpUndSalFixo undSalFixo{};
  std::string dscSalVar;
};

// The fourth contract type is the one written without a duration group.
struct TDuracao {
  tpTpContr tpContr = tpTpContr::tpc4;
  TDateTime dtTerm = 0;
  tpSimNao clauAssec = tpSimNao::tpSim;
  std::string objDet;
};

struct THorarioCollectionItem {
  tpTpDia dia = tpTpDia::diSegunda;
  std::string codHorContrat;
};
using THorarioCollection = TListaeSocial<THorarioCollectionItem>;

// Interval items of a working schedule; the events that use them name
// their fields.
struct THorarioIntervaloCollectionItem {};
using THorarioIntervaloCollection = TListaeSocial<THorarioIntervaloCollectionItem>;

struct THorContratual {
  double qtdHrsSem = 0;
  tpTpJornada tpJornada{};
  std::string dscTpJorn;
  tpTmpParc tmpParc{};
  std::string dscJorn;
  tpSimNao horNoturno = tpSimNao::tpSim;
  THorarioCollection horario;
};

struct TLocalTrabGeral {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc, descComp;
};

struct TLocalTrabDom {
  std::string tpLograd, dscLograd, nrLograd, complemento, bairro, cep;
  int codMunic = 0;
  std::string uf;
};
struct TLocalTempDom : TLocalTrabDom {};

struct TLocalTrabalho {
  TLocalTrabGeral localTrabGeral;
  TLocalTrabDom localTrabDom;
  TLocalTempDom localTempDom;
};

struct TDescAtividadeCollectionItem {};
using TDescAtividadeCollection = TListaeSocial<TDescAtividadeCollectionItem>;

struct TInfoAtivDesemp {
  TDescAtividadeCollection descAtividade;
};

struct TFiliacaoSindicalItem {
  std::string cnpjSindTrab;
};
// The one list whose items are made by Add.
class TFiliacaoSindical : public TListaeSocial<TFiliacaoSindicalItem> {
 public:
  TFiliacaoSindicalItem& Add() { return New(); }
};

struct TAlvaraJudicial {
  std::string nrProcJud;
};

struct TObservacoesCollectionItem {
  std::string observacao;
};
using TObservacoesCollection = TListaeSocial<TObservacoesCollectionItem>;

struct TtreiCapCollectionItem {
  int codTreiCap = 0;
};
using TtreiCapCollection = TListaeSocial<TtreiCapCollectionItem>;

struct TInfoContrato {
  std::string codCargo, codFuncao, codCarreira;
  TDateTime dtIngrCarr = 0;
  std::string nmCargo, CBOCargo;
  TDateTime dtIngrCargo = 0;
  std::string nmFuncao, CBOFuncao;
  tpSimNaoFacultativo acumCargo = tpSimNaoFacultativo::snfNada;
  int codCateg = 0;
  TRemuneracao remuneracao;
  TDuracao duracao;
  TLocalTrabalho localTrabalho;
  THorContratual horContratual;
  TInfoAtivDesemp infoAtivDesemp;
  TFiliacaoSindical filiacaoSindical;
  TAlvaraJudicial alvaraJudicial;
  TObservacoesCollection observacoes;
  VERO_ESOCIAL_PARTE(TtreiCapCollection, treiCap)
};

struct TSucessaoVinc {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc, matricAnt;
  TDateTime dtTransf = 0;
  std::string observacao;
};

struct TSucessaoVinc2 {
  std::string nrInsc;
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
};

struct TtransfDom {
  std::string cpfSubstituido, matricAnt;
  TDateTime dtTransf = 0;
};

struct TMudancaCPF {
  std::string cpfAnt, matricAnt;
  TDateTime dtAltCPF = 0;
  std::string observacao;
};

struct TMudancaCPF2 {
  std::string cpfAnt;
  TDateTime dtAltCPF = 0;
  std::string observacao, matricAnt;
};

struct TMudancaCPF3 {
  std::string novoCPF;
};

struct TAfastamento {
  TDateTime dtIniAfast = 0;
  tpCodMotAfast codMotAfast{};
};

struct TDesligamento {
  TDateTime dtDeslig = 0;
};

struct Tcessao {
  TDateTime dtIniCessao = 0;
};

struct TQuarentena {
  TDateTime dtFimQuar = 0;
};

// No field is read or written by the shared writers.
struct TInfoASO {};

struct TVinculo {
  std::string matricula;
  tpTpRegTrab tpRegTrab{};
  tpTpRegPrev tpRegPrev{};
  std::string nrRecInfPrelim;
  tpSimNao cadIni = tpSimNao::tpSim;
  TInfoRegimeTrab infoRegimeTrab;
  TInfoContrato infoContrato;
  TSucessaoVinc sucessaoVinc;
  TtransfDom transfDom;
  TAfastamento afastamento;
  TDesligamento desligamento;
  TInfoASO infoASO;
  TMudancaCPF mudancaCPF;
  Tcessao cessao;
};

struct TinstEnsino {
  std::string cnpjInstEnsino, nmRazao, dscLograd, nrLograd, bairro, cep;
  int codMunic = 0;
  std::string uf;
};

struct TageIntegracao {
  std::string cnpjAgntInteg, nmRazao, dscLograd, nrLograd, bairro, cep;
  int codMunic = 0;
  std::string uf;
};

struct TsupervisorEstagio {
  std::string cpfSupervisor, nmSuperv;
};

struct TinfoEstagiario {
  tpNatEstagio natEstagio{};
  tpNivEstagio nivEstagio{};
  std::string areaAtuacao, nrApol;
  double vlrBolsa = 0;
  TDateTime dtPrevTerm = 0;
  TinstEnsino instEnsino;
  TageIntegracao ageIntegracao;
  TsupervisorEstagio supervisorEstagio;
};

struct TcargoFuncao {
  std::string codCargo, codFuncao, nmCargo, CBOCargo, nmFuncao, CBOFuncao;
};

struct TinfoRegCTPS {
  std::string CBOCargo;
  double vrSalFx = 0;
  tpUndSalFixo undSalFixo{};
  tpTpContr tpContr = tpTpContr::tpc1;
  TDateTime dtTerm = 0;
};

}  // namespace vero::documents::esocial
