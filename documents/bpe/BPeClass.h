#pragma once
// The in-memory form of one BP-e, the passenger ticket (model 63), and of
// its metropolitan variant BP-e TM. Data only: fields are named after the
// XML tag that carries them; CNPJCPF holds a CNPJ or a CPF, told apart by
// its length.
//
// Groups are held by value, so a group exists while its owner lives; lists
// own their items and New builds an item with its own groups and lists.
// The root holds both the ticket's groups and the TM's; ide.tpBPe picks
// which ones are written. Money is Currency (four places), decimals are
// double, dates are TDateTime with 0 meaning none.

#include <memory>
#include <string>

#include "documents/core/DedoVAdConversao.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::bpe {

using vero::rtl::Currency;
using vero::rtl::TDateTime;

using VozuDFeConversao::TCSTIBSCBS;
using VozuDFeConversao::TIndicadorEx;
using VozuDFeConversao::TtpEnteGov;
using VozuDFeConversao::TtpOperGov;
using VozuDFeConversao::TVozuTipoAmbiente;

using namespace DedoVAdConversao;

// The namespace of every BP-e message and of the processed ticket.
inline constexpr const char* cBPeNameSpace = "http://www.portalfiscal.inf.br/bpe";

// A repeated group: New appends a fresh item and returns it; Items(i)
// gives it back typed; Count and Clear come from the base.
template <typename T>
class TBPeLista : public vero::foundation::TVozuObjectList<T> {
 public:
  TBPeLista() : vero::foundation::TVozuObjectList<T>(true) {}
  T* New() {
    auto item = std::make_unique<T>();
    T* result = item.get();
    this->Add(std::move(item));
    return result;
  }
};

// ======== identification and parties ========

class TInfBPe {
 public:
  double versao = 0;
  // "BPe" and the access key.
  std::string Id;
};

class TrefDFeCollectionItem {
 public:
  std::string refDFeAnt;
};
class TrefDFeCollection : public TBPeLista<TrefDFeCollectionItem> {};

class TgCompraGovReduzido {
 public:
  TtpEnteGov tpEnteGov = TtpEnteGov::tcgNenhum;
  double pRedutor = 0;
  TtpOperGov tpOperGov = TtpOperGov::togNenhum;
  TrefDFeCollection refDFe;
};

class TIde {
 public:
  int cUF = 0;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  int mod = 0;
  int serie = 0;
  int nBP = 0;
  int cBP = 0;
  int cDV = 0;
  TModalBPe modal = TModalBPe::moRodoviario;
  TDateTime dhEmi = 0;
  // BP-e TM only.
  TDateTime dCompet = 0;
  TTipoEmissao tpEmis = TTipoEmissao::teNormal;
  std::string verProc;
  TTipoBPe tpBPe = TTipoBPe::tbNormal;
  TPresencaComprador indPres = TPresencaComprador::pcNao;
  std::string UFIni;
  int cMunIni = 0;
  std::string UFFim;
  int cMunFim = 0;
  TDateTime dhCont = 0;
  std::string xJust;
  // BP-e TM only.
  int CFOP = 0;
  TgCompraGovReduzido gCompraGov;
};

class TenderEmit {
 public:
  std::string xLgr, nro, xCpl, xBairro;
  int cMun = 0;
  std::string xMun;
  int CEP = 0;
  std::string UF, fone, email;
};

class TEmit {
 public:
  std::string CNPJ, IE, IEST, xNome, xFant, IM, CNAE;
  TCRT CRT = TCRT::crtRegimeNormal;
  TenderEmit enderEmit;
  std::string TAR;
};

// The buyer's and the agency's address.
class TenderComp {
 public:
  std::string xLgr, nro, xCpl, xBairro;
  int cMun = 0;
  std::string xMun;
  int CEP = 0;
  std::string UF;
  // 1058 is Brazil.
  int cPais = 0;
  std::string xPais, fone, email;
};

class TComp {
 public:
  std::string xNome, CNPJCPF, idEstrangeiro, IE;
  TenderComp enderComp;
};

class TAgencia {
 public:
  std::string xNome, CNPJ;
  TenderComp enderAgencia;
};

class TInfBPeSub {
 public:
  std::string chBPe;
  TTipoSubstituicao tpSub = TTipoSubstituicao::tsRemarcacao;
};

// ======== passage, trips, values, payments ========

class TInfPassageiro {
 public:
  std::string xNome, CPF;
  TTipoDocumento tpDoc = TTipoDocumento::tdRG;
  std::string nDoc, xDoc;
  TDateTime dNasc = 0;
  std::string fone, email;
};

class TInfPassagem {
 public:
  std::string cLocOrig, xLocOrig, cLocDest, xLocDest;
  TDateTime dhEmb = 0;
  TDateTime dhValidade = 0;
  TInfPassageiro infPassageiro;
};

class TinfTravessia {
 public:
  TTipoVeiculo tpVeiculo = TTipoVeiculo::tvNenhum;
  TSitVeiculo sitVeiculo = TSitVeiculo::svVazio;
};

class TInfViagemCollectionItem {
 public:
  std::string cPercurso, xPercurso;
  TTipoViagem tpViagem = TTipoViagem::tvRegular;
  TTipoServico tpServ = TTipoServico::tsConvencionalComSanitario;
  TTipoAcomodacao tpAcomodacao = TTipoAcomodacao::taAssento;
  TTipoTrecho tpTrecho = TTipoTrecho::ttNormal;
  TDateTime dhViagem = 0;
  TDateTime dhConexao = 0;
  std::string prefixo;
  int poltrona = 0;
  std::string plataforma;
  TinfTravessia infTravessia;
};
class TInfViagemCollection : public TBPeLista<TInfViagemCollectionItem> {};

class TCompCollectionItem {
 public:
  TTipoComponente tpComp = TTipoComponente::tcTarifa;
  Currency vComp;
};
class TCompCollection : public TBPeLista<TCompCollectionItem> {};

class TinfValorBPe {
 public:
  Currency vBP, vDesconto, vPgto, vTroco;
  TTipoDesconto tpDesconto = TTipoDesconto::tdNenhum;
  std::string xDesconto, cDesconto;
  TCompCollection Comp;
};

// ======== taxes ========

class TICMS {
 public:
  TCSTIcms CST = TCSTIcms::cst00;
  Currency vBC, pICMS, vICMS, pRedBC, vCred;
  // Read, never written.
  Currency pRedBCOutraUF, vBCOutraUF, pICMSOutraUF, vICMSOutraUF;
  Currency vICMSDeson;
  std::string cBenef;
};

class TICMSUFFim {
 public:
  Currency vBCUFFim, pFCPUFFim, pICMSUFFim, pICMSInter;
  // Read, never written.
  Currency pICMSInterPart;
  Currency vFCPUFFim, vICMSUFFim, vICMSUFIni;
};

class TgDif {
 public:
  double pDif = 0, vDif = 0;
};
class TgDevTrib {
 public:
  double vDevTrib = 0;
};
class TgRed {
 public:
  double pRedAliq = 0, pAliqEfet = 0;
};

class TgIBSUFValores {
 public:
  double pIBSUF = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vIBSUF = 0;
};
class TgIBSMunValores {
 public:
  double pIBSMun = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vIBSMun = 0;
};
class TgCBSValores {
 public:
  double pCBS = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vCBS = 0;
};

class TgTribRegular {
 public:
  TCSTIBSCBS CSTReg = TCSTIBSCBS::cstNenhum;
  std::string cClassTribReg;
  double pAliqEfetRegIBSUF = 0, vTribRegIBSUF = 0;
  double pAliqEfetRegIBSMun = 0, vTribRegIBSMun = 0;
  double pAliqEfetRegCBS = 0, vTribRegCBS = 0;
};

class TgTribCompraGov {
 public:
  double pAliqIBSUF = 0, vTribIBSUF = 0;
  double pAliqIBSMun = 0, vTribIBSMun = 0;
  double pAliqCBS = 0, vTribCBS = 0;
};

class TgEstornoCred {
 public:
  double vIBSEstCred = 0, vCBSEstCred = 0;
};

class TgIBSCBS {
 public:
  double vBC = 0;
  double vIBS = 0;
  TgIBSUFValores gIBSUF;
  TgIBSMunValores gIBSMun;
  TgCBSValores gCBS;
  TgTribRegular gTribRegular;
  TgTribCompraGov gTribCompraGov;
};

class TIBSCBS {
 public:
  // cstNenhum: no group.
  TCSTIBSCBS CST = TCSTIBSCBS::cstNenhum;
  std::string cClassTrib;
  TIndicadorEx indDoacao = TIndicadorEx::tieNenhum;
  TgIBSCBS gIBSCBS;
  TgEstornoCred gEstornoCred;
};

class TImp {
 public:
  TICMS ICMS;
  Currency vTotTrib;
  std::string infAdFisco;
  TICMSUFFim ICMSUFFim;
  TIBSCBS IBSCBS;
  double vTotDFe = 0;
};

class TpagCollectionItem {
 public:
  TFormaPagamento tPag = TFormaPagamento::fpDinheiro;
  std::string xPag, nDocPag;
  Currency vPag;
  TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;
  std::string CNPJ;
  TBandeiraCard tBand = TBandeiraCard::bcVisa;
  std::string xBand, cAut, nsuTrans, nsuHost;
  int nParcelas = 0;
  std::string infAdCard;
};
class TpagCollection : public TBPeLista<TpagCollectionItem> {};

class TpgtoCollectionItem {
 public:
  std::string tpMeioPgto, CNPJReceb, CNPJBasePSP;
  int nPag = 0;
  std::string idTransacao;
};
class TpgtoCollection : public TBPeLista<TpgtoCollectionItem> {};

class TpgtoVinc {
 public:
  TpgtoCollection pgto;
};

// ======== closing groups ========

class TautXMLCollectionItem {
 public:
  std::string CNPJCPF;
};
class TautXMLCollection : public TBPeLista<TautXMLCollectionItem> {};

class TInfAdic {
 public:
  std::string infAdFisco, infCpl;
};

class TinfBPeSupl {
 public:
  // Without the CDATA markers.
  std::string qrCodBPe;
  std::string urlConsulta;
};

class TinfRespTec {
 public:
  std::string CNPJ, xContato, email, fone;
  // What a reader found; the writer takes both from its own settings.
  int idCSRT = 0;
  std::string hashCSRT;
};

// ======== BP-e TM ========

class TdetCompCollectionItem {
 public:
  std::string xNome;
  int qComp = 0;
};
class TdetCompCollection : public TBPeLista<TdetCompCollectionItem> {};

// One trip of a vehicle.
class TdetCollectionItem {
 public:
  int nViagem = 0;
  int cMunIni = 0, cMunFim = 0;
  std::string nContInicio, nContFim, qPass;
  Currency vBP;
  TImp imp;
  TdetCompCollection Comp;
};
class TdetCollection : public TBPeLista<TdetCollectionItem> {};

// One vehicle or counting equipment.
class TdetBPeTMCollectionItem {
 public:
  int idEqpCont = 0;
  std::string UFIniViagem, UFFimViagem, placa, prefixo;
  TdetCollection det;
};
class TdetBPeTMCollection : public TBPeLista<TdetBPeTMCollectionItem> {};

class TgIBSUFTot {
 public:
  double vDif = 0, vDevTrib = 0, vIBSUF = 0;
};
class TgIBSMunTot {
 public:
  double vDif = 0, vDevTrib = 0, vIBSMun = 0;
};
class TgIBS {
 public:
  TgIBSUFTot gIBSUF;
  TgIBSMunTot gIBSMun;
  double vIBS = 0;
};
class TgCBS {
 public:
  double vDif = 0, vDevTrib = 0, vCBS = 0;
};

class TIBSCBSTot {
 public:
  double vBCIBSCBS = 0;
  TgIBS gIBS;
  TgCBS gCBS;
  TgEstornoCred gEstornoCred;
};

class Ttotal {
 public:
  int qPass = 0;
  Currency vBP;
  Currency vBC, vICMS;
  TIBSCBSTot IBSCBSTot;
  double vTotDFe = 0;
};

// ======== the ticket ========

class TBPe {
 public:
  TBPe() = default;
  TBPe(const TBPe&) = delete;
  TBPe& operator=(const TBPe&) = delete;

  TInfBPe infBPe;
  TIde ide;
  TEmit emit;
  TComp comp;
  TAgencia agencia;
  TInfBPeSub infBPeSub;
  TInfPassagem infPassagem;
  TInfViagemCollection infViagem;
  TinfValorBPe infValorBPe;
  TImp imp;
  TpagCollection pag;
  TpgtoVinc pgtoVinc;
  TautXMLCollection autXML;
  TInfAdic infAdic;
  TinfBPeSupl infBPeSupl;
  TinfRespTec infRespTec;
  TdetBPeTMCollection detBPeTM;
  Ttotal total;
  TSignature signature;
  // A protocol number makes the writer wrap the ticket in "BPeProc".
  TProcDFe procBPe{"1.00", std::string("xmlns=\"") + cBPeNameSpace + "\"", "bpeProc", "BPe"};
};

}  // namespace vero::documents::bpe
