#pragma once
// Itau's collection API (cash-management boletos, boletos with a PIX QR
// code, the movement query): the request builder and the answer reader.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Itau_API : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Itau_API(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Itau_API"; }

  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;

  // The beneficiary id: branch (4), account (7), check character (1).
  std::string IdBeneficiario() const;
  // The query or path items of every operation but the registration.
  std::string DefinirParametros();
  std::string CorpoInclusao();
  std::string CorpoAlteracao();
};

class TRetornoEnvio_Itau_API : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Itau_API"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteItau(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorItau(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
