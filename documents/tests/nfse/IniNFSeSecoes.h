#pragma once
// What the tests of the service and IBS/CBS sections share: a note with the
// fake provider, written and read through the whole layout, and one
// section cut out of a text.

#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/tests/nfse/IniNFSeTeste.h"

namespace vero::documents::nfse::testes {

struct TNotaIni {
  TNFSe nota;
  TProvedorFalso prov;
  bool todas = false;
  bool documentar = false;

  TNotaIni() {
    prov.Geral.QuebradeLinha = ";";
    // A provider without a State is written with an empty one, which does
    // not read back.
    nota.Prestador.Endereco.UF = "SP";
  }
  std::string Gerar() { return GerarIniNFSe(nota, prov, todas, documentar); }
  void Ler(const std::string& texto) { LerIniNFSe(texto, nota, prov); }
};

// The section's header line, its lines and the empty line after it, up to
// the next header; "" when the text has no such section.
inline std::string Secao(const std::string& texto, std::string_view nome) {
  const std::string cabecalho = "[" + std::string(nome) + "]\r\n";
  size_t inicio = 0;
  for (;;) {
    inicio = texto.find(cabecalho, inicio);
    if (inicio == std::string::npos) return "";
    if (inicio == 0 || texto[inicio - 1] == '\n') break;
    ++inicio;
  }
  const size_t fim = texto.find("\r\n[", inicio + cabecalho.size() - 2);
  return texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim + 2 - inicio);
}

}  // namespace vero::documents::nfse::testes
