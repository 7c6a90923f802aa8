/*
 * Readers fill the tree rooted in TCTe and writers walk it, both straight through public fields,
 * so nothing here validates a value, adds up a total or keeps two related fields in step. New in
 * TCTeLista is the one method that does any work; it is how repeated groups grow. Since a group
 * held by value cannot be absent, its use is judged from its contents or from a selector such as
 * the CST in TICMS or TipoData in TEntrega. Several types serve two branches of the tree, and each
 * branch has its own object. A class must be defined before another holds it by value, so parts
 * come before wholes.
 */
#pragma once
// The in-memory form of one transport document of any of its four kinds:
// the CT-e (model 57), the CT-e OS (67), the GTV-e (64) and the simplified
// CT-e (57 with a simplified tpCTe). One tree serves all four; each kind
// fills the groups its layout has and leaves the others empty. Data only:
// fields are named after the XML tag that carries them, in the tag's case.
//
// Groups are held by value, so a group exists while its owner lives; lists
// own their items and New builds an item with its own groups and lists.
// Money is Currency; the relieved ICMS, the IBS/CBS values and a few
// quantities are double; dates are TDateTime with 0 meaning no date.

#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "documents/cte/ProcCTe.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {

using vero::rtl::Currency;
using vero::rtl::TDateTime;

using VozuDFeConversao::TCSTIBSCBS;
using VozuDFeConversao::TCSTIcms;
using VozuDFeConversao::TindIEDest;
using VozuDFeConversao::TIndicador;
using VozuDFeConversao::TIndicadorEx;
using VozuDFeConversao::TModal;
using VozuDFeConversao::TtpEnteGov;
using VozuDFeConversao::TtpOperGov;
using VozuDFeConversao::TtpProp;
using VozuDFeConversao::TTipoCarroceria;
using VozuDFeConversao::TTipoNavegacao;
using VozuDFeConversao::TTipoRodado;
using VozuDFeConversao::TUnidCarga;
using VozuDFeConversao::TUnidMed;
using VozuDFeConversao::TUnidTransp;
using VozuDFeConversao::TVozuProcessoEmissao;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;
using VozuDFeConversao::TVozuTipoImpressao;

using namespace vkteConversaoCTe;

// A repeated group: New appends a fresh item and returns it; Items(i)
// gives it back typed; Count, Delete and Clear come from the base.
template <typename T>
class TCTeLista : public vero::foundation::TVozuObjectList<T> {
 public:
  // The true passed to the base asks for the owning mode; every list type below inherits this
  // constructor's choice and sets nothing itself.
  TCTeLista() : vero::foundation::TVozuObjectList<T>(true) {}
  // The returned pointer does not own the item: it is for filling the fields and must not be
  // deleted by the caller or used after the item leaves the list. Each call appends, with no check
  // for duplicates, so calling it twice for one XML element yields two items. T needs a default
  // constructor.
  T* New() {
    auto item = std::make_unique<T>();
    // Taken before the move, because afterwards the item belongs to the list and the local
    // unique_ptr can no longer be used to reach it.
    T* result = item.get();
    this->Add(std::move(item));
    return result;
  }
};

// ======== root identifier ========

class TInfCTe {
 public:
  std::string Id;
  // A number keeps no trailing zeros: layout 4.00 is held as 4, so the two decimals have to come
  // back when the text is formatted.
  double versao = 0;
};

// ======== identification ========

class TToma03 {
 public:
  // The start value is named here, while TToma4 leaves its own to value-initialisation. An
  // untouched toma3 therefore reads as the sender and cannot be told from one that was set so.
  TvkteTomador toma = TvkteTomador::tmRemetente;
};

class TEndereco {
 public:
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  // An integer drops leading zeros: 01234567 is held as 1234567 and needs padding to eight digits
  // when written. Zero stands for a code that was not given.
  int CEP = 0;
  std::string UF;
  int cPais = 0;
  std::string xPais;
};

// Close to TEndereco but with a phone and without the country, and unrelated to it by type, so a
// routine for one does not accept the other. TCTe also uses it for origem and destino.
class TEnderEmit {
 public:
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  int CEP = 0;
  std::string UF;
  std::string fone;
};

class TLocColeta {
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
};

// Adds nothing to TLocColeta, so a routine taking a TLocColeta reference serves both places. A
// field added to the base for collection appears in the delivery place as well.
class TLocEnt : public TLocColeta {};

class TToma4 {
 public:
  // Braces on an enum field give the value zero, whichever choice that is. A field never filled
  // then looks the same as one filled with that choice; this goes for the other enum fields
  // declared with {} too.
  TvkteTomador toma{};
  // Written as CNPJ or CPF by its length.
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string xFant;
  std::string fone;
  TEndereco enderToma;
  std::string email;
};

class TinfPercursoCollectionItem {
 public:
  std::string UFPer;
};
class TinfPercursoCollection : public TCTeLista<TinfPercursoCollectionItem> {};

class TrefDFeCollectionItem {
 public:
  std::string refDFeAnt;
};
class TrefDFeCollection : public TCTeLista<TrefDFeCollectionItem> {};

class TgCompraGovReduzido {
 public:
  TtpEnteGov tpEnteGov{};
  double pRedutor = 0;
  TtpOperGov tpOperGov{};
  TrefDFeCollection refDFe;
};

// The header fields steer much of the rest: mod with tpCTe tells the four kinds apart, modal picks
// the transport group to write, and mod and tpCTe also enter the choice of which CSTs carry
// gIBSCBS. Change them before writing, not between groups.
class TIde {
 public:
  int cUF = 0;
  // 0: the key builder derives one; the writer stores the code used.
  int cCT = 0;
  int CFOP = 0;
  std::string natOp;
  TvkteFormaPagamento forPag{};
  int mod = 0;
  int serie = 0;
  int nCT = 0;
  TDateTime dhEmi = 0;
  TVozuTipoImpressao tpImp{};
  TVozuTipoEmissao tpEmis{};
  // Zero is also a legal check digit, so this field cannot show by itself whether the digit has
  // been worked out.
  int cDV = 0;
  TVozuTipoAmbiente tpAmb{};
  // Model 57 alone does not settle the kind: the normal and the simplified CT-e share it, and this
  // field separates them.
  TvkteTipoCTe tpCTe{};
  TVozuProcessoEmissao procEmi{};
  std::string verProc;
  TIndicador indGlobalizado = TIndicador::tiNao;
  std::string refCTE;
  int cMunEnv = 0;
  std::string xMunEnv;
  std::string UFEnv;
  // The INI reader may fill several modal groups regardless of this field, but for a normal CT-e
  // the writer emits just the one named here. Data read into another modal is then left out of the
  // output.
  TModal modal{};
  TvkteTipoServico tpServ{};
  int cMunIni = 0;
  std::string xMunIni;
  std::string UFIni;
  int cMunFim = 0;
  std::string xMunFim;
  std::string UFFim;
  TvkteRetira retira{};
  std::string xDetRetira;
  TindIEDest indIEToma{};
  TDateTime dhSaidaOrig = 0;
  TDateTime dhChegadaDest = 0;
  // Both toma3 and toma4 exist in every document. The first gives a role alone, the second a whole
  // party with its address, so filling toma4 does not clear toma3.
  TToma03 toma3;
  TToma4 toma4;
  TinfPercursoCollection infPercurso;
  TDateTime dhCont = 0;
  std::string xJust;
  TgCompraGovReduzido gCompraGov;
};

// ======== complement ========

class TPassCollectionItem {
 public:
  std::string xPass;
};
class TPassCollection : public TCTeLista<TPassCollectionItem> {};

// Passing points keep the order in which they were appended between xOrig and xDest; nothing sorts
// them.
class TFluxo {
 public:
  std::string xOrig;
  TPassCollection pass;
  std::string xDest;
  std::string xRota;
};

class TSemData {
 public:
  TvkteTipoDataPeriodo tpPer{};
};
class TComData {
 public:
  TvkteTipoDataPeriodo tpPer{};
  TDateTime dProg = 0;
};
class TNoPeriodo {
 public:
  TvkteTipoDataPeriodo tpPer{};
  TDateTime dIni = 0;
  TDateTime dFim = 0;
};
class TSemHora {
 public:
  TvkteTipoHorarioIntervalo tpHor{};
};
class TComHora {
 public:
  TvkteTipoHorarioIntervalo tpHor{};
  TDateTime hProg = 0;
};
class TNoInter {
 public:
  TvkteTipoHorarioIntervalo tpHor{};
  TDateTime hIni = 0;
  TDateTime hFim = 0;
};

// All six groups exist side by side and each repeats its own tpPer or tpHor. Those copies are
// independent of the two selectors: setting comData.tpPer and dProg without setting TipoData
// leaves the selection where it was, and the date is not the one chosen for writing.
class TEntrega {
 public:
  // Which date group and which time group the writer uses; no tag.
  TvkteTipoDataPeriodo TipoData{};
  // Chosen apart from TipoData, so a date range may go with a single hour or with no hour.
  TvkteTipoHorarioIntervalo TipoHora{};
  TSemData semData;
  TComData comData;
  TNoPeriodo noPeriodo;
  TSemHora semHora;
  TComHora comHora;
  TNoInter noInter;
};

class TObsContCollectionItem {
 public:
  // Written as an attribute.
  std::string xCampo;
  std::string xTexto;
};
class TObsContCollection : public TCTeLista<TObsContCollectionItem> {};

class TCompl {
 public:
  std::string xCaracAd;
  std::string xCaracSer;
  std::string xEmi;
  TFluxo fluxo;
  TEntrega Entrega;
  std::string origCalc;
  std::string destCalc;
  std::string xObs;
  TObsContCollection ObsCont;
  // Has the same list type as ObsCont, so the compiler does not catch one being passed for the
  // other; the field name is the only distinction.
  TObsContCollection ObsFisco;
};

// ======== parties ========

class TEmit {
 public:
  std::string CNPJ;
  std::string IE;
  std::string IEST;
  std::string xNome;
  std::string xFant;
  TEnderEmit enderEmit;
  // Starts at a named "none" value, so an issuer whose regime was never given can be told from one
  // with a real regime.
  TCRT CRT = TCRT::crtNenhum;
};

// The third place for a taker in the tree, beside ide.toma3 and ide.toma4. The role and indIEToma
// are also repeated in TIde, and none of these copies follows another.
class TToma {
 public:
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string xFant;
  std::string fone;
  TEndereco enderToma;
  std::string email;
  TvkteTomador toma{};
  TindIEDest indIEToma{};
  // Filled by the INI reader and the older reader; never written.
  std::string ISUF;
};

class TRem {
 public:
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string xFant;
  std::string fone;
  TEndereco enderReme;
  std::string email;
  TLocColeta locColeta;
};

class TExped {
 public:
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string fone;
  TEndereco enderExped;
  std::string email;
};

class TReceb {
 public:
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string fone;
  TEndereco enderReceb;
  std::string email;
};

class TDest {
 public:
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string fone;
  std::string ISUF;
  TEndereco enderDest;
  std::string email;
  TLocEnt locEnt;
};

// ======== service values and taxes ========

class TCompCollectionItem {
 public:
  std::string xNome;
  Currency vComp;
};
class TCompCollection : public TCTeLista<TCompCollectionItem> {};

// The total, the amount receivable and the components are stored independently. Appending
// components of 100.00 and 20.00 does not make vTPrest 120.00; whoever fills the group sets it.
class TVPrest {
 public:
  Currency vTPrest;
  Currency vRec;
  TCompCollection Comp;
};

class TCST00 {
 public:
  TCSTIcms CST{};
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
};

class TCST20 {
 public:
  TCSTIcms CST{};
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  // As a double it cannot hold an amount such as 0.10 exactly, so compare it after rounding and
  // not with ==.
  double vICMSDeson = 0;
  std::string cBenef;
};

// In the CT-e schema this one tag serves codes 40, 41 and 51, so the group's name does not tell
// the code and CST has to be read as well.
class TCST45 {
 public:
  TCSTIcms CST{};
  double vICMSDeson = 0;
  std::string cBenef;
};

class TCST60 {
 public:
  TCSTIcms CST{};
  Currency vBCSTRet;
  Currency vICMSSTRet;
  Currency pICMSSTRet;
  Currency vCred;
  double vICMSDeson = 0;
  std::string cBenef;
};

class TCST90 {
 public:
  TCSTIcms CST{};
  Currency pRedBC;
  Currency vBC;
  Currency pICMS;
  Currency vICMS;
  Currency vCred;
  double vICMSDeson = 0;
  std::string cBenef;
};

// Every tax field but vICMSDeson and cBenef has its own suffix, so code written for TCST90 cannot
// be reused here by changing the type alone.
class TICMSOutraUF {
 public:
  TCSTIcms CST{};
  Currency pRedBCOutraUF;
  Currency vBCOutraUF;
  Currency pICMSOutraUF;
  Currency vICMSOutraUF;
  double vICMSDeson = 0;
  std::string cBenef;
};

class TICMSSN {
 public:
  // Filled by the readers only.
  TCSTIcms CST{};
  int indSN = 0;
};

// Each group below has a CST of its own besides the selector. Filling ICMS20 with its CST leaves
// the selector untouched, so both are to be set to the same situation; figures left in an
// unselected group do not change the choice.
class TICMS {
 public:
  // Which of the groups below is the document's ICMS situation.
  TCSTIcms CST{};
  TCST00 ICMS00;
  TCST20 ICMS20;
  TCST45 ICMS45;
  TCST60 ICMS60;
  TCST90 ICMS90;
  TICMSOutraUF ICMSOutraUF;
  TICMSSN ICMSSN;
};

class TICMSUFFim {
 public:
  Currency vBCUFFim;
  Currency pFCPUFFim;
  Currency pICMSUFFim;
  Currency pICMSInter;
  Currency pICMSInterPart;
  Currency vFCPUFFim;
  Currency vICMSUFFim;
  Currency vICMSUFIni;
};

class TinfTribFed {
 public:
  Currency vPIS;
  Currency vCOFINS;
  Currency vIR;
  Currency vINSS;
  Currency vCSLL;
};

class TgDif {
 public:
  double pDif = 0;
  double vDif = 0;
};
class TgDevTrib {
 public:
  double vDevTrib = 0;
};
class TgRed {
 public:
  double pRedAliq = 0;
  double pAliqEfet = 0;
};

// The state, municipal and CBS groups have the same shape but differ in the tags of rate and
// value. Each holds its own gDif, gDevTrib and gRed, so a reduction set for one does not reach the
// other two.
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

// Parts and sums are separate fields. With vIBSUF at 10.00 and vIBSMun at 2.00, vIBS stays as it
// was until someone stores 12.00.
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

class TgEstornoCred {
 public:
  double vIBSEstCred = 0;
  double vCBSEstCred = 0;
};

// The gIBSCBS group is present in memory for any CST. Whether it is written depends on the CST
// together with the model and tpCTe, so filled values alone do not bring it into the output.
class TIBSCBS {
 public:
  TCSTIBSCBS CST{};
  std::string cClassTrib;
  TIndicadorEx indDoacao{};
  TgIBSCBS gIBSCBS;
  TgEstornoCred gEstornoCred;
};

class TImp {
 public:
  TICMS ICMS;
  Currency vTotTrib;
  std::string infAdFisco;
  TICMSUFFim ICMSUFFim;
  TinfTribFed infTribFed;
  TIBSCBS IBSCBS;
  double vTotDFe = 0;
};

// ======== cargo, documents and units ========

class TInfQCollectionItem {
 public:
  TUnidMed cUnid{};
  std::string tpMed;
  // A quantity, not money: the Currency type is used for its decimal arithmetic, and the unit is
  // in cUnid.
  Currency qCarga;
};
class TInfQCollection : public TCTeLista<TInfQCollectionItem> {};

class TInfCarga {
 public:
  Currency vCarga;
  std::string proPred;
  std::string xOutCat;
  TInfQCollection infQ;
  Currency vCargaAverb;
};

class TLacreCollectionItem {
 public:
  std::string nLacre;
};
// Shared by cargo units, transport units, the road modal and the waterway containers; a field
// added to the item appears in all four.
class TLacreCollection : public TCTeLista<TLacreCollectionItem> {};

class TinfUnidCargaCollectionItem {
 public:
  TUnidCarga tpUnidCarga{};
  std::string idUnidCarga;
  TLacreCollection lacUnidCarga;
  double qtdRat = 0;
};
class TinfUnidCargaCollection : public TCTeLista<TinfUnidCargaCollectionItem> {};

// Cargo units can hang in two places. A truck with two containers is one item here with two
// entries in infUnidCarga; a container declared without a transport unit goes straight into the
// document's own infUnidCarga. Code that counts or searches cargo units has to visit both.
class TinfUnidTranspCollectionItem {
 public:
  TUnidTransp tpUnidTransp{};
  std::string idUnidTransp;
  TLacreCollection lacUnidTransp;
  TinfUnidCargaCollection infUnidCarga;
  double qtdRat = 0;
};
class TinfUnidTranspCollection : public TCTeLista<TinfUnidTranspCollectionItem> {};

class TInfNFCollectionItem {
 public:
  std::string nRoma;
  std::string nPed;
  // An enum here, whereas the model is an int in TIde and a string in TRefNF, so the three cannot
  // be compared without converting.
  TvkteModeloNF mod{};
  std::string serie;
  std::string nDoc;
  TDateTime dEmi = 0;
  Currency vBC;
  Currency vICMS;
  Currency vBCST;
  Currency vST;
  Currency vProd;
  Currency vNF;
  int nCFOP = 0;
  Currency nPeso;
  std::string PIN;
  TDateTime dPrev = 0;
  TinfUnidTranspCollection infUnidTransp;
  TinfUnidCargaCollection infUnidCarga;
};
class TInfNFCollection : public TCTeLista<TInfNFCollectionItem> {};

class TInfNFeCollectionItem {
 public:
  // Held as text because an access key has 44 digits, more than any built-in integer can hold.
  std::string chave;
  std::string PIN;
  TDateTime dPrev = 0;
  TinfUnidTranspCollection infUnidTransp;
  TinfUnidCargaCollection infUnidCarga;
};
class TInfNFeCollection : public TCTeLista<TInfNFeCollectionItem> {};

class TInfOutrosCollectionItem {
 public:
  TvkteTipoDocumento tpDoc{};
  std::string descOutros;
  std::string nDoc;
  TDateTime dEmi = 0;
  Currency vDocFisc;
  TDateTime dPrev = 0;
  TinfUnidTranspCollection infUnidTransp;
  TinfUnidCargaCollection infUnidCarga;
};
class TInfOutrosCollection : public TCTeLista<TInfOutrosCollectionItem> {};

class TInfDCeCollectionItem {
 public:
  std::string chave;
};
class TInfDCeCollection : public TCTeLista<TInfDCeCollectionItem> {};

// The four lists may all be filled at once; nothing here makes them exclude one another. Items of
// the first three carry transport and cargo units, while a DC-e has just its key.
class TInfDoc {
 public:
  TInfNFCollection infNF;
  TInfNFeCollection infNFe;
  TInfOutrosCollection infOutros;
  TInfDCeCollection infDCe;
};

// ======== previous documents, insurance, dangerous goods, new vehicles ========

class TIdDocAntPapCollectionItem {
 public:
  TvkteTipoDocumentoAnterior tpDoc{};
  std::string serie;
  std::string subser;
  std::string nDoc;
  TDateTime dEmi = 0;
};
class TIdDocAntPapCollection : public TCTeLista<TIdDocAntPapCollectionItem> {};

class TIdDocAntEleCollectionItem {
 public:
  // The key under the older layouts, and under 4.00.
  std::string chave;
  // Nothing copies one key to the other, so data read under an older layout and written under 4.00
  // needs the key moved into this field.
  std::string chCTe;
};
class TIdDocAntEleCollection : public TCTeLista<TIdDocAntEleCollectionItem> {};

class TIdDocAntCollectionItem {
 public:
  TIdDocAntPapCollection idDocAntPap;
  TIdDocAntEleCollection idDocAntEle;
};
class TIdDocAntCollection : public TCTeLista<TIdDocAntCollectionItem> {};

// Previous documents lie three lists deep. One issuer with two paper documents and one electronic
// one is one item here, one in idDocAnt, then two in idDocAntPap and one in idDocAntEle.
class TEmiDocAntCollectionItem {
 public:
  std::string CNPJCPF;
  std::string IE;
  std::string UF;
  std::string xNome;
  TIdDocAntCollection idDocAnt;
};
class TEmiDocAntCollection : public TCTeLista<TEmiDocAntCollectionItem> {};

class TDocAnt {
 public:
  TEmiDocAntCollection emiDocAnt;
};

class TSegCollectionItem {
 public:
  TvkteRspSeg respSeg{};
  std::string xSeg;
  std::string nApol;
  std::string nAver;
  Currency vCarga;
};
class TSegCollection : public TCTeLista<TSegCollectionItem> {};

class TPeriCollectionItem {
 public:
  std::string nONU;
  std::string xNomeAE;
  std::string xClaRisco;
  std::string grEmb;
  // The quantities are texts.
  std::string qTotProd;
  std::string qVolTipo;
  std::string pontoFulgor;
  std::string qTotEmb;
  TpUniMed uniAP{};
};
// Used both by the normal CT-e's own peri and by the air modal's; they are two lists, and filling
// one leaves the other empty.
class TPeriCollection : public TCTeLista<TPeriCollectionItem> {};

class TVeicNovosCollectionItem {
 public:
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string cMod;
  Currency vUnit;
  Currency vFrete;
};
class TVeicNovosCollection : public TCTeLista<TVeicNovosCollectionItem> {};

// ======== road modal ========

class TEmiOCC {
 public:
  std::string CNPJ;
  std::string cInt;
  std::string IE;
  std::string UF;
  std::string fone;
};

class TOccCollectionItem {
 public:
  std::string serie;
  int nOcc = 0;
  TDateTime dEmi = 0;
  TEmiOCC emiOcc;
};
class TOccCollection : public TCTeLista<TOccCollectionItem> {};

class TValePedCollectionItem {
 public:
  std::string CNPJForn;
  std::string nCompra;
  std::string CNPJPg;
  Currency vValePed;
};
class TValePedCollection : public TCTeLista<TValePedCollectionItem> {};

class TProp {
 public:
  std::string CNPJCPF;
  std::string RNTRC;
  std::string xNome;
  std::string IE;
  std::string UF;
  TtpProp tpProp{};
};

class TVeicCollectionItem {
 public:
  std::string cInt;
  std::string RENAVAM;
  std::string placa;
  // Tare and capacities are whole numbers, so a fraction in the source has no place to go.
  int tara = 0;
  int capKG = 0;
  int capM3 = 0;
  // Same name as prop.tpProp but another enum type: this one describes the vehicle, the other its
  // owner.
  TvkteTipoPropriedade tpProp{};
  TvkteTipoVeiculo tpVeic{};
  TTipoRodado tpRod{};
  TTipoCarroceria tpCar{};
  std::string UF;
  TProp prop;
};
class TVeicCollection : public TCTeLista<TVeicCollectionItem> {};

class TMotoCollectionItem {
 public:
  std::string xNome;
  std::string CPF;
};
class TMotoCollection : public TCTeLista<TMotoCollectionItem> {};

// One instance sits in infCTeNorm and another in infModal, so a routine taking a TRodo reference
// works on whichever the caller hands it.
class TRodo {
 public:
  std::string RNTRC;
  // Layout 2.00.
  TDateTime dPrev = 0;
  TvkteLotacao lota{};
  std::string CIOT;
  TOccCollection occ;
  TValePedCollection valePed;
  TVeicCollection veic;
  TLacreCollection lacRodo;
  TMotoCollection moto;
};

class TPropOS {
 public:
  std::string CNPJCPF;
  std::string TAF;
  std::string NroRegEstadual;
  std::string xNome;
  std::string IE;
  std::string UF;
  TtpProp tpProp{};
};

// The CT-e OS has a single vehicle held by value, not a list as in TRodo, so a second one would
// overwrite the first.
class TVeicOS {
 public:
  std::string placa;
  std::string RENAVAM;
  std::string UF;
  TPropOS prop;
};

class TinfFretamento {
 public:
  TtpFretamento tpFretamento{};
  TDateTime dhViagem = 0;
};

class TRodoOS {
 public:
  std::string NroRegEstadual;
  std::string TAF;
  TVeicOS veic;
  TinfFretamento infFretamento;
};

// ======== air modal ========

class TTarifa {
 public:
  std::string CL;
  std::string cTar;
  Currency vTar;
};

class TpInfManuCollectionItem {
 public:
  TpInfManu cInfManu{};
};
class TpInfManuCollection : public TCTeLista<TpInfManuCollectionItem> {};

class TNatCarga {
 public:
  std::string xDime;
  // The list and its item's field share a name, so one code is reached as cInfManu[i]->cInfManu.
  // The enum is wrapped in a class like every other repeated value.
  TpInfManuCollection cInfManu;
  std::string cIMP;
};

class TAereo {
 public:
  int nMinu = 0;
  std::string nOCA;
  TDateTime dPrevAereo = 0;
  std::string xLAgEmi;
  std::string IdT;
  TTarifa tarifa;
  TNatCarga natCarga;
  TPeriCollection peri;
};

// ======== waterway modal ========

class TBalsaCollectionItem {
 public:
  std::string xBalsa;
};
class TBalsaCollection : public TCTeLista<TBalsaCollectionItem> {};

class TInfNFAquavCollectionItem {
 public:
  std::string serie;
  std::string nDoc;
  double unidRat = 0;
};
class TInfNFAquavCollection : public TCTeLista<TInfNFAquavCollectionItem> {};

class TInfNFeAquavCollectionItem {
 public:
  std::string chave;
  double unidRat = 0;
};
class TInfNFeAquavCollection : public TCTeLista<TInfNFeAquavCollectionItem> {};

// The lists are named as in TInfDoc but their items are other types, with an apportioned quantity
// and no units, so the routines for TInfDoc do not fit.
class TInfDocAquav {
 public:
  TInfNFAquavCollection infNF;
  TInfNFeAquavCollection infNFe;
};

class TdetContCollectionItem {
 public:
  std::string nCont;
  TLacreCollection lacre;
  TInfDocAquav infDoc;
};
class TdetContCollection : public TCTeLista<TdetContCollectionItem> {};

class TAquav {
 public:
  Currency vPrest;
  Currency vAFRMM;
  std::string nBooking;
  std::string nCtrl;
  std::string xNavio;
  TBalsaCollection balsa;
  std::string nViag;
  TvkteDirecao direc{};
  std::string prtEmb;
  std::string prtTrans;
  std::string prtDest;
  TTipoNavegacao tpNav{};
  std::string irin;
  TdetContCollection detCont;
};

// ======== rail, pipeline and multimodal ========

class TTrafMut {
 public:
  TvkteTrafegoMutuo respFat{};
  TvkteTrafegoMutuo ferrEmi{};
  // TFerrov has a vFrete as well. They are two stored values, and changing one does not alter the
  // other.
  Currency vFrete;
  std::string chCTeFerroOrigem;
};

class TEnderFerro {
 public:
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  int CEP = 0;
  std::string UF;
};

class TFerroEnvCollectionItem {
 public:
  std::string xNome;
  std::string IE;
  std::string CNPJ;
  std::string cInt;
  TEnderFerro enderFerro;
};
class TFerroEnvCollection : public TCTeLista<TFerroEnvCollectionItem> {};

class TDetVagCollectionItem {
 public:
  int nVag = 0;
  Currency cap;
  std::string tpVag;
  Currency pesoR;
  Currency pesoBC;
};
class TDetVagCollection : public TCTeLista<TDetVagCollectionItem> {};

class TFerrov {
 public:
  TvkteTipoTrafego tpTraf{};
  TTrafMut trafMut;
  std::string fluxo;
  std::string idTrem;
  Currency vFrete;
  TFerroEnvCollection ferroEnv;
  TDetVagCollection detVag;
};

class TDuto {
 public:
  Currency vTar;
  TDateTime dIni = 0;
  TDateTime dFim = 0;
  TclassDuto classDuto{};
  TtpContratacao tpContratacao{};
  std::string codPontoEntrada;
  std::string codPontoSaida;
  std::string nContrato;
};

class TMultimodal {
 public:
  std::string COTM;
  TvknindNegociavel indNegociavel{};
  std::string xSeg;
  std::string CNPJ;
  std::string nApol;
  std::string nAver;
};

// ======== billing, substitution and the remaining normal-CT-e groups ========

class TFat {
 public:
  std::string nFat;
  Currency vOrig;
  Currency vDesc;
  Currency vLiq;
};

class TDupCollectionItem {
 public:
  std::string nDup;
  TDateTime dVenc = 0;
  Currency vDup;
};
class TDupCollection : public TCTeLista<TDupCollectionItem> {};

class TCobr {
 public:
  TFat fat;
  TDupCollection dup;
};

class TRefNF {
 public:
  std::string CNPJCPF;
  std::string mod;
  // A number, while TInfNFCollectionItem keeps the series as text: "001" there becomes 1 here, so
  // compare them as numbers.
  int serie = 0;
  int subserie = 0;
  int nro = 0;
  Currency valor;
  TDateTime dEmi = 0;
};

// Three ways to name the same kind of reference, all present in memory. No selector tells which
// applies, so that can be learned only from the contents; clear the old one when switching.
class TTomaICMS {
 public:
  std::string refNFe;
  TRefNF refNF;
  std::string refCte;
};

class TTomaNaoICMS {
 public:
  std::string refCteAnu;
};

// The annulment key has two places, refCteAnu here and the one inside tomaNaoICMS, which are
// independent. The case of the tags also varies, chCte here against chCTe elsewhere, and has to be
// kept, since XML names are case-sensitive.
class TInfCteSub {
 public:
  std::string chCte;
  std::string refCteAnu;
  TTomaICMS tomaICMS;
  TTomaNaoICMS tomaNaoICMS;
  TIndicador indAlteraToma = TIndicador::tiNao;
};

class TInfGlobalizado {
 public:
  std::string xObs;
};

class TInfCTeMultimodalCollectionItem {
 public:
  std::string chCTeMultimodal;
};
class TInfCTeMultimodalCollection : public TCTeLista<TInfCTeMultimodalCollectionItem> {};

class TInfServVinc {
 public:
  TInfCTeMultimodalCollection infCTeMultimodal;
};

class TInfServico {
 public:
  std::string xDescServ;
  Currency qCarga;
};

class TinfDocRefCollectionItem {
 public:
  std::string nDoc;
  std::string serie;
  std::string subserie;
  TDateTime dEmi = 0;
  Currency vDoc;
  std::string chBPe;
};
class TinfDocRefCollection : public TCTeLista<TinfDocRefCollectionItem> {};

class TinfGTVeCompCollectionItem {
 public:
  TtpComp tpComp{};
  Currency vComp;
  std::string xComp;
};
class TinfGTVeCompCollection : public TCTeLista<TinfGTVeCompCollectionItem> {};

class TinfGTVeCollectionItem {
 public:
  std::string chCTe;
  TinfGTVeCompCollection Comp;
};
class TinfGTVeCollection : public TCTeLista<TinfGTVeCollectionItem> {};

class TInfCTeNorm {
 public:
  TInfCarga infCarga;
  TInfDoc infDoc;
  TDocAnt docAnt;
  TSegCollection seg;
  TRodo rodo;
  TRodoOS rodoOS;
  TAereo aereo;
  TAquav aquav;
  TFerrov ferrov;
  TDuto duto;
  TMultimodal multimodal;
  TPeriCollection peri;
  TVeicNovosCollection veicNovos;
  TCobr cobr;
  TInfCteSub infCteSub;
  TInfGlobalizado infGlobalizado;
  TInfServVinc infServVinc;
  TInfServico infServico;
  TinfDocRefCollection infDocRef;
  std::string refCTeCanc;
  TinfGTVeCollection infGTVe;
};

// ======== complementary and annulment CT-e, readers, responsible, supplement ========

class TInfCteComp {
 public:
  std::string chCTe;
};

class TInfCteCompCollectionItem {
 public:
  std::string chCTe;
};
// TCTe holds both a single TInfCteComp and this list. Adding an item here does not fill the single
// one, so code looking for complemented keys must know which of the two was used.
class TInfCteCompCollection : public TCTeLista<TInfCteCompCollectionItem> {};

class TInfCteAnu {
 public:
  std::string chCte;
  TDateTime dEmi = 0;
};

class TautXMLCollectionItem {
 public:
  std::string CNPJCPF;
};
class TautXMLCollection : public TCTeLista<TautXMLCollectionItem> {};

class TinfRespTec {
 public:
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  // What the readers find; the writer computes its own from its settings.
  int idCSRT = 0;
  // Reading a document and writing it again does not carry this value through, since the writer
  // works from its settings.
  std::string hashCSRT;
};

class TinfCTeSupl {
 public:
  // Without the CDATA markers.
  std::string qrCodCTe;
};

// ======== GTV-e details ========

class TinfEspecieCollectionItem {
 public:
  TEspecie tpEspecie{};
  double vEspecie = 0;
  TtpNumerario tpNumerario{};
  std::string xMoedaEstr;
};
class TinfEspecieCollection : public TCTeLista<TinfEspecieCollectionItem> {};

class TinfVeiculoCollectionItem {
 public:
  std::string placa;
  std::string UF;
  std::string RNTRC;
};
class TinfVeiculoCollection : public TCTeLista<TinfVeiculoCollectionItem> {};

class TdetGTV {
 public:
  double qCarga = 0;
  TinfEspecieCollection infEspecie;
  TinfVeiculoCollection infVeiculo;
};

// ======== simplified CT-e and linked payments ========

class TinfNFeTranspParcialCollectionItem {
 public:
  std::string chNFe;
};
class TinfNFeTranspParcialCollection : public TCTeLista<TinfNFeTranspParcialCollectionItem> {};

// The NF-e keys hang from the previous CT-e, not from the delivery, so they stay apart from the
// delivery's own infNFe list and a search by NF-e key has to cover both.
class TinfDocAntCollectionItem {
 public:
  std::string chCTe;
  TtpPrest tpPrest{};
  TinfNFeTranspParcialCollection infNFeTranspParcial;
};
class TinfDocAntCollection : public TCTeLista<TinfDocAntCollectionItem> {};

// One delivery with its own places, values and documents. Its NF-e items are the same type as in
// TInfDoc and so bring their units; in the INI form those are numbered by delivery and NF-e
// together, because NF-e numbering alone would repeat between deliveries.
class TdetCollectionItem {
 public:
  int cMunIni = 0;
  std::string xMunIni;
  int cMunFim = 0;
  std::string xMunFim;
  Currency vPrest;
  Currency vRec;
  TCompCollection Comp;
  TInfNFeCollection infNFe;
  TinfDocAntCollection infDocAnt;
};
class TdetCollection : public TCTeLista<TdetCollectionItem> {};

// Apart from the modal objects of infCTeNorm.
class TinfModal {
 public:
  TRodo rodo;
  TAereo aereo;
  TAquav aquav;
};

// Not computed from det: deliveries of 80.00 and 40.00 leave vTPrest unchanged until 120.00 is
// stored. The receivable is vTRec here and vRec in each delivery.
class Ttotal {
 public:
  Currency vTPrest;
  Currency vTRec;
};

class TpgtoCollectionItem {
 public:
  std::string tpMeioPgto;
  std::string CNPJReceb;
  std::string CNPJBasePSP;
  int nPag = 0;
  // Written as an attribute.
  std::string idTransacao;
};
class TpgtoCollection : public TCTeLista<TpgtoCollectionItem> {};

class TpgtoVinc {
 public:
  TpgtoCollection pgto;
};

// ======== the document ========

class TCTe {
 public:
  // Has to be declared, since declaring the copy constructor, even as deleted, stops the compiler
  // from supplying a default one.
  TCTe() = default;
  // With copying deleted and no move declared, a document can be neither copied nor moved. Pass it
  // by reference, or hold it through a pointer when its owner must change.
  TCTe(const TCTe&) = delete;
  TCTe& operator=(const TCTe&) = delete;

  TInfCTe infCte;
  TIde ide;
  // "compl" is a C++ keyword (the ~ operator), so the field carries an
  // underscore.
  TCompl compl_;
  TEmit emit;
  TToma toma;
  TRem rem;
  TExped exped;
  TReceb receb;
  TDest dest;
  TVPrest vPrest;
  TImp imp;
  TInfCTeNorm infCTeNorm;
  TInfCteComp infCteComp;
  // Suffixed because it would otherwise clash with the single infCteComp above; it is not itself a
  // tag name.
  TInfCteCompCollection infCteCompLista;
  TInfCteAnu infCteAnu;
  TautXMLCollection autXML;
  TinfRespTec infRespTec;
  TinfCTeSupl infCTeSupl;
  // Places of the GTV-e. Both have the same type and are told apart in the INI by the section name
  // passed to the shared routine.
  TEnderEmit origem;
  TEnderEmit destino;
  TdetGTV detGTV;
  TProcCTe procCTe;
  // Fields are plain members, so changing a signed one later leaves this signature as it was, and
  // it no longer matches the XML written from the tree.
  TSignature Signature;
  // From here to infCteSub the names and types partly repeat those inside infCTeNorm: infCarga,
  // cobr and infCteSub exist at both levels as separate objects. A value put at the wrong level is
  // not seen by code that reads the other, so choose by the document's kind.
  TInfCarga infCarga;
  TdetCollection det;
  TinfModal infModal;
  TCobr cobr;
  TInfCteSub infCteSub;
  Ttotal total;
  TpgtoVinc pgtoVinc;
};

}  // namespace vero::documents::cte
