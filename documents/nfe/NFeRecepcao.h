#pragma once
// Authorisation of a batch of signed notes (enviNFe), synchronous or with a
// receipt, the receipt query that waits and retries while the batch is
// processed and attaches each protocol to its note, and a single receipt
// query that only reports.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/dfe/RetEnvioDFe.h"
#include "documents/nfe/NFeWebService.h"
#include "documents/nfe/RetConsSitNFe.h"

namespace vero::documents::nfe {

class TNotasFiscais;
class NotaFiscal;

class TNFeRecepcao : public TNFeWebService {
 public:
  TNFeRecepcao(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais);

  std::string ClassName() const override { return "TNFeRecepcao"; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"nfeAutorizacaoLoteResult", "nfeAutorizacaoResult", "nfeAutorizacaoLoteZipResult",
            "nfeResultMsg",             "nfeResultMsgZip",      "nfeRecepcaoLote2Result"};
  }
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;

  std::string Lote() const;
  void SetLote(const std::string& AValue) { fLote = AValue; }
  std::string Recibo() const;

  std::string versao, verAplic, xMotivo, Protocolo;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  int32_t cStat = 0, cUF = 0, TMed = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  bool Sincrono = false, Zipado = false;
  TvknVersaoDF VersaoDF = TvknVersaoDF::ve400;

  TRetConsSitNFe& RetornoSincrono() { return *fRetornoSincrono; }
  TretEnvDFe& RetornoAssincrono() { return *fRetornoAssincrono; }

 private:
  bool RespostaSincrona();

  TNotasFiscais& fNotasFiscais;
  std::string fLote, fRecibo;
  std::unique_ptr<TRetConsSitNFe> fRetornoSincrono;
  std::unique_ptr<TretEnvDFe> fRetornoAssincrono;
};

// Shared by the two receipt queries: version from the first note, the
// environment check, the receipt-authorisation layout and consReciNFe.
class TNFeConsultaRecibo : public TNFeWebService {
 public:
  TNFeConsultaRecibo(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais);

  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void ConfigurarIntegrador() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"nfeRetAutorizacaoResult", "nfeRetAutorizacaoLoteResult", "nfeResultMsg", "nfeRetRecepcao2Result"};
  }

  std::string Recibo() const;
  void SetRecibo(const std::string& AValue) { fRecibo = AValue; }

  std::string versao, verAplic, xMotivo, xMsg;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  int32_t cStat = 0, cUF = 0, cMsg = 0;
  TvknVersaoDF VersaoDF = TvknVersaoDF::ve400;

  TRetConsReciDFe& Retorno() { return *fRetorno; }

 protected:
  void LimparResposta();
  // Reads the answer element into the fields.
  void LerResposta();

  TNotasFiscais& fNotasFiscais;
  std::unique_ptr<TRetConsReciDFe> fRetorno;

 private:
  std::string fRecibo;
};

class TNFeRetRecepcao : public TNFeConsultaRecibo {
 public:
  TNFeRetRecepcao(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais);

  std::string ClassName() const override { return "TNFeRetRecepcao"; }

  void Clear() override;
  void FinalizarServico() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  // Queries until the batch is processed or the tries run out; true when a
  // note of the list is confirmed.
  bool Executar() override;

  std::string Protocolo, ChaveNFe;

 private:
  bool TratarRespostaFinal();
};

class TNFeRecibo : public TNFeConsultaRecibo {
 public:
  TNFeRecibo(TVozuNFe* AOwner, TNotasFiscais& ANotasFiscais);

  std::string ClassName() const override { return "TNFeRecibo"; }

  void Clear() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
};

// The first note of the list whose key is the protocol's; none: nullptr.
NotaFiscal* NotaDaChave(TNotasFiscais& ANotas, const std::string& AChave);
// Gives the note the protocol and, for an authorised one, wraps it as
// nfeProc and saves it; the digest check raises when asked and the digests
// differ.
void AnexarProtocoloNFe(TVozuNFe& ANFe, NotaFiscal& ANota, const TProtDFeCollectionItem& AProt,
                        const std::string& AVersao);

}  // namespace vero::documents::nfe
