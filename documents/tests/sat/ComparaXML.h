#pragma once
// Test support of the CF-e documents: two XML texts compared node by node
// after xmllint --c14n, whitespace-only text ignored, and the paths where
// they differ listed; the sample files; the CF-e samples' folder.

#include <string>
#include <vector>

#include "testsupport/ToolSandbox.h"

namespace vero::documents::sat::teste {

inline std::string PastaSATCFe() {
  return std::string(VERO_TESTDATA_DIR) + "/sat-cfe/base4sistemas+satcfe/tests/data/";
}

inline std::string LerAmostra(const std::string& ANome) {
  return vero::testsupport::ReadWholeFile(PastaSATCFe() + ANome);
}

// One line per difference, in document order: "amostra: <path>" for a node
// only the sample has, "gerado: <path>" for one only ours has, and
// "<path>: ..." for attributes or texts that differ.
constexpr const char* kCompararXML = R"PY(
import sys, subprocess, difflib
import xml.etree.ElementTree as ET
def arvore(f):
    return ET.fromstring(subprocess.run(['xmllint', '--c14n', f], check=True, capture_output=True).stdout)
def texto(t):
    return t if t is not None and t.strip() else ''
def nome(e):
    return e.tag.split('}')[-1]
def compara(a, b, caminho, saida):
    p = caminho + '/' + nome(a)
    if a.attrib != b.attrib:
        saida.append(p + ': atributos ' + repr(sorted(a.attrib.items())) + ' / ' + repr(sorted(b.attrib.items())))
    if texto(a.text) != texto(b.text):
        saida.append(p + ': texto ' + repr(texto(a.text)) + ' / ' + repr(texto(b.text)))
    fa, fb = list(a), list(b)
    m = difflib.SequenceMatcher(a=[nome(x) for x in fa], b=[nome(x) for x in fb], autojunk=False)
    for op, i1, i2, j1, j2 in m.get_opcodes():
        if op == 'equal':
            for x, y in zip(fa[i1:i2], fb[j1:j2]):
                compara(x, y, p, saida)
            continue
        for x in fa[i1:i2]:
            saida.append('amostra: ' + p + '/' + nome(x))
        for y in fb[j1:j2]:
            saida.append('gerado: ' + p + '/' + nome(y))
a, b = arvore(sys.argv[1]), arvore(sys.argv[2])
saida = []
if nome(a) != nome(b):
    saida.append('raiz: ' + nome(a) + ' / ' + nome(b))
else:
    compara(a, b, '', saida)
print('\n'.join(saida))
)PY";

// The differences between the sample text and ours; an empty list when
// they agree node for node.
inline std::vector<std::string> DiferencasXML(const std::string& AAmostra, const std::string& AGerado) {
  vero::testsupport::TToolSandbox pasta("vero_cfe");
  pasta.Write("amostra.xml", AAmostra);
  pasta.Write("gerado.xml", AGerado);
  pasta.Write("compara.py", kCompararXML);
  const std::string saida = pasta.Must("/usr/bin/python3 compara.py amostra.xml gerado.xml");
  std::vector<std::string> linhas;
  std::string linha;
  for (char c : saida) {
    if (c == '\n') {
      if (!linha.empty()) linhas.push_back(linha);
      linha.clear();
    } else {
      linha += c;
    }
  }
  if (!linha.empty()) linhas.push_back(linha);
  return linhas;
}

// xmlsec1's verdict on an enveloped signature whose reference names the
// Id of the element given; the certificate comes from KeyInfo.
inline vero::testsupport::TToolResult VerificarAssinatura(const std::string& AXML, const std::string& AElemento) {
  vero::testsupport::TToolSandbox pasta("vero_cfe");
  pasta.Write("doc.xml", AXML);
  auto r = pasta.Run("xmlsec1 --verify --insecure --id-attr:Id " + AElemento + " doc.xml 2>&1");
  return r;
}

}  // namespace vero::documents::sat::teste
