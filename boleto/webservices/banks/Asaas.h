#pragma once
// The Asaas payments API: JSON with a fixed API key in the "access_token"
// header, no token exchange. A payment belongs to a customer of the
// service, so an inclusion first finds the payer by tax number, or creates
// it.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::ws {

class EVidoZizaveWSAsaasException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

class EVidoZizaveWSRetAsaasException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

class TBoletoW_Asaas : public TBoletoWSREST {
 public:
  explicit TBoletoW_Asaas(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Asaas"; }

  bool Enviar() override;
  void Authorization() override;
  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;

  // The payer's customer id at the service, found or created; empty when
  // both exchanges failed.
  std::string ObterIdCliente();

 private:
  std::string Consulta() const;
  void GerarPagamento(bool AInclusao);
  // One exchange with the customers address; true with a 200 and a body.
  bool TrocarCliente(const std::string& AMetodo, const std::string& AURL, const std::string& ACorpo,
                     std::string& AResposta);
};

class TRetornoEnvio_Asaas : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Asaas"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteAsaas(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorAsaas(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
