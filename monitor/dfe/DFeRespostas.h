#pragma once
// The answer records the document families share: the keys every service
// answer has, the registry query, the receipt query and the distribution of
// documents; each is filled from the message object its web service read.

#include <cstdint>
#include <string>

#include "foundation/runtime/Currency.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::documents {
class TRetConsCad;
class TInfCadCollectionItem;
class TRetConsReciDFe;
class TProtDFeCollectionItem;
class TRetDistDFeInt;
class TresDFe;
class TresEvento;
class TprocEvento;
}  // namespace vero::documents

namespace vero::rtl {
class TStringList;
}

namespace vero::monitor::dfe {

// The keys every service answer of a document family shares.
class TLibDFeServiceResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  std::string Msg;
  std::string Versao;
  std::string tpAmb;
  std::string VerAplic;
  int32_t CStat = 0;
  std::string XMotivo;
  int32_t CUF = 0;
  vero::rtl::TDateTime DhRecbto = 0;

 protected:
  // The fields every service answer shares, from the service's members.
  template <class TServico>
  void PreencherComuns(const TServico& s) {
    Msg = s.Msg;
    Versao = s.versao;
    tpAmb = vero::documents::vknConversao::TpAmbToStr(s.tpAmb);
    VerAplic = s.verAplic;
    CStat = s.cStat;
    XMotivo = s.xMotivo;
    CUF = s.cUF;
  }
};

class TConsultaCadastroItemResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  void Processar(const vero::documents::TInfCadCollectionItem& item);

  std::string CEP, CNPJ, CPF, IE, IEAtual, IEUnica, UF, arquivo;
  int32_t CNAE = 0, cMun = 0, cSit = 0;
  vero::rtl::TDateTime dBaixa = 0, dIniAtiv = 0, dUltSit = 0;
  std::string nro, xBairro, xCpl, xFant, xLgr, xMun, xNome, xRegApur;
};

// Section "ConsultaCadastro", items INFCAD001 and on.
class TConsultaCadastroResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaCadastroResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::TRetConsCad& ret);

  std::string CNPJ, CPF;
  int32_t CStat = 0, CUF = 0;
  vero::rtl::TDateTime DhRecbto = 0;
  std::string IE, Msg, UF, VerAplic, Versao, XMotivo;
  vero::rtl::TDateTime dhCons = 0;
  std::string tpAmb;
  TObjectList<TConsultaCadastroItemResposta> Items;
};

// One protocol of a receipt answer; the section is the prefix and the
// document's number.
class TRetornoItemResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  void Processar(const vero::documents::TProtDFeCollectionItem& prot);

  std::string Id, NomeArq, XML;
  int32_t cStat = 0;
  std::string chDFe;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string digVal, nProt, tpAmb, verAplic, xMotivo;
};

// The protocols of a receipt answer as items named by the prefix and the
// document number (NFe1234).
class TReciboItensResposta : public TVozuLibRespostaBase {
 public:
  TReciboItensResposta(std::string prefixo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  TObjectList<TRetornoItemResposta> Items;

 protected:
  void ProcessarItens(const vero::documents::TRetConsReciDFe& ret);

 private:
  std::string fPrefixo;
};

// Section "Retorno", with the caller's receipt, message, protocol and key.
class TRetornoResposta : public TReciboItensResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetornoResposta(std::string prefixo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::TRetConsReciDFe& ret, const std::string& recibo, const std::string& msg,
                 const std::string& protocolo, const std::string& chaveDFe);

  int32_t CStat = 0, CUF = 0;
  std::string ChaveDFe;
  vero::rtl::TDateTime DhRecbto = 0;
  std::string Msg, Protocolo, VerAplic, Versao, XMotivo;
  int32_t cMsg = 0;
  std::string nRec, tpAmb, xMsg;
};

// Section "Retorno", the slim form: the answer's own receipt number.
class TReciboResposta : public TReciboItensResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TReciboResposta(std::string prefixo, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::TRetConsReciDFe& ret, const std::string& recibo);

  int32_t CStat = 0, CUF = 0;
  std::string VerAplic, Versao, XMotivo, nRec, tpAmb;
};

// One distributed document or event: ResDFe, ResEve, ProEve or InfEve plus
// its number.
class TDistribuicaoDFeItemResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  void ProcessarResDFe(const vero::documents::TresDFe& res);
  void ProcessarResEve(const vero::documents::TresEvento& res);
  void ProcessarProEve(const vero::documents::TprocEvento& proc);
  void ProcessarInfEve(const vero::documents::TprocEvento& proc);

  std::string CNPJ, CNPJCPF, CNPJDest;
  int32_t CStat = 0;
  std::string EmiCNPJ, EmiIE, EmixNome, IE, Id, NSU, VerAplic, Versao, XML, arquivo;
  int32_t cOrgao = 0, cOrgaoAutor = 0;
  std::string cSitNFe, chDFe, cteChvCte;
  vero::rtl::TDateTime cteDhRebcto = 0, cteDhemi = 0;
  std::string cteModal, cteNProt, descEvento;
  vero::rtl::TDateTime dhEmi = 0, dhEvento = 0, dhRecbto = 0, dhRegEvento = 0;
  std::string digVal, emailDest, nProt;
  int32_t nSeqEvento = 0;
  std::string schema, tpAmb, tpEvento, tpNF;
  vero::rtl::Currency vNF;
  std::string verEvento, xEvento, xJust, xMotivo, xNome;
};

// A distributed entry that could not be read: its number, schema and raw
// Base64 as they came, and why (Erro). Section "ErroDFe" plus its number.
class TDistribuicaoDFeIlegivelResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  std::string Erro, InfZip, NSU, schema;
};

// Section "DistribuicaoDFe".
class TDistribuicaoDFeResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TDistribuicaoDFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  // arquivos: the service's saved names, one per document of the answer.
  void Processar(const vero::documents::TRetDistDFeInt& ret, const std::string& msg, const std::string& arquivo,
                 const vero::rtl::TStringList& arquivos);

  int32_t CStat = 0, CUF = 0;
  vero::rtl::TDateTime DhRecbto = 0;
  std::string Msg, VerAplic, Versao, XMotivo, arquivo;
  vero::rtl::TDateTime dhResp = 0;
  std::string indCont, maxNSU, tpAmb, ultNSU;
  TObjectList<TVozuLibRespostaBase> Items;
};

}  // namespace vero::monitor::dfe
