// The published manifests of the samples' index through the INI: read as
// XML, written as INI, read back and written again, the INI text comes back
// the same and the manifest's XML loses only what the INI does not carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MDFeCanonico.h"
#include "MDFeIniDeTeste.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/mdfe/MDFeXmlReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "foundation/dates/TimeZoneConf.h"
#include "testsupport/AmostrasDFe.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"

namespace vero::documents::mdfe::testes {
namespace {

using vero::documents::testes::FusoDoEstado;

std::string EscreverXml(TMDFe& m) {
  // A fixed code: the writer would draw a zero one at random.
  if (m.ide.cMDF == 0) m.ide.cMDF = 12345678;
  TMDFeXmlWriter w(m);
  w.GerarXml();
  return w.Document().SaveToXml();
}

// What the INI does not carry: the times of the issue and of the trip,
// the protocol (the processed wrapper goes with it), the QR code and the
// signature; the environment, which the configuration gives.
bool PerdaPrevista(const std::string& linha) {
  for (const char* caminho : {"/infMDFe/ide/tpAmb=", "/infMDFe/ide/dhEmi=", "/infMDFe/ide/dhIniViagem=", "/ferrov/trem/dhTrem=",
                              "/infMDFeSupl/", "/Signature/", "/protMDFe/", "/mdfeProc@"})
    if (linha.find(caminho) != std::string::npos) return true;
  return false;
}

TEST(MDFeIniAmostras, XmlIniXmlPerdeSoOQueOIniNaoLeva) {
  FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("mdfe-ini-amostra");
  int lidos = 0;
  for (const auto& linha : vero::documents::testes::LerIndice()) {
    const std::string raiz = linha.at("root");
    if ((raiz != "MDFe" && raiz != "mdfeProc") || linha.at("mod") != "58") continue;
    const std::string arquivo = linha.at("path");
    TMDFe a;
    TMDFeXmlReader leitor(a);
    leitor.SetArquivo(vero::documents::testes::LerArquivo(vero::documents::testes::PastaAmostras() + arquivo));
    try {
      leitor.LerXml();
    } catch (const std::exception&) {
      continue;  // the readers' own tests judge what they refuse
    }
    std::string xmlA = EscreverXml(a);
    // The key is built from the fields: a sample's made-up issuer of zeros
    // gives one the INI writer refuses, so it gets a real CNPJ.
    if (!ValidarChaveAcesso(a.infMDFe.Id)) {
      a.emit.CNPJCPF = "11222333000181";
      xmlA = EscreverXml(a);
    }
    if (!ValidarChaveAcesso(a.infMDFe.Id)) continue;
    ++lidos;
    const std::string iniA = Gravar(a);

    TMDFe b;
    Ler(b, iniA, TVersaoMDFe::ve300, 1);
    b.infMDFe.Id = a.infMDFe.Id;
    EXPECT_EQ(Gravar(b).substr(0, iniA.find("[procMDFe]")), iniA.substr(0, iniA.find("[procMDFe]"))) << arquivo;

    // Back to XML, node by node after the canonical form: the offsets and
    // the key follow the fields, so a difference outside the lost ones is a
    // field the INI lost.
    std::vector<std::string> d =
        teste::Diferencas(teste::Canonico(caixa, xmlA), teste::Canonico(caixa, EscreverXml(b)));
    d.erase(std::remove_if(d.begin(), d.end(), PerdaPrevista), d.end());
    EXPECT_TRUE(d.empty()) << arquivo << "\n" << teste::Juntar(d);
  }
  EXPECT_GE(lidos, 4);
}

}  // namespace
}  // namespace vero::documents::mdfe::testes
