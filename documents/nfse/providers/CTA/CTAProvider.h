#pragma once
// The CTA system (layout 2.00): a batch and a cancellation, each a plain
// XML document uploaded as the one file of a multipart form, authenticated
// by a key made of the issuer's CNPJ, its access key and the moment of the
// request. No client certificate.

#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents {
class TDFeSSL;
}

namespace vero::documents::nfse {

// The multipart client: the batch answers in "Informacoes", the
// cancellation in "GerarNfseResposta"; a reply that is no XML becomes one
// message holding its text.
class TVozuNFSeXWebserviceCTA200 : public TVozuNFSeXWebserviceMulti2 {
 public:
  using TVozuNFSeXWebserviceMulti2::TVozuNFSeXWebserviceMulti2;

  std::string RecepcionarLoteRps(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string CancelarNFSe(const std::string& ACabecalho, const std::string& AMSG) override;
  std::string TratarXmlRetornado(const std::string& aXML) override;
};

// The keys of a request made at ADataHora ("yyyy-mm-ddThh:nn:ss") for
// that CNPJ and access key: the batch's Base64 of the SHA-256 digest in
// lower-case hexadecimal, the cancellation's Base64 of the raw SHA-1 digest.
std::string ChaveSegurancaLoteCTA(TDFeSSL& ASSL, const std::string& ACNPJ, const std::string& AChaveAcesso,
                                  const std::string& ADataHora);
std::string ChaveSegurancaCancelamentoCTA(TDFeSSL& ASSL, const std::string& ACNPJ, const std::string& AChaveAcesso,
                                          const std::string& ADataHora);

extern const TDefinicaoProvedor kDefinicaoCTA200;
using TVozuNFSeProviderCTA200Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderProprioSemCertificado, kDefinicaoCTA200>;

class TVozuNFSeProviderCTA200 : public TVozuNFSeProviderCTA200Base {
 public:
  using TVozuNFSeProviderCTA200Base::TVozuNFSeProviderCTA200Base;

  std::unique_ptr<TVozuNFSeXWebservice> CriarServiceClient(TMetodo AMetodo) override;
  // A code several kinds share reads as the first of them.
  TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& Ok, const std::string& s) override;
  // " Id=\"<batch>\"", the number as it stands; "" without an Id name.
  std::string DefinirIDLote(const std::string& ALote) override;

  // The HTTP method of every call.
  std::string MetodoHTTP = "POST";

 protected:
  // "<Rps>" around the writer's record.
  std::string PrepararRpsParaLote(const std::string& AXml) override;
  // "RpsNfse": the key, the environment, the issuer as the first note
  // states it, the RPS list.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Each item with a text an error: the root's AList child (else its "Rps",
  // else the root), its AMensagem children (else its "ListadeErros").
  void ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, const std::string& ALista,
                              const std::string& AMensagem) override;
  // The batch number names the batch's upload, the NFS-e number the
  // cancellation's.
  std::string PrefixoArquivo(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;

 private:
  // "yyyy-mm-ddThh:nn:ss" of now.
  std::string DataHora();
  // "1" in homologation, "2" in production.
  std::string Producao();
  // The note of that RPS number, else of that NFS-e number, takes the
  // document and is saved.
  void CarregarNota(const std::string& ARps, const std::string& ANumero, const std::string& AXml);
};

}  // namespace vero::documents::nfse
