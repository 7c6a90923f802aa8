#pragma once
// The answer records of ConsultarExtrato: the statement with its count and
// one record per entry, in statement order.

#include <cstdint>
#include <string>

#include "monitor/answer/VozuLibResposta.h"
#include "services/statement/VozuExtratoAPI.h"

namespace vero::services {

class TLancamentoResposta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Lancamento" followed by the item number, from 1.
  TLancamentoResposta(int item, vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const statement::TVozuExtratoLancamento& lancamento);

  std::string Identificador;
  std::string NumeroDocumento;
  vero::rtl::TDateTime DataLancamento = 0;
  vero::rtl::TDateTime DataMovimento = 0;
  // 0 none, 1 debit, 2 credit.
  int32_t TipoOperacao = 0;
  std::string Descricao;
  std::string InfoComplementar;
  double Valor = 0;
  std::string CPFCNPJ;
};

class TExtratoResposta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "ExtratoLancamento".
  TExtratoResposta(vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  // The component's last statement.
  void Processar(statement::TVozuExtratoAPI& extrato);

  int32_t Quantidade = 0;
  vero::monitor::TObjectList<vero::monitor::TRttiObject> Items;
};

}  // namespace vero::services
