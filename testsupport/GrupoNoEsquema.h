#pragma once
// Test support: one group of a published XML layout judged alone by
// xmllint. A schema that includes the layout declares, at top level, the
// layout's own element found at a path of element names
// ("det/imposto/IPI"); named types met on the way are followed into the
// layout's included files. The copy's identity constraints are renamed so
// they do not clash with the layout's and still apply.

#include <string>

#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

inline constexpr const char* kMontarEsquemaDoGrupo = R"(
import sys, os, copy, xml.etree.ElementTree as ET
XS = '{http://www.w3.org/2001/XMLSchema}'
leiaute, caminho, saida, alvo = sys.argv[1], sys.argv[2].split('/'), sys.argv[3], sys.argv[4]
tipos, vistos = {}, set()
def carregar(arquivo):
    arquivo = os.path.abspath(arquivo)
    if arquivo in vistos: return
    vistos.add(arquivo)
    raiz = ET.parse(arquivo).getroot()
    for t in raiz:
        if t.tag in (XS + 'complexType', XS + 'simpleType') and t.get('name'):
            tipos.setdefault(t.get('name'), t)
    for inc in raiz:
        if inc.tag in (XS + 'include', XS + 'import') and inc.get('schemaLocation'):
            carregar(os.path.join(os.path.dirname(arquivo), inc.get('schemaLocation')))
    return raiz
raiz = carregar(leiaute)
def procurar(nos, nome):
    fila, expandidos = list(nos), set()
    while fila:
        no = fila.pop(0)
        for el in no.iter(XS + 'element'):
            if el is not no and el.get('name') == nome:
                return el
        for el in no.iter(XS + 'element'):
            t = (el.get('type') or '').split(':')[-1]
            if t in tipos and t not in expandidos:
                expandidos.add(t)
                fila.append(tipos[t])
    return None
achado = None
nos = [raiz]
for nome in caminho:
    achado = procurar(nos, nome)
    if achado is None:
        sys.exit('elemento ' + nome + ' nao achado')
    nos = [achado]
achado = copy.deepcopy(achado)
for a in ('minOccurs', 'maxOccurs'):
    achado.attrib.pop(a, None)
# Identity constraints are global names: the copy's own would clash with
# the included layout's, so they get a name of their own and stay checked.
for restricao in list(achado.iter(XS + 'unique')) + list(achado.iter(XS + 'key')):
    restricao.set('name', restricao.get('name') + '_Grupo')
for referencia in achado.iter(XS + 'keyref'):
    referencia.set('name', referencia.get('name') + '_Grupo')
    prefixo, _, nome = referencia.get('refer').rpartition(':')
    referencia.set('refer', (prefixo + ':' if prefixo else '') + nome + '_Grupo')
ET.register_namespace('xs', XS[1:-1])
esquema = ET.Element(XS + 'schema', {'targetNamespace': alvo,
                                     'elementFormDefault': 'qualified'})
ET.SubElement(esquema, XS + 'include', {'schemaLocation': os.path.abspath(leiaute)})
esquema.append(achado)
texto = ET.tostring(esquema, encoding='unicode')
texto = texto.replace('<xs:schema ', '<xs:schema xmlns="' + alvo + '" '
                      'xmlns:ds="http://www.w3.org/2000/09/xmldsig#" ', 1)
open(saida, 'w').write(texto)
)";

// Validates one group's XML (as the writer produced it, without namespace)
// against the declaration of the element at `caminho` in `arquivoLeiaute`
// (a full path); the group's root gets `namespaceAlvo`. The result holds
// xmllint's exit code and messages.
inline TToolResult ValidarGrupoNoLeiaute(const TToolSandbox& caixa, const std::string& arquivoLeiaute,
                                         const std::string& namespaceAlvo, const std::string& caminho,
                                         std::string xml, const std::string& nomeArquivo = "grupo") {
  caixa.Write("montar_esquema.py", kMontarEsquemaDoGrupo);
  const TToolResult montado = caixa.Run("python3 montar_esquema.py '" + arquivoLeiaute + "' '" + caminho + "' '" +
                                        nomeArquivo + ".xsd' '" + namespaceAlvo + "' 2>&1");
  if (montado.exitCode != 0) return montado;
  // The namespace goes on the group's root element.
  const size_t fimNome = xml.find_first_of(" />", 1);
  xml.insert(fimNome, " xmlns=\"" + namespaceAlvo + "\"");
  caixa.Write(nomeArquivo + ".xml", xml);
  return caixa.Run("xmllint --nonet --noout --schema '" + nomeArquivo + ".xsd' '" + nomeArquivo + ".xml' 2>&1");
}

}  // namespace vero::testsupport
