#pragma once
// Layout-1 result lines written by hand for the readers' tests: blanks,
// with each text laid from its 1-based column.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vero::documents::gnre::teste {

inline std::string Linha(size_t tamanho, const std::vector<std::pair<int, std::string>>& campos) {
  std::string linha(tamanho, ' ');
  for (const auto& [coluna, texto] : campos) linha.replace(static_cast<size_t>(coluna - 1), texto.size(), texto);
  return linha;
}

inline std::string Cabecalho() { return Linha(27, {{1, "0"}, {2, "2"}, {3, "11222333000181"}, {17, "0000012345"}, {27, "9"}}); }

// A guide line with every field set; the emitter's document of kind 2
// (CNPJ at 18-31), the recipient's of kind 1 (CPF at 229-239).
inline std::string Guia(const std::string& sequencial = "0001") {
  return Linha(1224, {{1, "1"},
                      {2, sequencial},
                      {6, "0"},
                      {7, "SP"},
                      {9, "100099"},
                      {15, "2"},
                      {16, "  11222333000181"},
                      {32, "EMPRESA EMITENTE LTDA"},
                      {92, "RUA DAS FLORES 100"},
                      {152, "CAMPINAS"},
                      {202, "PR"},
                      {204, "80000000"},
                      {212, "41999998888"},
                      {223, "1"},
                      {224, "     12345678909"},
                      {240, "SAO PAULO"},
                      {290, "COMBUSTIVEIS"},
                      {545, "NF123"},
                      {563, "PROTOCOLO 41/2008"},
                      {593, "INFORMACAO ADICIONAL"},
                      {893, "31012025"},
                      {901, "28022025"},
                      {909, "0"},
                      {910, "012025"},
                      {916, "001"},
                      {919, "000000000012345"},
                      {934, "000000000000100"},
                      {949, "000000000000250"},
                      {964, "000012345678901"},
                      {979, "858200000012345678901234567890123456789012345670"},
                      {1027, "85820000001234567890123456789012345678901234"},
                      {1071, "3"},
                      {1072, "0000000000000042"},
                      {1088, "0000000777"},
                      {1098, "0"},
                      {1099, "RESERVADO"}});
}

// The result lines of the published lot whose one guide the portal refused
// (situation 1, reason 205 on c02_receita), as the envelope's "resultado"
// holds them with the envelope's indentation taken off: the header, the
// guide (its typeable line and barcode all zeros), its reason and the
// closing line.
inline std::vector<std::string> LinhasDoLoteRecusado() {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) +
                  "/xsd-gnre/nfephp-org+sped-gnre/exemplos/xml/resultado-consulta-gnre.xml");
  std::stringstream todo;
  todo << f.rdbuf();
  const std::string texto = todo.str();
  const std::string abre = "<ns1:resultado>";
  const size_t inicio = texto.find(abre);
  if (inicio == std::string::npos) return {};
  std::istringstream resultado(texto.substr(inicio + abre.size(), texto.find("</ns1:resultado>") - inicio - abre.size()));
  std::vector<std::string> linhas;
  for (std::string l; std::getline(resultado, l);)
    if (const size_t p = l.find_first_not_of(' '); p != std::string::npos) linhas.push_back(l.substr(p));
  return linhas;
}

// The refusal of that lot's guide as the print commands report it.
inline const std::string kRecusaDoLote =
    "Guia 1 recusada (situação 1 - Invalidada pelo Portal): 205 - A UF favorecida nao gera GNRE para a Receita "
    "informada. (campo c02_receita)";

}  // namespace vero::documents::gnre::teste
