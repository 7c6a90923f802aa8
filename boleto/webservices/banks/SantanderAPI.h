#pragma once
// Santander's collection API (bank slips of a workspace, the bill queries
// with their PIX and settlement follow-ups, the list of settled slips): the
// request builder and the answer reader.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Santander_API : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Santander_API(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Santander_API"; }

  bool Enviar() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

  // The query text of the list and detail queries (empty for the others).
  std::string Consulta();
  std::string CorpoInclusao();
  std::string CorpoAlteracao();
  std::string CorpoBaixa();
};

class TRetornoEnvio_Santander_API : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Santander_API"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteSantanderAPI(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSantanderAPI(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
