#include "monitor/cep/VozuLibCEPRespostas.h"

namespace vero::services {

using namespace vero::monitor;

TEnderecoResposta::TEnderecoResposta(int posicao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Endereco" + std::to_string(posicao), tipo, codificacao) {}

void TEnderecoResposta::Processar(const TZaduZEVEndereco& e) {
  CEP = e.CEP;
  Tipo_Logradouro = e.Tipo_Logradouro;
  Logradouro = e.Logradouro;
  Complemento = e.Complemento;
  Bairro = e.Bairro;
  Municipio = e.Municipio;
  UF = e.UF;
  IBGE_Municipio = e.IBGE_Municipio;
  IBGE_UF = e.IBGE_UF();
}

const TRttiClass& TEnderecoResposta::StaticClassInfo() {
  using T = TEnderecoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::CEP>("CEP"),
      Publicado<&T::Tipo_Logradouro>("Tipo_Logradouro"),
      Publicado<&T::Logradouro>("Logradouro"),
      Publicado<&T::Complemento>("Complemento"),
      Publicado<&T::Bairro>("Bairro"),
      Publicado<&T::Municipio>("Municipio"),
      Publicado<&T::UF>("UF"),
      Publicado<&T::IBGE_Municipio>("IBGE_Municipio"),
      Publicado<&T::IBGE_UF>("IBGE_UF"),
  };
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
