#pragma once
// The CF-e cancellation: the request a point-of-sale program sends and the
// signed cancellation the SAT device returns, with its XML writer and
// reader (TCFeCancW, TCFeCancR).

#include <cstdint>
#include <string>

#include "documents/sat/vknCFe.h"
#include "documents/sat/vknSignature.h"

namespace vero::documents::sat {

// The parts bear the names of the sale's parts, with other fields.
namespace canc {

class TInfCFe : public TDataHoraEmissao {
 public:
  double versao = 0;
  // The document's key without its "CFe" prefix.
  std::string ID;
  // Key of the cancelled sale.
  std::string chCanc;
};

class Tide : public TDataHoraEmissao {
 public:
  int32_t cUF = 0;
  int32_t cNF = 0;
  int32_t mod = 0;
  int32_t nserieSAT = 0;
  int32_t nCFe = 0;
  int32_t cDV = 0;
  std::string CNPJ;
  std::string signAC;
  std::string assinaturaQRCODE;
  int32_t numeroCaixa = 0;
};

class TEmit {
 public:
  std::string CNPJ, xNome, xFant;
  TenderEmit enderEmit;
  std::string IE, IM;
};

class TDest {
 public:
  std::string CNPJCPF;
};

class TTotal {
 public:
  Money vCFe;
};

class TInfAdic {
 public:
  TobsFiscoCollection obsFisco;
};

}  // namespace canc

class TCFeCanc {
 public:
  TCFeCanc() { Clear(); }
  TCFeCanc(const TCFeCanc&) = delete;
  TCFeCanc& operator=(const TCFeCanc&) = delete;

  void Clear();
  // What one cancellation session fills: texts, the session's
  // identification, buyer, total, observations and signature.
  void ClearSessao();
  std::string AsXMLString();
  // Read unchanged, with no change of encoding.
  void SetAsXMLString(const std::string& AXML);
  std::string GerarXML(bool ApenasTagsAplicacao = false);
  bool LoadFromFile(const std::string& AFileName);
  bool SaveToFile(const std::string& AFileName);

  bool IdentarXML = false;
  canc::TInfCFe infCFe;
  canc::Tide ide;
  canc::TEmit Emit;
  canc::TDest Dest;
  std::string NomeArquivo;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  int32_t TamanhoIdentacao = 3;
  canc::TTotal Total;
  canc::TInfAdic InfAdic;
  TSignature Signature;
  std::string XMLOriginal;
};

using TLoteCFeCancCollection = vero::foundation::TVozuObjectList<TCFeCanc>;

}  // namespace vero::documents::sat
