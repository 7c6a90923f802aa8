#include "monitor/statement/VozuLibExtratoAPIRespostas.h"

#include <memory>

#include "monitor/answer/CamposResposta.h"

namespace vero::services {

using namespace vero::monitor;
using statement::TVozuExtratoLancamento;
using statement::TVozuExtratoTipoOperacao;

TLancamentoResposta::TLancamentoResposta(int item, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Lancamento" + std::to_string(item), tipo, codificacao) {}

namespace {

constexpr int32_t OrdinalTipo(TVozuExtratoTipoOperacao tipo) { return static_cast<int32_t>(tipo); }

using L = TLancamentoResposta;
using E = TVozuExtratoLancamento;

constexpr TCampoResposta<E> kCamposLancamento[] = {
    Campo<&L::Identificador, &E::Identificador>("Identificador"),
    Campo<&L::NumeroDocumento, &E::NumeroDocumento>("NumeroDocumento"),
    Campo<&L::DataLancamento, &E::DataLancamento>("DataLancamento", cTipoTDateTime),
    Campo<&L::DataMovimento, &E::DataMovimento>("DataMovimento", cTipoTDateTime),
    Campo<&L::TipoOperacao, &E::TipoOperacao, &OrdinalTipo>("TipoOperacao"),
    Campo<&L::Descricao, &E::Descricao>("Descricao"),
    Campo<&L::InfoComplementar, &E::InfoComplementar>("InfoComplementar"),
    Campo<&L::Valor, &E::Valor>("Valor"),
    Campo<&L::CPFCNPJ, &E::CPFCNPJ>("CPFCNPJ"),
};

}  // namespace

void TLancamentoResposta::Processar(const TVozuExtratoLancamento& e) { PreencherCampos(*this, kCamposLancamento, e); }

const TRttiClass& TLancamentoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(kCamposLancamento);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TExtratoResposta::TExtratoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("ExtratoLancamento", tipo, codificacao) {}

void TExtratoResposta::Processar(statement::TVozuExtratoAPI& extrato) {
  statement::TVozuExtratoLancamentos& lista = extrato.ExtratoConsultado().Lancamentos();
  Quantidade = lista.Count();
  for (int i = 0; i < lista.Count(); ++i) {
    auto l = std::make_unique<TLancamentoResposta>(i + 1, Tipo(), Codificacao());
    l->Processar(*lista[i]);
    Items.Add(std::move(l));
  }
}

const TRttiClass& TExtratoResposta::StaticClassInfo() {
  using T = TExtratoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Quantidade>("Quantidade"),
      Publicado<&T::Items>("Items"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::services
