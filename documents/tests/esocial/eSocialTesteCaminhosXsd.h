#pragma once
// An event's written XML held against its schema through an independent
// walker (testsupport/esocial/percorrer_xsd.py): every element written must
// be one the schema has, siblings in the schema's order and no more often
// than it allows, and every element the schema requires below a written
// group must be there. Gives the differences as text lines, one per fault.

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

inline std::vector<std::string> LinhasDe(const std::string& texto, char separador) {
  std::vector<std::string> partes;
  std::string parte;
  std::istringstream in(texto);
  while (std::getline(in, parte, separador)) partes.push_back(parte);
  return partes;
}

// `schema` below the copied schemas, as for JulgarEvento; `raiz` the event's
// element. Empty when the XML follows the schema.
inline std::string CompararComSchema(const std::string& xml, const std::string& schema, const std::string& raiz) {
  vero::testsupport::TToolSandbox pasta("esocial-caminhos-xsd");
  struct TLinha {
    int indice, min, max;
    bool escolha;
  };
  std::map<std::string, TLinha> xsd;
  std::vector<std::string> ordemXsd;
  const std::string saida = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                       "/testsupport/esocial/percorrer_xsd.py' '" + kSchemasEvento + schema + "' " +
                                       raiz);
  for (const std::string& l : LinhasDe(saida, '\n')) {
    const auto c = LinhasDe(l, '\t');
    if (c.size() != 5) continue;
    xsd[c[0]] = {static_cast<int>(ordemXsd.size()), std::stoi(c[1]), c[2] == "unbounded" ? 1 << 20 : std::stoi(c[2]),
                 c[3] != "-"};
    ordemXsd.push_back(c[0]);
  }
  pasta.Write("evento.xml", xml);
  const auto r = pasta.Python(R"(
import xml.etree.ElementTree as ET
def nome(e): return e.tag.split('}')[-1]
def andar(e, caminho):
    for f in e:
        n = nome(f)
        if n == 'Signature': continue
        c = caminho + '/' + n
        print(c)
        andar(f, c)
raiz = ET.parse('evento.xml').getroot()
if nome(raiz) == 'eSocial': raiz = raiz[0]
andar(raiz, nome(raiz))
)");
  if (r.exitCode != 0) return "XML ilegível: " + r.output;
  std::string falhas;
  std::map<std::string, int> ultimoIndice;  // per parent path: the last sibling's place in the schema
  std::map<std::string, int> vezes;          // per path and parent occurrence
  std::set<std::string> escritos;
  std::map<std::string, int> aberturas;  // how often each group path opened
  for (const std::string& caminho : LinhasDe(r.output, '\n')) {
    if (caminho.empty()) continue;
    escritos.insert(caminho);
    const std::string pai = caminho.substr(0, caminho.rfind('/'));
    const std::string chavePai = pai + "#" + std::to_string(aberturas[pai]);
    ++aberturas[caminho];
    const auto achado = xsd.find(caminho);
    if (achado == xsd.end()) {
      falhas += "fora do schema: " + caminho + "\n";
      continue;
    }
    int& ultimo = ultimoIndice.try_emplace(chavePai, -1).first->second;
    if (achado->second.indice < ultimo) falhas += "fora de ordem: " + caminho + "\n";
    ultimo = achado->second.indice;
    if (++vezes[chavePai + caminho] > achado->second.max) falhas += "ocorrências demais: " + caminho + "\n";
  }
  for (const std::string& caminho : ordemXsd) {
    const TLinha& l = xsd[caminho];
    const std::string pai = caminho.substr(0, caminho.rfind('/'));
    if (l.min >= 1 && !l.escolha && caminho != raiz && (pai == raiz || escritos.count(pai)) && !escritos.count(caminho))
      falhas += "obrigatório ausente: " + caminho + "\n";
  }
  return falhas;
}

}  // namespace vero::documents::esocial::teste
