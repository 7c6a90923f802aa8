// Published notes read into the model and written back: the written
// document, canonicalised by xmllint, must equal the original's signed
// content (infNFe), its whole NFe element and its protocol.
//
// Where the reader or the writer normalises, the comparison applies the
// same rule to the original, and only there:
// - the writer never indents: whitespace-only text between elements is
//   ignored; text values are read trimmed, so they compare trimmed;
// - every number is written with its field's decimals (unit values with
//   ten, rates with four from layout 3.10): numbers compare by value;
// - optional fields holding zero are left out and required ones are
//   always written: an element whose content is a zero number may stand on
//   one side only; the issuer's cPais is always written as 1058;
// - the reader keeps no time-zone suffix and the writer writes its own
//   State's offset: date-times compare without their offsets;
// - the access key is always rebuilt from the note's fields: where a
//   sample's key or cDV does not match its own fields (edited fixtures),
//   the key computed here from those fields replaces it in Id, cDV and the
//   signature's reference before comparing;
// - the reader does not keep the protocol's Id attribute (infProt), so
//   the writer cannot give it back;
// - in homologation the recipient's name and, on an NFC-e, the first
//   item's description are the fixed homologation texts.
// The billing fields are written as optional (CamposFatObrigatorios off),
// since the samples leave some of them out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfe/NFeXmlReader.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "testsupport/AmostrasDFe.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using namespace vero::documents::testes;

// Canonical form of both files (xmllint --c14n), whitespace-only text
// between elements removed, then the given element cut out of each; the
// script prints the first difference and exits 1 when they differ.
constexpr const char* kComparar = R"PY(
import sys, re, subprocess
from decimal import Decimal, InvalidOperation
import xml.etree.ElementTree as ET
NS = '{http://www.portalfiscal.inf.br/nfe}'
def canonico(arquivo):
    return subprocess.run(['xmllint', '--c14n', arquivo], check=True, capture_output=True).stdout.decode('utf-8')
def campo(texto, nome):
    m = re.search(r'<' + nome + r'>([^<]*)</' + nome + '>', texto)
    return m.group(1) if m else ''
def recorte(texto, elemento):
    m = re.search(r'<' + elemento + r'[ >].*?</' + elemento + '>', texto, re.S)
    return m.group(0) if m else ''
def digito(chave):
    soma = sum(int(c) * (2 + i % 8) for i, c in enumerate(reversed(chave)))
    resto = soma % 11
    return '0' if resto < 2 else str(11 - resto)
# The key the note's own fields make.
def chave_dos_campos(texto):
    ide, emit = recorte(texto, 'ide'), recorte(texto, 'emit')
    data = campo(ide, 'dhEmi') or campo(ide, 'dEmi')
    documento = campo(emit, 'CNPJ') or campo(emit, 'CPF')
    base = (campo(ide, 'cUF').zfill(2) + data[2:4] + data[5:7] + documento.zfill(14) + campo(ide, 'mod').zfill(2) +
            campo(ide, 'serie').zfill(3) + campo(ide, 'nNF').zfill(9) + campo(ide, 'tpEmis') + campo(ide, 'cNF').zfill(8))
    return base + digito(base)
def normalizar(texto):
    m = re.search(r'<infNFe Id="NFe([0-9]{44})"', texto)
    certa = chave_dos_campos(texto)
    if m and m.group(1) != certa:
        texto = texto.replace('NFe' + m.group(1), 'NFe' + certa)
    texto = re.sub(r'<Reference URI="#[^"]*"', '<Reference URI="#NFe' + certa + '"', texto, count=1)
    texto = re.sub(r'<cDV>[0-9]</cDV>', '<cDV>' + certa[-1] + '</cDV>', texto, count=1)
    if campo(recorte(texto, 'ide'), 'tpAmb') == '2':
        texto = re.sub(r'(<dest>.*?<xNome>)[^<]*(</xNome>)',
                       r'\g<1>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\g<2>', texto, count=1, flags=re.S)
        if campo(recorte(texto, 'ide'), 'mod') == '65':
            texto = re.sub(r'(<det nItem="1">.*?<xProd>)[^<]*(</xProd>)',
                           r'\g<1>NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL\g<2>', texto,
                           count=1, flags=re.S)
    return texto
def numero(t):
    if t is None or not re.fullmatch(r'-?[0-9]+(\.[0-9]+)?', t.strip()):
        return None
    try:
        return Decimal(t.strip())
    except InvalidOperation:
        return None
DATA_HORA = re.compile(r'([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8})([+-][0-9]{2}:[0-9]{2}|Z)?')
def texto(e):
    t = (e.text or '').strip()
    m = DATA_HORA.fullmatch(t)
    return m.group(1) if m else t
def nome(e):
    return e.tag.replace(NS, '')
def zero(e):
    n = numero(e.text)
    return len(e) == 0 and n is not None and n == 0
diferencas = []
def comparar(a, b, caminho):
    if diferencas:
        return
    atrib_a = {k: v for k, v in a.attrib.items() if not (nome(a) == 'infProt' and k == 'Id')}
    if atrib_a != b.attrib:
        diferencas.append(caminho + ' attributes ' + repr(atrib_a) + ' / ' + repr(b.attrib))
        return
    ta, tb = texto(a), texto(b)
    if ta != tb and not (numero(ta) is not None and numero(ta) == numero(tb)):
        diferencas.append(caminho + ' text ' + repr(ta) + ' / ' + repr(tb))
        return
    fa, fb = list(a), list(b)
    i = j = 0
    while i < len(fa) or j < len(fb):
        if i < len(fa) and j < len(fb) and fa[i].tag == fb[j].tag:
            comparar(fa[i], fb[j], caminho + '/' + nome(fa[i]))
            i += 1
            j += 1
        elif i < len(fa) and zero(fa[i]):
            i += 1
        elif j < len(fb) and (zero(fb[j]) or (caminho.endswith('/enderEmit') and nome(fb[j]) == 'cPais' and
                                             fb[j].text == '1058')):
            j += 1
        else:
            lado_a = nome(fa[i]) if i < len(fa) else '(end)'
            lado_b = nome(fb[j]) if j < len(fb) else '(end)'
            diferencas.append(caminho + ' child ' + lado_a + ' / ' + lado_b)
            return
        if diferencas:
            return
original = ET.fromstring(normalizar(canonico(sys.argv[1])))
escrito = ET.fromstring(canonico(sys.argv[2]))
for elemento in sys.argv[3:]:
    a = original if nome(original) == elemento else original.find('.//' + NS + elemento)
    b = escrito if nome(escrito) == elemento else escrito.find('.//' + NS + elemento)
    if a is None or b is None:
        diferencas.append(elemento + ' missing: ' + str(a is None) + ' / ' + str(b is None))
    else:
        comparar(a, b, elemento)
    if diferencas:
        print('\n'.join(diferencas))
        sys.exit(1)
)PY";

struct Amostra {
  std::string caminho;
  bool comProtocolo;
};

// The real notes of the index that some schema package accepts.
std::vector<Amostra> AmostrasValidas() {
  std::vector<Amostra> lista;
  for (const LinhaIndice& linha : LerIndice()) {
    const std::string& raiz = linha.at("root");
    if (linha.at("ns") != "http://www.portalfiscal.inf.br/nfe") continue;
    if (raiz != "NFe" && raiz != "nfeProc") continue;
    if (linha.at("skeleton_from_xsd") == "True" || linha.at("xsd_valid_in").empty()) continue;
    lista.push_back({linha.at("path"), linha.at("has_prot") == "True"});
  }
  return lista;
}

TEST(NFeIdaEVoltaTest, AmostrasReescritasIguaisAoConteudoAssinado) {
  const std::vector<Amostra> amostras = AmostrasValidas();
  ASSERT_GE(amostras.size(), 15u);
  vero::testsupport::TToolSandbox caixa("nfe-ida-volta");
  caixa.Write("comparar.py", kComparar);
  for (const Amostra& amostra : amostras) {
    SCOPED_TRACE(amostra.caminho);
    const std::string original = PastaAmostras() + amostra.caminho;
    TNFe nfe;
    TNFeXmlReader leitor(&nfe);
    leitor.SetArquivo(LerArquivo(original));
    ASSERT_TRUE(leitor.LerXml());

    TNFeXmlWriter escritor(nfe);
    // The text as read: no accent or blank removal.
    escritor.Opcoes().RetirarAcentos = false;
    escritor.Opcoes().RetirarEspacos = false;
    escritor.Opcoes().CamposFatObrigatorios = false;
    ASSERT_TRUE(escritor.GerarXml());
    caixa.Write("escrito.xml", escritor.Document().SaveToXml());

    std::string elementos = " NFe";
    if (amostra.comProtocolo) elementos += " protNFe";
    const vero::testsupport::TToolResult r =
        caixa.Run("python3 comparar.py '" + original + "' escrito.xml" + elementos + " 2>&1");
    EXPECT_EQ(r.exitCode, 0) << r.output;
  }
}

}  // namespace
}  // namespace vero::documents::nfe
