#pragma once
// The monitor's SEDEX family: the freight query and the tracking, answered
// with their records.

#include <string>

#include "foundation/runtime/Currency.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/sedex/VozuSedex.h"

namespace vero::services {

class TLibSedexConsulta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Consulta".
  TLibSedexConsulta(vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const TVozuSedex& sedex);

  std::string CodigoServico;
  vero::rtl::Currency Valor;
  int32_t PrazoEntrega = 0;
  vero::rtl::Currency ValorSemAdicionais;
  vero::rtl::Currency ValorMaoPropria;
  vero::rtl::Currency ValorAvisoRecebimento;
  vero::rtl::Currency ValorValorDeclarado;
  std::string EntregaDomiciliar;
  std::string EntregaSabado;
  int32_t Erro = 0;
  std::string MsgErro;
};

class TLibSedexRastreio : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Rastreio" followed by the number as two digits.
  TLibSedexRastreio(int numero, vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const TVozuRastreio& evento);

  vero::rtl::TDateTime DataHora = 0;
  std::string Local;
  std::string Situacao;
  std::string Observacao;
};

class TVozuObjetoSedex : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoSedex(vero::monitor::TMonitorConfig* config, TVozuSedex& sedex);
  TVozuSedex& Sedex() const { return *fSedex; }
  vero::monitor::TVozuLibRespostaTipo TipoResposta() const;

 private:
  TVozuSedex* fSedex;
};

}  // namespace vero::services
