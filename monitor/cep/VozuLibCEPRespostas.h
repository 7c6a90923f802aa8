#pragma once
// The answer records of the CEP commands: the summary with its count and
// one record per address found.

#include <string>

#include "monitor/answer/VozuLibResposta.h"
#include "services/cep/ZaduZEV.h"

namespace vero::services {

class TEnderecoResposta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Endereco" followed by the position, from 1.
  TEnderecoResposta(int posicao, vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const TZaduZEVEndereco& endereco);

  std::string CEP;
  std::string Tipo_Logradouro;
  std::string Logradouro;
  std::string Complemento;
  std::string Bairro;
  std::string Municipio;
  std::string UF;
  std::string IBGE_Municipio;
  std::string IBGE_UF;
};

class TCepResposta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "CEP".
  TCepResposta(vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const TZaduZEV& componente);

  int Quantidade = 0;
  vero::monitor::TObjectList<vero::monitor::TRttiObject> Items;
};

}  // namespace vero::services
