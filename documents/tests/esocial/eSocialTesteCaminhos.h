#pragma once
// An event's element paths held against its schema: the independent
// walker (testsupport/esocial/percorrer_xsd.py) lists what the schema
// allows, in order, with the minimum occurrences; ElementTree lists what
// the event wrote, each path once, in document order.

#include <sstream>
#include <string>
#include <vector>

#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

struct TCaminhoXsd {
  std::string caminho;
  int min = 1;
  std::string escolha;
};

inline std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::string l;
  std::istringstream in(texto);
  while (std::getline(in, l))
    if (!l.empty()) linhas.push_back(l);
  return linhas;
}

// schema: a path below the copied schemas ("v_S_01_03_00/evtX-v_S_01_03_00.xsd").
inline std::vector<TCaminhoXsd> CaminhosDoSchema(const std::string& schema, const std::string& raiz) {
  vero::testsupport::TToolSandbox pasta("esocial-caminhos-xsd");
  const std::string saida = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                       "/testsupport/esocial/percorrer_xsd.py' '" + std::string(VERO_TESTDATA_DIR) +
                                       "/xsd-esocial/" + schema + "' " + raiz);
  std::vector<TCaminhoXsd> caminhos;
  for (const std::string& l : Linhas(saida)) {
    std::vector<std::string> c;
    std::string parte;
    std::istringstream in(l);
    while (std::getline(in, parte, '\t')) c.push_back(parte);
    caminhos.push_back({c.at(0), std::stoi(c.at(1)), c.at(3)});
  }
  return caminhos;
}

// Each written path once, in the order it first appears; the signature
// left out.
inline std::vector<std::string> CaminhosEscritos(const std::string& xml) {
  vero::testsupport::TToolSandbox pasta("esocial-caminhos-xml");
  pasta.Write("evento.xml", xml);
  const auto r = pasta.Python(R"(
import xml.etree.ElementTree as ET
vistos = []
def nome(e): return e.tag.split('}')[-1]
def andar(e, caminho):
    for f in e:
        if nome(f) == 'Signature': continue
        c = caminho + '/' + nome(f)
        if c not in vistos:
            vistos.append(c)
            print(c)
        andar(f, c)
raiz = ET.parse('evento.xml').getroot()
if nome(raiz) == 'eSocial': raiz = raiz[0]
print(nome(raiz))
andar(raiz, nome(raiz))
)");
  if (r.exitCode != 0) return {"(XML ilegível) " + r.output};
  return Linhas(r.output);
}

// The schema's paths but those under any of the prefixes left out.
inline std::vector<std::string> CaminhosMenos(const std::vector<TCaminhoXsd>& schema,
                                              const std::vector<std::string>& fora) {
  std::vector<std::string> ficam;
  for (const TCaminhoXsd& c : schema) {
    bool sai = false;
    for (const std::string& f : fora)
      if (c.caminho == f || c.caminho.rfind(f + "/", 0) == 0) sai = true;
    if (!sai) ficam.push_back(c.caminho);
  }
  return ficam;
}

// The required paths whose parent was written and that were not: empty
// when a minimal event has everything the schema asks of it. A branch of a
// choice is asked for only when one of its siblings of the same choice
// was not written either.
inline std::vector<std::string> ObrigatoriosFaltando(const std::vector<TCaminhoXsd>& schema,
                                                     const std::vector<std::string>& escritos) {
  auto escrito = [&](const std::string& c) {
    for (const std::string& e : escritos)
      if (e == c) return true;
    return false;
  };
  std::vector<std::string> faltam;
  for (const TCaminhoXsd& c : schema) {
    if (c.min < 1 || c.escolha != "-") continue;
    const size_t barra = c.caminho.rfind('/');
    if (barra == std::string::npos || !escrito(c.caminho.substr(0, barra))) continue;
    if (!escrito(c.caminho)) faltam.push_back(c.caminho);
  }
  return faltam;
}

// One path a line, for messages that show where two lists part.
inline std::string Juntar(const std::vector<std::string>& caminhos) {
  std::string texto;
  for (const std::string& c : caminhos) texto += c + "\n";
  return texto;
}

}  // namespace vero::documents::esocial::teste
