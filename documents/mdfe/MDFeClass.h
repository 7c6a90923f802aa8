#pragma once
// The in-memory form of one MDF-e, the transport manifest (model 58), in
// the layouts 1.00 and 3.00. Data only: fields are named after the XML tag
// that carries them, in the tag's case; CNPJCPF holds a CNPJ or a CPF, told
// apart by its length.
//
// Groups are held by value, so a group exists while its owner lives; lists
// own their items and New builds an item with its own groups and lists.
// The root holds all four modal groups; only the one ide.modal selects is
// read and written. Values are double; dates are TDateTime, 0 meaning none.

#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::mdfe {

using vero::rtl::TDateTime;

using VozuDFeConversao::TIndicador;
using VozuDFeConversao::TIndicadorEx;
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

using namespace vkmdfeConversaoMDFe;

// The namespace of every MDF-e message and of the processed manifest.
inline constexpr const char* cMDFeNameSpace = "http://www.portalfiscal.inf.br/mdfe";

// A repeated group: New appends a fresh item and returns it; Items(i)
// gives it back typed; Count, Delete and Clear come from the base.
template <typename T>
class TMDFeLista : public vero::foundation::TVozuObjectList<T> {
 public:
  TMDFeLista() : vero::foundation::TVozuObjectList<T>(true) {}
  T* New() {
    auto item = std::make_unique<T>();
    T* result = item.get();
    this->Add(std::move(item));
    return result;
  }
};

// ======== root identifier ========

class TinfMDFe {
 public:
  // "MDFe" and the access key.
  std::string Id;
  double versao = 0;
};

// ======== identification ========

class TinfMunCarregaCollectionItem {
 public:
  int cMunCarrega = 0;
  std::string xMunCarrega;
};
class TinfMunCarregaCollection : public TMDFeLista<TinfMunCarregaCollectionItem> {};

class TinfPercursoCollectionItem {
 public:
  std::string UFPer;
};
class TinfPercursoCollection : public TMDFeLista<TinfPercursoCollectionItem> {};

class TIde {
 public:
  int cUF = 0;
  TVozuTipoAmbiente tpAmb{};
  TTpEmitenteMDFe tpEmit{};
  // ttNenhum leaves the element out.
  TTransportadorMDFe tpTransp{};
  std::string mod;
  int serie = 0;
  int nMDF = 0;
  // Both written back by the writer from the key it builds.
  int cMDF = 0;
  int cDV = 0;
  TModalMDFe modal{};
  TDateTime dhEmi = 0;
  TVozuTipoEmissao tpEmis{};
  TVozuProcessoEmissao procEmi{};
  std::string verProc;
  std::string UFIni;
  std::string UFFim;
  TinfMunCarregaCollection infMunCarrega;
  TinfPercursoCollection infPercurso;
  TDateTime dhIniViagem = 0;
  TIndicador indCanalVerde = TIndicador::tiNao;
  TIndicador indCarregaPosterior = TIndicador::tiNao;
};

// ======== issuer ========

class TenderEmit {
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
  std::string email;
};

class Temit {
 public:
  std::string CNPJCPF;
  std::string IE;
  std::string xNome;
  std::string xFant;
  TenderEmit enderEmit;
};

// ======== seals (manifest, road modal, transport and cargo units) ========

class TlacresCollectionItem {
 public:
  std::string nLacre;
};
class TlacresCollection : public TMDFeLista<TlacresCollectionItem> {};

// ======== road modal ========

class TinfCIOTCollectionItem {
 public:
  std::string CIOT;
  std::string CNPJCPF;
};
class TinfCIOTCollection : public TMDFeLista<TinfCIOTCollectionItem> {};

class TdispCollectionItem {
 public:
  std::string CNPJForn;
  // The payer's CNPJ or, for a person, its CPF (read from "CPFPg").
  std::string CNPJPg;
  std::string nCompra;
  double vValePed = 0;
  TtpValePed tpValePed{};
};
class TdispCollection : public TMDFeLista<TdispCollectionItem> {};

class TvalePed {
 public:
  TdispCollection disp;
  TcategCombVeic categCombVeic{};
};

class TinfContrato {
 public:
  std::string NroContrato;
  double vContratoGlobal = 0;
};

class TinfContratanteCollectionItem {
 public:
  std::string xNome;
  std::string CNPJCPF;
  std::string idEstrangeiro;
  TinfContrato infContrato;
};
class TinfContratanteCollection : public TMDFeLista<TinfContratanteCollectionItem> {};

class TCompCollectionItem {
 public:
  TComp tpComp{};
  double vComp = 0;
  std::string xComp;
};
class TCompCollection : public TMDFeLista<TCompCollectionItem> {};

class TInfPrazoCollectionItem {
 public:
  int nParcela = 0;
  TDateTime dVenc = 0;
  double vParcela = 0;
};
class TInfPrazoCollection : public TMDFeLista<TInfPrazoCollectionItem> {};

// The XML carries one form only: the PIX key, else the institution's CNPJ,
// else bank and agency.
class TinfBanc {
 public:
  std::string codBanco;
  std::string codAgencia;
  std::string CNPJIPEF;
  std::string PIX;
};

class TinfPagCollectionItem {
 public:
  std::string xNome;
  std::string CNPJCPF;
  std::string idEstrangeiro;
  TCompCollection Comp;
  double vContrato = 0;
  TIndicador indAltoDesemp = TIndicador::tiNao;
  TIndPag indPag{};
  double vAdiant = 0;
  TIndicador indAntecipaAdiant = TIndicador::tiNao;
  // Written only for a payment in instalments.
  TInfPrazoCollection infPrazo;
  TtpAntecip tpAntecip{};
  TinfBanc infBanc;
};
class TinfPagCollection : public TMDFeLista<TinfPagCollectionItem> {};

class TinfANTT {
 public:
  std::string RNTRC;
  TinfCIOTCollection infCIOT;
  TinfContratanteCollection infContratante;
  TvalePed valePed;
  TinfPagCollection infPag;
};

class Tprop {
 public:
  std::string CNPJCPF;
  std::string RNTRC;
  std::string xNome;
  std::string IE;
  std::string UF;
  TtpProp tpProp{};
};

class TcondutorCollectionItem {
 public:
  std::string xNome;
  std::string CPF;
};
class TcondutorCollection : public TMDFeLista<TcondutorCollectionItem> {};

class TveicTracao {
 public:
  std::string cInt;
  std::string placa;
  std::string RENAVAM;
  int tara = 0;
  int capKG = 0;
  int capM3 = 0;
  Tprop prop;
  TcondutorCollection condutor;
  TTipoRodado tpRod{};
  TTipoCarroceria tpCar{};
  std::string UF;
};

// A trailer: no drivers and no wheel set.
class TveicReboqueCollectionItem {
 public:
  std::string cInt;
  std::string placa;
  std::string RENAVAM;
  int tara = 0;
  int capKG = 0;
  int capM3 = 0;
  Tprop prop;
  TTipoCarroceria tpCar{};
  std::string UF;
};
class TveicReboqueCollection : public TMDFeLista<TveicReboqueCollectionItem> {};

class Trodo {
 public:
  // RNTRC, CIOT and valePed sit here in layout 1.00, under infANTT in 3.00.
  std::string RNTRC;
  std::string CIOT;
  TinfANTT infANTT;
  TveicTracao veicTracao;
  TveicReboqueCollection veicReboque;
  TvalePed valePed;
  std::string codAgPorto;
  TlacresCollection lacRodo;
};

// ======== air modal ========

class Taereo {
 public:
  std::string nac;
  std::string matr;
  std::string nVoo;
  std::string cAerEmb;
  std::string cAerDes;
  TDateTime dVoo = 0;
};

// ======== waterway modal ========

class TinfTermCarregCollectionItem {
 public:
  std::string cTermCarreg;
  std::string xTermCarreg;
};
class TinfTermCarregCollection : public TMDFeLista<TinfTermCarregCollectionItem> {};

class TinfTermDescarregCollectionItem {
 public:
  std::string cTermDescarreg;
  std::string xTermDescarreg;
};
class TinfTermDescarregCollection : public TMDFeLista<TinfTermDescarregCollectionItem> {};

class TinfEmbCombCollectionItem {
 public:
  std::string cEmbComb;
  std::string xBalsa;
};
class TinfEmbCombCollection : public TMDFeLista<TinfEmbCombCollectionItem> {};

class TinfUnidCargaVaziaCollectionItem {
 public:
  std::string idUnidCargaVazia;
  TUnidCarga tpUnidCargaVazia{};
};
class TinfUnidCargaVaziaCollection : public TMDFeLista<TinfUnidCargaVaziaCollectionItem> {};

class TinfUnidTranspVaziaCollectionItem {
 public:
  std::string idUnidTranspVazia;
  TUnidTransp tpUnidTranspVazia{};
};
class TinfUnidTranspVaziaCollection : public TMDFeLista<TinfUnidTranspVaziaCollectionItem> {};

class Taquav {
 public:
  std::string CNPJAgeNav;
  std::string irin;
  std::string tpEmb;
  std::string cEmbar;
  std::string xEmbar;
  std::string nViag;
  std::string cPrtEmb;
  std::string cPrtDest;
  std::string prtTrans;
  TTipoNavegacao tpNav{};
  TinfTermCarregCollection infTermCarreg;
  TinfTermDescarregCollection infTermDescarreg;
  TinfEmbCombCollection infEmbComb;
  TinfUnidCargaVaziaCollection infUnidCargaVazia;
  TinfUnidTranspVaziaCollection infUnidTranspVazia;
  std::string MMSI;
};

// ======== rail modal ========

class TvagCollectionItem {
 public:
  double pesoBC = 0;
  double pesoR = 0;
  std::string tpVag;
  std::string serie;
  int nVag = 0;
  int nSeq = 0;
  double TU = 0;
};
class TvagCollection : public TMDFeLista<TvagCollectionItem> {};

// The children of "trem" are fields of the modal itself.
class Tferrov {
 public:
  std::string xPref;
  TDateTime dhTrem = 0;
  std::string xOri;
  std::string xDest;
  int qVag = 0;
  TvagCollection vag;
};

// ======== documents carried ========

class TinfUnidCargaCollectionItem {
 public:
  TUnidCarga tpUnidCarga{};
  std::string idUnidCarga;
  TlacresCollection lacUnidCarga;
  double qtdRat = 0;
};
class TinfUnidCargaCollection : public TMDFeLista<TinfUnidCargaCollectionItem> {};

// One class for the transport units of all five document kinds.
class TinfUnidTranspCollectionItem {
 public:
  TUnidTransp tpUnidTransp{};
  std::string idUnidTransp;
  TlacresCollection lacUnidTransp;
  TinfUnidCargaCollection infUnidCarga;
  double qtdRat = 0;
};
class TinfUnidTranspCTeCollection : public TMDFeLista<TinfUnidTranspCollectionItem> {};

class TPeriCollectionItem {
 public:
  std::string nONU;
  std::string xNomeAE;
  std::string xClaRisco;
  std::string grEmb;
  std::string qTotProd;
  std::string qVolTipo;
};
class TPeriCTeCollection : public TMDFeLista<TPeriCollectionItem> {};

class TinfEntregaParcial {
 public:
  double qtdTotal = 0;
  double qtdParcial = 0;
};

class TinfNFePrestParcialCollectionItem {
 public:
  std::string chNFe;
};
class TinfNFePrestParcialCollection : public TMDFeLista<TinfNFePrestParcialCollectionItem> {};

class TinfCTeCollectionItem {
 public:
  std::string chCTe;
  std::string SegCodBarra;
  // Kept as its code text.
  std::string indReentrega;
  TinfUnidTranspCTeCollection infUnidTransp;
  TPeriCTeCollection peri;
  TinfEntregaParcial infEntregaParcial;
  TIndicadorEx indPrestacaoParcial = TIndicadorEx::tieNenhum;
  TinfNFePrestParcialCollection infNFePrestParcial;
};
class TinfCTeCollection : public TMDFeLista<TinfCTeCollectionItem> {};

class TinfCTCollectionItem {
 public:
  std::string nCT;
  int serie = 0;
  int subser = 0;
  TDateTime dEmi = 0;
  double vCarga = 0;
  TinfUnidTranspCTeCollection infUnidTransp;
};
class TinfCTCollection : public TMDFeLista<TinfCTCollectionItem> {};

class TinfNFeCollectionItem {
 public:
  std::string chNFe;
  std::string SegCodBarra;
  std::string indReentrega;
  TinfUnidTranspCTeCollection infUnidTransp;
  TPeriCTeCollection peri;
};
class TinfNFeCollection : public TMDFeLista<TinfNFeCollectionItem> {};

class TinfNFCollectionItem {
 public:
  std::string CNPJ;
  std::string UF;
  int nNF = 0;
  int serie = 0;
  TDateTime dEmi = 0;
  double vNF = 0;
  int PIN = 0;
  TinfUnidTranspCTeCollection infUnidTransp;
};
class TinfNFCollection : public TMDFeLista<TinfNFCollectionItem> {};

class TinfMDFeTranspCollectionItem {
 public:
  std::string chMDFe;
  std::string indReentrega;
  TinfUnidTranspCTeCollection infUnidTransp;
  TPeriCTeCollection peri;
};
class TinfMDFeTranspCollection : public TMDFeLista<TinfMDFeTranspCollectionItem> {};

class TinfMunDescargaCollectionItem {
 public:
  int cMunDescarga = 0;
  std::string xMunDescarga;
  TinfCTeCollection infCTe;
  TinfCTCollection infCT;
  TinfNFeCollection infNFe;
  TinfNFCollection infNF;
  TinfMDFeTranspCollection infMDFeTransp;
};
class TinfMunDescargaCollection : public TMDFeLista<TinfMunDescargaCollectionItem> {};

class TinfDoc {
 public:
  TinfMunDescargaCollection infMunDescarga;
};

// ======== insurance ========

class TAverCollectionItem {
 public:
  std::string nAver;
};
class TAverCollection : public TMDFeLista<TAverCollectionItem> {};

class TSegCollectionItem {
 public:
  // respSeg and CNPJCPF are the children of "infResp"; xSeg and CNPJ of
  // "infSeg".
  TRspSegMDFe respSeg{};
  std::string CNPJCPF;
  std::string xSeg;
  std::string CNPJ;
  std::string nApol;
  TAverCollection aver;
};
class TSegCollection : public TMDFeLista<TSegCollectionItem> {};

// ======== predominant product, totals and the closing groups ========

class TinfLocal {
 public:
  int CEP = 0;
  double latitude = 0;
  double longitude = 0;
};

class TprodPred {
 public:
  TCarga tpCarga{};
  std::string xProd;
  std::string cEAN;
  std::string NCM;
  // The two children of "infLotacao".
  TinfLocal infLocalCarrega;
  TinfLocal infLocalDescarrega;
};

class Ttot {
 public:
  int qCTe = 0;
  int qCT = 0;
  int qNFe = 0;
  int qNF = 0;
  int qMDFe = 0;
  double vCarga = 0;
  TUnidMed cUnid{};
  double qCarga = 0;
};

class TautXMLCollectionItem {
 public:
  std::string CNPJCPF;
};
class TautXMLCollection : public TMDFeLista<TautXMLCollectionItem> {};

class TinfAdic {
 public:
  std::string infAdFisco;
  std::string infCpl;
};

class TinfRespTec {
 public:
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  int idCSRT = 0;
  std::string hashCSRT;
};

class TinfMDFeSupl {
 public:
  // Without the CDATA markers.
  std::string qrCodMDFe;
};

// ======== the manifest ========

class TMDFe {
 public:
  TMDFe() = default;
  TMDFe(const TMDFe&) = delete;
  TMDFe& operator=(const TMDFe&) = delete;

  TinfMDFe infMDFe;
  TIde ide;
  Temit emit;
  Trodo rodo;
  Taereo aereo;
  Taquav aquav;
  Tferrov ferrov;
  TinfDoc infDoc;
  TSegCollection seg;
  Ttot tot;
  TlacresCollection lacres;
  TautXMLCollection autXML;
  TinfAdic infAdic;
  TinfRespTec infRespTec;
  TinfMDFeSupl infMDFeSupl;
  TprodPred prodPred;
  // A protocol number makes the writer wrap the manifest in "mdfeProc".
  TProcDFe procMDFe{"3.00", std::string("xmlns=\"") + cMDFeNameSpace + "\"", "mdfeProc", "MDFe"};
  TSignature signature;
};

}  // namespace vero::documents::mdfe
