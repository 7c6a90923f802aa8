#pragma once
// For the tests of the provider layouts on the ABRASF 2.0x writer: a
// provider with the base code texts and the 2.0x namespace, a filled note,
// the writer made by its class name, the RPS inside a batch of its
// version, and xmllint's answers (schema verdict, XPath value) on a text.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "documents/tests/nfse/ProvedorV2.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {

inline const std::string kEsquemasNFSe =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";

inline void PreencherV2(TNFSe& n) {
  n.IdentificacaoRps.Numero = "17";
  n.IdentificacaoRps.Serie = "A";
  n.DataEmissao = vero::rtl::EncodeDateTime(2024, 5, 6, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2024, 5, 6);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  n.Prestador.Endereco.CodigoMunicipio = "3550308";
  TDadosServico& s = n.Servico;
  s.Valores.ValorServicos = 150;
  s.Valores.ValorPis = 1.5;
  s.Valores.ValorIss = 7.5;
  s.Valores.Aliquota = 5;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  s.ItemListaServico = "0107";
  s.CodigoCnae = "6201501";
  s.CodigoTributacaoMunicipio = "010701";
  s.Discriminacao = "Desenvolvimento;Suporte";
  s.CodigoMunicipio = "3550308";
  s.MunicipioIncidencia = 3550308;
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Cliente de Teste";
  t.Endereco.Endereco = "Rua das Flores";
  t.Endereco.Numero = "100";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3550308";
  t.Endereco.UF = "SP";
  t.Endereco.CEP = "01001-000";
  t.Contato.Telefone = "1133334444";
  t.Contato.Email = "cliente@example.com";
}

// The IBS/CBS data of a declaration that counts as informed.
inline void PreencherIBSCBS(TNFSe& n) {
  n.IBSCBS.dest.RazaoSocial = "Destinatario Final";
  n.IBSCBS.dest.CNPJCPF = "44555666000199";
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
}

struct TEscritoV2 {
  std::string Xml;
  std::string Alertas;
};

// The RPS (no declaration) the class writes of the note.
template <typename W>
TEscritoV2 EscreverComo(std::unique_ptr<W> w, TNFSe& n, TVersaoNFSe versao) {
  TEscritoV2 r;
  if (!w) {
    ADD_FAILURE() << "classe sem escritor";
    return r;
  }
  w->NFSe = &n;
  w->VersaoNFSe = versao;
  EXPECT_TRUE(w->GerarXml());
  r.Xml = w->Document().SaveToXml();
  if (r.Xml.rfind("<?xml", 0) == 0) r.Xml = r.Xml.substr(r.Xml.find("?>") + 2);
  r.Alertas = Alertas(*w);
  return r;
}

inline TEscritoV2 EscreverV2(IVozuNFSeXProvider& p, std::string_view classe, TNFSe& n,
                             TVersaoNFSe versao = TVersaoNFSe::ve202) {
  return EscreverComo(CriarEscritorABRASFv2(p, classe), n, versao);
}

// The RPS inside a batch of one of its version ("2.01", "2.02", "2.03",
// "2.04"); the 2.04 schema has no target namespace, so its documents have
// none.
inline std::string LoteV2(std::string rps, std::string_view versao, const std::string& ns = kNameSpaceV2) {
  const std::string atributo = " xmlns=\"" + ns + "\"";
  const bool semNS = versao == "2.04";
  if (semNS)
    for (size_t p = rps.find(atributo); p != std::string::npos; p = rps.find(atributo)) rps.erase(p, atributo.size());
  const std::string prestador =
      "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>";
  return "<EnviarLoteRpsEnvio" + (semNS ? std::string() : atributo) + "><LoteRps Id=\"L1\" versao=\"" +
         std::string(versao) + "\"><NumeroLote>1</NumeroLote>" +
         (semNS ? "<Prestador>" + prestador + "</Prestador>" : prestador) +
         "<QuantidadeRps>1</QuantidadeRps><ListaRps>" + rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

// xmllint's verdict on the text against the schema (path below the NFS-e
// schemas folder); empty when it passes.
inline std::string EsquemaNFSe(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-leiautes");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + kEsquemasNFSe + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

// xmllint's value of an XPath expression on the text ("count(//*[...])",
// "string(//*[local-name()='X'])"); names are matched by local-name() so
// namespaces need no binding.
inline std::string XPath(const std::string& xml, const std::string& expr) {
  vero::testsupport::TToolSandbox dir("nfse-leiautes");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --xpath \"" + expr + "\" doc.xml 2>&1");
  std::string s = r.output;
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// The number of elements of that local name anywhere in the text.
inline int Quantos(const std::string& xml, const std::string& nome) {
  return std::stoi(XPath(xml, "count(//*[local-name()='" + nome + "'])"));
}

// The text of the first element at that path of local names
// ("Servico/Valores/ValorIss"), below any element.
inline std::string Texto(const std::string& xml, const std::string& caminho) {
  std::string expr = "string(/";
  size_t i = 0;
  while (i <= caminho.size()) {
    const size_t j = std::min(caminho.find('/', i), caminho.size());
    expr += "/*[local-name()='" + caminho.substr(i, j - i) + "']";
    i = j + 1;
  }
  return XPath(xml, expr + ")");
}

}  // namespace vero::documents::nfse::testes
