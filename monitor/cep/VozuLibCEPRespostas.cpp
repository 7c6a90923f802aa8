#include "monitor/cep/VozuLibCEPRespostas.h"

#include "monitor/answer/CamposResposta.h"

namespace vero::services {

using namespace vero::monitor;

TEnderecoResposta::TEnderecoResposta(int posicao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Endereco" + std::to_string(posicao), tipo, codificacao) {}

namespace {

using E = TEnderecoResposta;
using Z = TZaduZEVEndereco;

constexpr TCampoResposta<Z> kCamposEndereco[] = {
    Campo<&E::CEP, &Z::CEP>("CEP"),
    Campo<&E::Tipo_Logradouro, &Z::Tipo_Logradouro>("Tipo_Logradouro"),
    Campo<&E::Logradouro, &Z::Logradouro>("Logradouro"),
    Campo<&E::Complemento, &Z::Complemento>("Complemento"),
    Campo<&E::Bairro, &Z::Bairro>("Bairro"),
    Campo<&E::Municipio, &Z::Municipio>("Municipio"),
    Campo<&E::UF, &Z::UF>("UF"),
    Campo<&E::IBGE_Municipio, &Z::IBGE_Municipio>("IBGE_Municipio"),
    Campo<&E::IBGE_UF, &Z::IBGE_UF>("IBGE_UF"),
};

}  // namespace

void TEnderecoResposta::Processar(const TZaduZEVEndereco& e) { PreencherCampos(*this, kCamposEndereco, e); }

const TRttiClass& TEnderecoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(kCamposEndereco);
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TCepResposta::TCepResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("CEP", tipo, codificacao) {}

void TCepResposta::Processar(const TZaduZEV& c) {
  Quantidade = c.Enderecos.Count();
  for (int i = 0; i < c.Enderecos.Count(); ++i) {
    auto e = std::make_unique<TEnderecoResposta>(i + 1, Tipo(), Codificacao());
    e->Processar(c.Enderecos[i]);
    Items.Add(std::move(e));
  }
}

const TRttiClass& TCepResposta::StaticClassInfo() {
  using T = TCepResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Quantidade>("Quantidade"),
      Publicado<&T::Items>("Items"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::services
