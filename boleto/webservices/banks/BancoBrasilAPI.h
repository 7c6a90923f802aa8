#pragma once
// Banco do Brasil's collection API (version 2 of its "cobrancas" service):
// the request builder and the reader of its JSON answers.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_BancoBrasil_API : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_BancoBrasil_API(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_BancoBrasil_API"; }

  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;

 private:
  std::string ParametrosConsulta() const;
  std::string CorpoInclusao();
  std::string CorpoAlteracao() const;
  std::string CorpoConvenio() const;
};

class TRetornoEnvio_BancoBrasil_API : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_BancoBrasil_API"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarBancoBrasilAPI(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBancoBrasilAPI(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
