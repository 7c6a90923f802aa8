#pragma once
// The CF-e sale document: a tree of plain objects rooted at TCFe, with its
// defaults and clearing rules, the INI layout it reads and its XML text
// (written by TCFeW, read by TCFeR).

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/vknConversao.h"
#include "documents/sat/vknSignature.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::sat {

namespace cnv = vero::documents::vknConversao;
using Money = vero::rtl::Currency;

// An owning list whose New appends an item with every field at its default.
template <typename T>
class TColecaoCFe : public vero::foundation::TVozuObjectList<T> {
 public:
  T& New() {
    auto item = std::make_unique<T>();
    T& r = *item;
    this->Add(std::move(item));
    return r;
  }
  T& Add() { return New(); }
  using vero::foundation::TVozuObjectList<T>::Add;
  T& Item(int AIndex) const { return *this->Items(AIndex); }
};

// A date-time read and written as its day (dEmi) and its time of day (hEmi).
class TDataHoraEmissao {
 public:
  vero::rtl::TDateTime DataHora = 0;
  vero::rtl::TDateTime dEmi() const;
  void SetdEmi(vero::rtl::TDateTime AValor);
  vero::rtl::TDateTime hEmi() const;
  void SethEmi(vero::rtl::TDateTime AValor);
};

class TInfCFe {
 public:
  void Clear() { *this = TInfCFe(); }
  Money versao;
  Money versaoDadosEnt;
  int32_t versaoSB = 0;
  // The access key, digits only once read from a signed document.
  std::string ID;
};

class Tide : public TDataHoraEmissao {
 public:
  void Clear();
  int32_t cUF = 0;
  int32_t cNF = 0;
  int32_t mod = 0;
  int32_t nserieSAT = 0;
  int32_t nCFe = 0;
  int32_t cDV = 0;
  cnv::TvknTipoAmbiente tpAmb = cnv::TvknTipoAmbiente::taHomologacao;
  std::string CNPJ;
  std::string signAC;
  std::string assinaturaQRCODE;
  int32_t numeroCaixa = 0;
};

class TenderEmit {
 public:
  std::string xLgr, nro, xCpl, xBairro, xMun;
  int32_t CEP = 0;
};

class TEmit {
 public:
  void Clear();
  std::string CNPJ, xNome, xFant;
  TenderEmit EnderEmit;
  std::string IE, IM;
  cnv::TvknRegTrib cRegTrib = cnv::TvknRegTrib::RTSimplesNacional;
  cnv::TvknRegTribISSQN cRegTribISSQN = cnv::TvknRegTribISSQN::RTISSNenhum;
  cnv::TvknindRatISSQN indRatISSQN = cnv::TvknindRatISSQN::irSim;
};

class TDest {
 public:
  std::string CNPJCPF, xNome;
};

class TEntrega {
 public:
  std::string xLgr, nro, xCpl, xBairro, xMun, UF;
};

class TobsFiscoDetCollectionItem {
 public:
  std::string xCampoDet, xTextoDet;
};
using TobsFiscoDetCollection = TColecaoCFe<TobsFiscoDetCollectionItem>;

class TProd {
 public:
  std::string cProd, cEAN;
  bool Combustivel = false;
  std::string xProd, NCM, CEST, CFOP, uCom;
  double qCom = 0;
  double vUnCom = 0;
  Money vProd;
  cnv::TvknindRegra indRegra = cnv::TvknindRegra::irArredondamento;
  Money vDesc, vOutro, vItem, vRatDesc, vRatAcr;
  TobsFiscoDetCollection obsFiscoDet;
  int32_t cANP = 0;
};

class TICMS {
 public:
  cnv::TvknOrigemMercadoria orig = cnv::TvknOrigemMercadoria::oeNacional;
  cnv::TvknCSTIcms CST = cnv::TvknCSTIcms::cst00;
  cnv::TvknCSOSNIcms CSOSN = cnv::TvknCSOSNIcms::csosnVazio;
  Money pICMS, vICMS;
};

class TPIS {
 public:
  cnv::TvknCstPis CST = cnv::TvknCstPis::pis01;
  Money vBC, pPIS, vPIS, qBCProd, vAliqProd;
};

class TPISST {
 public:
  Money vBC, pPIS, qBCProd, vAliqProd, vPIS;
};

class TCOFINS {
 public:
  cnv::TvknCstCofins CST = cnv::TvknCstCofins::cof01;
  Money vBC, pCOFINS, vCOFINS, vAliqProd, qBCProd;
};

class TCOFINSST {
 public:
  Money vBC, pCOFINS, qBCProd, vAliqProd, vCOFINS;
};

class TISSQN {
 public:
  Money vDeducISSQN, vBC, vAliq, vISSQN;
  int32_t cMunFG = 0;
  std::string cListServ, cServTribMun;
  // Above zero: a service item.
  int32_t cNatOp = 0;
  cnv::TvknindIncentivo indIncFisc = cnv::TvknindIncentivo::iiNao;
};

class TImposto {
 public:
  Money vItem12741;
  TICMS ICMS;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
};

class TDetCollectionItem {
 public:
  int32_t nItem = 0;
  TProd Prod;
  TImposto Imposto;
  std::string infAdProd;
};
using TDetCollection = TColecaoCFe<TDetCollectionItem>;

class TICMSTot {
 public:
  Money vICMS, vProd, vDesc, vPIS, vCOFINS, vPISST, vCOFINSST, vOutro;
};

class TISSQNtot {
 public:
  Money vBC, vISS, vPIS, vCOFINS, vPISST, vCOFINSST;
};

class TDescAcrEntr {
 public:
  Money vDescSubtot, vAcresSubtot;
};

class TTotal {
 public:
  void Clear() { *this = TTotal(); }
  TICMSTot ICMSTot;
  Money vCFe;
  TISSQNtot ISSQNtot;
  TDescAcrEntr DescAcrEntr;
  Money vCFeLei12741;
};

class TMPCollectionItem {
 public:
  cnv::TvknCodigoMP cMP = cnv::TvknCodigoMP::mpDinheiro;
  Money vMP;
  int32_t cAdmC = 0;
  std::string cAut;
};

class TMPCollection : public TColecaoCFe<TMPCollectionItem> {
 public:
  // Also zeroes the change.
  void Clear() {
    TColecaoCFe<TMPCollectionItem>::Clear();
    vTroco = Money();
  }
  Money vTroco;
};

class TobsFiscoCollectionItem {
 public:
  std::string xCampo, xTexto;
};
using TobsFiscoCollection = TColecaoCFe<TobsFiscoCollectionItem>;

class TInfAdic {
 public:
  std::string infCpl;
  // The observations of layouts up to 0.07.
  TobsFiscoCollection obsFisco;
};

class TCFe {
 public:
  TCFe();
  TCFe(const TCFe&) = delete;
  TCFe& operator=(const TCFe&) = delete;

  void Clear();
  // The text is INI text or the name of an INI file. False (and the model
  // cleared) when a value cannot be read; a text that is neither raises.
  bool LoadFromIni(const std::string& AIniString);
  bool LoadFromFile(const std::string& AFileName);
  bool SaveToFile(const std::string& AFileName);
  // Also kept as XMLOriginal.
  std::string GerarXML(bool ApenasTagsAplicacao = false);
  std::string AsXMLString();
  void SetAsXMLString(const std::string& AXML);

  bool IdentarXML = false;
  TInfCFe infCFe;
  Tide ide;
  TEmit Emit;
  TDest Dest;
  TEntrega Entrega;
  TDetCollection Det;
  std::string NomeArquivo;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  int32_t TamanhoIdentacao = 3;
  TTotal Total;
  TMPCollection Pagto;
  TInfAdic InfAdic;
  // The observations of layouts 0.08 and later.
  TobsFiscoCollection obsFisco;
  TSignature Signature;
  std::string XMLOriginal;
  bool AjustarTagNro = true;
};

using TLoteCFeCollection = vero::foundation::TVozuObjectList<TCFe>;

}  // namespace vero::documents::sat
