// The RPS of the provider writers, each inside its provider's batch (or the
// ABRASF batch of its version), judged by xmllint against the schema;
// where our layout writes what the shipped schema lacks, that element is
// named and taken out before judging.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/nfse/LeiautesV2Teste.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kAssinatura =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\"><DigestMethod "
    "Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AAAA</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>AAAA</SignatureValue></Signature>";

// Every element of that name taken out of the text.
std::string SemElemento(std::string xml, const std::string& nome) {
  for (size_t a = xml.find("<" + nome + ">"); a != std::string::npos; a = xml.find("<" + nome + ">")) {
    const std::string fim = "</" + nome + ">";
    const size_t b = xml.find(fim, a);
    if (b == std::string::npos) break;
    xml.erase(a, b + fim.size() - a);
  }
  return xml;
}

struct TCasoEsquema {
  const char* classe;
  TVersaoNFSe versao;
  const char* versaoLote;
  // The batch's namespace: "" for a schema without one (a 2.02 batch), "-"
  // for the ABRASF 2.04 batch.
  const char* nameSpace;
  const char* xsd;
  bool assinado;          // the batch carries a signature
  std::vector<std::string> ausentes;  // ours alone: taken out before judging
};

TEST(LeiautesEsquemas, EachProviderRpsPassesItsSchema) {
  const TCasoEsquema casos[] = {
      // Centi's schema has no NBS code.
      {"TNFSeW_Centi202", TVersaoNFSe::ve202, "2.02", "http://www.centi.com.br/files/nfse.xsd", "CENTI/nfse.xsd", true,
       {"CodigoNbs"}},
      // fintelISS's schema has no NBS code either.
      {"TNFSeW_fintelISS200", TVersaoNFSe::ve200, "2.00", "", "FINTEL/nfse.xsd", false, {"CodigoNbs"}},
      {"TNFSeW_Giss204", TVersaoNFSe::ve204, "2.04", "-", "ABRASF/nfse_v2_04.xsd", false, {}},
      // The 2.04 schema predates the reform groups and the national codes.
      {"TNFSeW_Etherium204", TVersaoNFSe::ve204, "2.04", "-", "ABRASF/nfse_v2_04.xsd", false, {"IBSCBS", "cNBS"}},
  };
  for (const TCasoEsquema& c : casos) {
    SCOPED_TRACE(c.classe);
    const std::string proprio = c.nameSpace;
    const std::string ns = proprio.empty() || proprio == "-" ? kNameSpaceV2 : proprio;
    TProvedorV2 p(ns);
    TNFSe n;
    PreencherV2(n);
    n.Tomador.Endereco.CEP = "01001000";
    n.Servico.ItemListaServico = "01.07";
    n.Servico.CodigoNBS = "101011000";
    n.Servico.Valores.BaseCalculo = 150;
    std::string rps = EscreverV2(p, c.classe, n, c.versao).Xml;
    for (const std::string& a : c.ausentes) rps = SemElemento(rps, a);
    std::string lote = LoteV2(rps, c.versaoLote, ns);
    if (proprio.empty())
      for (size_t q = lote.find(" xmlns=\"" + ns + "\""); q != std::string::npos; q = lote.find(" xmlns=\"" + ns + "\""))
        lote.erase(q, ns.size() + 9);
    if (c.assinado) {
      lote.insert(lote.rfind("</EnviarLoteRpsEnvio>"), kAssinatura);
      lote.insert(lote.find("</InfDeclaracaoPrestacaoServico>") + 32, kAssinatura);
    }
    EXPECT_EQ(EsquemaNFSe(lote, c.xsd), "");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
