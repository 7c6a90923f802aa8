#pragma once
// The bank's corporate charging API: JSON over mutual TLS with a
// client-credentials bearer token. Version 3 (hybrid boletos with PIX,
// known by the bank's request code) when the assignor asks for PIX,
// version 2 (boletos by nosso número) otherwise.

#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::foundation {
class TVozuJSONObject;
}

namespace vero::boleto::ws {

class TBoletoW_Inter_API : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Inter_API(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Inter_API"; }

  bool Enviar() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

 private:
  bool V3() const;
  std::string Consulta() const;
  void GerarInclusao();
  void GerarAlteracao();
  void GerarBaixa();
};

class TRetornoEnvio_Inter_API : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Inter_API"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;

 private:
  bool V3() const;
};

// An answer date from its first ten characters (yyyy-mm-dd...); 0 when they
// are no date.
vero::rtl::TDateTime DataInter(const std::string& ATexto);

}  // namespace vero::boleto::ws
