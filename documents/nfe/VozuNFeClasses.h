/*
 * Holds a whole invoice as a tree of plain values under TNFe, which code fills field by field and
 * other code reads back. Repeated groups are lists that grow through New(), and the pointer it
 * returns is used to fill the new item in place. Nothing here validates, adds up or links fields:
 * totals, item numbers and paired codes agree only if the code that fills them makes them agree.
 * Groups cannot be null, so whether one is present has to be judged from its contents. An
 * enumeration started with {} holds its zero value, which need not mean "not informed".
 */
#pragma once
// The in-memory form of one NF-e (model 55) or NFC-e (model 65). Data only:
// every field is named after the XML tag or attribute that carries it, and
// the writer, the reader, the INI code and the printed forms all work on it.
//
// Groups are held by value, so a group always exists while its owner lives
// and goes with it; the lists own their items. Pre-reform money values,
// quantities and percentages are Currency; unit prices and every tax-reform
// value are double; dates are TDateTime with 0 meaning no date.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/nfe/ProcNFe.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe {

using vero::rtl::Currency;
using vero::rtl::TDateTime;

using VozuDFeConversao::TCSOSNIcms;
using VozuDFeConversao::TcCredPres;
using VozuDFeConversao::TCSTCofins;
using VozuDFeConversao::TCSTIBSCBS;
using VozuDFeConversao::TCSTIcms;
using VozuDFeConversao::TCSTPis;
using VozuDFeConversao::TindIEDest;
using VozuDFeConversao::TIndicadorEx;
using VozuDFeConversao::TindIncentivo;
using VozuDFeConversao::TOrigemMercadoria;
using VozuDFeConversao::TRegTribISSQN;
using VozuDFeConversao::TTipoNFe;
using VozuDFeConversao::TtpEnteGov;
using VozuDFeConversao::TtpIntegra;
using VozuDFeConversao::TtpOperGov;
using VozuDFeConversao::TVozuProcessoEmissao;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;
using VozuDFeConversao::TVozuTipoImpressao;

using vknConversaoNFe::TindImport;
using vknConversaoNFe::TindIntermed;
using vknConversaoNFe::TmotRedAdRem;
using vknConversaoNFe::TtpAto;
using vknConversaoNFe::TtpGuia;
using vknConversaoNFe::TTpCredPresIBSZFM;
using vknConversaoNFe::TtpNFCredito;
using vknConversaoNFe::TtpNFDebito;
using vknConversaoNFe::TvknBandeiraCartao;
using vknConversaoNFe::TvknCondicaoVeiculo;
using vknConversaoNFe::TvknConsumidorFinal;
using vknConversaoNFe::TvknCRT;
using vknConversaoNFe::TvknCSTIpi;
using vknConversaoNFe::TvknDestinoOperacao;
using vknConversaoNFe::TvknECFModRef;
using vknConversaoNFe::TvknFinalidadeNFe;
using vknConversaoNFe::TvknFormaPagamento;
using vknConversaoNFe::TvknIndEscala;
using vknConversaoNFe::TvknIndicadorISS;
using vknConversaoNFe::TvknIndicadorPagamento;
using vknConversaoNFe::TvknIndicadorProcesso;
using vknConversaoNFe::TvknIndicadorTotal;
using vknConversaoNFe::TvknIndSomaCOFINSST;
using vknConversaoNFe::TvknIndSomaPISST;
using vknConversaoNFe::TvknISSQNcSitTrib;
using vknConversaoNFe::TvknModalidadeBCIcms;
using vknConversaoNFe::TvknModalidadeBCIcmsST;
using vknConversaoNFe::TvknModalidadeFrete;
using vknConversaoNFe::TvknMotivoDesoneracaoIcms;
using vknConversaoNFe::TvknPresencaComprador;
using vknConversaoNFe::TvknTipoArma;
using vknConversaoNFe::TvknTipoIntermedio;
using vknConversaoNFe::TvknTipoOperacao;
using vknConversaoNFe::TvknTipoViaTransp;

// An owning list of the model: New() builds an item with its own defaults,
// appends it and hands it back; Items, Count, Clear and Delete are the base
// list's (Clear and Delete free what they remove).
template <typename T>
class TNFeLista : public vero::foundation::TVozuObjectList<T> {
 public:
  // Passing true makes the list the owner, so a pointer from New() must not be deleted by its
  // receiver.
  TNFeLista() : vero::foundation::TVozuObjectList<T>(true) {}
  T* New() {
    auto item = std::make_unique<T>();
    // The pointer is taken before the move, which leaves item null. It stays valid until the item
    // is removed or the list is destroyed.
    T* result = item.get();
    this->Add(std::move(item));
    return result;
  }
};

// ---------------------------------------------------------------------------
// Identification and references

class TinfNFe {
 public:
  // In the NF-e layout this is "NFe" followed by the 44-digit access key, 47 characters in all, so
  // it does not equal a bare key.
  std::string Id;
  double versao = 0;
};

class TRefNF {
 public:
  int cUF = 0;
  // Year and month as text, which keeps the leading zero: March 2009 is "0903", where a number
  // would give 903.
  std::string AAMM;
  std::string CNPJ;
  int mod = 0;
  int serie = 0;
  int nNF = 0;
};

class TRefECF {
 public:
  TvknECFModRef mod{};
  std::string nECF;
  std::string nCOO;
};

class TRefNFP {
 public:
  int cUF = 0;
  std::string AAMM;
  std::string CNPJCPF;
  std::string IE;
  // Text here but a number in TRefNF, so the two cannot be copied into each other without a
  // conversion.
  std::string mod;
  int serie = 0;
  int nNF = 0;
};

// One referenced document; the kinds present are those with key fields set.
class TNFrefCollectionItem {
 public:
  // Access keys are text because 44 digits do not fit any built-in integer; 64 bits hold about 19.
  std::string refNFe;
  std::string refNFeSig;
  std::string refCTe;
  TRefNF refNF;
  TRefECF refECF;
  TRefNFP refNFP;
};
class TNFrefCollection : public TNFeLista<TNFrefCollectionItem> {};

class TgCompraGov {
 public:
  TtpEnteGov tpEnteGov{};
  double pRedutor = 0;
  TtpOperGov tpOperGov{};
};

class TgPagAntecipadoCollectionItem {
 public:
  std::string refNFe;
};
class TgPagAntecipadoCollection : public TNFeLista<TgPagAntecipadoCollectionItem> {};

class TIde {
 public:
  // The State's numeric code, such as 35 for São Paulo; the UF fields of the addresses hold the
  // letters instead.
  int cUF = 0;
  // 0 or -1: the key builder derives a code; -2 and below: a literal zero.
  int cNF = 0;
  std::string natOp;
  // Starts at the enumeration's zero value, while the field of the same name in a payment entry
  // starts at an explicit ipNenhum.
  TvknIndicadorPagamento indPag{};
  int mod = 0;
  int serie = 0;
  int nNF = 0;
  TDateTime dEmi = 0;
  // Date and hour of exit are two fields, so setting or clearing one leaves the other as it was.
  TDateTime dSaiEnt = 0;
  TDateTime hSaiEnt = 0;
  TTipoNFe tpNF{};
  TvknDestinoOperacao idDest{};
  // ISSQN and retTransp have a cMunFG of their own; setting this one does not change those.
  int cMunFG = 0;
  TNFrefCollection NFref;
  TVozuTipoImpressao tpImp{};
  // Belongs to the note alone. TVozuNFe::ObterParamsLayout picks the contingency address from the
  // configuration's emission form, so the two have to be kept in step.
  TVozuTipoEmissao tpEmis{};
  // The check digit of the access key. Zero is a valid digit, so it does not show whether the key
  // was built.
  int cDV = 0;
  // The note's own environment; the component takes the one for events and addresses from its
  // configuration.
  TVozuTipoAmbiente tpAmb{};
  TvknFinalidadeNFe finNFe{};
  TvknConsumidorFinal indFinal{};
  TvknPresencaComprador indPres{};
  TindIntermed indIntermed{};
  TVozuProcessoEmissao procEmi{};
  std::string verProc;
  // The contingency start and its reason in xJust go together: fill both or neither.
  TDateTime dhCont = 0;
  std::string xJust;
  int cMunFGIBS = 0;
  TtpNFDebito tpNFDebito{};
  TtpNFCredito tpNFCredito{};
  TgCompraGov gCompraGov;
  TgPagAntecipadoCollection gPagAntecipado;
  TDateTime dPrevEntrega = 0;
};

// ---------------------------------------------------------------------------
// Parties and places

class TenderEmit {
 public:
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  // A number, so leading zeros are lost: 01310-100 is held as 1310100 and needs padding to eight
  // digits when shown.
  int CEP = 0;
  // Zero for an address on its own; the constructor of TNFe sets Brazil's code for the issuer and
  // the recipient.
  int cPais = 0;
  std::string xPais;
  std::string fone;
};

// Has the same fields as TenderEmit but is an unrelated type, so an address is copied between them
// field by field.
class TEnderDest {
 public:
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  int CEP = 0;
  int cPais = 0;
  std::string xPais;
  std::string fone;
};

class TEmit {
 public:
  // One field for both kinds of taxpayer number; the length tells them apart, 14 characters for a
  // CNPJ and 11 for a CPF.
  std::string CNPJCPF;
  std::string xNome;
  std::string xFant;
  TenderEmit enderEmit;
  std::string IE;
  std::string IEST;
  std::string IM;
  std::string CNAE;
  // A note that leaves this alone counts as normal regime, which makes CST rather than CSOSN the
  // meaningful code of its items.
  TvknCRT CRT = TvknCRT::crtRegimeNormal;
};

class TAvulsa {
 public:
  std::string CNPJ;
  std::string xOrgao;
  std::string matr;
  std::string xAgente;
  std::string fone;
  std::string UF;
  std::string nDAR;
  TDateTime dEmi = 0;
  Currency vDAR;
  std::string repEmi;
  TDateTime dPag = 0;
};

class TDest {
 public:
  std::string CNPJCPF;
  // Stands in for CNPJCPF when the recipient is a foreigner, so code that identifies the recipient
  // has to look at both.
  std::string idEstrangeiro;
  std::string xNome;
  TEnderDest enderDest;
  TindIEDest indIEDest{};
  std::string IE;
  std::string ISUF;
  std::string IM;
  std::string email;
};

class TRetirada {
 public:
  std::string CNPJCPF;
  std::string xNome;
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  int CEP = 0;
  // Not preset by the constructor of TNFe, unlike the issuer's and recipient's country; the same
  // holds for TEntrega.
  int cPais = 0;
  std::string xPais;
  std::string fone;
  std::string email;
  std::string IE;
};

class TEntrega {
 public:
  std::string CNPJCPF;
  std::string xNome;
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  int CEP = 0;
  int cPais = 0;
  std::string xPais;
  std::string fone;
  std::string email;
  std::string IE;
};

class TautXMLCollectionItem {
 public:
  std::string CNPJCPF;
};
class TautXMLCollection : public TNFeLista<TautXMLCollectionItem> {};

class TinfIntermed {
 public:
  std::string CNPJ;
  std::string idCadIntTran;
};

class TinfRespTec {
 public:
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  // Held as a number, so leading zeros of the identifier are not kept.
  int idCSRT = 0;
  std::string hashCSRT;
};

class TdefensivoCollectionItem {
 public:
  std::string nReceituario;
  std::string CPFRespTec;
};
class TdefensivoCollection : public TNFeLista<TdefensivoCollectionItem> {};

class TguiaTransito {
 public:
  std::string UFGuia;
  // Starts at an explicit none, so a guide that was never filled can be told from a real kind.
  TtpGuia tpGuia = TtpGuia::tpgNenhum;
  std::string serieGuia;
  std::string nGuia;
};

class Tagropecuario {
 public:
  TdefensivoCollection defensivo;
  TguiaTransito guiaTransito;
};

class TinfNFeSupl {
 public:
  // TVozuNFe::ObterURLQRCode builds the NFC-e text from a signed note, so signing comes before
  // this text can be made.
  std::string qrCode;
  std::string urlChave;
};

// The issuing application's signature data (PAASignature and RSAKeyValue).
class TinfPAA {
 public:
  std::string CNPJPAA;
  std::string SignatureValue;
  std::string Modulus;
  std::string Exponent;
};

// ---------------------------------------------------------------------------
// Products

class TNVECollectionItem {
 public:
  std::string NVE;
};
class TNVECollection : public TNFeLista<TNVECollectionItem> {};

class TCredPresumidoCollectionItem {
 public:
  std::string cCredPresumido;
  double pCredPresumido = 0;
  double vCredPresumido = 0;
};
class TCredPresumidoCollection : public TNFeLista<TCredPresumidoCollectionItem> {};

class TAdiCollectionItem {
 public:
  int nAdicao = 0;
  int nSeqAdic = 0;
  std::string cFabricante;
  Currency vDescDI;
  std::string nDraw;
};
class TAdiCollection : public TNFeLista<TAdiCollectionItem> {};

class TDICollectionItem {
 public:
  std::string nDI;
  TDateTime dDI = 0;
  std::string xLocDesemb;
  std::string UFDesemb;
  TDateTime dDesemb = 0;
  TvknTipoViaTransp tpViaTransp{};
  Currency vAFRMM;
  TvknTipoIntermedio tpIntermedio{};
  // Acquirer or orderer.
  std::string CNPJCPF;
  std::string UFTerceiro;
  std::string cExportador;
  // Each declaration owns its additions: deleting it from DI frees them too, and pointers obtained
  // from adi.New() end with it.
  TAdiCollection adi;
};
class TDICollection : public TNFeLista<TDICollectionItem> {};

// nRE, chNFe and qExport form the exportInd group.
class TdetExportCollectionItem {
 public:
  std::string nDraw;
  std::string nRE;
  std::string chNFe;
  // The exported quantity belongs to the one export note named in chNFe, not to the whole item.
  Currency qExport;
};
class TdetExportCollection : public TNFeLista<TdetExportCollectionItem> {};

class TRastroCollectionItem {
 public:
  std::string nLote;
  Currency qLote;
  TDateTime dFab = 0;
  TDateTime dVal = 0;
  std::string cAgreg;
};
class TRastroCollection : public TNFeLista<TRastroCollectionItem> {};

class TveicProd {
 public:
  TvknTipoOperacao tpOp{};
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string pot;
  std::string cilin;
  // The vehicle's weights are text, whereas the volumes' pesoL and pesoB are Currency, so adding
  // them up needs a conversion.
  std::string pesoL;
  std::string pesoB;
  std::string nSerie;
  std::string tpComb;
  std::string nMotor;
  std::string CMT;
  std::string dist;
  int anoMod = 0;
  int anoFab = 0;
  std::string tpPint;
  int tpVeic = 0;
  int espVeic = 0;
  std::string VIN;
  TvknCondicaoVeiculo condVeic{};
  std::string cMod;
  std::string cCorDENATRAN;
  int lota = 0;
  int tpRest = 0;
};

class TMedCollectionItem {
 public:
  std::string cProdANVISA;
  std::string xMotivoIsencao;
  std::string nLote;
  Currency qLote;
  TDateTime dFab = 0;
  TDateTime dVal = 0;
  Currency vPMC;
};
class TMedCollection : public TNFeLista<TMedCollectionItem> {};

class TArmaCollectionItem {
 public:
  TvknTipoArma tpArma{};
  std::string nSerie;
  std::string nCano;
  std::string descr;
};
class TArmaCollection : public TNFeLista<TArmaCollectionItem> {};

class TCIDE {
 public:
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCIDE;
};

class TICMSComb {
 public:
  Currency vBCICMS;
  Currency vICMS;
  Currency vBCICMSST;
  Currency vICMSST;
};

class TICMSInter {
 public:
  Currency vBCICMSSTDest;
  Currency vICMSSTDest;
};

class TICMSCons {
 public:
  Currency vBCICMSSTCons;
  Currency vICMSSTCons;
  // A second UFCons, apart from the one directly in TComb; neither follows the other.
  std::string UFCons;
};

class Tencerrante {
 public:
  int nBico = 0;
  int nBomba = 0;
  int nTanque = 0;
  // Meter readings of the pump before and after the sale: 1000.5 and 1040.5 mean 40 units went
  // out.
  Currency vEncIni;
  Currency vEncFin;
};

class TorigCombCollectionItem {
 public:
  TindImport indImport{};
  int cUFOrig = 0;
  Currency pOrig;
};
class TorigCombCollection : public TNFeLista<TorigCombCollectionItem> {};

class TComb {
 public:
  int cProdANP = 0;
  Currency pMixGN;
  std::string descANP;
  Currency pGLP;
  Currency pGNn;
  Currency pGNi;
  Currency vPart;
  std::string CODIF;
  Currency qTemp;
  std::string UFCons;
  TCIDE CIDE;
  TICMSComb ICMSComb;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
  Tencerrante encerrante;
  Currency pBio;
  TorigCombCollection origComb;
};

class TProd {
 public:
  std::string cProd;
  // Written as the nItem attribute of det.
  int nItem = 0;
  std::string cEAN;
  std::string xProd;
  std::string NCM;
  std::string EXTIPI;
  std::string CFOP;
  // The commercial trio (uCom, qCom, vUnCom) and the taxable trio (uTrib, qTrib, vUnTrib) describe
  // the same goods: 2 boxes at 60.00 are 24 bottles at 5.00, both 120.00. Changing the quantity in
  // one calls for a change in the other.
  std::string uCom;
  Currency qCom;
  // Double because unit prices need many decimals: 10000.00 for 3000 units cut to 3.3333 would
  // multiply back to 9999.90.
  double vUnCom = 0;
  // The gross value, before freight and discount. With vProd 100, vFrete 10, vSeg 2, vOutro 3 and
  // vDesc 5, the report's ValorLiquidoItem gives 110 when no ICMS relief is shown as discount.
  Currency vProd;
  std::string cEANTrib;
  std::string uTrib;
  Currency qTrib;
  double vUnTrib = 0;
  Currency vFrete;
  Currency vSeg;
  Currency vDesc;
  Currency vOutro;
  // Says whether vProd enters the note's product total. It starts at the enumeration's zero value,
  // so code that builds an item has to choose it.
  TvknIndicadorTotal indTot{};
  TDICollection DI;
  // The item's own order reference; TCompra has another xPed for the whole note.
  std::string xPed;
  std::string nItemPed;
  TdetExportCollection detExport;
  TRastroCollection rastro;
  TveicProd veicProd;
  TMedCollection med;
  TArmaCollection arma;
  TComb comb;
  std::string nRECOPI;
  std::string nFCI;
  TNVECollection NVE;
  std::string CEST;
  // Starts at none, so an item that says nothing about production scale differs from one that
  // answers.
  TvknIndEscala indEscala = TvknIndEscala::ieNenhum;
  std::string CNPJFab;
  std::string cBenef;
  std::string cBarra;
  std::string cBarraTrib;
  TCredPresumidoCollection gCred;
  TIndicadorEx indBemMovelUsado{};
  TTpCredPresIBSZFM tpCredPresIBSZFM{};
};

// ---------------------------------------------------------------------------
// Item taxes

// One record for every ICMS variant; the writer picks the variant by CST or
// CSOSN.
class TICMS {
 public:
  TOrigemMercadoria orig{};
  // CST and CSOSN both hold a value at all times; which one counts follows from the issuer's CRT.
  TCSTIcms CST{};
  TCSOSNIcms CSOSN{};
  TvknModalidadeBCIcms modBC{};
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  TvknModalidadeBCIcmsST modBCST{};
  Currency pMVAST;
  Currency pRedBCST;
  // The ST group holds tax charged in this operation, while the STRet fields hold tax withheld
  // earlier in the chain; mixing them would charge it twice.
  Currency vBCST;
  Currency pICMSST;
  Currency vICMSST;
  std::string UFST;
  Currency pBCOp;
  Currency vBCSTRet;
  Currency vICMSSTRet;
  TvknMotivoDesoneracaoIcms motDesICMS{};
  Currency pCredSN;
  Currency vCredICMSSN;
  Currency vBCSTDest;
  Currency vICMSSTDest;
  // The relief. When the report shows it as discount, an item with vDesc 5 and relief 7 prints a
  // discount of 12.
  Currency vICMSDeson;
  // Tax before deferral. With vICMSOp 180 and pDif 50, vICMSDif is 90 and vICMS keeps the
  // remaining 90.
  Currency vICMSOp;
  Currency pDif;
  Currency vICMSDif;
  // The poverty-fund surcharge has its own base, rate and value for own tax, ST and tax withheld
  // earlier; the amounts are not part of vICMS.
  Currency vBCFCP;
  Currency pFCP;
  Currency vFCP;
  Currency vBCFCPST;
  Currency pFCPST;
  Currency vFCPST;
  Currency vBCFCPSTRet;
  Currency pFCPSTRet;
  Currency vFCPSTRet;
  Currency pST;
  Currency pRedBCEfet;
  Currency vBCEfet;
  Currency pICMSEfet;
  Currency vICMSEfet;
  Currency vICMSSubstituto;
  Currency vICMSSTDeson;
  TvknMotivoDesoneracaoIcms motDesICMSST{};
  Currency vFCPDif;
  Currency vFCPEfet;
  Currency pFCPDif;
  // An amount per unit, not a percentage: qBCMono 1000 at 1.50 gives vICMSMono 1500. The Reten and
  // Ret fields repeat the trio for tax withheld now and withheld before.
  Currency adRemICMS;
  Currency vICMSMono;
  Currency adRemICMSReten;
  Currency vICMSMonoReten;
  Currency vICMSMonoDif;
  Currency adRemICMSRet;
  Currency vICMSMonoRet;
  Currency qBCMono;
  Currency qBCMonoReten;
  Currency pRedAdRem;
  TmotRedAdRem motRedAdRem{};
  Currency vICMSMonoOp;
  Currency qBCMonoRet;
  // None is a third state beside yes and no, so a deduction that was not informed stays
  // distinguishable.
  TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;
  std::string cBenefRBC;
};

class TIPI {
 public:
  std::string clEnq;
  std::string CNPJProd;
  std::string cSelo;
  int qSelo = 0;
  std::string cEnq;
  TvknCSTIpi CST{};
  // Two ways of charging share the record: vBC 200 at pIPI 10 gives 20, while qUnid 4 at vUnid
  // 1.50 gives 6. Fill one pair only.
  Currency vBC;
  Currency qUnid;
  Currency vUnid;
  Currency pIPI;
  Currency vIPI;
};

class TII {
 public:
  Currency vBC;
  Currency vDespAdu;
  Currency vII;
  Currency vIOF;
};

class TPIS {
 public:
  TCSTPis CST{};
  // Charged either by percentage (vBC 200 at 1.65 gives 3.30) or by quantity (qBCProd times
  // vAliqProd). TCOFINS has the same two forms.
  Currency vBC;
  Currency pPIS;
  Currency vPIS;
  Currency qBCProd;
  Currency vAliqProd;
};

class TPISST {
 public:
  Currency vBC;
  Currency pPIS;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vPIS;
  // Says whether this ST amount is added to the note's total; COFINSST has a separate flag, so the
  // two can differ.
  TvknIndSomaPISST indSomaPISST{};
};

class TCOFINS {
 public:
  TCSTCofins CST{};
  Currency vBC;
  Currency pCOFINS;
  Currency vCOFINS;
  Currency vAliqProd;
  Currency qBCProd;
};

class TCOFINSST {
 public:
  Currency vBC;
  Currency pCOFINS;
  Currency qBCProd;
  Currency vAliqProd;
  Currency vCOFINS;
  TvknIndSomaCOFINSST indSomaCOFINSST{};
};

class TISSQN {
 public:
  Currency vBC;
  Currency vAliq;
  Currency vISSQN;
  int cMunFG = 0;
  std::string cListServ;
  TvknISSQNcSitTrib cSitTrib{};
  Currency vDeducao;
  Currency vOutro;
  // The unconditional discount and the conditional one in vDescCond are apart because only the
  // first lowers the price regardless of later events.
  Currency vDescIncond;
  Currency vDescCond;
  Currency vISSRet;
  TvknIndicadorISS indISS{};
  std::string cServico;
  int cMun = 0;
  int cPais = 0;
  std::string nProcesso;
  TindIncentivo indIncentivo{};
};

class TICMSUFDest {
 public:
  // Splits the rate difference of an interstate sale to a final consumer: base 1000, pICMSUFDest
  // 18 and pICMSInter 12 leave 60. With pICMSInterPart 100 all of it goes to vICMSUFDest and
  // vICMSUFRemet is 0.
  Currency vBCUFDest;
  Currency vBCFCPUFDest;
  Currency pFCPUFDest;
  Currency pICMSUFDest;
  Currency pICMSInter;
  Currency pICMSInterPart;
  Currency vFCPUFDest;
  Currency vICMSUFDest;
  Currency vICMSUFRemet;
};

// The IS group.
class TgIS {
 public:
  std::string CSTIS;
  std::string cClassTribIS;
  double vBCIS = 0;
  // A percentage of vBCIS, while pISEspec is an amount for each unit of qTrib.
  double pIS = 0;
  double pISEspec = 0;
  std::string uTrib;
  double qTrib = 0;
  double vIS = 0;
};

// ---- tax reform (IBS/CBS) of an item: every value is double ----

class TgDif {
 public:
  // Deferral, refund and reduction are shared shapes: the State, municipal and CBS groups each
  // hold their own copy, so a change must be made in all three.
  double pDif = 0;
  double vDif = 0;
};

class TgDevTrib {
 public:
  double vDevTrib = 0;
};

class TgRed {
 public:
  // The reduction is a percentage of the rate, not points taken off it: a rate of 10 reduced by 60
  // gives pAliqEfet 4.
  double pRedAliq = 0;
  double pAliqEfet = 0;
};

class TgIBSUF {
 public:
  double pIBSUF = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vIBSUF = 0;
};

class TgIBSMun {
 public:
  double pIBSMun = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vIBSMun = 0;
};

class TgCBS {
 public:
  double pCBS = 0;
  TgDif gDif;
  TgDevTrib gDevTrib;
  TgRed gRed;
  double vCBS = 0;
};

class TgTribRegular {
 public:
  TCSTIBSCBS CSTReg{};
  std::string cClassTribReg;
  double pAliqEfetRegIBSUF = 0;
  double vTribRegIBSUF = 0;
  double pAliqEfetRegIBSMun = 0;
  double vTribRegIBSMun = 0;
  double pAliqEfetRegCBS = 0;
  double vTribRegCBS = 0;
};

class TgTribCompraGov {
 public:
  double pAliqIBSUF = 0;
  double vTribIBSUF = 0;
  double pAliqIBSMun = 0;
  double vTribIBSMun = 0;
  double pAliqCBS = 0;
  double vTribCBS = 0;
};

class TgIBSCBS {
 public:
  double vBC = 0;
  // The sum of the State and municipal parts, so vIBSUF 8 and vIBSMun 2 give 10; CBS is not
  // included.
  double vIBS = 0;
  TgIBSUF gIBSUF;
  TgIBSMun gIBSMun;
  TgCBS gCBS;
  TgTribRegular gTribRegular;
  TgTribCompraGov gTribCompraGov;
};

class TgMonoPadrao {
 public:
  // A quantity, multiplied by the amount per unit: 1000 at adRemIBS 0.20 gives vIBSMono 200.
  double qBCMono = 0;
  double adRemIBS = 0;
  double adRemCBS = 0;
  double vIBSMono = 0;
  double vCBSMono = 0;
};

class TgMonoReten {
 public:
  double qBCMonoReten = 0;
  double adRemIBSReten = 0;
  double vIBSMonoReten = 0;
  double adRemCBSReten = 0;
  double vCBSMonoReten = 0;
};

class TgMonoRet {
 public:
  double qBCMonoRet = 0;
  double adRemIBSRet = 0;
  double vIBSMonoRet = 0;
  double adRemCBSRet = 0;
  double vCBSMonoRet = 0;
};

class TgMonoDif {
 public:
  double pDifIBS = 0;
  double vIBSMonoDif = 0;
  double pDifCBS = 0;
  double vCBSMonoDif = 0;
};

class TgIBSCBSMono {
 public:
  TgMonoPadrao gMonoPadrao;
  TgMonoReten gMonoReten;
  TgMonoRet gMonoRet;
  TgMonoDif gMonoDif;
  // Stored beside the four parts and not derived from them, so a change in a part calls for
  // setting both totals again.
  double vTotIBSMonoItem = 0;
  double vTotCBSMonoItem = 0;
};

class TgTransfCred {
 public:
  double vCBS = 0;
  double vIBS = 0;
};

class TgAjusteCompet {
 public:
  // A month: written as year and month.
  TDateTime competApur = 0;
  double vCBS = 0;
  double vIBS = 0;
};

class TgEstornoCred {
 public:
  double vIBSEstCred = 0;
  double vCBSEstCred = 0;
};

class TgIBSCBSCredPres {
 public:
  double pCredPres = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

class TgCredPresOper {
 public:
  // One base for both credits: 1000 at an IBS pCredPres of 2 gives 20, and at a CBS one of 3 gives
  // 30.
  double vBCCredPres = 0;
  TcCredPres cCredPres{};
  TgIBSCBSCredPres gIBSCredPres;
  TgIBSCBSCredPres gCBSCredPres;
};

class TCredPresIBSZFM {
 public:
  TDateTime competApur = 0;
  TTpCredPresIBSZFM tpCredPresIBSZFM{};
  double vCredPresIBSZFM = 0;
};

class TIBSCBS {
 public:
  TCSTIBSCBS CST{};
  std::string cClassTrib;
  TIndicadorEx indDoacao{};
  // The ordinary and the single-phase groups both exist in every item; nothing here stops both
  // from being filled, so the choice lies with the code that fills them.
  TgIBSCBS gIBSCBS;
  TgIBSCBSMono gIBSCBSMono;
  TgTransfCred gTransfCred;
  TgAjusteCompet gAjusteCompet;
  TgEstornoCred gEstornoCred;
  TgCredPresOper gCredPresOper;
  TCredPresIBSZFM gCredPresIBSZFM;
};

class TImposto {
 public:
  // The approximate tax burden shown to the consumer; it is informative and not added to the
  // price.
  Currency vTotTrib;
  TICMS ICMS;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  // Services use this group and goods use ICMS, yet both objects exist in every item.
  TISSQN ISSQN;
  TICMSUFDest ICMSUFDest;
  TgIS IS;
  TIBSCBS IBSCBS;
};

// ---------------------------------------------------------------------------
// Items

class TobsItem {
 public:
  std::string xCampo;
  std::string xTexto;
};

class TDFeReferenciado {
 public:
  std::string chaveAcesso;
  int nItem = 0;
};

class TDetCollectionItem {
 public:
  TProd prod;
  TImposto imposto;
  // The impostoDevol group.
  Currency pDevol;
  Currency vIPIDevol;
  std::string infAdProd;
  // The obsItem group.
  TobsItem obsCont;
  // A single pair for this item; the note's own remarks are the lists in TInfAdic.
  TobsItem obsFisco;
  Currency vItem;
  TDFeReferenciado DFeReferenciado;
};
// The position in the list and prod.nItem are independent: New() leaves nItem at 0, and deleting
// an item renumbers nothing.
class TDetCollection : public TNFeLista<TDetCollectionItem> {};

// ---------------------------------------------------------------------------
// Totals

class TICMSTot {
 public:
  Currency vBC;
  Currency vICMS;
  Currency vICMSDeson;
  Currency vFCPUFDest;
  Currency vICMSUFDest;
  Currency vICMSUFRemet;
  Currency vFCP;
  Currency vBCST;
  Currency vST;
  Currency vFCPST;
  Currency vFCPSTRet;
  Currency vProd;
  Currency vFrete;
  Currency vSeg;
  // The report's ValorDescontoNota reads this and not the items, so item discounts of 5 and 3 need
  // 8 stored here.
  Currency vDesc;
  Currency vII;
  Currency vIPI;
  Currency vIPIDevol;
  Currency vPIS;
  Currency vCOFINS;
  Currency vOutro;
  // The amount of the whole note: vProd 100, vDesc 5, vFrete 10 and vIPI 8 give 113 when the other
  // parts are zero.
  Currency vNF;
  Currency vTotTrib;
  Currency vICMSMono;
  Currency vICMSMonoReten;
  Currency vICMSMonoRet;
  Currency qBCMono;
  Currency qBCMonoReten;
  Currency qBCMonoRet;
};

class TISSQNtot {
 public:
  // Service values are totalled here and not in the vProd of ICMSTot.
  Currency vServ;
  Currency vBC;
  Currency vISS;
  Currency vPIS;
  Currency vCOFINS;
  TDateTime dCompet = 0;
  Currency vDeducao;
  Currency vOutro;
  Currency vDescIncond;
  Currency vDescCond;
  Currency vISSRet;
  TRegTribISSQN cRegTrib{};
};

class TretTrib {
 public:
  Currency vRetPIS;
  Currency vRetCOFINS;
  Currency vRetCSLL;
  Currency vBCIRRF;
  Currency vIRRF;
  Currency vBCRetPrev;
  Currency vRetPrev;
};

class TISTot {
 public:
  double vIS = 0;
};

class TgIBSUFTot {
 public:
  double vDif = 0;
  double vDevTrib = 0;
  double vIBSUF = 0;
};

class TgIBSMunTot {
 public:
  double vDif = 0;
  double vDevTrib = 0;
  double vIBSMun = 0;
};

class TgIBSTot {
 public:
  // Both parts keep their own deferral and refund sums, while vIBS and the credits are held once
  // for the two together.
  TgIBSUFTot gIBSUF;
  TgIBSMunTot gIBSMun;
  double vIBS = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

class TgCBSTot {
 public:
  double vDif = 0;
  double vDevTrib = 0;
  double vCBS = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

class TgMono {
 public:
  double vIBSMono = 0;
  double vCBSMono = 0;
  double vIBSMonoReten = 0;
  double vCBSMonoReten = 0;
  double vIBSMonoRet = 0;
  double vCBSMonoRet = 0;
};

class TIBSCBSTot {
 public:
  double vBCIBSCBS = 0;
  TgIBSTot gIBS;
  TgCBSTot gCBS;
  TgMono gMono;
  // The same type as in the items, here holding the sums over them.
  TgEstornoCred gEstornoCred;
};

class TTotal {
 public:
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TretTrib retTrib;
  TISTot ISTot;
  TIBSCBSTot IBSCBSTot;
  // Separate from ICMSTot.vNF and held as double, so setting one leaves the other unchanged and
  // comparing them needs rounding.
  double vNFTot = 0;
};

// ---------------------------------------------------------------------------
// Transport

class TTransporta {
 public:
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  // Street, number and district in one text, unlike the split addresses of the other parties.
  std::string xEnder;
  std::string xMun;
  std::string UF;
};

class TretTransp {
 public:
  Currency vServ;
  // Tax withheld on the freight: vBCRet 1000 at pICMSRet 12 gives vICMSRet 120.
  Currency vBCRet;
  Currency pICMSRet;
  Currency vICMSRet;
  std::string CFOP;
  int cMunFG = 0;
};

class TveicTransp {
 public:
  std::string placa;
  std::string UF;
  std::string RNTC;
};

class TReboqueCollectionItem {
 public:
  std::string placa;
  std::string UF;
  std::string RNTC;
};
class TReboqueCollection : public TNFeLista<TReboqueCollectionItem> {};

class TLacresCollectionItem {
 public:
  std::string nLacre;
};
class TLacresCollection : public TNFeLista<TLacresCollectionItem> {};

class TVolCollectionItem {
 public:
  int qVol = 0;
  std::string esp;
  std::string marca;
  std::string nVol;
  Currency pesoL;
  Currency pesoB;
  // Seals belong to their volume and are freed with it.
  TLacresCollection lacres;
};
class TVolCollection : public TNFeLista<TVolCollectionItem> {};

class TTransp {
 public:
  // Starts at the enumeration's zero value, so a note without freight needs its mode set
  // explicitly.
  TvknModalidadeFrete modFrete{};
  TTransporta transporta;
  TretTransp retTransp;
  TveicTransp veicTransp;
  TVolCollection vol;
  TReboqueCollection reboque;
  std::string vagao;
  std::string balsa;
};

// ---------------------------------------------------------------------------
// Billing and payment

class TFat {
 public:
  std::string nFat;
  Currency vOrig;
  Currency vDesc;
  // The original value less the discount: vOrig 500 and vDesc 20 give 480.
  Currency vLiq;
};

class TDupCollectionItem {
 public:
  std::string nDup;
  TDateTime dVenc = 0;
  // The instalments together make up the bill: 480 split in three is 160 each. Nothing here checks
  // the sum.
  Currency vDup;
};
class TDupCollection : public TNFeLista<TDupCollectionItem> {};

class TCobr {
 public:
  TFat fat;
  TDupCollection dup;
};

// One detPag.
class TpagCollectionItem {
 public:
  TvknFormaPagamento tPag{};
  std::string xPag;
  Currency vPag;
  TtpIntegra tpIntegra{};
  std::string CNPJ;
  // No card brand: written as no code.
  TvknBandeiraCartao tBand = TvknBandeiraCartao::bcNenhum;
  std::string cAut;
  // Starts at none, so a payment whose terms were not given can be told from a cash one.
  TvknIndicadorPagamento indPag = TvknIndicadorPagamento::ipNenhum;
  TDateTime dPag = 0;
  std::string CNPJPag;
  std::string UFPag;
  std::string CNPJReceb;
  std::string idTermPag;
};
class TpagCollection : public TNFeLista<TpagCollectionItem> {
 public:
  // Change for all payments together: 50 and 60 paid on a total of 100 leave 10. Clear() empties
  // the entries but not this field, so reset it when refilling the list.
  Currency vTroco;
};

// ---------------------------------------------------------------------------
// Additional information and the closing groups

class TobsContCollectionItem {
 public:
  std::string xCampo;
  std::string xTexto;
};
class TobsContCollection : public TNFeLista<TobsContCollectionItem> {};

class TobsFiscoCollectionItem {
 public:
  std::string xCampo;
  std::string xTexto;
};
class TobsFiscoCollection : public TNFeLista<TobsFiscoCollectionItem> {};

class TprocRefCollectionItem {
 public:
  std::string nProc;
  TvknIndicadorProcesso indProc{};
  TtpAto tpAto{};
};
class TprocRefCollection : public TNFeLista<TprocRefCollectionItem> {};

class TInfAdic {
 public:
  // Text addressed to the tax authority; infCpl is the taxpayer's own, and the report prints them
  // through separate builders.
  std::string infAdFisco;
  std::string infCpl;
  TobsContCollection obsCont;
  TobsFiscoCollection obsFisco;
  TprocRefCollection procRef;
};

class TExporta {
 public:
  std::string UFEmbarq;
  std::string xLocEmbarq;
  std::string UFSaidaPais;
  std::string xLocExporta;
  std::string xLocDespacho;
};

class TCompra {
 public:
  std::string xNEmp;
  // The order of the whole purchase; items may name their own in TProd.
  std::string xPed;
  std::string xCont;
};

class TForDiaCollectionItem {
 public:
  int dia = 0;
  Currency qtde;
};
class TForDiaCollection : public TNFeLista<TForDiaCollectionItem> {};

class TDeducCollectionItem {
 public:
  std::string xDed;
  Currency vDed;
};
class TDeducCollection : public TNFeLista<TDeducCollectionItem> {};

class Tcana {
 public:
  std::string safra;
  std::string ref;
  TForDiaCollection forDia;
  // The month's quantity plus the earlier one gives the general total: 300 and 1200 make 1500.
  double qTotMes = 0;
  double qTotAnt = 0;
  double qTotGer = 0;
  TDeducCollection deduc;
  Currency vFor;
  Currency vTotDed;
  // The supply value less deductions: vFor 9000 and vTotDed 500 leave 8500. vTotDed has to match
  // the entries of deduc.
  Currency vLiqFor;
};

// ---------------------------------------------------------------------------
// The document

class TNFe {
 public:
  // Brazil as the issuer's and the recipient's country.
  TNFe();
  // Declaring the copy members deleted also removes the implicit moves, so a note stays where it
  // was created and is passed by reference or pointer.
  TNFe(const TNFe&) = delete;
  TNFe& operator=(const TNFe&) = delete;

  TinfNFe infNFe;
  TIde ide;
  TEmit emit;
  TAvulsa avulsa;
  TDest dest;
  TRetirada retirada;
  TEntrega entrega;
  TDetCollection det;
  TTotal total;
  TTransp transp;
  TCobr cobr;
  TpagCollection pag;
  TinfIntermed infIntermed;
  TInfAdic infAdic;
  TExporta exporta;
  TCompra compra;
  Tcana cana;
  // Covers the note's content, so changing a signed field afterwards makes it invalid;
  // TVozuNFe::Enviar signs the loaded notes before it validates them.
  TSignature Signature;
  // TVozuNFe::EnviarEvento takes nProt from here for a cancellation that has none; when it is
  // empty, the service is queried instead.
  TProcNFe procNFe;
  TautXMLCollection autXML;
  TinfNFeSupl infNFeSupl;
  TinfRespTec infRespTec;
  Tagropecuario agropecuario;
  TinfPAA infPAA;
};

}  // namespace vero::documents::nfe
