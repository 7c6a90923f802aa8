#pragma once
// The CEP answer as the tests expect it: the summary section and one
// address section, keys in the serializer's order.

#include <string>

namespace vero::services::teste {

inline std::string Endereco(int n, const std::string& cep, const std::string& tipo, const std::string& logr,
                     const std::string& compl_, const std::string& bairro, const std::string& mun, const std::string& uf,
                     const std::string& ibge) {
  return "\r\n[Endereco" + std::to_string(n) + "]\r\nBairro=" + bairro + "\r\nCEP=" + cep + "\r\nComplemento=" + compl_ +
         "\r\nIBGE_Municipio=" + ibge + "\r\nIBGE_UF=" + ibge.substr(0, 2) + "\r\nLogradouro=" + logr +
         "\r\nMunicipio=" + mun + "\r\nTipo_Logradouro=" + tipo + "\r\nUF=" + uf + "\r\n";
}

inline std::string Quantidade(int n) { return "\r\n[CEP]\r\nQuantidade=" + std::to_string(n) + "\r\n"; }

}  // namespace vero::services::teste
