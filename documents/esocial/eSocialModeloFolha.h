#pragma once
// Payroll items, establishment lists, process references and the small
// common groups of the payroll and rate events.

#include <string>

#include "documents/esocial/eSocialModelo.h"

namespace vero::documents::esocial {

struct TdescFolha {
  TtpDesc tpDesc = TtpDesc::tpdNaoInformado;
  std::string instFinanc, nrDoc, observacao;
};

struct TRubricaCollectionItem {
  std::string matricula, codRubr, ideTabRubr;
  double qtdRubr = 0;
  double fatorRubr = 0;
  double vrUnit = 0;
  double vrRubr = 0;
  // The first value is never written.
  tpIndApurIR indApurIR = tpIndApurIR::iaiNenhum;
  TdescFolha descFolha;
};
using TRubricaCollection = TListaeSocial<TRubricaCollectionItem>;

struct TInfoAgNocivo {
  tpGrauExp grauExp = tpGrauExp::geSemAposentadoriaEspecial;
};

struct TinfoSimples {
  tpIndSimples indSimples = tpIndSimples::idsNenhum;
};

struct TDetPlanoCollectionItem {
  tpTpDep tpDep = tpTpDep::tdep01;
  std::string cpfDep, nmDep;
  TDateTime dtNascto = 0;
  double vlrPgDep = 0;
};
using TDetPlanoCollection = TListaeSocial<TDetPlanoCollectionItem>;

struct TDetOperCollectionItem {
  std::string cnpjOper, regANS;
  double vrPgTit = 0;
  TDetPlanoCollection detPlano;
};
using TDetOperCollection = TListaeSocial<TDetOperCollectionItem>;

struct TInfoSaudeColet {
  TDetOperCollection detOper;
};

struct TideEstabLotItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc, codLotacao;
  TRubricaCollection detVerbas;
  VERO_ESOCIAL_PARTE(TInfoSaudeColet, infoSaudeColet)
  VERO_ESOCIAL_PARTE(TInfoAgNocivo, infoAgNocivo)
  VERO_ESOCIAL_PARTE(TinfoSimples, infoSimples)
};
using TideEstabLotCollection = TListaeSocial<TideEstabLotItem>;

struct TRemunPerCollectionItem {
  std::string matricula;
  TRubricaCollection itensRemun;
  VERO_ESOCIAL_PARTE(TInfoSaudeColet, infoSaudeColet)
};

struct TPensaoAlimCollectionItem {
  std::string cpfBenef;
  TDateTime dtNasctoBenef = 0;
  std::string nmBenefic;
  double vlrPensao = 0;
};
using TPensaoAlimCollection = TListaeSocial<TPensaoAlimCollectionItem>;

struct TInfoProcJudItem {
  tpTpProc tpProc{};
  std::string nrProc, codSusp;
  double vrCPNRet = 0;
  double vrRatNRet = 0;
  double vrSenarNRet = 0;
  double vrCPSusp = 0;
  double vrRatSusp = 0;
  double vrSenarSusp = 0;
};
using TInfoProcJudCollection = TListaeSocial<TInfoProcJudItem>;
using TInfoProcJCollection = TListaeSocial<TInfoProcJudItem>;

struct TRemunOutrEmprCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  int codCateg = 0;
  double vlrRemunOE = 0;
};
using TRemunOutrEmprCollection = TListaeSocial<TRemunOutrEmprCollectionItem>;

struct TInfoMV {
  tpIndMV indMV = tpIndMV::imvRetencaoTotal;
  TRemunOutrEmprCollection remunOutrEmpr;
};

struct TVerbasResc {
  VERO_ESOCIAL_PARTE(TProcJudTrabCollection, procJudTrab)
  VERO_ESOCIAL_PARTE(TInfoMV, infoMV)
};

struct TperAnt {
  std::string perRefAjuste, nrRec1210Orig;
};

struct TDespProcJud {
  double vlrDespCustas = 0;
  double vlrDespAdvogados = 0;
};

struct TIdeAdvCollectionItem {
  tpTpInsc tpInsc = tpTpInsc::tiCNPJ;
  std::string nrInsc;
  double vlrAdv = 0;
};
using TIdeAdvCollection = TListaeSocial<TIdeAdvCollectionItem>;

struct TInfoRRA {
  tpTpProcRRA tpProcRRA = tpTpProcRRA::tprraAdministrativo;
  std::string nrProcRRA, descRRA;
  double qtdMesesRRA = 0;
  VERO_ESOCIAL_PARTE(TDespProcJud, despProcJud)
  VERO_ESOCIAL_PARTE(TIdeAdvCollection, ideAdv)
};

struct TinfoIntermCollectionItem {
  int dia = 0;
  std::string hrsTrab;
  // Kept in the model only, where an event reads it.
  int qtdDiasInterm = 0;
};
using TinfoIntermCollection = TListaeSocial<TinfoIntermCollectionItem>;

struct TNfsItem {
  std::string serie, nrDocto;
  TDateTime dtEmisNF = 0;
  double vlrBruto = 0;
  double vrCPDescPR = 0;
  double vrRatDescPR = 0;
  double vrSenarDesc = 0;
};
using TNfsColecao = TListaeSocial<TNfsItem>;

struct TProcesso {
  std::string nrProc, codSusp;
};

struct TProcAdmJudRat : TProcesso {
  tpTpProc tpProc{};
};
struct TProcAdmJudFap : TProcesso {
  tpTpProc tpProc{};
};

struct TAliqGilRat {
  tpAliqRat aliqRat{};
  double fap = 0;
  VERO_ESOCIAL_PARTE(TProcAdmJudRat, procAdmJudRat)
  VERO_ESOCIAL_PARTE(TProcAdmJudFap, procAdmJudFap)
};

}  // namespace vero::documents::esocial
