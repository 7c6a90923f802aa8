#pragma once
// An event's element paths held against its schema: the independent
// walker (testsupport/esocial/percorrer_xsd.py) lists what the schema
// allows, in order, with its occurrences and facets; ElementTree lists
// what the event wrote, in document order. Every schema judge reads both
// sides through here.

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

// ---------------------------------------------------------------- schema side

// One line of the walker: path, minimum, maximum, choice ("-" when none),
// facets.
struct TLinhaXsd {
  std::string caminho;
  int min = 1;
  int max = 1;  // "unbounded" as a large number
  std::string escolha;
  std::string facetas;
};
using TCaminhoXsd = TLinhaXsd;

inline std::vector<std::string> Separar(const std::string& texto, char separador) {
  std::vector<std::string> partes;
  std::string parte;
  std::istringstream in(texto);
  while (std::getline(in, parte, separador)) partes.push_back(parte);
  return partes;
}

inline std::vector<std::string> LinhasDe(const std::string& texto, char separador) {
  return Separar(texto, separador);
}

// The lines of a text but the empty ones.
inline std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  for (std::string& l : Separar(texto, '\n'))
    if (!l.empty()) linhas.push_back(std::move(l));
  return linhas;
}

inline std::string NomeVersao(TVersaoeSocial v) {
  return v == TVersaoeSocial::veS01_02_00 ? "v_S_01_02_00" : "v_S_01_03_00";
}

// An event's schema below the copied schemas ("v_S_01_03_00/evtX-v_S_01_03_00.xsd").
inline std::string Schema(TVersaoeSocial v, const std::string& raiz) {
  return NomeVersao(v) + "/" + raiz + "-" + NomeVersao(v) + ".xsd";
}

inline std::string ArquivoSchema(TVersaoeSocial v, const std::string& raiz) { return kSchemasEvento + Schema(v, raiz); }

// schema below the copied schemas; walked once per schema and root.
inline const std::vector<TLinhaXsd>& LinhasDoSchema(const std::string& schema, const std::string& raiz) {
  static std::map<std::string, std::vector<TLinhaXsd>> lidos;
  const std::string chave = schema + "\t" + raiz;
  auto achado = lidos.find(chave);
  if (achado != lidos.end()) return achado->second;
  vero::testsupport::TToolSandbox pasta("esocial-xsd");
  const std::string saida = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                       "/testsupport/esocial/percorrer_xsd.py' '" + kSchemasEvento + schema + "' " +
                                       raiz);
  std::vector<TLinhaXsd> linhas;
  for (const std::string& l : Linhas(saida)) {
    const auto c = Separar(l, '\t');
    if (c.size() != 5) throw std::runtime_error("walker line: " + l);
    linhas.push_back({c[0], std::stoi(c[1]), c[2] == "unbounded" ? 1 << 20 : std::stoi(c[2]), c[3], c[4]});
  }
  return lidos.emplace(chave, std::move(linhas)).first->second;
}

inline const std::vector<TLinhaXsd>& PercorrerXsd(TVersaoeSocial versao, const std::string& raiz) {
  return LinhasDoSchema(Schema(versao, raiz), raiz);
}

inline std::vector<TCaminhoXsd> CaminhosDoSchema(const std::string& schema, const std::string& raiz) {
  return LinhasDoSchema(schema, raiz);
}

// The schema's paths; only the required ones (the path and every group
// above it at least once) when asked.
inline std::vector<std::string> CaminhosSchema(TVersaoeSocial versao, const std::string& raiz, bool soObrigatorios) {
  std::vector<std::string> caminhos;
  std::set<std::string> opcionais;
  for (const TLinhaXsd& l : PercorrerXsd(versao, raiz)) {
    bool dentroDeOpcional = l.min == 0;
    for (const std::string& o : opcionais)
      if (l.caminho.rfind(o + "/", 0) == 0) dentroDeOpcional = true;
    if (l.min == 0) opcionais.insert(l.caminho);
    if (!soObrigatorios || !dentroDeOpcional) caminhos.push_back(l.caminho);
  }
  return caminhos;
}

// The largest length a schema's facets allow: maxLength or length, else
// the longest alternative of its patterns, counting the repeats of "\d" and
// of bracket classes ("\d{17}|\d{20}|\d{21}" gives 21, "[A-Z0-9]{12}\d{2}" 14).
inline int LimiteDoSchema(const std::string& facetas) {
  std::smatch m;
  if (std::regex_search(facetas, m, std::regex(R"((?:maxLength|length)=(\d+))"))) return std::stoi(m[1]);
  int limite = 0;
  const std::regex repeticao(R"((?:\\d|\[[^\]]*\])\{(\d+)(?:,(\d+))?\})");
  for (const std::string& parte : Separar(facetas, ' ')) {
    if (parte.rfind("pattern=", 0) != 0) continue;
    for (const std::string& alternativa : Separar(parte.substr(8), '|')) {
      int n = 0;
      for (auto it = std::sregex_iterator(alternativa.begin(), alternativa.end(), repeticao);
           it != std::sregex_iterator(); ++it)
        n += std::stoi((*it)[2].matched ? (*it)[2].str() : (*it)[1].str());
      limite = std::max(limite, n);
    }
  }
  return limite;
}

// ---------------------------------------------------------------- written side

struct TEscrito {
  std::string caminho;
  int ordem;  // 1-based among the same-named siblings
  int pai;    // which element holds it, numbered in document order
};

// Every element an event's XML holds, the event's root first, in document
// order; the signature and the eSocial envelope left out.
inline std::vector<TEscrito> ElementosEscritos(const std::string& xml) {
  vero::testsupport::TToolSandbox pasta("esocial-caminhos");
  pasta.Write("evento.xml", xml);
  const auto r = pasta.Python(R"(
import xml.etree.ElementTree as ET
def nome(e): return e.tag.split('}')[-1]
conta = [0]
def andar(e, caminho, pai):
    vistos = {}
    for f in e:
        n = nome(f)
        if n == 'Signature': continue
        vistos[n] = vistos.get(n, 0) + 1
        conta[0] += 1
        eu = conta[0]
        c = caminho + '/' + n
        print('%s\t%d\t%d' % (c, vistos[n], pai))
        andar(f, c, eu)
raiz = ET.parse('evento.xml').getroot()
if nome(raiz) == 'eSocial': raiz = raiz[0]
print('%s\t1\t0' % nome(raiz))
andar(raiz, nome(raiz), 0)
)");
  if (r.exitCode != 0) throw std::runtime_error("event XML unreadable: " + r.output + "\n" + xml);
  std::vector<TEscrito> escritos;
  for (const std::string& l : Linhas(r.output)) {
    const auto c = Separar(l, '\t');
    escritos.push_back({c.at(0), std::stoi(c.at(1)), std::stoi(c.at(2))});
  }
  return escritos;
}

// Each written path as often as written, in document order.
inline std::vector<std::string> TodosOsCaminhos(const std::string& xml) {
  std::vector<std::string> caminhos;
  for (const TEscrito& e : ElementosEscritos(xml)) caminhos.push_back(e.caminho);
  return caminhos;
}

// Each written path once, in the order it first appears.
inline std::vector<std::string> CaminhosEscritos(const std::string& xml) {
  std::vector<std::string> caminhos;
  std::set<std::string> vistos;
  try {
    for (const TEscrito& e : ElementosEscritos(xml))
      if (vistos.insert(e.caminho).second) caminhos.push_back(e.caminho);
  } catch (const std::exception& x) {
    return {std::string("(XML ilegível) ") + x.what()};
  }
  return caminhos;
}

// ---------------------------------------------------------------- both sides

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

// Every element written must be one the schema has, siblings in the
// schema's order and no more often than it allows, and every element the
// schema requires below a written group must be there. `schema` below the
// copied schemas, `raiz` the event's element. Empty when the XML follows
// the schema, else one line per fault.
inline std::string CompararComSchema(const std::string& xml, const std::string& schema, const std::string& raiz) {
  struct TLinha {
    int indice, min, max;
    bool escolha;
  };
  std::map<std::string, TLinha> xsd;
  std::vector<std::string> ordemXsd;
  for (const TLinhaXsd& l : LinhasDoSchema(schema, raiz)) {
    xsd[l.caminho] = {static_cast<int>(ordemXsd.size()), l.min, l.max, l.escolha != "-"};
    ordemXsd.push_back(l.caminho);
  }
  std::vector<TEscrito> elementos;
  try {
    elementos = ElementosEscritos(xml);
  } catch (const std::exception& x) {
    return std::string("XML ilegível: ") + x.what();
  }
  std::string falhas;
  std::map<std::string, int> ultimoIndice;  // per parent path: the last sibling's place in the schema
  std::map<std::string, int> vezes;          // per path and parent occurrence
  std::set<std::string> escritos;
  std::map<std::string, int> aberturas;  // how often each group path opened
  for (size_t i = 1; i < elementos.size(); ++i) {  // the root is no sibling of anything
    const std::string& caminho = elementos[i].caminho;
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
